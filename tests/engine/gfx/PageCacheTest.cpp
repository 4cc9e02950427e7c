#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <future>
#include <thread>

#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/PageCache.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

using Page = PageCache::Page;

class PageCacheTest : public testing::Test {
 protected:
  /// Two such pages may lie idle, but not three.
  Page NewPage(bool kept = false, std::function<Bitmap()> read = [] { return Bitmap{}; }) {
    const auto page = std::make_shared<TexturePage>(
        std::move(read), TextureSlot::Alone(device, 1000, PageCache::kIdlePixels / 2000));
    cache.Add(page, kept);
    return page;
  }
  void Show(std::vector<Page> frame) { cache.Prepare(frame); }
  /// An x for each page that is loaded, a dot for the others.
  static std::string Marks(std::initializer_list<Page> pages) {
    std::string marks;
    for (const Page& page : pages) marks += page->IsLoaded() ? 'x' : '.';
    return marks;
  }

  /// Counts what is put into its textures.
  struct CountingGraphics : NullGraphics {
    struct Counted : Texture {
      explicit Counted(int*& updates) : updates(updates) {}
      void Update(int, int, const Bitmap&) override {
        if (updates) ++*updates;
      }
      int*& updates;
    };
    std::unique_ptr<Texture> CreateTexture(int, int) override { return std::make_unique<Counted>(updates); }
    int* updates = nullptr;
  };

  /// Reads held until it opens, and how many of them have started. It outlives the cache's threads.
  struct Gate {
    std::function<Bitmap()> Held() {
      return [this] {
        ++started;
        opened.wait_for(std::chrono::seconds(10));
        return Bitmap{};
      };
    }
    void Open() { opening.set_value(); }
    /// Waits, for at most ten seconds, until `count` of its reads have started.
    bool Started(int count) const {
      for (int tries = 0; tries < 10'000 && started < count; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return started >= count;
    }

    std::promise<void> opening;
    std::shared_future<void> opened = opening.get_future().share();
    std::atomic<int> started = 0;
  };
  Gate& NewGate() { return gates.emplace_back(); }

