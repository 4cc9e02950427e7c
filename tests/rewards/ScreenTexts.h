#pragma once

#include "engine/Widgets.h"

namespace simmer {

inline std::string TextOf(std::string_view path) { return Scenes().At(path).Get<Text>().GetText(); }

/// Whether the text's tags are shown as letters: it then lays out otherwise than the same text read as
/// markup.
inline bool ShowsItsTags(std::string_view path) {
  Text& text = Scenes().At(path).Get<Text>();
  const Vec2 shown = text.PreferredSize();
  const std::string letters = text.GetText();
  text.SetText(letters);
  const bool differs = shown != text.PreferredSize();
  text.SetPlainText(letters);
  return differs;
}

/// The toasts on screen, run together.
inline std::string Toasts() {
  std::string texts;
  const Node* layer = Scenes().Find("TipShowPanel");
  for (const Node* tip : layer ? layer->Children() : std::vector<Node*>{}) {
    if (tip->Get<CanvasGroup>().alpha > 0) texts += tip->Get<Text>("bg/Text").GetText();
  }
  return texts;
}

}  // namespace simmer
