/*
 * Builds one row for each envelope that has a config row, then redraws them all from the states in
 * RenqihongbaoMgr. A tap goes to the manager's Claim, and only a successful one plays the flying
 * envelopes and redraws the list.
 */
#include "rewards/popularity/RenqihongbaoPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "restaurant/GameDate.h"
#include "rewards/Goal.h"
#include "rewards/popularity/Config_popRed.h"
#include "rewards/popularity/RenqihongbaoMgr.h"
#include "screens/fly/RedFly.h"
#include "screens/main/MainPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using State = RenqihongbaoMgr::State;

// In the order of State, whose value is the index when a tap is logged.
constexpr std::array kStateNames{"Lock", "NoComplete", "Arrive", "GotReward"};
constexpr float kScrollSeconds = 0.3f;
constexpr int kFlyingEnvelopes = 5;

State StateOf(int id) { return RenqihongbaoMgr::Instance().GetData.Dic.At(id).State; }

void DrawRow(const Node& row, const Config_popRed& envelope, State state) {
  // A locked envelope shows no progress, whatever the popularity is.
  const double popularity = state == State::Lock ? 0 : GameDate::Instance().GamePopupopular.Get();
  row.Get<Text>("Titlle").SetText(envelope.title);
  row.Get<Text>("Dir").SetText(envelope.dir);
  row.Get<Text>("btn/Text").SetText("{}元", Shortest(envelope.rewards));
  row.Get<Image>("Slider/SliderValue").fillAmount = ShareOfGoal(popularity, envelope.targetvalue);
  row.Get<Text>("Slider/Text").SetText("{}/{}", static_cast<int>(popularity), envelope.targetvalue);

  row.At("lock").SetActive(state == State::Lock);
  row.At("btn").SetActive(state != State::GotReward);
  // Also on for a locked row, which is not ready to claim either.
  row.At("btn/NoComplete").SetActive(state != State::Arrive);
  row.At("btn/Arrive").SetActive(state == State::Arrive);
  row.At("GotIcon").SetActive(state == State::GotReward);
}

}  // namespace

SIMMER_COMPONENT(RenqihongbaoPanel);

void RenqihongbaoPanel::Start() {
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
  for (const int id : RenqihongbaoMgr::Instance().GetData.Dic.Keys()) {
    // Skipped ids get no row, so RefreshUI can rely on finding a config row for each one it draws.
    if (!Tables().Get<Config_popRed>(id)) continue;
    Node& row = rows_.empty() ? *Item : Item->Clone(Content);
    row.name = fmt::format("Envelope{}", id);
    AddOverrideListen(row.Get<Button>("btn"), [this, id] { Claim(id); });
    rows_.Set(id, row);
  }
  // With no envelopes the template would stand there as an empty row.
  Item->SetActive(!rows_.empty());
  RefreshUI();
}

void RenqihongbaoPanel::Show() {
  UIBase::Show();
  RefreshUI();
  StartRoutine(ScrollToTop());
  UmengDisMgr::Instance().CountOnNumber("rqhb_show");
}

// Waits 0.3 seconds after the panel is shown, then slides to the top in another 0.3, unless the
// list is there already.
Routine RenqihongbaoPanel::ScrollToTop() {
  co_await Seconds(kScrollSeconds);
  ScrollView& list = *Content->InAncestors<ScrollView>();
  if (list.Offset() == 0) co_return;
  tween::Value(list, list.Offset(), 0, kScrollSeconds, [&list](float offset) { list.ScrollTo(offset); });
}

void RenqihongbaoPanel::RefreshUI() {
  for (const auto& [id, row] : rows_) {
    DrawRow(*row, Tables().At<Config_popRed>(id), StateOf(id));
    // Moves claimed rows behind the others while keeping their own order: with the first two of
    // four claimed, the list reads 3, 4, 1, 2.
    if (StateOf(id) == State::GotReward) row->BringToFront();
  }
}

void RenqihongbaoPanel::Claim(int id) {
  const Node& row = *rows_.At(id);
  Log("点击按钮:{}-{}", row.name, kStateNames.at(static_cast<size_t>(StateOf(id))));
  if (!RenqihongbaoMgr::Instance().Claim(id)) return;
  // Without the main panel there is no target to fly to, and only the animation is left out. The
  // start position is read before the redraw, which hides the button and moves the row.
  if (const auto* screen = UIManager::Instance().GetBase<MainPanel>()) {
    RedFly::Instance().Play(kFlyingEnvelopes, row.At("btn").Position(), screen->RedIcon->Position());
  }
  RefreshUI();
}

}  // namespace simmer
