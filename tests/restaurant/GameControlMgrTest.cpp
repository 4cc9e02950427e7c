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
  Economy().AddFood(100'000);
  Bridge().OnEnterGame();
  Run("until FoodMaxPanel\ntap FoodMaxPanel/CancelBtn_Button\nwait 1");
  EXPECT_EQ(Run("scene"), R"("MainGame")");

  CharacterManager& guests = CharacterManager::Instance();
  for (int i = 0; i < 5; ++i) guests.AddLineUp(guests.InitCharacter().GetNode().Get<GamePeopleAI>());
  Bridge().OnEnterGame();
  Run("until GukeMaxPanel\ntap GukeMaxPanel/ContinueBtn_Button\nuntil_scene GameScene");
  EXPECT_FALSE(IsShowing("FoodMaxPanel"));
}

TEST_F(GameControlMgrTest, AnEndActionHearsOnlyOfItsOwnLevel) {
  OpenRestaurant();
  std::vector<bool> results;
  Bridge().OnEnterGame(4, [&](bool won) { results.push_back(won); });
  Bridge().GameEndState(5, false);
  Bridge().GameEndState(true);
  Bridge().GameEndState(false);
  EXPECT_EQ(results, std::vector{true});
}

TEST_F(GameControlMgrTest, ALevelMapAnswersWithTheFittingPopup) {
  LaunchStage();
  Make(R"(<prefab name="LevelScene" component="MainGameScense" canvas="." anchor="fill"/>)", "popupRoot");
  Bridge().OnEnterGameOnLevelScense(1);
  EXPECT_TRUE(Scenes().Find("BuyLivesPopup"));

  Prefs().SetInt("num_lives", 1);
  Bridge().OnEnterGameOnLevelScense(1);
  EXPECT_TRUE(Scenes().Find("StartGamePopup"));
  Bridge().OnEnterGameOnLevelScense(9999);
  EXPECT_EQ(Run("text AlertPopup/text"), R"("This level does not exist.")");
}

}  // namespace
}  // namespace simmer
