/*
 * Drives the bridge between the restaurant and its puzzle levels: entering and leaving, the popups
 * that come first, and the result handed back. The tests call GameControlMgr directly, then use
 * script commands to wait, tap and query the scene and its panels as a player would see them.
 */
#include "engine/AppServices.h"
#include "people/customers/CharacterManager.h"
#include "people/customers/GamePeopleAI.h"
#include "restaurant/GameControlMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class GameControlMgrTest : public RestaurantTest {
 protected:
  static GameControlMgr& Bridge() { return GameControlMgr::Instance(); }
};

TEST_F(GameControlMgrTest, ALevelIsEnteredAndLeftForTheRestaurant) {
  OpenRestaurant();
  Bridge().OnEnterGame();
  Run("until_scene GameScene\nwait 5");
  EXPECT_FALSE(Manager().IsRestaurantOnScreen());

  Bridge().ExitGame();
  game.Wait(5);
  EXPECT_EQ(Run("scene"), R"("NullGame")");
  EXPECT_TRUE(Manager().IsRestaurantOnScreen());
  EXPECT_EQ(Run("panels"), R"(["MainPanel"])");
}

TEST_F(GameControlMgrTest, AFullStockOrQueueIsPointedOutFirst) {
  OpenRestaurant();
  // Far more than the stock can hold, so it ends up full. Cancelling the popup must leave the
  // restaurant as the current scene.
  Economy().AddFood(100'000);
  Bridge().OnEnterGame();
  Run("until FoodMaxPanel\ntap FoodMaxPanel/CancelBtn_Button\nwait 1");
  EXPECT_EQ(Run("scene"), R"("MainGame")");

  CharacterManager& guests = CharacterManager::Instance();
  // Five waiting guests are enough to fill the queue. This time the popup is continued, which must
  // enter the level without the food popup appearing.
  for (int i = 0; i < 5; ++i) guests.AddLineUp(guests.InitCharacter().GetNode().Get<GamePeopleAI>());
  Bridge().OnEnterGame();
  Run("until GukeMaxPanel\ntap GukeMaxPanel/ContinueBtn_Button\nuntil_scene GameScene");
  EXPECT_FALSE(IsShowing("FoodMaxPanel"));
}

TEST_F(GameControlMgrTest, AnEndActionHearsOnlyOfItsOwnLevel) {
  OpenRestaurant();
  std::vector<bool> results;
  Bridge().OnEnterGame(4, [&](bool won) { results.push_back(won); });
  // The action belongs to level 4, so the result for level 5 is ignored. The next call names no
  // level and delivers true, which uses the action up; the last result finds nobody listening.
  Bridge().GameEndState(5, false);
  Bridge().GameEndState(true);
  Bridge().GameEndState(false);
  EXPECT_EQ(results, std::vector{true});
}

TEST_F(GameControlMgrTest, ALevelMapAnswersWithTheFittingPopup) {
  LaunchStage();
  Make(R"(<prefab name="LevelScene" component="MainGameScense" canvas="." anchor="fill"/>)", "popupRoot");
  // Each is a plain dialog that its close button takes away.
  const auto close = [&](const std::string& popup) {
    ASSERT_TRUE(Scenes().Find(popup)) << popup;
    Run(fmt::format("wait 0.4\ntap {}/closeButton\nwait 0.6", popup));
    EXPECT_FALSE(Scenes().Find(popup)) << popup;
  };
  Bridge().OnEnterGameOnLevelScense(1);
  close("BuyLivesPopup");

  // Without a life the first request ended at the shop for lives; a single one is enough to reach
  // the start popup.
  Prefs().SetInt("num_lives", 1);
  Bridge().OnEnterGameOnLevelScense(1);
  EXPECT_EQ(Run("text StartGamePopup/levelText"), R"("关卡1")");
  close("StartGamePopup");
  Bridge().OnEnterGameOnLevelScense(9999);
  EXPECT_EQ(Run("text AlertPopup/text"), R"("This level does not exist.")");
  close("AlertPopup");
}

}  // namespace
}  // namespace simmer
