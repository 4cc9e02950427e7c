#pragma once

#include <functional>
#include <string>

#include "foundation/Singlton.h"

namespace simmer {

/// What the restaurant does with the tables each time it is entered.
class DefautConfig : public Singlton<DefautConfig> {
 public:
  /// Loads the tables anew and opens the default queues.
  static void Init();
  static void LoadExcel_LineUpDefalut();

  /// Opens a customer queue by the name of its type and its number. The app fills it.
  std::function<void(const std::string& type, int index)> openQueue;
};

}  // namespace simmer
