/*
 * Draws tiny scenes into frames of at most 18 x 18 pixels and compares what is read back, mostly
 * byte for byte. A DrawList collects sprites, Present renders it and ReadPixels returns the frame.
 * Sprites come from a SpriteLibrary over a temporary folder, or are built by hand around a
 * TexturePage whose callback supplies its pixels when they are needed. The later tests follow how
 * large a page is held as the screen's scale changes, and when its pixels are read again.
 */
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstring>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TexturePage.h"
#include "platform/SdlGraphics.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using Bytes = Bitmap::Pixels;

// Lossless encoding lets a test compare exact colours after decoding. The encoder allocates the
// buffer, so it is copied into the string before WebPFree releases it.
std::string LosslessWebp(const Bitmap& bitmap) {
  std::uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                             bitmap.width * Bitmap::kChannels, &encoded);
  std::string webp(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  return webp;
}

/// The colour of each pixel, top row first.
std::vector<std::uint32_t> Colours(const Bitmap& bitmap) {
  std::vector<std::uint32_t> colours(bitmap.pixels.size() / Bitmap::kChannels);
  // Copying the bytes avoids reading them through a pointer of another type. On a little-endian
  // machine the bytes 255, 0, 0, 255 become 0xFF0000FF.
  std::memcpy(colours.data(), bitmap.pixels.data(), bitmap.pixels.size());
  return colours;
}

TEST(SdlGraphics, BlendsTheRightWayUpAndReadsItsOwnPicturesBack) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  SdlGraphics graphics(1, 2);
  SpriteLibrary sprites(files, graphics);
  DrawList list;
  // A rectangle is given by two opposite corners, and y points up: the green one from y 1 to 2
  // lands in the top row, which ReadPixels returns first.
  list.AddSprite(sprites.Get("white"), {}, {{0, 0}, {1, 2}}, {Color::Hex(0xFF0000)});
  list.AddSprite(sprites.Get("white"), {}, {{0, 1}, {1, 2}}, {Color::Hex(0x00FF00, 0.2f)});
  list.AddSprite(sprites.Get("white"), {}, {{0, 0}, {1, 1}}, {Color::Hex(0x0000FF, 0.2f), /*additive=*/true});
  graphics.Present(list);
  // Top row: green at 0.2 over red leaves 255 x 0.8 = 204 red and adds 255 x 0.2 = 51 green.
  // Bottom row: the additive blue adds its 51 and takes nothing from the red.
  const Bytes expected{204, 51, 0, 255, 255, 0, 51, 255};
  EXPECT_EQ(graphics.ReadPixels().pixels, expected);

  graphics.SavePng(folder.Path() / "shot.png");
  const std::string png = files.Read("shot.png");
  // Forty bytes of a PNG hold its signature and header, 33 bytes together, but no image data. Each
  // bad input has to give null and not throw.
  for (const std::string& broken : {std::string(), png.substr(0, 40), std::string("<html>")}) {
    EXPECT_EQ(sprites.FromEncoded(broken), nullptr);
  }
  const Sprite* picture = sprites.FromEncoded(png);
  ASSERT_NE(picture, nullptr);
  // Left in the list, the three old sprites would produce the expected pixels by themselves, even
  // if the picture drew nothing.
  list.Clear();
  list.AddSprite(*picture, {}, {{0, 0}, {1, 2}}, {});
  graphics.Present(list);
  EXPECT_EQ(graphics.ReadPixels().pixels, expected);
}

TEST(SdlGraphics, AThinLineSurvivesBeingDrawnSmall) {
  SdlGraphics graphics(1, 1);
  // Filtering the full page would see only the two clear columns in the middle.
  int reads = 0;
  // Counts how often the page asks for its pixels. Only the leftmost column is painted, with 200
  // in all four channels, which is a valid premultiplied colour.
  const auto line = [&reads] {
    ++reads;
    Bitmap bitmap = Bitmap::Filled(4, 4);
    for (int y = 0; y < 4; ++y)
      std::fill_n(&bitmap.pixels[y * 4 * Bitmap::kChannels], Bitmap::kChannels, 200);
    return bitmap;
  };
  // The frame is a single pixel, so at size 4 it shows just the sprite's corner texel, while at
  // size 1 the whole sprite is squeezed into it.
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
    // The corner lies in the painted column, so the full copy gives its 200 unchanged.
    EXPECT_EQ(drawn(sprite, 4), 200);
    EXPECT_EQ(reads, 1);
    // A page whose small copy waits reads its pixels again when something is first drawn small.
    EXPECT_NEAR(drawn(sprite, 1), 50, 1);
    // In the 2 x 2 copy the columns average to 100 and 0, and sampling between them gives 50. The
    // second small draw must find that copy ready and not read again.
    EXPECT_NEAR(drawn(sprite, 1), 50, 1);
    EXPECT_EQ(drawn(sprite, 4), 200);
    // When the small copy waits, there is one read for the first full draw and one for the first
    // small draw. Going back to full size costs none, so loading the small copy must not drop the
    // full one.
    EXPECT_EQ(reads, halfAtOnce ? 1 : 2);
  }
}