  NullGraphics device;
  CountingGraphics counting;
  std::deque<Gate> gates;
  PageCache cache;
};

TEST_F(PageCacheTest, ReleasesTheLongestUnseenAndNeverWhatShowsOrIsKept) {
  const Page kept = NewPage(true), a = NewPage(), b = NewPage(), c = NewPage(), d = NewPage();
  const auto loaded = [&] { return Marks({kept, a, b, c, d}); };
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
  EXPECT_EQ(loaded(), "xxx..");
}

TEST_F(PageCacheTest, PagesThatComeInMakeRoomForThemselvesFirst) {
  const Page a = NewPage(), b = NewPage(), c = NewPage(), d = NewPage(), e = NewPage();
  const auto loaded = [&] { return Marks({a, b, c, d, e}); };
  Show({a});
  Show({b});
  EXPECT_EQ(loaded(), "xx...");
  // Two new pages fill all the room, and one leaves room for the last seen of the others.
  Show({c, d});
  EXPECT_EQ(loaded(), "..xx.");
  Show({e});
  EXPECT_EQ(loaded(), "..x.x");
}

TEST_F(PageCacheTest, FramesUnderACoverShareTheReadingAndWaitForNone) {
  Gate& gate = NewGate();
  // Held until the gate opens; a frame that waited for them would show the pages loaded.
  const auto held = gate.Held();
  const Page a = NewPage(false, held), b = NewPage(false, held), c = NewPage(false, held),
             d = NewPage(false, held);
  const auto loaded = [&] { return Marks({a, b, c, d}); };
  cache.SetCovered(true);
  Show({a, b, c, d});
  Show({a, b, c, d});
  EXPECT_EQ(loaded(), "....");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(gate.started, PageCache::kReadAhead)
      << "pages are read ahead only a few at a time, on other threads";
  gate.Open();
  for (int frame = 0; frame < 1000 && loaded() != "xxxx"; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Show({a, b, c, d});
  }
  EXPECT_EQ(loaded(), "xxxx");
  // A change to a page in place goes in under the cover too, for what the cover shows.
  int updates = 0;
  const Page kept =
      std::make_shared<TexturePage>([] { return Bitmap{}; }, TextureSlot::Alone(counting, 8, 8));
  counting.updates = &updates;
  cache.SetCovered(false);
  Show({kept});
  cache.SetCovered(true);
  kept->Update(0, 0, Bitmap::Unfilled(2, 2));
  Show({kept});
  EXPECT_EQ(updates, 2);
  // Once uncovered, a frame is whole again.
  cache.SetCovered(false);
  const Page e = NewPage(false, held);
  Show({a, e});
  EXPECT_EQ(Marks({a, e}), "xx");
}

// Pages read ahead for a panel that was shown and then closed before it faded in: nothing asks for them any
// more, so they give up their place in the reading, and their pixels, whether they were read or still waited
// for a thread. Each read is held until the test lets it go on, so that no frame loads a page that the test
// means to leave read and not loaded.
TEST_F(PageCacheTest, WhatIsReadAheadForWhatNeverShowsGivesWayToTheNextReadAhead) {
  std::atomic<int> reads = 0;
  const auto counted = [&] {
    ++reads;
    return Bitmap{};
  };
  const auto readBy = [&](const Page& page) {
    for (int tries = 0; tries < 10'000 && !page->IsRead(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return page->IsRead();
  };
  Gate &forPanel = NewGate(), &forNext = NewGate();
  const Page panel = NewPage(false, forPanel.Held()), next = NewPage(false, forNext.Held());
  cache.Prepare({}, std::vector{panel});
  forPanel.Open();
  ASSERT_TRUE(readBy(panel));
  cache.Prepare({}, {});
  cache.Prepare({}, std::vector{next});
  EXPECT_FALSE(panel->IsReading()) << "a page read for nothing keeps its pixels";
  EXPECT_TRUE(forNext.Started(1)) << "the next read ahead never started";
  forNext.Open();
  ASSERT_TRUE(readBy(next));
  cache.Prepare({}, std::vector{next});
  EXPECT_EQ(Marks({panel, next}), ".x");

  // While every thread is busy, a read ahead that is let go of before its turn is never read.
  Gate& busy = NewGate();
  std::vector<Page> busyPages;
  for (int thread = 0; thread < PageCache::kUnderWay; ++thread)
    busyPages.push_back(NewPage(false, busy.Held()));
  cache.Foresee(busyPages, PageCache::kUnderWay);
  // Every thread is inside its held read before the next are asked for.
  ASSERT_TRUE(busy.Started(PageCache::kUnderWay));
  const Page closed = NewPage(false, counted), shown = NewPage(false, counted);
  cache.Prepare({}, std::vector{closed});
  cache.Prepare({}, std::vector{shown});
  busy.Open();
  EXPECT_TRUE(readBy(shown));
  cache.Prepare(std::vector{shown});
  EXPECT_EQ(Marks({closed, shown}), ".x");
  EXPECT_EQ(reads, 1) << "the closed panel's page was read all the same";
}

// A page read takes twice its size until it is shrunk, so a frame that waits for many reads only a few at a
// time: on other threads, and one on its own.
TEST_F(PageCacheTest, AFrameThatWaitsReadsAFewOfItsPagesAtATime) {
  std::atomic<int> reading = 0, most = 0;
  const auto read = [&] {
    const int now = ++reading;
    most = std::max(most.load(), now);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    --reading;
    return Bitmap{};
  };
  std::vector<Page> frame;
  for (int page = 0; page < 6; ++page) frame.push_back(NewPage(false, read));
  Show(frame);
  EXPECT_EQ(cache.Waited(), 6);
  EXPECT_LE(most, PageCache::kUnderWay + 1);
  EXPECT_GE(most, 2) << "the frame's own thread reads as the others do";
}

// Random bytes, a cut file, an empty one: each costs its own page, once, and the frame goes on.
TEST_F(PageCacheTest, APageThatCannotBeReadShowsEmptyAndIsTriedOnce) {
  int reads = 0;
  const auto broken = [&]() -> Bitmap {
    ++reads;
    throw std::runtime_error("Atlases/broken.webp: not a picture");
  };
  const Page bad = NewPage(false, broken), good = NewPage();
  EXPECT_NO_THROW(Show({bad, good}));
  EXPECT_EQ(Marks({bad, good}), "xx");
  cache.SetCovered(true);
  bad->Release();
  EXPECT_NO_THROW(Show({bad}));
  EXPECT_NO_THROW(Show({bad}));
  EXPECT_EQ(Marks({bad}), "x");
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace simmer
