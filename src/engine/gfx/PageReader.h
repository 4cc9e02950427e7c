#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

/// A page's pixels as read, and its copy of half the size where one was asked for.
struct PagePixels {
  Bitmap full;
  std::optional<Bitmap> half;
};

/// Reads pages on a fixed pool of threads, from one queue, first asked first read. A read lives as long as
/// someone holds it: one let go of before its turn is never read, and the pixels of one let go of while it
/// is read are freed as soon as it is done, so that nothing read for a picture that no longer shows stays.
class PageReader {
 public:
  /// One page's read, shared by whoever asked for it and the thread that does it.
  class Read {
   public:
    explicit Read(std::function<PagePixels()> work) : work_(std::move(work)) {}

    /// Whether Take() would not wait.
    bool IsDone() const;
    /// The pixels, read on this thread if no other has started on them, else waited for. Throws what the
    /// reading threw. Once only.
    PagePixels Take();

   private:
    friend class PageReader;
    enum class State { kAsked, kReading, kDone };

    /// Reads the pixels unless another thread has started on them. True if this thread did.
    bool Do();

    std::function<PagePixels()> work_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::kAsked;
    PagePixels pixels_;
    std::exception_ptr error_;
  };

  /// The threads start with the first read asked for. A system that has no thread to give leaves every read
  /// to whoever takes it.
  explicit PageReader(int threads) : threadCount_(threads) {}
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;
  /// Reads not started are dropped; those under way are finished first.
  ~PageReader();

  /// Queues a read; the caller holds it.
  std::shared_ptr<Read> Ask(std::function<PagePixels()> work);

 private:
  void Serve();

  const int threadCount_;
  bool started_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Read>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace simmer
