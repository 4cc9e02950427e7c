/*
 * Fills the translation's placeholder with Value, which is stored before changeTxt because Compose
 * reads it.
 */
#include "ui/language/ValueTextLanguage.h"

namespace simmer {

SIMMER_COMPONENT(ValueTextLanguage);

void ValueTextLanguage::SetValue(std::string value) {
  Value = std::move(value);
  changeTxt();
}

std::optional<std::string> ValueTextLanguage::Compose(const std::string& translation) const {
  std::vector<std::string> pieces(1);
  for (const char c : translation) {
    if (c == '{' || c == '}') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  // "Day {0}!" splits into "Day ", "0" and "!", so 5 gives "Day 5!".
  if (pieces.size() <= 2) return std::nullopt;
  return pieces[0] + Value + pieces[2];
}

}  // namespace simmer
