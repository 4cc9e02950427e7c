/*
 * Dresses a node as the button of a tier. On finds or adds the component and binds the node's
 * children by name; the other methods then set colour, mask, ban mark and remaining count through
 * those references, so On has to come first.
 */
#include "rewards/withdraw_v2/SmallTransInfo.h"

#include "foundation/text/ColorExtension.h"
#include "ui/extensions/WidgetExtension.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {
namespace {

constexpr std::string_view kSpentColor = "#625555";
constexpr std::string_view kSelectedColor = "#BF3C22";
constexpr std::string_view kAvailableColor = "#5373A9";

}  // namespace

SmallTransInfo& SmallTransInfo::On(Node& element, ConfigBase tier) {
  auto& view = element.GetOrAdd<SmallTransInfo>();
  // The node may already carry this component from an earlier call, whose jobs should not run on.
  view.StopJobs();
  view.Btn = &element.Get<Button>();
  view.Ban = &element.At("Ban");
  view.Remain = &element.At("Remain");
  view.RemainText = &element.Get<Text>("Remain/Text");
  view.Rmb = &element.Get<Text>("Rmb");
  view.ClickMask = &element.Get<Image>("clickMask");
  view.mConfigBase = std::move(tier);
  return view;
}

void SmallTransInfo::SetClick(Action action) { ReplaceListen(*Btn, std::move(action)); }

void SmallTransInfo::IsChangeThis(bool value, int remains, float rmbCoins) {
  if (rmbCoins > 0) Rmb->SetText("{}<size=22>元</size>", Shortest(rmbCoins));
  // Spent wins over selected: a tier with 0 uses left takes the spent colour and shows no mask,
  // even when it is the one clicked.
  Rmb->color = ToColor(remains == 0 ? kSpentColor : value ? kSelectedColor : kAvailableColor);
  ClickMask->SetActive(value && remains != 0);
}

void SmallTransInfo::SetInfo(int remains) {
  Ban->SetActive(remains <= 0);
  Remain->SetActive(remains > 0);
  if (remains > 0) RemainText->SetText("剩余{}次", remains);
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
