#include <future>

#include "engine/gfx/Assets.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/TexturePage.h"
#include "engine/scene/Unveiling.h"
#include "engine/ui/Image.h"
#include "level/LevelTest.h"
#include "level/entry/LevelEntry.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/MainGameMgr.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

/// A picture on a page of its own, which is read only once its gate opens.
class GatedPicture {
 public:
  explicit GatedPicture(GraphicsDevice& device, std::chrono::milliseconds longest = std::chrono::seconds(2)) {
    sprite.size = {300, 300};
    sprite.page = std::make_shared<TexturePage>(
        [gate = gate_, longest] {
          gate.wait_for(longest);
          return Bitmap::Unfilled(kSide, kSide);
        },
        TextureSlot::Alone(device, kSide, kSide));
    Sprites().Pages().Add(sprite.page, /*kept=*/false);
  }
  ~GatedPicture() { Open(); }

  void Open() {
    if (!opened_) open_.set_value();
    opened_ = true;
  }
  bool IsLoaded() const { return sprite.page->IsLoaded(); }

  Sprite sprite;

 private:
  static constexpr int kSide = 16;

  std::promise<void> open_;
  std::shared_future<void> gate_ = open_.get_future().share();
  bool opened_ = false;
};

/// A level whose frames are drawn as a player's are, and panels whose pictures come when the test lets them.
class HeldPanels : public LevelTest {
 protected:
  void SetUp() override {
    LaunchAt();
    game.afterFrame = [this] {
      seconds += Driver::kFrame;
      const DrawList& frame = game.Running().Prepare();
      mostWaited = std::max(mostWaited, Sprites().Pages().Waited());
      for (auto& [picture, waited] : firstDrawn) {
        if (!waited && std::ranges::find(frame.Pages(), picture->sprite.page) != frame.Pages().end())
          waited = Sprites().Pages().Waited();
      }
    };
    // The level was entered undrawn: its first drawn frame loads all of it.
    game.Frame();
    mostWaited = 0;
  }

  static Unveiling& Holds() { return App::Current().Get<Unveiling>(); }
  static UIManager& Ui() { return UIManager::Instance(); }

  /// Opens the panel on the picture, as its opener would set it up.
  UIBase& Open(std::string_view panel, GatedPicture& picture) {
    UIBase& shown = Ui().ShowPopUp(std::string(panel));
    shown.GetNode().At("Picture").Get<Image>().SetSprite(&picture.sprite);
    firstDrawn.emplace_back(&picture, std::nullopt);
    return shown;
  }
  /// What the first frame that drew the picture waited for, if one did.
  std::optional<int> FirstDrawnWaited(const GatedPicture& picture) const {
    return std::ranges::find(firstDrawn, &picture, [](const auto& entry) { return entry.first; })->second;
  }
  void WaitWhileHeld(const UIBase& panel) {
    game.WaitUntil([&] { return !panel.IsHeldBack(); }, "the panel to show", 1);
  }

  NullGraphics device;
  /// Frames at 60 a second, for a clock that a test may give the holds.
  double seconds = 0;
  int mostWaited = 0;
  std::vector<std::pair<const GatedPicture*, std::optional<int>>> firstDrawn;
};

TEST_F(HeldPanels, APanelShowsOnlyWholeAndPopsInFromItsStartWhileTheBoardStaysBlocked) {
  GatedPicture picture(device);
  UIBase& panel = Open("PicturePanel", picture);
  const int presses = Scene().taps.PressesTaken();
  game.Wait(0.1);
  EXPECT_TRUE(panel.IsHeldBack());
  EXPECT_TRUE(panel.IsShowing());
  EXPECT_FALSE(FirstDrawnWaited(picture)) << "not drawn before its picture is read";
  Run("cell 3 3\ncell 4 4");
  EXPECT_EQ(Scene().taps.PressesTaken(), presses) << "the board beneath a panel held back takes no tap";

  picture.Open();
  WaitWhileHeld(panel);
  EXPECT_EQ(panel.GetNode().Group().alpha, 0) << "its fade starts once it may show";
  game.Wait(0.2);
  EXPECT_EQ(panel.GetNode().Group().alpha, 1);
  EXPECT_EQ(FirstDrawnWaited(picture), 0) << "its first frame is whole and waits for nothing";
  EXPECT_EQ(mostWaited, 0);
}

