/*
 * Prints the benchmark's table to standard output, a heading and then one row for each figure,
 * with a single format string keeping the columns aligned.
 */
#include "bench/Figure.h"

#include <thread>

namespace simmer {
namespace {

/// From here up, figures show no decimals.
constexpr double kWhole = 1000;
constexpr std::string_view kRow = "{:<44}{:>11}{:>11}{:>13}{:>13}  {:<11} {}\n";

}  // namespace

void PrintHeading() {
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("{} cores, load average {:.1f}\n", std::thread::hardware_concurrency(), load);
  fmt::print(kRow, "", "measured", "floor", "target", "goal", "", "");
}

void Print(const Figure& figure) {
  // So 9.87 keeps two decimals, 150.26 prints as 150.3, and 1234.5 or a whole 8 prints none.
  const auto amount = [&](double value) {
    // Three figures or more: a megabyte in a hundred and fifty still shows a tenth.
    const int decimals =
        value == std::round(value) || std::abs(value) >= kWhole ? 0 : 2 - (std::abs(value) >= 10);
    return fmt::format("{:.{}f} {:<2}", value, decimals, figure.unit);
  };
  const auto meets = [&](std::optional<double> limit) {
    // The limit is a copy, so adding the floor leaves the printed target alone: floor 50 and
    // target 10 let a measured 58 pass, as 58 <= 60.
    if (!limit) return false;
    *limit += figure.floor.value_or(0);
    return figure.moreIsBetter ? figure.measured >= *limit : figure.measured <= *limit;
  };
  const auto limit = [&](std::optional<double> value) {
    return value ? (figure.floor ? "+ " : "") + amount(*value) : std::string();
  };
  // The goal is tried first, since a figure that meets it usually meets the target too; a missing
  // goal falls through to the target.
  const std::string_view verdict = !figure.target         ? ""
                                   : meets(figure.goal)   ? "goal met"
                                   : meets(figure.target) ? "target met"
                                                          : "MISSED";
  fmt::print(kRow, figure.name, amount(figure.measured), figure.floor ? amount(*figure.floor) : "",
             limit(figure.target), limit(figure.goal), verdict, figure.note);
  // Shows each row at once, even when the output is piped.
  std::fflush(stdout);
}

}  // namespace simmer
