/*
 * Picks one of five bound strings by the device's language and passes it through the virtual
 * Compose, whose result goes to the node's text. This runs at start and again on each call of
 * changeTxt.
 */
#include "ui/language/TextLanguage.h"

#include "engine/ui/Text.h"
#include "ui/language/LanguageManager.h"

namespace simmer {

SIMMER_COMPONENT(TextLanguage);

void TextLanguage::changeTxt() {
  Text* text = GetNode().TryGet<Text>();
  const std::string translation = Translation();
  if (!text || translation.empty()) return;
  if (const auto composed = Compose(translation)) text->SetText(*composed);
}

std::string TextLanguage::Translation() const {
  switch (LanguageManager::Instance().getLanguage()) {
    case SystemLanguage::Chinese: return m_ChineseTxt;
    case SystemLanguage::English: return m_EnglishTxt;
    case SystemLanguage::Estonian: return m_EstonianTxt;
    case SystemLanguage::French: return m_FrenchTxt;
    case SystemLanguage::German: return m_GermanTxt;
    case SystemLanguage::Unknown: break;
  }
  // The empty string makes changeTxt return early.
  return {};
}

}  // namespace simmer
