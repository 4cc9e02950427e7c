/*
 * Writes large numbers in units read from a content file. A missing file is logged and leaves the
 * table empty, while a malformed one throws.
 */
#include "foundation/text/MUnit.h"

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/data/Records.h"

namespace simmer {

namespace {

constexpr std::string_view kUnitFile = "Unit/GameUnit.json";
constexpr int kMostDecimals = 4;

}  // namespace

double MUnit::Attribute::Size() const { return std::pow(10.0, Bit); }

MUnit::MUnit(const ContentFiles& content) {
  const auto text = content.TryRead(kUnitFile);
  if (!text) {
    Log("请检查路径:Resources/Unit/GameUnit");
    return;
  }
  auto units = ParseRecord<std::vector<Attribute>>(*text);
  if (!units) throw EngineError("{}: not a list of units", kUnitFile);
  units_ = std::move(*units);
}

std::string MUnit::ToUnit(double value, int bis) const {
  // Relies on the table being sorted from small to large: the entry before the first one too large
  // is the unit to use. Negative values and an empty table end up at begin() and are written
  // plainly.
  const auto too_large =
      std::ranges::find_if(units_, [&](const Attribute& unit) { return value < unit.Size(); });
  if (too_large == units_.begin()) return Shortest(value);
  const Attribute& unit = *std::prev(too_large);
  const double scaled = value / unit.Size();
  const int decimals = std::clamp(bis, 0, kMostDecimals);
  // With a unit of 10000, 19999 is 1.9999: truncation writes 1 where rounding would give 2.
  return Fixed(decimals == 0 ? std::trunc(scaled) : scaled, decimals) + unit.Unit;
}

}  // namespace simmer
