/*
 * Runs toasts from a pool: Show takes one, which rises and fades by its tweens and returns by its
 * own timer. Toasts and their panel are made when first needed, under UIRoot.
 */
#include "ui/tips/ShowPublicTip.h"

#include "engine/core/Error.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/UIHooks.h"

namespace simmer {
namespace {

constexpr std::string_view kCoinsShort = "钞票不足";
constexpr float kRise = 100;
constexpr float kRiseSeconds = 0.75f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void ShowPublicTip::Show(std::string_view text) {
  // Tested before the container, so the offer opens even where no canvas can hold a toast.
  if (text.find(kCoinsShort) != std::string_view::npos) return UIHooks::Instance().offerCoins();
  Node* container = Container();
  if (!container) return;

  container->BringToFront();
  // Rise and fade take 0.75 + 0.25 = 1 second, so the toast is freed as it vanishes.
  Node& tip = GetTip(0, 0, kRise, kRiseSeconds + kFadeSeconds);
  tip.Get<Text>("bg/Text").SetText(std::string(text));
  ShowCanvasGroup(&tip);
}

Node& ShowPublicTip::GetTip(float x, float y, float targetY, float seconds) {
  // Toasts destroyed along with their canvas leave null Refs, which must go before the front one
  // is dereferenced.
  std::erase(mTipList, nullptr);
  if (mTipList.empty()) mTipList.emplace_back(CreatTip());
  Node& tip = *mTipList.front();
  mTipList.pop_front();

  tip.StopTweens();
  tip.BringToFront();
  tip.SetLocalPosition({x, y});
  Sequence(tip)
      .Append(tween::MoveLocal(tip, {x, targetY}, kRiseSeconds))
      .Append(tween::Fade(tip, 0, kFadeSeconds));
  tip.After(seconds, [this, &tip] {
    mTipList.emplace_back(tip);
    HideCanvasGroup(&tip);
  });
  return tip;
}

Node& ShowPublicTip::GetTip() {
  if (!spareTip_) spareTip_ = CreatTip();
  return *spareTip_;
}

Node& ShowPublicTip::CreatTip() {
  // The call also fills mParent, which the next step uses.
  if (!Container()) throw EngineError("a toast needs the canvas UIRoot");
  Node& tip = Instantiate("Prefabs/TipText", mParent);
  HideCanvasGroup(&tip);
  return tip;
}

Node* ShowPublicTip::Container() {
  if (mParent) return mParent;
  if (Node* canvas = Scenes().Find("UIRoot")) mParent = Instantiate("Prefabs/TipShowPanel", canvas);
  return mParent;
}

}  // namespace simmer
