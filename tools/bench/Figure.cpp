#include "bench/Figure.h"

#include <thread>

namespace simmer {
namespace {

constexpr std::string_view kRow = "{:<44}{:>11}{:>11}{:>13}  {:<6} {}\n";

}  // namespace

void PrintHeading() {
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("{} cores, load average {:.1f}\n", std::thread::hardware_concurrency(), load);
  fmt::print(kRow, "", "measured", "floor", "target", "", "");
}

void Print(const Figure& figure) {
  const auto amount = [&](double value) {
    const int decimals = value == std::round(value) || std::abs(value) >= 100 ? 0 : 2 - (value >= 10);
    return fmt::format("{:.{}f} {:<2}", value, decimals, figure.unit);
  };
  const double limit = figure.floor.value_or(0) + figure.target;
  const bool met = figure.moreIsBetter ? figure.measured >= limit : figure.measured <= limit;
  fmt::print(kRow, figure.name, amount(figure.measured), figure.floor ? amount(*figure.floor) : "",
             (figure.floor ? "+ " : "") + amount(figure.target), met ? "met" : "MISSED", figure.note);
  std::fflush(stdout);
}

}  // namespace simmer
