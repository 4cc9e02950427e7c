/*
 * Turns numbers into text by rounding their decimal digits, and text into numbers with from_chars.
 * For real numbers, Shortest and Fixed build a Decimal, drop the digits beyond the type's
 * precision and write the rest; Fixed rounds once more in between, to the decimals asked for.
 * Infinities and NaN must be turned away before a Decimal is built, as both do.
 */
#include "engine/data/Numbers.h"

#include <charconv>

#include "engine/data/Strings.h"

namespace simmer {

namespace {

/// How many significant digits of each type are meant rather than noise.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A finite number as decimal digits, so that it rounds as it reads and not as its bits happen to lie.
class Decimal {
 public:
  // The value must be finite. Scientific form gives digits and exponent apart: 0.05 comes as
  // 5e-02, so the digits are 5 and point_ is -2 + 1 = -1.
  template <class Real>
  explicit Decimal(Real value) : negative_(value < 0) {
    std::array<char, 400> buffer;
    const auto end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
    const std::string_view text(buffer.begin(), end.ptr);
    const std::size_t exponent = text.find('e');
    digits_ = text.substr(0, exponent);
    std::erase(digits_, '.');
    point_ = *ParseInt(text.substr(exponent + 1)) + 1;
  }

  /// Rounds to `significant` digits, but never loses a whole digit or one of the first `decimals` decimals.
  Decimal& DropNoise(int significant, int decimals) {
    return Round(std::max(significant - point_, decimals));
  }

  Decimal& Round(int decimals) {
    const int kept = point_ + decimals;
    if (kept >= std::ssize(digits_)) return *this;
    // Only the first dropped digit decides. For 0.005 to 2 decimals, point_ is -2 and kept is 0,
    // so the 5 rounds up to 0.01. A negative kept means less than a tenth of the last place, which
    // becomes zero.
    const bool up = kept >= 0 && digits_[kept] >= '5';
    digits_.resize(std::max(kept, 0));
    if (up) Increment();
    return *this;
  }

  int Decimals() const {
    const std::size_t last = digits_.find_last_not_of('0');
    return last == digits_.npos ? 0 : std::max(static_cast<int>(last) + 1 - point_, 0);
  }

  std::string Text(int decimals) const {
    // Rounding -0.001 to 2 decimals leaves no digits, and so no minus sign.
    std::string text = negative_ && digits_.find_first_not_of('0') != digits_.npos ? "-" : "";
    for (int i = std::min(point_ - 1, 0); i < point_ + decimals; ++i) {
      if (i == point_) text += '.';
      text += i >= 0 && i < std::ssize(digits_) ? digits_[i] : '0';
    }
    return text;
  }

 private:
  // Popped nines come back as zeros in Text. When 9.99 goes to 1 decimal, both kept nines vanish,
  // the digits become 1 and point_ moves from 1 to 2, which reads 10.0.
  void Increment() {
    while (digits_.ends_with('9')) digits_.pop_back();
    if (digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else {
      ++digits_.back();
    }
  }

  bool negative_;
  std::string digits_;
  int point_;  ///< How many digits stand before the point; negative when zeros follow it first.
};

template <class Real>
std::string ShortestText(Real value, int significant) {
  if (!std::isfinite(value)) return fmt::to_string(value);
  Decimal decimal(value);
  decimal.DropNoise(significant, 0);
  return decimal.Text(decimal.Decimals());
}

template <class Real>
std::string FixedText(Real value, int significant, int decimals) {
  if (!std::isfinite(value)) return fmt::to_string(value);
  decimals = std::max(decimals, 0);
  // The noise goes first, so 1.4999999999999998 counts as 1.5 and gives 2 with 0 decimals.
  return Decimal(value).DropNoise(significant, decimals).Round(decimals).Text(decimals);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, which Decimal meets in exponents such as +00. The plus in
  // +-5 is left on, so that text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars also reads inf and nan, which are refused here along with overflow, leftover
  // characters and empty text.
  if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string Shortest(double value) { return ShortestText(value, kDoubleDigits); }
std::string Shortest(float value) { return ShortestText(value, kFloatDigits); }
std::string Shortest(int value) { return std::to_string(value); }
std::string Shortest(std::int64_t value) { return std::to_string(value); }

std::string Fixed(double value, int decimals) { return FixedText(value, kDoubleDigits, decimals); }
std::string Fixed(float value, int decimals) { return FixedText(value, kFloatDigits, decimals); }
std::string Fixed(int value, int decimals) { return Fixed(static_cast<double>(value), decimals); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Lowercase(Trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace simmer
