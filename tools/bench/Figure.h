#pragma once

#include <optional>
#include <string>

namespace simmer {

/// One row of the benchmark's table.
struct Figure {
  std::string name;
  double measured = 0;
  std::string_view unit;
  /// Counted from the floor, where there is one.
  double target = 0;
  std::string note;
  /// The same measurement of a bare window.
  std::optional<double> floor;
  bool moreIsBetter = false;
};

void PrintHeading();
void Print(const Figure& figure);

}  // namespace simmer
