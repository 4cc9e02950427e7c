/*
 * Spins the prize wheel through its panel and checks its payouts, its buttons and its labels. The
 * wheel starts its first spin by itself; the next one needs a video that was watched to the end.
 * Each spin ends in a LotteryRewardPanel, and after the last the wheel calls its close logic
 * unasked.
 */
#include "level/LevelTest.h"
#include "level/mode/PBMainGameMgr.h"
#include "level/panels/Gamepanel_win_pb.h"
#include "level/wheel/Gamepanel_tabel_pb.h"
#include "level/wheel/PassLevlTabelMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

class PrizeWheelTest : public LevelTest {
 protected:
  void SetUp() override { LaunchAt(); }
  // Covers all three buttons, as one that answered during a spin or behind the reward panel could
  // start another spin or leave too early.
  static bool AnyButtonAnswers(const Gamepanel_tabel_pb& wheel) {
    return wheel.ClickBtn->IsInteractable() || wheel.VideoClickBtn->IsInteractable() ||
           wheel.CloseBtn->IsInteractable();
  }
};

TEST_F(PrizeWheelTest, EachSpinPaysOnceAndTheLastLeadsOnOnce) {
  int left = 0;
  auto& wheel = UIManager::Instance().ShowPopUp<Gamepanel_tabel_pb>();
  wheel.SetCloseBtnLogic([&] { ++left; });
  Run("until LotteryRewardPanel 10");
  EXPECT_FALSE(AnyButtonAnswers(wheel));
  EXPECT_THAT(wheel.Tabel->Rotation(), testing::AnyOf(180, 240));
  Run("tap GetBtn\nwait 2.1\nexpect true in visible Gamepanel_tabel_pb/CloseBtn\ntap VideoClickBtn");
  // A failed video must give the buttons back, or the player would be stuck at the wheel.
  AnswerVideo("0");
  EXPECT_TRUE(AnyButtonAnswers(wheel));

  Run("tap VideoClickBtn");
  AnswerVideo("1");
  Run("wait 5.4");
  EXPECT_FALSE(AnyButtonAnswers(wheel));
  Run("until LotteryRewardPanel");
  EXPECT_FALSE(AnyButtonAnswers(wheel));
  Run("tap GetBtn\nwait 10");
  // The second spin stops at other angles than the first, which allowed 180 and 240.
  EXPECT_THAT(wheel.Tabel->Rotation(), testing::AnyOf(60, 120, 300));
  // Nobody tapped CloseBtn, and the ten seconds leave time for a second call to show up. Two
  // prizes were paid; the failed video added none.
  EXPECT_EQ(left, 1);
  EXPECT_EQ(Mywall_rewardMgr::Instance().GetRewardIndex(), 2);
}

TEST_F(PrizeWheelTest, EveryLabelReadsUprightBeforeDuringAndAfterASpin) {
  auto& wheel = UIManager::Instance().ShowPopUp<Gamepanel_tabel_pb>();
  const auto expectUpright = [&](std::string_view when) {
    for (const Node* slot : wheel.Tabel->Children()) {
      // The label's own x axis as seen in the world: its angle is 0 when the text is level,
      // however far wheel and slot have turned.
      const Vec2 across = slot->At("Label").ToWorld().x;
      EXPECT_NEAR(std::atan2(across.y, across.x), 0, 1e-3) << when << ", slot " << slot->SiblingIndex();
    }
  };
  Run("wait 0.5");
  expectUpright("at rest");
  Run("wait 4.7");
  expectUpright("in the spin");
  Run("until LotteryRewardPanel 10");
  expectUpright("where it stopped");
}

TEST_F(PrizeWheelTest, AWinCountsOnlyWhileTheWheelIsSwitchedOn) {
  PBMainGameMgr::Instance().isOpenPassLevelLottery.Set(false);
  UIManager::Instance().ShowPopUp<Gamepanel_win_pb>().SetTargetinfo(1, 10, {});
  Run("wait 1\nexpect false in visible mWInpanlTabelSlider\nexpect true in visible Star1\nexpect false in "
      "visible Star2");
  EXPECT_EQ(PassLevlTabelMgr::Instance().PassLevel(), 0);
  EXPECT_EQ(Calls("EventTo5", {2}), 1);
}

}  // namespace simmer
