/*
 * Runs each read once, on a pool thread or on the thread that takes its result. Ask queues a weak
 * reference, Serve locks it and calls Do, and Take calls the same Do before it waits. Whoever
 * moves the state from kAsked to kReading does the work. Ask touches started_ and threads_ without
 * a lock, so calls to it must not overlap.
 */
#include "engine/gfx/PageReader.h"

#include <system_error>

#include "engine/core/Waiting.h"

namespace simmer {

bool PageReader::Read::IsDone() const {
  const std::scoped_lock lock(mutex_);
  return state_ == State::kDone;
}

PagePixels PageReader::Read::Take() {
  if (!Do()) {
    std::unique_lock lock(mutex_);
    if (state_ != State::kDone) {
      const Waiting waiting;
      done_.wait(lock, [this] { return state_ == State::kDone; });
    }
  }
  const std::scoped_lock lock(mutex_);
  if (error_) std::rethrow_exception(error_);
  return std::move(pixels_);
}

bool PageReader::Read::Do() {
  {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::kAsked) return false;
    state_ = State::kReading;
  }
  // The work runs outside the lock, so that IsDone can answer meanwhile.
  PagePixels pixels;
  std::exception_ptr error;
  try {
    pixels = work_();
  } catch (...) {
    // An exception that left a pool thread would end the program; Take rethrows it to the asker
    // instead.
    error = std::current_exception();
  }
  {
    const std::scoped_lock lock(mutex_);
    pixels_ = std::move(pixels);
    error_ = std::move(error);
    state_ = State::kDone;
  }
  done_.notify_all();
  return true;
}

PageReader::~PageReader() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::shared_ptr<PageReader::Read> PageReader::Ask(std::function<PagePixels()> work) {
  if (!std::exchange(started_, true)) {
    threads_.reserve(threadCount_);
    try {
      for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      // Fewer threads read fewer pages ahead; whoever takes a read that none has started reads it.
    }
  }
  auto read = std::make_shared<Read>(std::move(work));
  // Without threads nothing would empty the queue; the read stays kAsked until Take does it.
  if (threads_.empty()) return read;
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(read);
  }
  wake_.notify_one();
  return read;
}

void PageReader::Serve() {
  for (;;) {
    std::shared_ptr<Read> read;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      read = queue_.front().lock();
      queue_.pop_front();
    }
    // Held only here, a read that its asker let go of meanwhile is freed as soon as it is done.
    if (read) read->Do();
  }
}

}  // namespace simmer
