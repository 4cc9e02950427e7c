#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one way from numbers to text and back. It knows no locale and writes no exponent and no "-0".

namespace simmer {

/// As few digits as say the value, without the noise of binary arithmetic: 0.1 + 0.2 reads "0.3".
std::string Shortest(double value);
std::string Shortest(float value);
std::string Shortest(int value);
std::string Shortest(std::int64_t value);

/// Exactly `decimals` decimals, halves away from zero: Fixed(1.005f, 2) reads "1.01".
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);
std::string Fixed(int value, int decimals);

// The whole text must be one finite number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace simmer
