/*
 * Converts queue kinds to and from their sheet names.
 */
#include "people/queues/LineUpType.h"

#include "engine/core/Error.h"

namespace simmer {
namespace {

// A name's position is its enum value, so both lists must keep the same order: "DropAreaLine" is
// at 2, like LineUpType::DropAreaLine.
constexpr std::array<std::string_view, 4> kNames{"None", "WaitLine", "DropAreaLine", "CheckOutLine"};

}  // namespace

std::string_view NameOf(LineUpType type) { return kNames.at(static_cast<int>(type)); }

bool ParseValue(std::string_view text, LineUpType& value) {
  const auto found = std::ranges::find(kNames, text);
  // An unknown name leaves `value` untouched.
  if (found != kNames.end()) value = static_cast<LineUpType>(found - kNames.begin());
  return found != kNames.end();
}

LineUpType LineUpTypeNamed(std::string_view name) {
  LineUpType type{};
  if (!ParseValue(name, type)) throw EngineError("\"{}\" is not a kind of queue", name);
  return type;
}

}  // namespace simmer
