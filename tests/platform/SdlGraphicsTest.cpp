#include <gtest/gtest.h>
#include <webp/encode.h>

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
  int reads = 0;
  const auto line = [&reads] {
    ++reads;
    Bitmap bitmap = Bitmap::Filled(4, 4);
    for (int y = 0; y < 4; ++y)
      std::fill_n(&bitmap.pixels[y * 4 * Bitmap::kChannels], Bitmap::kChannels, 200);
    return bitmap;
  };
  const auto drawn = [&](const Sprite& sprite, float size) {
    DrawList list;
    list.AddSprite(sprite, {}, {{0, 0}, {size, size}}, {});
    graphics.Present(list);
    return static_cast<int>(graphics.ReadPixels().pixels[0]);
  };
  for (const bool halfAtOnce : {true, false}) {
    SCOPED_TRACE(halfAtOnce);
    reads = 0;
    const Sprite sprite{
        .size = {4, 4},
        .page = std::make_shared<TexturePage>(line, TextureSlot::Alone(graphics, 4, 4),
                                              TextureSlot::Alone(graphics, 2, 2), halfAtOnce)};
    EXPECT_EQ(drawn(sprite, 4), 200);
    EXPECT_EQ(reads, 1);
    // A page whose small copy waits reads its pixels again when something is first drawn small.
    EXPECT_NEAR(drawn(sprite, 1), 50, 1);
    EXPECT_NEAR(drawn(sprite, 1), 50, 1);
    EXPECT_EQ(drawn(sprite, 4), 200);
    EXPECT_EQ(reads, halfAtOnce ? 1 : 2);
  }
}

TEST(SdlGraphics, DecodesWebpStraightAndRefusesWhatIsNotOne) {
  SdlGraphics graphics(1, 1);
  const std::vector<std::uint8_t> rgba{255, 0,   0, 255, 0, 0, 0, 0, 10, 20, 30,  128,
                                       0,   255, 0, 255, 1, 2, 3, 4, 0,  0,  255, 255};
  std::uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(rgba.data(), 3, 2, 3 * Bitmap::kChannels, &encoded);
  ASSERT_GT(size, 0u);
  const std::string webp(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);

  const std::optional<Bitmap> picture = graphics.Decode(webp);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels, rgba);
  for (const std::string& broken :
       {webp.substr(0, webp.size() / 2), webp.substr(0, 12), std::string("RIFF")}) {
    EXPECT_FALSE(graphics.Decode(broken)) << broken.size();
  }
}

}  // namespace
}  // namespace simmer
