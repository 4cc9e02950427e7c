#include "drive/Gallery.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/GlyphAtlas.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

/// The screens with the most text, which once filled the glyph page alone or beside what came before.
const char* const kTextHeavy[] = {"OpenRedPopup3", "HB_OpenPanel", "AcquireLuckyUI", "ActivityPanel",
                                  "DoubleAwardPanel"};
constexpr int kSettleFrames = 72;
constexpr int kRestFrames = 24;

class GlyphPagesTest : public GameTest {
 protected:
  /// What some frames did.
  struct Counts {
    int pagesStarted = 0;
    /// Bytes put into textures by frames that put no glyph on the page: the restaurant behind a screen
    /// brings new texts now and then, and a timer new digits, and those frames are not at rest.
    std::size_t uploadedByQuietFrames = 0;
  };

  /// Runs and draws frames, with what each shows put into its textures as it would be before drawing.
  Counts Draw(int frames) {
    Counts counts;
    for (; frames > 0; --frames) {
      const GlyphAtlas::Counts before = GameFont().Glyphs().Counted();
      const std::size_t uploaded = game.Graphics().UploadedBytes();
      game.Frame();
      for (const auto& page : game.Running().Prepare().Pages()) page->Load();
      const GlyphAtlas::Counts& after = GameFont().Glyphs().Counted();
      counts.pagesStarted += after.pagesStarted - before.pagesStarted;
      if (after.stored == before.stored)
        counts.uploadedByQuietFrames += game.Graphics().UploadedBytes() - uploaded;
    }
    return counts;
  }
};

TEST_F(GlyphPagesTest, AScreenAtRestUploadsNothingAndAChangeStartsAtMostOnePage) {
  game.options.settings.variant = 1;   // It opens in the restaurant, with the most on offer.
  game.options.screen = {1080, 2520};  // The tallest and densest screen, with the largest glyphs.
  Launch();
  game.WaitUntil([] { return UIManager::Instance().root != nullptr; }, "the interface root");
  Draw(kSettleFrames);
  // Every screen comes after others, and the heaviest come once more after all the rest.
  std::vector<std::string> screens(std::begin(kTextHeavy), std::end(kTextHeavy));
  for (std::string& name : GalleryNames(game)) screens.push_back(std::move(name));
  for (const std::string& screen : screens) {
    UIManager::Instance().HideAllPopUp();
    OpenGalleryPicture(game, screen);
    const Counts change = Draw(kSettleFrames);
    const Counts rest = Draw(kRestFrames);
    EXPECT_LE(change.pagesStarted, 1) << screen << ": glyph pages started while it opened";
    EXPECT_EQ(rest.pagesStarted, 0) << screen << ": glyph pages started at rest";
    EXPECT_EQ(rest.uploadedByQuietFrames, 0u) << screen << ": bytes uploaded at rest";
  }
}

}  // namespace
}  // namespace simmer
