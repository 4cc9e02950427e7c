/*
 * Adds a rising payment text to the coin burst, with one label that each call restarts and the end
 * of the rise hides.
 */
#include "screens/fly/CoinFly.h"

#include "engine/time/Tween.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(CoinFly);

namespace {

constexpr float kRisenHeight = 350;
constexpr float kRiseSeconds = 1;

}  // namespace

void CoinFly::Awake() {
  InstanceOf<CoinFly>() = this;
  // Play then leaves this node's drawing order alone.
  comesToFront_ = false;
}

void CoinFly::ShowAddCoinText(Vec2 pos, std::string_view str) {
  Node& label = addCoin->GetNode();
  addCoin->SetText(fmt::format("+{}", str));
  // An earlier rise left running would go on moving the label, and its end would hide the new
  // text.
  label.StopTweens();
  label.SetPosition(pos);
  label.BringToFront();
  ShowCanvasGroup(&label);
  // Keeps the x just set and ends at an anchored y of 350, wherever the rise began.
  tween::MoveAnchored(label, {label.AnchoredPosition().x, kRisenHeight}, kRiseSeconds).OnComplete([&label] {
    HideCanvasGroup(&label);
  });
}

}  // namespace simmer
