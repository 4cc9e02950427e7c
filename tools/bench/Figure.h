#pragma once

#include <optional>
#include <string>

namespace simmer {

/// One row of the benchmark's table.
struct Figure {
  std::string name;
  double measured = 0;
  std::string_view unit;
  /// Both counted from the floor, where there is one: what must hold, and what we aim for. A figure without
  /// them is shown for what it tells.
  std::optional<double> target;
  std::optional<double> goal;
  std::string note;
  /// The same measurement of a bare window.
  std::optional<double> floor;
  bool moreIsBetter = false;
};

void PrintHeading();
void Print(const Figure& figure);

}  // namespace simmer
