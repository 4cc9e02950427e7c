#pragma once

#include "engine/Widgets.h"

namespace simmer {

inline std::string TextOf(std::string_view path) { return Scenes().At(path).Get<Text>().GetText(); }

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
