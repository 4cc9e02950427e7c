/*
 * Ties the two coin counters to the balances in ModelGameData, to which each subscribes when it
 * starts. Each also registers itself as the current instance of its type, which is how the static
 * FlyTarget finds an icon without being handed a counter.
 */
#include "rewards/withdraw_v2/RedCoinCounters.h"

#include "engine/data/Numbers.h"
#include "foundation/MonoSingleton.h"
#include "rewards/withdraw_v2/ModelGameData.h"
#include "screens/guide/GuideMgr.h"
#include "ui/UIExtension.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {
namespace {

// Without a registered counter this is null, so users of FlyTarget must check.
Node* IconOf(const Component* counter, std::string_view name) {
  return counter ? counter->GetNode().Find(name) : nullptr;
}

}  // namespace

SIMMER_COMPONENT(Mainpanel_bigcoin);
SIMMER_COMPONENT(MainPanel_smallRed);

void RedCoinCounter::Start() {
  AddOverrideListen(*GotoBtn, [] { GuideMgr::Instance().IsComtetAllGuide(); });
}

Node* Mainpanel_bigcoin::FlyTarget() { return IconOf(InstanceOf<Mainpanel_bigcoin>(), "Image"); }

void Mainpanel_bigcoin::Start() {
  // This override hides the base's Start, which binds the button, so it has to be called by name.
  RedCoinCounter::Start();
  InstanceOf<Mainpanel_bigcoin>() = this;
  ModelGameData::Instance().BigRedCoinValue.Subscribe(
      *this, [this](int coins) { Coins->SetText("{}元", Fixed(ModelGameData::BigCoinToRmb(coins), 2)); });
}

Node* MainPanel_smallRed::FlyTarget() { return IconOf(InstanceOf<MainPanel_smallRed>(), "icon"); }

void MainPanel_smallRed::Start() {
  RedCoinCounter::Start();
  InstanceOf<MainPanel_smallRed>() = this;
  // Shown as a plain count of coins, with no conversion to yuan.
  ModelGameData::Instance().SmallRedCoinValue.Subscribe(*this,
                                                        [this](int coins) { Coins->SetText("{}", coins); });
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
