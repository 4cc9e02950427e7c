/*
 * Checks which seat the desk code hands out next and what a relaunch keeps. Seat picks a free
 * place and leaves its number, desk and side in num, DeskItem and SeatIndex; SetSeatState with
 * false marks a place as taken. DeskControl works on the saved list in DeskData, while the
 * DeskManger of the last test has a list of its own.
 */
#include "restaurant/MainGameMgr.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/seats/DeskManger.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using DeskControlTest = GameTest;

TEST_F(DeskControlTest, SeatsFillInTheOrderOfTheManagersBookUntilNoneIsLeft) {
  LaunchScene("MainGame");
  DeskControl& desks = DeskControl::Instance();
  desks.AddDesk(1);
  const auto& book = MainGameMgr::Instance().GetDic_seatinfo();

  for (int seat = 0; seat < 4; ++seat) {
    const Node* picked = desks.Seat();
    ASSERT_TRUE(picked);
    // The manager's book holds the third child of the picked node, not the node itself.
    EXPECT_EQ(&picked->Child(2), book[seat].seat);
    EXPECT_EQ(desks.num(), seat + 1);
    // Entries 0 and 1 belong to desk 1, entries 2 and 3 to desk 2; entry 2 therefore gives index 2
    // and SeatIndex 1.
    EXPECT_EQ(desks.DeskItem()->index, seat / 2 + 1);
    EXPECT_EQ(desks.SeatIndex(), seat % 2 == 0 ? 1 : 0);
    desks.SetSeatState(seat, false);
  }
  // IsEmpty tells whether a place is still free, so a full room gives false.
  EXPECT_FALSE(desks.IsEmpty());
  EXPECT_EQ(desks.Seat(), nullptr);

  desks.SetSeatState(1, true);
  EXPECT_EQ(desks.Seat(), &Scenes().At("Desk1/seat2"));
}

TEST_F(DeskControlTest, ARelaunchKeepsTheTablesAndFreesTheirSeats) {
  LaunchScene("MainGame");
  DeskControl::Instance().SetSeatState(0, false);
  DeskControl::Instance().AddDesk(1);
  DeskControl::Instance().UpGradeDeskLv(2, 3);
  Relaunch();
  EXPECT_EQ(DeskControl::Instance().DeskNum(), 2);
  // Seat 0 was taken before the relaunch and is free again, as nobody sits there any more.
  EXPECT_THAT(DeskData::mData().CanSeat, testing::ElementsAre(true, true, true, true));
  EXPECT_EQ(DeskControl::Instance().deskLevelDic.At(2).lv, 3);
}

TEST_F(DeskControlTest, AScenesOwnSeatListLeavesTheSavedOneAlone) {
  LaunchBare();
  Node& room = Make(
      R"(<node component="DeskManger" deskNum="1" deskItems="Desk"><include prefab="Prefabs/Hall/Desk"/></node>)");
  // Lets the new component start before its Instance is used.
  game.Frame();
  DeskManger::Instance().SetSeatState(0, false);
  EXPECT_EQ(DeskManger::Instance().Seat(), &room.At("seat2"));
  EXPECT_TRUE(DeskData::SeatState(0));
}

}  // namespace

}  // namespace simmer
