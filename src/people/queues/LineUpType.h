#pragma once

#include <string_view>

namespace simmer {

/// The kinds of queue: at the door, at the sauce bar and at the cash desk.
enum class LineUpType { None, WaitLine, DropAreaLine, CheckOutLine };

std::string_view NameOf(LineUpType type);
bool ParseValue(std::string_view text, LineUpType& value);
/// The kind that a sheet names; any other text is an engine error.
LineUpType LineUpTypeNamed(std::string_view name);

}  // namespace simmer
