#include <gtest/gtest.h>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TexturePage.h"
#include "platform/SdlGraphics.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SdlGraphics, BlendsTheRightWayUpAndReadsItsOwnPicturesBack) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  SdlGraphics graphics(1, 2);
  SpriteLibrary sprites(files, graphics);
  DrawList list;
  list.AddSprite(sprites.Get("white"), {}, {{0, 0}, {1, 2}}, {Color::Hex(0xFF0000)});
  list.AddSprite(sprites.Get("white"), {}, {{0, 1}, {1, 2}}, {Color::Hex(0x00FF00, 0.2f)});
  list.AddSprite(sprites.Get("white"), {}, {{0, 0}, {1, 1}}, {Color::Hex(0x0000FF, 0.2f), /*additive=*/true});
  graphics.Present(list);
  const Bytes expected{204, 51, 0, 255, 255, 0, 51, 255};
  EXPECT_EQ(graphics.ReadPixels().pixels, expected);

  graphics.SavePng(folder.Path() / "shot.png");
  const std::string png = files.Read("shot.png");
  for (const std::string& broken : {std::string(), png.substr(0, 40), std::string("<html>")}) {
    EXPECT_EQ(sprites.FromEncoded(broken), nullptr);
  }
  const Sprite* picture = sprites.FromEncoded(png);
  ASSERT_NE(picture, nullptr);
  list.Clear();
  list.AddSprite(*picture, {}, {{0, 0}, {1, 2}}, {});
  graphics.Present(list);
  EXPECT_EQ(graphics.ReadPixels().pixels, expected);
}

TEST(SdlGraphics, AThinLineSurvivesBeingDrawnSmall) {
  SdlGraphics graphics(1, 1);
  // Filtering the full page would see only the two clear columns in the middle.
  const auto line = [] {
    Bitmap bitmap = Bitmap::Filled(4, 4);
    for (int y = 0; y < 4; ++y)
      std::fill_n(&bitmap.pixels[y * 4 * Bitmap::kChannels], Bitmap::kChannels, 200);
    return bitmap;
  };
  const Sprite sprite{.size = {4, 4},
                      .page = std::make_shared<TexturePage>(line, TextureSlot::Alone(graphics, 4, 4),
                                                            TextureSlot::Alone(graphics, 2, 2))};
  DrawList list;
  list.AddSprite(sprite, {}, {{0, 0}, {1, 1}}, {});
  graphics.Present(list);
  EXPECT_NEAR(graphics.ReadPixels().pixels[0], 50, 1);
}

}  // namespace
}  // namespace simmer