TEST(SdlGraphics, APageReadLargerThanItsSlotIsAveragedDownToIt) {
  SdlGraphics graphics(2, 1);
  // Red, clear and blue, premultiplied: each half of the slot takes one and a half of them.
  const auto read = [] { return Bitmap{3, 1, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}}; };
  const Sprite sprite{.size = {2, 1},
                      .page = std::make_shared<TexturePage>(read, TextureSlot::Alone(graphics, 2, 1))};
  DrawList list;
  list.AddSprite(sprite, {}, {{0, 0}, {2, 1}}, {});
  graphics.Present(list);
  // Each half holds one coloured pixel and half a clear one: 255 x 1 / 1.5 = 170. Alpha drops to
  // 170 in the slot as well, but the frame behind is opaque black, so the result reads 255.
  const Bytes twoThirds{170, 0, 0, 255, 0, 0, 170, 255};
  EXPECT_EQ(graphics.ReadPixels().pixels, twoThirds);
}

TEST(SdlGraphics, PagesLoadAtTheScreensDensityAndAgainOnceItGrows) {
  // A page of 36 x 36 pixels, baked for a dense screen: red on the left, blue on the right, a sprite each.
  constexpr std::uint32_t kRed = 0xFF0000FF, kBlue = 0xFFFF0000;
  Bitmap page = Bitmap::Filled(36, 36);
  for (int pixel = 0; pixel < 36 * 36; ++pixel) {
    // Columns 0 to 17 of every row are red and 18 to 35 blue, so the two sprites meet exactly at
    // the middle of the page.
    const std::uint32_t colour = pixel % 36 < 18 ? kRed : kBlue;
    std::memcpy(&page.pixels[pixel * Bitmap::kChannels], &colour, sizeof colour);
  }
  const TempFolder folder;
  folder.Write("Atlases/page.webp", LosslessWebp(page));
  folder.Write("Atlases/all.index",
               "Atlases/page.webp\t36\t36\tpassing\n"
               "\tleft\t12.5\t25\t0.5\t0.5\t0\t0\t0\t0\t0\t1\t0.5\t0\t1.44\n"
               "\tright\t12.5\t25\t0.5\t0.5\t0\t0\t0\t0\t0.5\t1\t1\t0\t1.44\n");
  const ContentFiles files({folder.Path()});
  SdlGraphics graphics(18, 18);
  SpriteLibrary sprites(files, graphics, /*screenScale=*/0.72f);
  const Sprite& left = sprites.Get("left");
  const Sprite& right = sprites.Get("right");
  // Puts the halves side by side over the full height of the frame. Prepare is given the list's
  // pages before Present draws them.
  const auto drawn = [&](float width) {
    DrawList list;
    list.AddSprite(left, {}, {{0, 0}, {width / 2, 18}}, {});
    list.AddSprite(right, {}, {{width / 2, 0}, {width, 18}}, {});
    sprites.Pages().Prepare(list.Pages());
    graphics.Present(list);
    return Colours(graphics.ReadPixels());
  };
  const auto expectSides = [&](float width) {
    const std::vector<std::uint32_t> colours = drawn(width);
    for (int x = 0; x < width; ++x) {
      SCOPED_TRACE(x);
      EXPECT_EQ(colours[x], x < width / 2 ? kRed : kBlue);
      // Row 17 is the bottom one and starts at 17 x 18 = 306. Comparing it with the top row shows
      // that the picture reaches both edges.
      EXPECT_EQ(colours[17 * 18 + x], colours[x]);
    }
  };

  // The screen's 0.72 is half of the 1.44 the page was baked for, so the 36 pixels are held as 18.
  EXPECT_EQ(sprites.PageScale(), 0.5f);
  EXPECT_EQ(left.page->slot.width, 18);
  EXPECT_EQ(left.page->slot.height, 18);
  // Held at the screen's density, the picture is drawn pixel for pixel, and smaller it still meets the edge.
  expectSides(18);
  // Each side now squeezes nine columns into four pixels. Pure red and blue up to the seam mean
  // that neither sprite picks up its neighbour's colour.
  expectSides(8);

  // 0.75 / 1.44 is about 0.52, just above the scale already held.
  sprites.FollowScreen(0.75f);
  EXPECT_EQ(sprites.PageScale(), 0.5f) << "a little larger is not worth reading every page again";
  sprites.FollowScreen(1.44f);
  EXPECT_EQ(sprites.PageScale(), 1);
  // Growing only assigns the larger slot; the pixels wait for the next draw. The sprite reference
  // taken before the growth sees the new slot, so holders need not fetch it again.
  EXPECT_FALSE(left.page->IsLoaded());
  EXPECT_EQ(left.page->slot.width, 36);
  EXPECT_EQ(left.page->Scale(), 1);
  expectSides(18);
  sprites.FollowScreen(0.5f);
  EXPECT_EQ(sprites.PageScale(), 1) << "a smaller screen draws the same pages smaller";
}

