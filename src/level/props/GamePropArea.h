#pragma once

#include "level/props/UseBoosterPanel.h"

namespace simmer {

class GameScene;

/// The props bar: a button arms its prop, and the next tap on the board uses it.
class GamePropArea : public Component {
 public:
  /// Disarms every prop and hides the hint.
  void ResetSwitch();
  /// Hands the next tap on the board to whichever prop is armed.
  void OnCleanBtnPressed() const;

  Ref<Button> Resetbtn, CleanBtn, PropboxBtn;
  Ref<UseBoosterPanel> hint;

  SIMMER_BIND(Component, Resetbtn, CleanBtn, PropboxBtn, hint)

 private:
  void Start() override;
  void Press(PropType type);
  /// Refuses with a toast when the board has too few blocks for it.
  bool CanUse(PropType type) const;
  void OnBoardTap(int cell);
  void Use(PropType type, int cell);

  Ref<GameScene> scene_;
  std::optional<PropType> armed_;
};

}  // namespace simmer
