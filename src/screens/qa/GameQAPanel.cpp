/*
 * Builds a list of test actions, each a label with a callback, and shows a button row for each.
 * SetInfo has to fill mDic before UpdateUI runs, because the rows are counted, named and wired
 * from it; Start keeps that order.
 */
#include "screens/qa/GameQAPanel.h"

#include "bridge/ads/AdControl.h"
#include "engine/core/Error.h"
#include "people/visitor/AdminManger.h"
#include "restaurant/GameDate.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(GameQAPanel);

void GameQAPanel::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { Hide(); });
  SetInfo();
  UpdateUI();
}

void GameQAPanel::SetInfo() {
  AddInfo("开启广告", [] { AdControl::Instance().isShowAd = true; });
  AddInfo("关闭广告", [] { AdControl::Instance().isShowAd = false; });
  for (const int amount : {50, 500, 5000}) {
    // The amount is captured by value, as the callback runs long after the loop has ended.
    AddInfo(fmt::format("增加人气+{}", amount), [amount] { GameDate::Instance().AddPopular(amount); });
  }
  for (const int amount : {50, 500, 5000}) {
    AddInfo(fmt::format("增加食物+{}", amount), [amount] { GameDate::Instance().AddFood(amount); });
  }
  for (const int amount : {5000, 50000, 500000}) {
    AddInfo(fmt::format("增加钱币+{}", amount), [amount] { GameDate::Instance().AddCoins(amount); });
  }
  AddInfo("出现行政人员", [] { AdminManger::Instance().ShowAdmin(); });
  AddInfo("增加提现券+5", [] { RedWithdrawData::Instance().UpdateVoucher(5); });
  AddInfo("增加金猪币+1000", [] { PiggyBankData::Instance().UpdatePiggyBank(1000); });
}

void GameQAPanel::AddInfo(const std::string& dir, Action action) {
  // The label is the key of the action and also the name and text of its row, so two equal labels
  // could not be told apart.
  if (mDic.Contains(dir)) throw EngineError("the test panel already has the action {}", dir);
  mDic.Set(dir, std::move(action));
}

void GameQAPanel::UpdateUI() {
  while (Content->ChildCount() < mDic.Count()) Item->Clone();
  // Rows are matched to actions by position. The 14 actions of SetInfo need 13 clones beside the
  // template row.
  int index = 0;
  for (const auto& [label, action] : mDic) {
    Node& row = Content->Child(index++);
    row.name = label;
    row.Get<Text>("Text").SetText(label);
    AddOverrideListen(row.Get<Button>(), action);
  }
}

}  // namespace simmer