TEST(SdlGraphics, KeptPagesThatGrowLeaveTheGlyphsWhereTheyAre) {
  const TempFolder folder;
  folder.Write("Atlases/page.webp", LosslessWebp(Bitmap::Filled(20, 20, 255)));
  folder.Write("Atlases/all.index",
               "Atlases/page.webp\t20\t20\tkept\n"
               "\twhole\t10\t10\t0.5\t0.5\t0\t0\t0\t0\t0\t1\t1\t0\t2\n");
  const ContentFiles files({folder.Path()});
  SdlGraphics graphics(10, 10);
  SpriteLibrary sprites(files, graphics, /*screenScale=*/0.72f);
  // This reference is used across the growth below, so the page has to be changed in place and not
  // replaced by a new object.
  const TexturePage& page = *sprites.Get("whole").page;
  // At first the kept page shares a sheet with the glyphs, and its half copy is 5 pixels wide
  // beside the full 10.
  EXPECT_EQ(page.slot.sheet, sprites.GlyphSlot().sheet);
  EXPECT_EQ(page.slot.width, 10);
  EXPECT_EQ(page.halfSlot->width, 5);
  // Each step returns true while there may be more to do. Loading everything first gives the later
  // IsLoaded check its meaning: growth is what unloads the page.
  while (sprites.Pages().WarmUpStep()) {
  }
  sprites.FollowScreen(1.44f);
  // The grown page moves to another sheet, so nothing on the glyphs' sheet has to make room for 20
  // pixels.
  EXPECT_NE(page.slot.sheet, sprites.GlyphSlot().sheet);
  EXPECT_EQ(page.slot.width, 20);
  EXPECT_EQ(page.halfSlot->width, 10);
  EXPECT_FALSE(page.IsLoaded());
  while (sprites.Pages().WarmUpStep()) {
  }
  EXPECT_TRUE(page.IsLoaded());
}

TEST(SdlGraphics, DecodesWebpStraightAndRefusesWhatIsNotOne) {
  SdlGraphics graphics(1, 1);
  // Three by two, so swapped sides would show. The partly clear pixels must return as stored:
  // premultiplying would turn the 10 at alpha 128 into 5. The fully clear pixel is black because
  // the encoder may rewrite colours hidden under zero alpha.
  const Bytes rgba{255, 0, 0, 255, 0, 0, 0, 0, 10, 20, 30, 128, 0, 255, 0, 255, 1, 2, 3, 4, 0, 0, 255, 255};
  std::uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(rgba.data(), 3, 2, 3 * Bitmap::kChannels, &encoded);
  // The encoder reports failure as size 0, and no string may then be built from its buffer.
  ASSERT_GT(size, 0u);
  const std::string webp(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);

  const std::optional<Bitmap> picture = graphics.Decode(webp);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels, rgba);
  // Half the file breaks off inside the data, 12 bytes are just the RIFF container header, and the
  // last is only its first four letters. Each gives an empty optional.
  for (const std::string& broken :
       {webp.substr(0, webp.size() / 2), webp.substr(0, 12), std::string("RIFF")}) {
    EXPECT_FALSE(graphics.Decode(broken)) << broken.size();
  }
}

}  // namespace
}  // namespace simmer
