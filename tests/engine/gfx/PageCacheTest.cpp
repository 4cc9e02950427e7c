#include <gtest/gtest.h>

#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/PageCache.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

using Page = PageCache::Page;

class PageCacheTest : public testing::Test {
 protected:
  /// Two such pages may lie idle, but not three.
  Page NewPage(bool kept = false) {
    const auto page = std::make_shared<TexturePage>(
        [] { return Bitmap{}; }, TextureSlot::Alone(device, 1000, PageCache::kIdlePixels / 2000));
    cache.Add(page, kept);
    return page;
  }
  void Show(std::vector<Page> frame) { cache.Prepare(frame); }

  NullGraphics device;
  PageCache cache;
};

TEST_F(PageCacheTest, ReleasesTheLongestUnseenAndNeverWhatShowsOrIsKept) {
  const Page kept = NewPage(true), a = NewPage(), b = NewPage(), c = NewPage(), d = NewPage();
  const auto loaded = [&] {
    std::string marks;
    for (const Page& page : {kept, a, b, c, d}) marks += page->IsLoaded() ? 'x' : '.';
    return marks;
  };
  while (cache.WarmUpStep()) {
  }
  EXPECT_EQ(loaded(), "x....");
  Show({a, b, c, d});
  EXPECT_EQ(loaded(), "xxxxx");
  Show({d, b, c});
  Show({c});
  EXPECT_EQ(loaded(), "x.xxx");
  Show({b});
  Show({a});
  EXPECT_EQ(loaded(), "xxxx.");
}

}  // namespace
}  // namespace simmer
