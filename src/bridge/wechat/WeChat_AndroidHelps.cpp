#include "bridge/wechat/WeChat_AndroidHelps.h"

#include <cmath>

#include "bridge/host/AndroidApiExtension.h"
#include "engine/App.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {
namespace {

/// A request whose line frees at the very end of its bound still goes out: the timers of one moment run in
/// any order.
constexpr float kDropSlackSeconds = 0.1f;

Callback2 Both(Callback2 first, Callback2 second) {
  if (!first || !second) return first ? first : second;
  return [first = std::move(first), second = std::move(second)](const std::string& text) {
    first(text);
    second(text);
  };
}

void Join(WeChat_AndroidHelps::Step& step, Callback2 success, Callback2 failure) {
  step.success = Both(std::move(step.success), std::move(success));
  step.failure = Both(std::move(step.failure), std::move(failure));
}

}  // namespace

void WeChat_AndroidHelps::Request(const std::string& method, const HostArguments& arguments,
                                  Callback2 success, Callback2 failure) {
  if (state_ == State::Out && out_ && out_->method == method) {
    Log("微信请求已发出，不再重复:{}", method);
    Join(*out_, std::move(success), std::move(failure));
    CompleteCallback = out_->success;
    FaildCallback = out_->failure;
    return;
  }
  const auto same = std::ranges::find(waiting_, method, [](const Waiting& w) { return w.step.method; });
  if (same != waiting_.end()) return Join(same->step, std::move(success), std::move(failure));
  waiting_.push_back({{method, arguments, std::move(success), std::move(failure), {}}, GameTime()});
  Next();
  DropStale();
}

int WeChat_AndroidHelps::SecondsUntilFree(int hold) const {
  double end = GameTime();
  if (state_ == State::Out) end = sentAt_ + kTurnSeconds;
  if (state_ == State::Quiet) end = quietEnd_;
  const auto seconds = [&end] { return static_cast<int>(std::ceil(std::max(end - GameTime(), 0.0))); };
  // What waits, waits behind the request that the line is kept for.
  if (held_ != 0 && held_ == hold) return seconds();
  // That request goes out by the hold's end, or not at all, and takes a turn.
  if (held_ != 0) end = std::max(end, holdEnd_) + kTurnSeconds;
  // Each that waits goes out at the latest when the line frees, or is dropped.
  for (const Waiting& waiting : waiting_) {
    if (end <= waiting.askedAt + kTurnSeconds) end += kTurnSeconds;
  }
  return seconds();
}

int WeChat_AndroidHelps::Hold(float seconds) {
  if (SecondsUntilFree() > 0) return 0;
  held_ = ++holds_;
  holdEnd_ = GameTime() + seconds;
  holdTimer_ = After(seconds, [this, hold = held_] { Release(hold); });
  return held_;
}

void WeChat_AndroidHelps::Release(int hold) {
  if (hold == 0 || hold != held_) return;
  EndHold();
  Next();
}

void WeChat_AndroidHelps::EndHold() {
  held_ = 0;
  holdTimer_.Stop();
}

// Only the request that the line is kept for gets past the player's check while it is kept.
void WeChat_AndroidHelps::SendNow(Step step) {
  EndHold();
  Send(std::move(step));
}

void WeChat_AndroidHelps::SendAfter(const std::string& answer, Step step) { Send(std::move(step), answer); }

void WeChat_AndroidHelps::Next() {
  while (state_ == State::Free && held_ == 0 && !waiting_.empty()) {
    Step step = std::move(waiting_.front().step);
    waiting_.pop_front();
    Send(std::move(step));
  }
}

// Out before the host is called: a host may answer within the call.
void WeChat_AndroidHelps::Send(Step step, std::optional<std::string> chainedAfter) {
  state_ = State::Out;
  chainedAfter_ = std::move(chainedAfter);
  sentAt_ = GameTime();
  CompleteCallback = step.success;
  FaildCallback = step.failure;
  timer_.Stop();
  timer_ = After(kAnswerSeconds, [this] { GiveUp(); });
  const std::string method = step.method;
  const HostArguments arguments = step.arguments;
  out_ = std::move(step);
  AndroidApiExtension::CallAndroidFunc(method, arguments);
}

// Whatever comes while nothing is out answers a request that is settled already: it is dropped. The action is
// a copy, since it may send the next request.
void WeChat_AndroidHelps::Answer(Callback2 action, const std::string& text) {
  Log("安卓回调:{}", text);
  if (state_ != State::Out) return Log("微信回复不属于等待中的请求，不处理:{}", text);
  if (chainedAfter_ == text) return Log("微信重复了上一步的回复，不处理:{}", text);
  out_.reset();
  chainedAfter_.reset();
  CompleteCallback = FaildCallback = nullptr;
  // Only a real host repeats itself; the desktop's answers each come once.
  if (AndroidApiExtension::IsAndroid()) {
    QuietUntil(GameTime() + kRepeatSeconds);
  } else {
    timer_.Stop();
    state_ = State::Free;
  }
  RunAction(action, text);
  Next();
}

void WeChat_AndroidHelps::GiveUp() {
  const Step given_up = *std::exchange(out_, std::nullopt);
  Log("微信请求没有回复:{}", given_up.method);
  chainedAfter_.reset();
  CompleteCallback = FaildCallback = nullptr;
  QuietUntil(sentAt_ + kLateSeconds);
  given_up.unanswered ? given_up.unanswered() : RunAction(given_up.failure, "");
}

void WeChat_AndroidHelps::QuietUntil(double end) {
  state_ = State::Quiet;
  quietEnd_ = end;
  timer_.Stop();
  timer_ = After(static_cast<float>(end - GameTime()), [this] {
    state_ = State::Free;
    Next();
  });
}

void WeChat_AndroidHelps::DropStale() {
  staleWatch_.Stop();
  const double bound = kTurnSeconds + kDropSlackSeconds;
  while (!waiting_.empty() && GameTime() - waiting_.front().askedAt >= bound) {
    const Step dropped = std::move(waiting_.front().step);
    waiting_.pop_front();
    Log("微信请求等待过久，没有发出:{}", dropped.method);
    RunAction(dropped.failure, "");
  }
  if (waiting_.empty()) return;
  staleWatch_ =
      After(static_cast<float>(waiting_.front().askedAt + bound - GameTime()), [this] { DropStale(); });
}

}  // namespace simmer
