/*
 * Draws sprites and text into a DrawList over a NullGraphics device and checks the batches that
 * result: the number of draw calls, the sheet behind them, and the positions and uvs of their
 * corners. The fixture gives a test its own list, a sprite on a page of its own and a font whose
 * glyphs go to one shared slot. Tests that draw more than one frame clear the list in between, so
 * that corners of the last frame are not counted again.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

class DrawListTest : public testing::Test {
 protected:
  Sprite OnNewPage() {
    return {.size = {40, 40},
            .page = std::make_shared<TexturePage>(nullptr, TextureSlot::Alone(device, 40, 40))};
  }

  // Spans one member over the first batch only, which must exist and hold corners. It grows from
  // the first corner, since an empty rectangle would pull the origin into the result.
  Rect Extent(Vec2 Vertex::* member) const {
    const auto& vertices = list.Batches().front().vertices;
    Rect extent{vertices.front().*member, vertices.front().*member};
    for (const Vertex& vertex : vertices) extent = extent.Including(vertex.*member);
    return extent;
  }

  // Members are built in this order and destroyed in reverse: the slot needs the device, and the
  // font needs the files, the device and the slot.
  NullGraphics device;
  ContentFiles files{{ContentFiles::ProgramFolder() / "content"}};
  TextureSlot glyphSlot = TextureSlot::Alone(device, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight);
  Font font{files, device, glyphSlot};
  DrawList list;
  Sprite sprite = OnNewPage();
};

TEST_F(DrawListTest, FortyLabelledButtonsWithBadgesTakeThreeCalls) {
  const TextStyle style{.outline = 3, .shadow = 2};
  for (int i = 0; i < 40; ++i) {
    // Buttons of 150 by 88 stand 180 by 120 apart, so none covers its neighbour. Both divisions
    // are on integers: button 5 is in column 1, row 1, centred on (280, 220).
    const Rect button = Rect::Around({100.f + i % 4 * 180, 100.f + i / 4 * 120}, {150, 88});
    list.AddSprite(sprite, {}, button, {});
    font.Draw(list, font.Layout("领取", style, 0), style, {}, button, {});
    list.AddSprite(sprite, {}, Rect::Around(button.Centre(), {20, 20}), {.additive = true});
  }
  // The 120 adds alternate between the layers, yet must gather into one call each for buttons,
  // labels and badges. Badges share the buttons' sprite but are additive and lie over the labels,
  // so they need a call of their own.
  ASSERT_EQ(list.DrawCalls(), 3);
  EXPECT_EQ(list.Batches()[0].vertices.size(), 40u * 4);
  EXPECT_EQ(list.Batches()[2].vertices.size(), 40u * 4) << "a badge must stay above its label";
}

TEST_F(DrawListTest, ALineOfTextIsOneShapeAndEachGlyphIsCutAsItWouldBeAlone) {
  const TextStyle style{.outline = 3, .shadow = 2};
  const TextLayout layout = font.Layout("领取奖励\n恭喜获得", style, 0);
  const Rect box = Rect::Around({300, 300}, {400, 200});
  font.Draw(list, layout, style, {}, box, {});
  ASSERT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(list.Shapes(), 2 * 3) << "two lines, each with its shadow, outline and fill";
  const size_t corners = list.Batches().front().vertices.size();
  EXPECT_EQ(corners, 8u * 3 * 4);

  // A clip through the middle of the text: each glyph keeps what lies inside it, and those wholly outside
  // add nothing.
  list.Clear();
  // The box is centred on x = 300, so the clip ends at 285. Something must still be drawn left of
  // 245, with fewer than 72 of the 96 corners.
  const Rect clip{{0, 0}, {box.Centre().x - 15, 1000}};
  list.SetClip(clip);
  font.Draw(list, layout, style, {}, box, {});
  const Rect drawn = Extent(&Vertex::position);
  EXPECT_LE(drawn.max.x, clip.max.x);
  EXPECT_LT(drawn.min.x, clip.max.x - 40);
  EXPECT_LT(list.Batches().front().vertices.size(), corners * 3 / 4);
}

TEST_F(DrawListTest, ClipsPositionsAndPictureAlike) {
  list.SetClip(Rect{{50, 0}, {200, 75}});
  list.AddSprite(sprite, {}, {{0, 0}, {100, 100}}, {});
  // Wholly beyond the clip's edge at 200, so its separate page must not cost a call.
  list.AddSprite(OnNewPage(), {}, {{300, 0}, {400, 100}}, {});
  ASSERT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(Extent(&Vertex::position), (Rect{{50, 0}, {100, 75}}));
  // Of 100 units, x keeps 50 to 100, hence u from 0.5. Since v falls as y rises, cutting y at 75
  // removes v below 0.25.
  EXPECT_EQ(Extent(&Vertex::uv), (Rect{{0.5f, 0.25f}, {1, 1}}));
}

TEST_F(DrawListTest, NarrowingKeepsTheSideBarsAndClipsWhatFollows) {
  list.SetViewport({{}, {1536, 2048}});
  list.AddSprite(sprite, {}, {{0, 0}, {192, 2048}}, {});
  list.Narrow({{192, 0}, {1344, 2048}});
  EXPECT_FLOAT_EQ(list.PixelScale(), 1152.f / 750);
  list.AddSprite(sprite, {}, {{100, 0}, {300, 100}}, {});
  ASSERT_EQ(list.DrawCalls(), 1);
  const auto& vertices = list.Batches().front().vertices;
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[0].position.x, 0) << "the bar drawn before narrowing stays";
  for (std::size_t i = 4; i < 8; ++i)
    EXPECT_GE(vertices[i].position.x, 192) << "nothing after it leaves the area";
}

TEST_F(DrawListTest, AFilledBarKeepsBothCaps) {
  sprite.slice = {15, 0, 15, 0};
  // Half of 200 is 100. A hundredth would be 2, less than the two caps of 15 together, so the
  // width stops at 30.
  for (const auto [amount, width] : {std::pair{0.5f, 100.f}, {0.01f, 30.f}}) {
    list.Clear();
    list.AddFilled(sprite, {}, {{0, 0}, {200, 40}}, {}, FillMode::Horizontal, amount);
    EXPECT_EQ(Extent(&Vertex::position), (Rect{{0, 0}, {width, 40}}));
    EXPECT_EQ(Extent(&Vertex::uv).max.x, 1);
  }
}

TEST_F(DrawListTest, TextThatPopsInUsesTheGlyphsOfWhereItSettles) {
  const TextStyle style{.size = 18};
  const TextLayout layout = font.Layout("规则说明", style, 0);
  // Returns the uvs of the text drawn at a scale; equal lists mean that the same glyph pictures
  // were taken from the page.
  const auto glyphs = [&](float scale, float settling) {
    list.Clear();
    font.Draw(list, layout, style, Affine::Of({}, 0, {scale, scale}), list.Viewport(), {}, settling);
    std::vector<Vec2> uvs;
    for (const Vertex& vertex : list.Batches().front().vertices) uvs.push_back(vertex.uv);
    return uvs;
  };
  // Magnified past the point where glyphs are rasterised at twice the size, as a small text shown large.
  const auto resting = glyphs(1.34f, 1);
  // The third argument is a factor on the current scale: 0.938 times 1 / 0.7 is 1.34 again, the
  // scale at rest.
  EXPECT_EQ(glyphs(1.34f * 0.7f, 1 / 0.7f), resting);
  EXPECT_NE(glyphs(1.34f * 0.7f, 1), resting) << "without knowing where it settles it takes other glyphs";
}

TEST_F(DrawListTest, TextThatOutgrowsAGlyphPageIsStillDrawnWhole) {
  constexpr int kSizes = 100;
  for (int i = 0; i < kSizes; ++i) {
    const TextStyle style{.size = 150.f + i};
    font.Draw(list, font.Layout("锅😀\xFF", style, 0), style, {}, list.Viewport(), {});
  }
  size_t corners = 0;
  for (const Batch& batch : list.Batches()) corners += batch.vertices.size();
  EXPECT_GT(list.DrawCalls(), 1);
  // One quad for each size: the emoji and the broken byte add no corners.
  EXPECT_EQ(corners, kSizes * 4u);

  list.Clear();
  font.Draw(list, font.Layout("锅", {}, 0), {}, {}, list.Viewport(), {});
  EXPECT_EQ(list.Batches().front().sheet, glyphSlot.sheet) << "the next frame is back on the shared sheet";
}

TEST_F(DrawListTest, AScreenWhoseTextFindsNoRoomBesideTheLastIsDrawnAgainOnOnePage) {
  struct Frame {
    int pagesStarted;
    size_t corners;
    bool onTheSharedSheet;
  };
  // A screen is a text at a run of sizes, each of which brings its own glyphs. The first fills under half
  // the page, and the next needs most of a page to itself.
  constexpr float kFirstSizes[] = {60, 100};
  constexpr int kSizes = 40;
  constexpr size_t kCorners = kSizes * 2 * 4;
  for (const bool mayDrawAgain : {false, true}) {
    SCOPED_TRACE(mayDrawAgain ? "drawn again" : "a second page for the rest of the frame");
    // Hides the fixture's font, so that each mode starts with no glyphs from the other.
    Font font{files, device, glyphSlot};
    const auto frame = [&](float firstSize) {
      const int started = font.Glyphs().Counted().pagesStarted;
      // The first pass always runs, and another follows only if the font asks for it. That pass
      // clears the list, or corners would count twice, and begins with false, so that it may not
      // ask once more.
      for (bool first = true; first || font.DrawAgain(); first = false) {
        list.Clear();
        font.BeginFrame(mayDrawAgain && first);
        for (int i = 0; i < kSizes; ++i) {
          const TextStyle style{.size = firstSize + i};
          font.Draw(list, font.Layout("锅底", style, 0), style, {}, list.Viewport(), {});
        }
      }
      size_t corners = 0;
      bool shared = true;
      for (const Batch& batch : list.Batches()) {
        corners += batch.vertices.size();
        shared = shared && batch.sheet == glyphSlot.sheet;
      }
      return Frame{font.Glyphs().Counted().pagesStarted - started, corners, shared};
    };
    frame(kFirstSizes[0]);
    const Frame change = frame(kFirstSizes[1]);
    EXPECT_EQ(change.corners, kCorners) << "the new screen is whole in its first frame";
    EXPECT_EQ(change.onTheSharedSheet, mayDrawAgain) << "rather than on a page of its own for the rest";
    const Frame next = frame(kFirstSizes[1]);
    EXPECT_EQ(next.corners, kCorners);
    EXPECT_TRUE(next.onTheSharedSheet);
    // Without drawing again, one page is started for the overflow and another on returning to the
    // shared sheet; drawing again needs only the latter.
    EXPECT_EQ(change.pagesStarted + next.pagesStarted, mayDrawAgain ? 1 : 2);
    EXPECT_EQ(frame(kFirstSizes[1]).pagesStarted, 0) << "at rest";
  }
}

}  // namespace
}  // namespace simmer
