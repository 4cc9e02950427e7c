#include "engine/gfx/GlyphWorkers.h"

#include <atomic>
#include <optional>
#include <system_error>

namespace simmer {
namespace {

constexpr int kMostThreads = 3;
/// Fewer glyphs than this are not worth waking a thread for.
constexpr std::size_t kFewest = 4;

}  // namespace

/// A batch of glyphs, shared by the threads that take its glyphs one at a time. A thread may still be
/// rasterising a glyph when the caller has moved on: the caller does that glyph itself rather than wait.
struct GlyphWorkers::Job {
  Job(std::span<const GlyphOrder> glyphs, std::uint64_t serial)
      : orders(glyphs.begin(), glyphs.end()), pictures(glyphs.size()), done(glyphs.size()), serial(serial) {}

  void Share(Typeface& face) {
    for (std::size_t i; (i = next.fetch_add(1)) < orders.size();) {
      pictures[i] = face.Rasterise(orders[i].code, orders[i].size, orders[i].outline);
      done[i].store(true, std::memory_order_release);
    }
  }

  const std::vector<GlyphOrder> orders;
  std::vector<GlyphPicture> pictures;
  std::vector<std::atomic<bool>> done;
  std::atomic<std::size_t> next = 0;
  const std::uint64_t serial;
};

GlyphWorkers::GlyphWorkers(std::shared_ptr<const std::string> font, int threads) : font_(std::move(font)) {
  threads_.reserve(threads);
  try {
    for (int i = 0; i < threads; ++i) {
      threads_.emplace_back([this] { Work(); });
    }
  } catch (const std::system_error&) {
    // A system that has no thread to give leaves more glyphs to the caller.
  }
}

GlyphWorkers::~GlyphWorkers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int GlyphWorkers::Spare() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostThreads);
}

std::vector<GlyphPicture> GlyphWorkers::Rasterise(Typeface& own, std::span<const GlyphOrder> orders) {
  std::vector<GlyphPicture> pictures;
  pictures.reserve(orders.size());
  if (orders.size() < kFewest || threads_.empty()) {
    for (const GlyphOrder& glyph : orders)
      pictures.push_back(own.Rasterise(glyph.code, glyph.size, glyph.outline));
    return pictures;
  }
  const auto job = std::make_shared<Job>(orders, ++serial_);
  {
    const std::scoped_lock lock(mutex_);
    job_ = job;
  }
  wake_.notify_all();
  job->Share(own);
  {
    // Every glyph is taken: nobody joins any more.
    const std::scoped_lock lock(mutex_);
    job_.reset();
  }
  // A thread that the system holds up holds up no frame.
  for (std::size_t i = 0; i < orders.size(); ++i) {
    pictures.push_back(job->done[i].load(std::memory_order_acquire)
                           ? std::move(job->pictures[i])
                           : own.Rasterise(orders[i].code, orders[i].size, orders[i].outline));
  }
  return pictures;
}

void GlyphWorkers::Work() {
  std::optional<Typeface> face;
  try {
    face.emplace(font_);
  } catch (const std::exception&) {
    return;
  }
  std::unique_lock lock(mutex_);
  std::uint64_t done = 0;
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || (job_ && job_->serial != done); });
    if (stopping_) return;
    const std::shared_ptr<Job> job = job_;
    done = job->serial;
    lock.unlock();
    job->Share(*face);
    lock.lock();
  }
}

}  // namespace simmer
