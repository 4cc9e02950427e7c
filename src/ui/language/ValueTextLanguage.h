#pragma once

#include "ui/language/TextLanguage.h"

namespace simmer {

/// A translated text with one placeholder in braces, which shows `Value`.
class ValueTextLanguage : public TextLanguage {
 public:
  void SetValue(std::string value);

  std::string Value;

  SIMMER_BIND(TextLanguage, Value)

 private:
  std::optional<std::string> Compose(const std::string& translation) const override;
};

}  // namespace simmer
