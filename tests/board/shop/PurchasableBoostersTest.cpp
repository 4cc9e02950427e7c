/*
 * Plays a scene through scripted taps and reads back the board, the stored booster count and the
 * buttons. With one booster owned, a tap on its button arms it and a later tap on a fitting cell
 * spends it; with none owned, the same button opens a shop popup that closes the board to taps.
 * OfferDynamite sets up both cases and refreshes the buttons last, after the count and the level's
 * flag.
 */
#include "board/BoardSceneTest.h"
#include "engine/AppServices.h"

namespace simmer {
namespace {

class Purchasable : public BoardSceneTest {
 protected:
  void OfferDynamite(int owned) {
    Lay({"ifx_-2"});
    Prefs().SetInt("num_boosters_2", owned);
    Scene().level.availableBoosters[BoosterType::Dynamite] = true;
    Scene().purchasableBoosters->SetPurchasableBoostersData();
  }
};

TEST_F(Purchasable, AnArmedBoosterWaitsForAFreeColourBlock) {
  OfferDynamite(1);
  for (int button = 1; button <= 4; ++button) {
    EXPECT_EQ(Run(fmt::format("visible buyBooster{}Button", button)), button == 3 ? "true" : "false");
  }
  // While the end award runs, the buttons do nothing.
  Scene().currentlyAwardingBoosters = true;
  Run("tap buyBooster3Button");
  EXPECT_FALSE(Scene().taps.boosterMode);
  Scene().currentlyAwardingBoosters = false;

  Run("tap buyBooster3Button");
  // Cells 0 to 4 refuse the booster without disarming it: the tap on cell 5 afterwards still turns
  // the 2 into a *.
  for (int x = 0; x < 5; ++x) Tap(x, 0);
  EXPECT_EQ(Picture(), rules::Sketch{"1fx_-2"});

  Tap(5, 0);
  EXPECT_EQ(Picture(), rules::Sketch{"1fx_-*"});
  EXPECT_FALSE(Scene().taps.boosterMode);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(Prefs().GetInt("num_boosters_2", -1), 0);
  EXPECT_EQ(Run("visible buyBooster3Button/moreGroup"), "true");
}

TEST_F(Purchasable, WithoutOneTheButtonOpensTheShop) {
  OfferDynamite(0);
  Run("tap buyBooster3Button\nwait 0.3");
  EXPECT_EQ(Run("text boosterDescriptionText"), R"("Destroys all the adjacent blocks.")");
  EXPECT_FALSE(Scene().taps.IsOpen());

  // Buying is not offered: the price is only shown.
  Run("tap BuyButton\nwait 0.3");
  EXPECT_EQ(Prefs().GetInt("num_boosters_2", -1), 0);
  EXPECT_EQ(Run("visible buyBooster3Button/moreGroup"), "true");
  Run("tap BuyBoostersPopup/closeButton\nwait 0.6");
  EXPECT_TRUE(Scene().taps.IsOpen());
}

}  // namespace
}  // namespace simmer
