#pragma once

#include "engine/gfx/Font.h"
#include "engine/ui/Text.h"

namespace simmer {

/// Loads the game's font with its scene and keeps a list of the texts that show it. No text can lack the
/// font: the engine has no other.
class GameFontControl : public Component {
 public:
  const Font* GameFond = nullptr;
  std::vector<Ref<Text>> gameAllText;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace simmer
