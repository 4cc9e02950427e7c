#include "engine/gfx/GlyphWorkers.h"

#include <atomic>

namespace simmer {
namespace {

constexpr int kMostThreads = 3;
/// Fewer glyphs than this are not worth waking a thread for.
constexpr std::size_t kFewest = 4;

}  // namespace

struct GlyphWorkers::Job {
  void Share(Typeface& face) {
    for (std::size_t i; (i = next.fetch_add(1)) < orders.size();) {
      pictures[i] = face.Rasterise(orders[i].code, orders[i].size, orders[i].outline);
    }
  }

  std::span<const GlyphOrder> orders;
  std::uint64_t serial;
  std::vector<GlyphPicture> pictures = std::vector<GlyphPicture>(orders.size());
  std::atomic<std::size_t> next = 0;
  /// Threads inside Share(), under the mutex.
  int helpers = 0;
};

GlyphWorkers::GlyphWorkers(std::shared_ptr<const std::string> font, int threads) : font_(std::move(font)) {
  for (int i = 0; i < threads; ++i)
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

GlyphWorkers::~GlyphWorkers() {
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

int GlyphWorkers::Spare() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostThreads);
}

std::vector<GlyphPicture> GlyphWorkers::Rasterise(Typeface& own, std::span<const GlyphOrder> orders) {
  Job job{orders, ++serial_};
  if (orders.size() < kFewest || threads_.empty()) {
    job.Share(own);
    return std::move(job.pictures);
  }
  {
    const std::scoped_lock lock(mutex_);
    job_ = &job;
  }
  wake_.notify_all();
  job.Share(own);
  std::unique_lock lock(mutex_);
  // Once every glyph is taken nobody joins, and those still at work finish theirs.
  job_ = nullptr;
  done_.wait(lock, [&] { return job.helpers == 0; });
  return std::move(job.pictures);
}

void GlyphWorkers::Work(const std::stop_token& stop) {
  std::optional<Typeface> face;
  try {
    face.emplace(font_);
  } catch (const std::exception&) {
    return;
  }
  std::unique_lock lock(mutex_);
  std::uint64_t done = 0;
  while (wake_.wait(lock, stop, [&] { return job_ && job_->serial != done; })) {
    Job& job = *job_;
    done = job.serial;
    ++job.helpers;
    lock.unlock();
    job.Share(*face);
    lock.lock();
    if (--job.helpers == 0) done_.notify_all();
  }
}

}  // namespace simmer
