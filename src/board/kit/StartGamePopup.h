#pragma once

#include "board/kit/Popup.h"
#include "engine/ui/Text.h"

namespace simmer {

/// A kit popup that introduces a level: its number and its limit.
class StartGamePopup : public Popup {
 public:
  void LoadLevelData(int numLevel);

  Ref<Text> levelText;
  Ref<Text> text;

  SIMMER_BIND(Popup, levelText, text)
};

}  // namespace simmer
