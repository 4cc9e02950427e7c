/*
 * Presents a balance against a target amount as a bar, a percentage and a sentence. SetInfo drives
 * it all, and ShowCondition picks the sentence. Say then shows it in one of two labels, depending
 * on whether the tier can be withdrawn.
 */
#include "rewards/wallet/UI_Schdule.h"

#include "engine/data/Numbers.h"
#include "rewards/Goal.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Progress.h"
#include "ui/extensions/WidgetExtension.h"

namespace simmer {

SIMMER_COMPONENT(UI_Schdule);

void UI_Schdule::SetInfo(float targetRmb, float nowvalue, Action clickbtnlogic) {
  ReplaceListen(*ClickBtn, std::move(clickbtnlogic));
  TargetText->SetText("{}元", Shortest(targetRmb));
  ShowCondition(targetRmb, nowvalue);

  // Any balance fills a bar that has nothing to reach; nothing over nothing leaves it empty.
  const float fraction = targetRmb == 0 ? (nowvalue > 0 ? 1.f : 0.f) : ShareOfGoal(nowvalue, targetRmb);
  // The fraction is also the duration in seconds, so a move to half takes 0.5 s.
  TweenFill(*Slidervalue, fraction, fraction);
  SliderText->SetText("{}%", PercentText(fraction));
}

void UI_Schdule::ShowCondition(float targetRmb, float nowvalue) {
  if (targetRmb >= nowvalue) return Say(fmt::format("再赚{}可提现", Fixed(targetRmb - nowvalue, 2)), false);

  const Config_Big* tier = MywallMgr::Instance().RowOf(targetRmb);
  // An amount that is no tier leaves the labels as they were.
  if (!tier) return;
  // Levels to pass are named before the player level, which gets its turn once none are left to
  // pass.
  if (const int levels = MywallMgr::LevelsToPass(*tier))
    return Say(fmt::format("通过{}关关卡", levels), false);
  if (const int levels = MywallMgr::LevelsToGain(*tier))
    return Say(fmt::format("等级达到{}级", levels), false);
  Say(fmt::format("可提现{}元", Shortest(targetRmb)), true);
}

void UI_Schdule::Say(const std::string& text, bool isReady) {
  Dir->SetText(text);
  Dir->SetActive(!isReady);
  Dir2->SetText(text);
  Dir2->SetActive(isReady);
}

}  // namespace simmer
