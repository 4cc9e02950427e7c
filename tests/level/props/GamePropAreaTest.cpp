/*
 * Uses the three props and the menu on small boards and checks what they cost. A prop tapped at
 * its button is armed, and acts and is spent only with the following tap on a cell. Stock and move
 * limit are therefore compared after whole sequences.
 */
#include "level/LevelTest.h"
#include "level/props/GameScenseData.h"

namespace simmer {

using enum PropType;

class GamePropAreaTest : public LevelTest {
 protected:
  void SetUp() override {
    LaunchAt();
    for (const PropType type : {Shaizi, Chuizi, DaoJuHe}) GameScenseData::Instance().Add(type, 1);
  }
  static int Count(PropType type) { return GameScenseData::Instance().Count(type); }
};

TEST_F(GamePropAreaTest, EachPropActsOnTheBoardAndCostsNoMove) {
  Play({"s23", "452"}, {.goal = Collect(BlockType::Stone, 2)});
  Run("tap CleanBtn\ncell 0 0\nready\ntap Resetbtn\ncell 1 1\nready");
  // One of the two stones wanted is gone, so the goal shows 1.
  EXPECT_EQ(Shown("group/amountText"), "1");
  // All six cells of the 3 by 2 board now form one match.
  EXPECT_EQ(Scene().Rules().Cells().GetMatches(0).size(), 6);
  Run("tap PropboxBtn\ncell 1 1\nready");
  EXPECT_EQ(Scene().Rules().Cells().Boosters().size(), 3);
  EXPECT_EQ(Count(Shaizi) + Count(Chuizi) + Count(DaoJuHe), 0);
  EXPECT_EQ(Limit(), "20");
}

TEST_F(GamePropAreaTest, ARefusedOrCancelledPropIsNotSpent) {
  Play({"22|"}, {});
  Run("tap PropboxBtn\nexpect 条件不足 in text Tips/bg\nwait 1");
  Run("tap CleanBtn\ncell 2 0\nexpect 不能点击道具 in text Tips/bg\ntap PropHint/CancelBtn\nwait 1");
  Run("tap Resetbtn\ntap PropHint/CancelBtn\ncell 0 0\nwait 1");
  EXPECT_EQ(Count(Shaizi) + Count(Chuizi) + Count(DaoJuHe), 3);
  EXPECT_EQ(Limit(), "20");
}

TEST_F(GamePropAreaTest, APropBoxThatLostItsBlocksWhileArmedIsRefused) {
  Play({"234"}, {});
  Run("tap PropboxBtn");
  // The box was armed while its condition held; the rocket takes a plain block away, so the
  // condition has to be checked again at the cell tap.
  Scene().Show(Scene().Rules().CreateRocket(2));
  Run("cell 0 0");
  EXPECT_EQ(Count(DaoJuHe), 1);
}

TEST_F(GamePropAreaTest, TheMenuHoldsTheBoardAndStopsTheMusic) {
  Play({"223"}, {});
  Run("tap Menu/SettingBtn\nwait 0.5\ncell 0 0\ntap Menu/MusicBtn");
  EXPECT_EQ(game.audio.music, "");
  Run("expect \"isMusic\":false in record SetDate_Localkey\ntap Menu/MusicBtn");
  EXPECT_EQ(game.audio.music, "main_restaurant_bgm");
  EXPECT_EQ(Limit(), "20");

  // The same cell tap that did nothing under the menu now costs a move, 20 to 19.
  Run("tap Menu/ExitBtn\nuntil Gamepanel_exit\ntap ContinueBtn_Button\nready\ncell 0 0");
  EXPECT_EQ(Limit(), "19");
}

}  // namespace simmer
