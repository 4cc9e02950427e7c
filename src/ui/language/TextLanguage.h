#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Gives its node's text the translation for the device's language. Without one the designed text stays.
class TextLanguage : public Component {
 public:
  void changeTxt();

  std::string m_ChineseTxt;
  std::string m_EnglishTxt;
  std::string m_EstonianTxt;
  std::string m_FrenchTxt;
  std::string m_GermanTxt;

  SIMMER_BIND(Component, m_ChineseTxt, m_EnglishTxt, m_EstonianTxt, m_FrenchTxt, m_GermanTxt)

 private:
  /// What to show for a translation; nothing leaves the text as it is.
  virtual std::optional<std::string> Compose(const std::string& translation) const { return translation; }
  void Start() override { changeTxt(); }
  std::string Translation() const;
};

}  // namespace simmer
