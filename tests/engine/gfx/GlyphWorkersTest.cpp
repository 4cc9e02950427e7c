/*
 * Checks that glyphs come out the same whichever way they reach a page: rasterised on worker
 * threads or by the caller, ahead or on demand, onto a fresh page or one started anew.
 * RecordingGraphics logs each texture write, and a test compares two logs, or replays one into a
 * bitmap and compares that with glyphs rasterised directly. Finding a glyph only places it, so the
 * tests load the pages before they read the log. A page that a test still holds counts as shown,
 * which decides whether the atlas may start it anew.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/GlyphWorkers.h"
#include "engine/gfx/NullGraphics.h"

namespace simmer {
namespace {

/// Each texture keeps what was written to it, where.
class RecordingGraphics : public NullGraphics {
 public:
  // One Update call, with its own copy of the pixels, so that it can be compared after the
  // caller's bitmap is gone.
  struct Write {
    int texture;
    int x;
    int y;
    Bitmap bitmap;
    bool operator==(const Write& other) const {
      return std::tie(texture, x, y, bitmap.width, bitmap.height, bitmap.pixels) ==
             std::tie(other.texture, other.x, other.y, other.bitmap.width, other.bitmap.height,
                      other.bitmap.pixels);
    }
  };

  std::unique_ptr<Texture> CreateTexture(int, int) override {
    // Ids count up from 0 in order of creation, so two devices driven alike give equal ids, and
    // the slot a test creates first is texture 0.
    return std::make_unique<Recorder>(*this, textures_++);
  }

  std::vector<Write> writes;

 private:
  class Recorder : public Texture {
   public:
    Recorder(RecordingGraphics& device, int id) : device_(device), id_(id) {}
    void Update(int x, int y, const Bitmap& bitmap) override {
      device_.writes.push_back({id_, x, y, bitmap});
    }

   private:
    // A reference, so the device must outlive its textures; the tests declare it before the atlas
    // for that reason.
    RecordingGraphics& device_;
    int id_;
  };

  int textures_ = 0;
};

class GlyphWorkersTest : public testing::Test {
 protected:
  static std::shared_ptr<const std::string> FontFile() {
    return std::make_shared<const std::string>(
        ContentFiles{{ContentFiles::ProgramFolder() / "content"}}.Read("Font/GameFont.otf"));
  }

  /// Rules text with its headings, a blank, a glyph the font lacks, repeats, an outline and sizes past the
  /// largest rasterised, so that the page fills and starts anew halfway.
  static std::vector<GlyphOrder> Orders() {
    std::vector<GlyphOrder> orders;
    const std::u32string text = U"提现规则说明 每日可提现一次，金额满0.3元即可提现。😀锅";
    for (const float size : {25.f, 36.f, 36.f, 180.f, 300.f}) {
      // Outlines by size: 25 gets 1.5, 36 gets none because the comparison yields 0, and 180 and
      // 300 get 4. Size 36 is listed twice, so that whole run repeats.
      for (const char32_t code : text) orders.push_back({code, size, size > 100 ? 4.f : 1.5f * (size < 30)});
    }
    return orders;
  }

  // The caller's typeface, used both beside the workers and alone to make the pictures they are
  // measured against.
  Typeface own{FontFile()};
};

TEST_F(GlyphWorkersTest, GlyphsRasterisedSideBySideEqualThoseRasterisedOneByOne) {
  const auto orders = Orders();
  // Threads that cannot open their font leave all the glyphs to the caller.
  for (const auto& [threads, font] : {std::pair{0, FontFile()},
                                      {1, FontFile()},
                                      {3, FontFile()},
                                      {3, std::make_shared<const std::string>("not a font")}}) {
    GlyphWorkers workers(font, threads);
    const auto pictures = workers.Rasterise(own, orders);
    ASSERT_EQ(pictures.size(), orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
      // Picture i must belong to order i however the work was split, so each is compared with a
      // direct call for the same order.
      const GlyphPicture alone = own.Rasterise(orders[i].code, orders[i].size, orders[i].outline);
      ASSERT_EQ(pictures[i].bitmap.pixels, alone.bitmap.pixels) << threads << " threads, glyph " << i;
      ASSERT_EQ(pictures[i].bitmap.width, alone.bitmap.width);
      ASSERT_EQ(pictures[i].offset, alone.offset);
    }
  }
}

TEST_F(GlyphWorkersTest, APageFilledAheadHoldsWhatItWouldHoldFilledOneByOne) {
  // Runs the same orders through a new device and atlas. Only the call to RasteriseAhead differs;
  // the glyphs are then found one by one in both cases.
  const auto fill = [&](bool ahead) {
    RecordingGraphics device;
    GlyphAtlas atlas(device, TextureSlot::Alone(device, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight));
    GlyphWorkers workers(FontFile(), 3);
    const auto orders = Orders();
    if (ahead) atlas.RasteriseAhead(own, workers, orders);
    std::vector<std::shared_ptr<TexturePage>> pages;
    std::vector<GlyphAtlas::Glyph> glyphs;
    for (const GlyphOrder& order : orders) {
      glyphs.push_back(atlas.Find(own, order.code, order.size, order.outline));
      // Notes each page as the atlas moves to it. Holding them keeps a full page from being
      // started anew before it is loaded below.
      if (pages.empty() || pages.back() != atlas.Page()) pages.push_back(atlas.Page());
    }
    for (const auto& page : pages) page->Load();
    EXPECT_GT(pages.size(), 1u) << "the orders must fill a page";
    return std::pair{std::move(device.writes), glyphs};
  };
  const auto [aheadWrites, aheadGlyphs] = fill(true);
  const auto [writes, glyphs] = fill(false);
  // Writes compare by texture, place and pixels, so the move to a second page must also come at
  // the same glyph in both runs.
  EXPECT_TRUE(aheadWrites == writes);
  ASSERT_EQ(aheadGlyphs.size(), glyphs.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(aheadGlyphs[i].box, glyphs[i].box) << i;
    EXPECT_EQ(aheadGlyphs[i].uv, glyphs[i].uv) << i;
  }
}

TEST_F(GlyphWorkersTest, APageStartedAnewIsFilledAsIfItsGlyphsWereRasterisedAgain) {
  const auto orders = [](float size) {
    std::vector<GlyphOrder> glyphs;
    for (const char32_t code : U"规则说明每日可提现一次金额满即可到账请耐心等待")
      glyphs.push_back({code, size, 3});
    return glyphs;
  };
  const auto find = [&](GlyphAtlas& atlas, RecordingGraphics& device, const std::vector<GlyphOrder>& glyphs) {
    device.writes.clear();
    // The page may change while glyphs are found, so the one in use at the start is held and
    // loaded too. It is null for an atlas that has not placed a glyph yet.
    const std::shared_ptr<TexturePage> first = atlas.Page();
    for (const GlyphOrder& glyph : glyphs) atlas.Find(own, glyph.code, glyph.size, glyph.outline);
    if (first) first->Load();
    atlas.Page()->Load();
    return device.writes;
  };
  RecordingGraphics device;
  GlyphAtlas atlas(device, TextureSlot::Alone(device, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight));
  find(atlas, device, orders(150));
  // Drawn while the page is still shown: it fills, and the rest of the frame goes to a page of its own.
  std::shared_ptr<TexturePage> shown = atlas.Page();
  find(atlas, device, orders(200));
  ASSERT_NE(atlas.Page(), shown);
  // Must come before the next find: while this pointer holds the page, the atlas treats it as
  // shown and cannot empty it.
  shown.reset();
  // The next frame is back at home on an empty page, and finds the first glyphs again.
  const auto again = find(atlas, device, orders(150));

  RecordingGraphics freshDevice;
  GlyphAtlas fresh(freshDevice,
                   TextureSlot::Alone(freshDevice, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight));
  // The yardstick is an atlas that never held another glyph. Equal places and pixels mean that
  // nothing of the earlier sizes is left in the layout of the emptied page.
  const auto writes = find(fresh, freshDevice, orders(150));
  ASSERT_EQ(again.size(), writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(std::tie(again[i].x, again[i].y, again[i].bitmap.pixels),
              std::tie(writes[i].x, writes[i].y, writes[i].bitmap.pixels))
        << i;
  }
}

TEST_F(GlyphWorkersTest, AFrameSendsItsGlyphsInAFewBandsThatHoldEachAsItWasRasterised) {
  // Large and small glyphs, so that the page fills past half and its skyline is ragged.
  const std::u32string text =
      U"提现规则说明每日可一次金额满即到账请耐心等待红包福利签到领取奖励转盘抽奖现金余额微信绑定"
      U"手机号码任务完成进度好友邀请火锅店铺升级厨师服务员桌椅装修菜单食材新鲜美味顾客排队";
  std::vector<GlyphOrder> orders;
  for (const auto& [size, outline] : {std::pair{80.f, 3.f}, {56.f, 0.f}, {36.f, 0.f}}) {
    for (const char32_t code : text) orders.push_back({code, size, outline});
  }
  std::vector<GlyphOrder> later;
  // No earlier order has size 40, so all of these are new glyphs although their characters are
  // not.
  for (const char32_t code : text.substr(0, 40)) later.push_back({code, 40, 0});
  RecordingGraphics device;
  GlyphAtlas atlas(device, TextureSlot::Alone(device, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight));
  // What the page's texture holds, from every write to it.
  Bitmap texture = Bitmap::Filled(GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight, 0x5A);
  std::vector<std::size_t> writes;
  std::vector<bool> loadedAtStart;
  // Plays one frame: begins it, finds the glyphs, loads the page, replays the writes into the copy
  // and compares each glyph there with a direct rasterisation. The copy lives on between frames,
  // as the real texture does, so glyphs sent earlier are checked again.
  const auto frame = [&](std::span<const GlyphOrder> shown) {
    atlas.BeginFrame();
    loadedAtStart.push_back(atlas.Page() && atlas.Page()->IsLoaded());
    device.writes.clear();
    std::vector<GlyphAtlas::Glyph> glyphs;
    for (const GlyphOrder& order : shown)
      glyphs.push_back(atlas.Find(own, order.code, order.size, order.outline));
    atlas.Page()->Load();
    writes.push_back(device.writes.size());
    for (const auto& [id, x, y, bitmap] : device.writes) {
      ASSERT_EQ(id, 0) << "the page stays at home";
      for (int row = 0; row < bitmap.height; ++row) {
        // Copies row by row, because a band is narrower than the page and its rows lie closer
        // together in memory.
        std::memcpy(
            &texture.pixels[(static_cast<std::size_t>(y + row) * texture.width + x) * Bitmap::kChannels],
            &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width * Bitmap::kChannels],
            static_cast<std::size_t>(bitmap.width) * Bitmap::kChannels);
      }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Bitmap picture = own.Rasterise(shown[i].code, shown[i].size, shown[i].outline).bitmap;
      const Rect uv = glyphs[i].uv;
      ASSERT_GT(picture.width, 0);
      // The uvs run between texel centres, half a texel inside the picture. One 10 wide at x = 100
      // spans 100.5 to 109.5: minus 0.5 gives 100, and the span of 9 plus 1 gives 10. The top row
      // comes from uv.max because v runs against the glyph's y.
      const int left = std::lround(uv.min.x * texture.width - 0.5f);
      const int top = std::lround(uv.max.y * texture.height - 0.5f);
      ASSERT_EQ(std::lround((uv.max.x - uv.min.x) * texture.width + 1), picture.width) << i;
      ASSERT_EQ(std::lround((uv.min.y - uv.max.y) * texture.height + 1), picture.height) << i;
      for (int row = 0; row < picture.height; ++row) {
        const auto* on = &texture.pixels[(static_cast<std::size_t>(top + row) * texture.width + left) * 4];
        const auto* drawn = &picture.pixels[static_cast<std::size_t>(row) * picture.width * 4];
        ASSERT_EQ(std::memcmp(on, drawn, static_cast<std::size_t>(picture.width) * 4), 0)
            << "glyph " << i << ", row " << row;
      }
    }
  };
  // A screen full of new text, then most of it, then most of it again once the page has started anew and
  // copied the glyphs still shown onto it; then new glyphs beside those.
  const auto most = std::span<const GlyphOrder>(orders).first(orders.size() * 3 / 4);
  frame(orders);
  frame(most);
  const int pages = atlas.Counted().pagesStarted;
  frame(most);
  ASSERT_EQ(atlas.Counted().pagesStarted, pages + 1) << "the page started anew";
  EXPECT_TRUE(loadedAtStart[2]) << "a page started anew has nothing to read on another thread";
  frame(later);
  // An ASSERT inside the lambda leaves only the lambda, so its failure has to be picked up here.
  ASSERT_FALSE(HasFatalFailure());
  // At most 25 writes for 255 orders, and below 19 for 191: glyphs must travel together, not one
  // write each.
  EXPECT_LE(writes[0], orders.size() / 10) << "sent with the first screen";
  EXPECT_LE(writes[2], most.size() / 10) << "sent when the page started anew";
  // New glyphs take the lowest places left on a ragged skyline, so fewer of them share a band.
  EXPECT_LE(writes[3], later.size() * 3 / 4) << "sent with new glyphs beside the old";
}

TEST_F(GlyphWorkersTest, ALongNewTextIsWholeOnItsFirstFrame) {
  NullGraphics device;
  ContentFiles files{{ContentFiles::ProgramFolder() / "content"}};
  const TextureSlot slot = TextureSlot::Alone(device, GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight);
  Font font{files, device, slot};
  const TextStyle style{.size = 36, .outline = 2, .shadow = 2};
  const std::string text = "每日可提现一次，金额满0.3元即可提现；提现将在三个工作日内到账，请耐心等待。";
  const TextLayout layout = font.Layout(text, style, 400);
  DrawList list;
  font.Draw(list, layout, style, {}, list.Viewport(), {});
  std::size_t corners = 0;
  // Sums all batches and all lines, since the text may wrap at 400 and may take more than one
  // call.
  for (const Batch& batch : list.Batches()) corners += batch.vertices.size();
  std::size_t glyphs = 0;
  for (const TextLayout::Line& line : layout.lines) glyphs += line.glyphs.size();
  ASSERT_GT(glyphs, 30u);
  EXPECT_EQ(corners, 3 * 4 * glyphs) << "shadow, outline and fill of every glyph";
}

}  // namespace
}  // namespace simmer
