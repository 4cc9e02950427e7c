#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The strip on the main screen that shows the active quest, and leads to it or to its claim.
class UI_MaintaskControl : public Component {
 public:
  void ShowMainTaskPanel();
  /// Points at, or opens, the place where the active quest is advanced.
  void SkipLogic();
  void ShowFinger(const Node* target) const;
  void ShowArea() const;
  void HideArea() const;

  Observable<bool> IsShowArea;

  Ref<Button> Btn, GotoBtn, GetBtn;
  Ref<Text> Dir, SliderInfo, RewardCoin;
  Ref<Image> progressBar;
  Ref<Node> lankePos, remaiPos, passLevel, earnDouble;
  SIMMER_BIND(Component, Btn, GotoBtn, GetBtn, Dir, SliderInfo, RewardCoin, progressBar, lankePos, remaiPos,
              passLevel, earnDouble)

 private:
  void Awake() override;
  void Start() override;
  void Redraw();
  void Claim(int factor, int flyingCoins, const Button& from);
};

}  // namespace simmer