TEST_F(HeldPanels, APictureThatStallsHoldsItsPanelBackOnlySoLong) {
  Holds().clock = [this] { return seconds; };
  GatedPicture picture(device, std::chrono::milliseconds(300));
  UIBase& panel = Open("PicturePanel", picture);
  game.Wait(Unveiling::kLongestWaitSeconds - 0.05);
  EXPECT_TRUE(panel.IsHeldBack());
  game.Wait(0.1);
  EXPECT_FALSE(panel.IsHeldBack());
  EXPECT_TRUE(picture.IsLoaded());
  EXPECT_EQ(mostWaited, 1) << "the frame that gave up waited for the one picture";
}

// The unkind cases: each must end with every panel that is still open shown whole, and no frame waiting.
TEST_F(HeldPanels, APanelClosedBeforeItsPicturesArriveNeverPopsIn) {
  GatedPicture picture(device);
  UIBase& panel = Open("PicturePanel", picture);
  game.Wait(0.05);
  panel.Hide();
  picture.Open();
  game.Wait(1);
  EXPECT_FALSE(panel.IsShowing());
  EXPECT_EQ(panel.GetNode().Group().alpha, 0);
  EXPECT_FALSE(panel.GetNode().IsActive());
  EXPECT_FALSE(FirstDrawnWaited(picture));

  // Opened again, it shows as any other.
  Open("PicturePanel", picture);
  game.Wait(0.5);
  EXPECT_EQ(panel.GetNode().Group().alpha, 1);
  EXPECT_EQ(mostWaited, 0);
}

// Pictures are read one at a time, in the order of the holds.
TEST_F(HeldPanels, TwoPanelsOpenedInOneFrameEachShowWhenTheirOwnPicturesAreIn) {
  GatedPicture first(device), second(device);
  UIBase& one = Open("PicturePanel", first);
  UIBase& other = Open("OtherPicturePanel", second);
  game.Wait(0.05);
  first.Open();
  WaitWhileHeld(one);
  EXPECT_TRUE(other.IsHeldBack());
  second.Open();
  WaitWhileHeld(other);
  game.Wait(0.3);
  EXPECT_EQ(one.GetNode().Group().alpha, 1);
  EXPECT_EQ(other.GetNode().Group().alpha, 1);
  EXPECT_EQ(FirstDrawnWaited(first), 0);
  EXPECT_EQ(FirstDrawnWaited(second), 0);
  EXPECT_EQ(mostWaited, 0);
}

TEST_F(HeldPanels, APanelOpenedAsTheCurtainClosesShowsOverTheRestaurant) {
  GameControlMgr::Instance().ExitGame();
  game.Wait(0.1);
  const auto& curtain = *Ui().GetBase<LoadingPanel>();
  ASSERT_TRUE(curtain.IsShowing());
  GatedPicture picture(device);
  UIBase& panel = Open("PicturePanel", picture);
  game.Wait(0.1);
  picture.Open();
  // Under the closed curtain, the restaurant's pictures are read first, however long that takes.
  game.WaitUntil([&] { return MainGameMgr::Instance().IsRestaurantOnScreen() && !curtain.IsShowing(); },
                 "the restaurant", 20);
  EXPECT_FALSE(panel.IsHeldBack());
  EXPECT_EQ(FirstDrawnWaited(picture), 0);
  EXPECT_LE(mostWaited, 1) << "only the restaurant's first frame under the opening curtain may wait";
}

TEST_F(HeldPanels, ACurtainWaitingForPicturesOpensOnceFramesAreNoLongerDrawn) {
  Holds().clock = [] { return 0.0; };
  GameControlMgr::Instance().ExitGame();
  game.Wait(0.1);
  auto& curtain = *Ui().GetBase<LoadingPanel>();
  // A picture under the closed curtain that is not read while the frames are drawn.
  GatedPicture never(device);
  Open("PicturePanel", never);
  curtain.GetNode().BringToFront();
  game.WaitUntil([] { return Sprites().Pages().Unread() > 0; }, "the curtain to close over a picture", 2);
  game.afterFrame = nullptr;
  game.WaitUntil([&] { return MainGameMgr::Instance().IsRestaurantOnScreen() && !curtain.IsShowing(); },
                 "the restaurant", 5);
}

}  // namespace
}  // namespace simmer
