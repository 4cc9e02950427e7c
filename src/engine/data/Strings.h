#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simmer {

std::string_view Trimmed(std::string_view text);
/// Keeps empty parts, so there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string Lowercase(std::string_view text);

}  // namespace simmer
