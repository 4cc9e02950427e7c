/*
 * Exercises the helpers that appear over the game: the loading curtain, toasts, a pointing hand, a
 * network notice and a fixed tip box. Each case starts from a launched stage, moves game time on
 * with Run, and reads opacity, position or text at chosen moments. The waits are placed just
 * before and after a change, so altering a duration in a helper can break them.
 */
#include "support/GameTest.h"
#include "ui/UIHooks.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowFingerManager.h"
#include "ui/tips/ShowPublicTip.h"
#include "ui/tips/ShowTipManger.h"

namespace simmer {
namespace {

using testing::ElementsAre;

class ScreenAidsTest : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }

  static LoadingPanel& Curtain() { return UIManager::Instance().ShowPopUp<LoadingPanel>(); }
};

TEST_F(ScreenAidsTest, CurtainLoadsUnderAClosedCoverAndThenHides) {
  LoadingPanel& curtain = Curtain();
  // The reference turns false once its node is destroyed, which tells when the old scene has gone:
  // still there at 0.15 s, gone by 0.85 s.
  const Ref<Node> oldScene = Make("<node/>");
  std::vector<std::pair<int, bool>> stages;
  // Each stage is stored with whether the mask was more than half opaque at that moment, so stage
  // 2 alone is expected under cover.
  curtain.SetLoadingInfo("Stage",
                         [&](int stage) { stages.emplace_back(stage, curtain.Mask_Image->color.a > 0.5f); });
  Run("wait 0.15");
  EXPECT_TRUE(oldScene);
  Run("wait 0.7");
  EXPECT_FALSE(oldScene);
  EXPECT_THAT(stages, ElementsAre(std::pair(1, false), std::pair(2, true), std::pair(3, false)));
  EXPECT_FALSE(curtain.IsShowing());
}

TEST_F(ScreenAidsTest, NewerCurtainRunSilencesTheOlder) {
  std::vector<int> stages;
  Curtain().SetLoadingInfo("Stage", [&](int stage) { stages.push_back(stage); });
  Run("wait 0.4");
  LoadingPanel& curtain = Curtain();
  curtain.SetLoadingInfo("Stage", [&](int stage) { stages.push_back(10 * stage); });
  Run("wait 0.5");
  // The older run began 0.9 s ago and, left alone, would have hidden the curtain by now, since the
  // case above finds it hidden after 0.85 s. The newer run is only 0.5 s old and keeps it closed.
  EXPECT_TRUE(curtain.IsShowing());
  EXPECT_EQ(curtain.Mask_Image->color.a, 1);
  Run("wait 0.4");
  // The older run reports 1 and 2 but never 3; the tens come from the newer one.
  EXPECT_THAT(stages, ElementsAre(1, 2, 10, 20, 30));
}

TEST_F(ScreenAidsTest, ToastsRiseAndAreUsedAgainOldestFirst) {
  for (const char* text : {"一", "二", "三"}) ShowPublicTip::Instance().Show(text);
  const Node& toasts = Scenes().At("TipShowPanel");
  Node& oldest = toasts.Child(0);
  Run("wait 1.1");
  EXPECT_EQ(oldest.LocalPosition().y, 100);
  EXPECT_EQ(oldest.Group().alpha, 0);

  // The three faded toasts stay as children, so a fourth text takes over the oldest node and the
  // count remains 3.
  ShowPublicTip::Instance().Show("四");
  Run("wait 0.3");
  EXPECT_EQ(toasts.ChildCount(), 3);
  EXPECT_EQ(oldest.Get<Text>("Text").GetText(), "四");
  EXPECT_EQ(oldest.Group().alpha, 1);

  Scenes().At("TipShowPanel").Destroy();
  // The frame lets the destruction take effect, so that the next toast has to build its container
  // again, with one child.
  game.Frame();
  ShowPublicTip::Instance().Show("五");
  EXPECT_EQ(Scenes().At("TipShowPanel").ChildCount(), 1);
}

TEST_F(ScreenAidsTest, ShortageOfCoinsOpensTheOfferInPlaceOfAToast) {
  int offers = 0;
  UIHooks::Instance().offerCoins = [&] { ++offers; };
  ShowPublicTip::Instance().Show("老板,钞票不足~");
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(Scenes().Find("TipText"));
}

TEST_F(ScreenAidsTest, HandHidesThreeSecondsAfterTheFirstCall) {
  const Node& target = Make(R"(<node at="1 2"/>)");
  auto& finger = Instantiate("Prefabs/Finger", &Scenes().At("UIRoot")).Get<ShowFingerManager>();
  game.Frame();
  finger.ShowFinger(&Scenes().Root());
  Run("wait 2");
  // The second call moves the hand but does not extend its time: it still shows at 2.9 s and is
  // gone at 3.1 s, counted from the first call.
  finger.ShowFinger(&target);
  Run("wait 0.9");
  EXPECT_NEAR(Distance(finger.hander->Position(), {1, 2}), 0, 1e-4);
  EXPECT_EQ(finger.hander->Group().alpha, 1);
  Run("wait 0.2");
  EXPECT_EQ(finger.hander->Group().alpha, 0);
}

TEST_F(ScreenAidsTest, NetworkNoticeCountsItsDots) {
  const Text& notice = *Instantiate("Prefabs/NetError").GetAll<Text>().front();
  Run("wait 0.7");
  EXPECT_EQ(notice.GetText(), "网络异常...");
  Run("wait 0.2");
  EXPECT_EQ(notice.GetText(), "网络异常");
}

TEST_F(ScreenAidsTest, FixedBoxIgnoresTextsUntilItIsDone) {
  Make(R"(<node component="ShowTipManger"><image name="tiBox"><text name="tipTF"/></image></node>)");
  game.Frame();
  ShowTipManger& tips = ShowTipManger::Instance();
  tips.ShowTip("一");
  Run("wait 1.4");
  // At 1.4 s the first text still holds the box, so this one is ignored; at 2.4 s the box accepts
  // a new text.
  tips.ShowTip("二");
  EXPECT_EQ(tips.tipTF->GetText(), "一");
  Run("wait 1");
  tips.ShowTip("三");
  EXPECT_EQ(tips.tipTF->GetText(), "三");
  EXPECT_EQ(tips.tipTF->color.a, 1);
}

}  // namespace
}  // namespace simmer
