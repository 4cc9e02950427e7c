/*
 * Opens the popularity envelopes in order, starting from a seeded popularity, and checks the cash
 * paid and that the red coins keep their own balance.
 */
#include "rewards/EventsFixture.h"
#include "rewards/account/RedWithdrawData.h"

namespace simmer {
namespace {

using RenqihongbaoTest = EventsFixture;

TEST_F(RenqihongbaoTest, PaysEachEnvelopeOnceAndLeavesTheRedCoinsAlone) {
  // 29.9 is shown as 29 and falls short of 30, so the tap pays nothing.
  Run(R"(set BaseData_Key {"popularity":29.9})");
  EnterHall();
  RedWithdrawData::Instance().UpdateRedIcon(12300);
  Tap("GamePopBtn");
  Tap("Envelope1/btn");
  EXPECT_EQ(TextOf("Envelope1/Slider/Text"), "29/30");
  EXPECT_EQ(Economy().Data().Rmb, 0);

  Economy().Data().popularity = 5000;
  Economy().GamePopupopular.Set(5000);
  // Popularity now suffices, but envelope 2 stays shut until envelope 1 is taken.
  Tap("Envelope2/btn");
  EXPECT_EQ(Economy().Data().Rmb, 0);
  Tap("Envelope1/btn");
  EXPECT_TRUE(IsVisible("Envelope2/btn/Arrive"));
  // A taken envelope moves behind the other nine.
  EXPECT_EQ(Scenes().At("Envelope1").SiblingIndex(), 9);
  for (int id = 2; id <= 10; ++id) Tap(fmt::format("Envelope{}/btn", id));
  EXPECT_EQ(TextOf("hbCash"), "1.23元");

  ReturnToHall();
  Tap("GamePopBtn");
  EXPECT_FALSE(IsVisible("Envelope10/btn"));
  EXPECT_FLOAT_EQ(Economy().Data().Rmb, 4);
  EXPECT_EQ(RedWithdrawData::Instance().redData.redIcon, 12300);
}

}  // namespace
}  // namespace simmer
