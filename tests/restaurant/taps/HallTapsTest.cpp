/*
 * Checks what a tap on the things in the hall brings about, along the path a player's finger
 * takes: Tap turns an object's place into a screen point with ScenseClick's camera and taps the
 * screen there. Tables, a cooking station and the food box each answer with their panel or a
 * refusal. The last test follows the vacancy signs as the chef's level rises.
 */
#include "engine/ui/Text.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/staff/LaborerMgr.h"
#include "restaurant/taps/DeskClick.h"
#include "restaurant/taps/ScenseClick.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using testing::HasSubstr;

class HallTapsTest : public GameTest {
 protected:
  void SetUp() override {
    game.options.settings.variant = 1;
    LaunchScene("MainGame");
    game.Wait(1);
    // A dialog still open after the launch could take the taps meant for the hall.
    game.WaitUntil([] { return MainGameMgr::Instance().isOnlyShowMainPanel; }, "the main screen alone");
  }
  /// Taps a little above the object's foot.
  void Tap(std::string_view path) {
    const Vec2 point = Scenes().At(path).Position() + Vec2{0, 0.4f};
    game.TapScreen(ScenseClick::instance()->mainCamera->WorldToScreen(point));
  }
};

TEST_F(HallTapsTest, ATableOutOfTurnIsRefusedAndItsHandGoes) {
  // Table 2 is still locked, so table 3 is out of turn. The tap must hide the guiding hand even
  // though it is refused with a text asking for the previous table first.
  Scenes().At("Desk3").Get<DeskClick>().ShowHandGuide();
  EXPECT_TRUE(Scenes().At("Desk3/handIcon").IsActive());
  Tap("Desk3");
  EXPECT_FALSE(Scenes().At("Desk3/handIcon").IsActive());
  const auto texts = Scenes().FindAll<Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](Text* text) { return text->GetText() == "请先解锁上一张桌子"; }));
}

TEST_F(HallTapsTest, TheNextTableIsOfferedUntilItIsOpen) {
  Tap("Desk2");
  Run("until FixDetailsPanel\nwait 0.5\ntap FixDetailsPanel/NoVideoBtn\nwait 2");
  // With table 2 open its icon is gone and a tap no longer offers it, while table 3 has come into
  // turn.
  EXPECT_FALSE(Scenes().At("Desk2/UnlockIcon").IsActive());
  Tap("Desk2");
  EXPECT_THAT(Run("wait 0.5\npanels"), testing::Not(HasSubstr("FixDetailsPanel")));
  Tap("Desk3");
  Run("until FixDetailsPanel 1");
}

TEST_F(HallTapsTest, AnIdleStationOffersTheChefsUpgrade) {
  // Station 2 has no cook at the start, and its tap leads to the staff panel.
  Tap("station2");
  Run("until StaffDetailsPanel 1");
}

TEST_F(HallTapsTest, TheFoodBoxGivesFoodForAVideo) {
  // The gain is measured against the stock just before the tap, so the test does not depend on the
  // starting amount.
  const int before = GameDate::Instance().GetFood();
  Tap("foodBox");
  Run("until GetFoodPanel\nwait 0.5\ntap GetFoodPanel/VideoBtn_Button\nwait 3");
  EXPECT_EQ(GameDate::Instance().GetFood(), before + 500);
  EXPECT_THAT(Run("panels"), testing::Not(HasSubstr("GetFoodPanel")));
}

TEST_F(HallTapsTest, EveryStationWithoutACookHasItsSign) {
  for (int lv = 1; lv <= LaborerInfo::kMaxLv; ++lv) {
    LaborerMgr::Instance().UpdateInfo(LaborerData::RoleType::Chef, lv);
    // Gives the signs a frame to follow the new number of cooks.
    game.Frame();
    const int cooks = LaborerMgr::Instance().GetInfo(LaborerData::RoleType::Chef).Numbers;
    for (int station = 2; station <= 4; ++station) {
      // Stations are staffed in order: with 2 cooks, station 2 has no sign while 3 and 4 do. The
      // level is printed on failure.
      EXPECT_EQ(Scenes().At(fmt::format("station{}/vacancy", station)).IsActive(), station > cooks) << lv;
    }
  }
}

}  // namespace

}  // namespace simmer
