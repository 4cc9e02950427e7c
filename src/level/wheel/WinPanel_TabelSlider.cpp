/*
 * Adds a win to the stored count and lets the bar grow to the new share.
 */
#include "level/wheel/WinPanel_TabelSlider.h"

#include "level/mode/PBMainGameMgr.h"
#include "level/wheel/PassLevlTabelMgr.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(WinPanel_TabelSlider);

void WinPanel_TabelSlider::Start() {
  PBMainGameMgr::Instance().isOpenPassLevelLottery.Subscribe(
      *this, [this](bool isOn) { isOn ? ShowCanvasGroup(&GetNode()) : HideCanvasGroup(&GetNode()); });
}

void WinPanel_TabelSlider::RefreshUI() {
  constexpr float kFillSeconds = 0.3f;
  if (!PBMainGameMgr::Instance().isOpenPassLevelLottery.Get()) return;
  PassLevlTabelMgr& wins = PassLevlTabelMgr::Instance();
  wins.SetPassLevel(wins.PassLevel() + 1);
  Dir->SetText(wins.GetDir());
  SliderText->SetText(wins.GetSliderText());

  const float share = wins.GetSlidervalue();
  // A bar left full from before the count was reset must not run backwards: at 1 win of 3 it drops
  // from 1 to 0.33 at once, while the step from 0.33 to 0.67 is animated.
  const float shown = Slidervalue->fillAmount = std::min(Slidervalue->fillAmount, share);
  tween::Value(*this, shown, share, kFillSeconds, [this](float now) {
    Slidervalue->fillAmount = now;
  }).Eased(Ease::Linear);
}

}  // namespace simmer
