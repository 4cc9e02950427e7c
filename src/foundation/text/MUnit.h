#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace simmer {

class ContentFiles;

/// The unit table, "Unit/GameUnit.json". Without the file every number is written plainly.
class MUnit {
 public:
  explicit MUnit(const ContentFiles& content);

  /// The value in the last unit of the table that it reaches, with `bis` decimals (0 to 4; 0 cuts rather
  /// than rounds). Below the first unit it is the plain number.
  std::string ToUnit(double value, int bis) const;

 private:
  struct Attribute {
    int id = 0;
    std::string Unit;
    int Bit = 0;  ///< The power of ten that the unit stands for.
    SIMMER_FIELDS(id, Unit, Bit)

    double Size() const;
  };

  std::vector<Attribute> units_;
};

}  // namespace simmer
