/*
 * Gives the wallet tests a small tier table of their own and short calls for balance, uses and
 * withdrawals, all on the shared manager instances.
 */
#pragma once

#include "engine/Widgets.h"
#include "restaurant/GameDate.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/ScreenTexts.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace simmer {

/// A stage with three tiers: 0.3 once after five levels, 2 twice a day, and 100 at player level 3.
class WalletTest : public GameTest {
 protected:
  WalletTest() {
    content.Write("tables/Withdraw2Config/Config_Big.csv",
                  "ID,value,basekey,Max,IsReset,IsTrue,IsNewer,passlevel,arriveLv\n"
                  "1,0.3,small,1,0,1,1,5,0\n"
                  "2,2,daily,2,1,1,0,0,0\n"
                  "3,100,big,1,0,1,0,0,3\n");
    // Put in front so that these tables are found before the shipped ones. Nothing is launched
    // yet, so a test can still add files before Begin.
    game.options.content.insert(game.options.content.begin(), content.Path());
  }

  // The order counts: the managers need a launched stage, and the tiers are set up last, when
  // level and balance are known.
  void Begin(float balance, int playingLevel) {
    LaunchStage();
    LevelInfoMgr::Instance().Init();
    GameDate::Instance().SetPlayingLevel(playingLevel);
    Wallet().AddReward(balance);
    MywallMgr::Instance().Init();
  }

  static Mywall_rewardMgr& Wallet() { return Mywall_rewardMgr::Instance(); }
  static float Balance() { return Wallet().MywallValue.Get(); }
  // Throws for an amount that has no tier, which fails the test.
  static int Uses(float amount) { return MywalletDataMgr::Instance().GetInfo(amount).value().Remains; }
  static void Spend(std::initializer_list<float> amounts) {
    for (const float amount : amounts) MywalletDataMgr::Instance().WithdrawSucc(amount);
  }

  TempFolder content;
};

}  // namespace simmer
