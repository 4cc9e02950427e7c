#include <gtest/gtest.h>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteLibrary.h"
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

}  // namespace
}  // namespace simmer
