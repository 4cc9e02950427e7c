#include "foundation/text/UnitExtension.h"

#include "engine/data/Numbers.h"

namespace simmer {

namespace {

constexpr std::string_view kPrefixes = "KMGTPEZY";
constexpr int kDigitsPerPrefix = 3;

/// Divides the value by the largest step that it exceeds, and gives that step's prefix.
std::string TakePrefix(float& value) {
  for (int step = kPrefixes.size(); step > 0; --step) {
    const float size = UnitExtension::GetPowsValue(step * kDigitsPerPrefix);
    if (value <= size) continue;
    value /= size;
    return {kPrefixes[step - 1]};
  }
  return "";
}

}  // namespace

std::string UnitExtension::Trans(float value) {
  const std::string outer = TakePrefix(value);
  const std::string inner = TakePrefix(value);
  return Shortest(value) + inner + outer;
}

float UnitExtension::GetPowsValue(int pows) { return static_cast<float>(std::pow(10.0, pows)); }

}  // namespace simmer
