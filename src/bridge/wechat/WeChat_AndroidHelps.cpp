#include "bridge/wechat/WeChat_AndroidHelps.h"

#include <cmath>

#include "bridge/host/AndroidApiExtension.h"
#include "engine/App.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

void WeChat_AndroidHelps::Request(const std::string& method, const HostArguments& arguments,
                                  Callback2 success, Callback2 failure) {
  Step step{method, arguments, std::move(success), std::move(failure), {}, {}};
  turns_.push_back({[this, step] { Send(step, false); }, Turn::Kind::Request, GameTime()});
  Next();
}

void WeChat_AndroidHelps::BeginWithdrawal(Callback start, std::function<void(int seconds)> held) {
  const auto place = std::ranges::find(turns_, Turn::Kind::Request, &Turn::kind);
  const auto ahead = static_cast<std::size_t>(place - turns_.begin());
  turns_.insert(place, {std::move(start), Turn::Kind::Withdrawal, GameTime()});
  if (state_ == State::Free) return Next();
  RunAction(held, static_cast<int>(std::ceil(BusySeconds(ahead))));
}

void WeChat_AndroidHelps::Continue(Step step) {
  turns_.push_front({[this, step] { Send(step, true); }, Turn::Kind::Step, GameTime()});
  Next();
}

void WeChat_AndroidHelps::Next() {
  while (state_ == State::Free && !turns_.empty()) {
    const Callback go = std::move(turns_.front().go);
    turns_.pop_front();
    RunAction(go);
  }
}

void WeChat_AndroidHelps::Send(Step step, bool withdrawal) {
  state_ = State::Out;
  sentAt_ = GameTime();
  CompleteCallback = step.success;
  FaildCallback = step.failure;
  timer_.Stop();
  timer_ = After(kAnswerSeconds, [this] { GiveUp(); });
  out_ = step;
  outIsWithdrawal_ = withdrawal;
  AndroidApiExtension::CallAndroidFunc(step.method, step.arguments);
  RunAction(step.sent);
}

// Whatever comes while nothing is out answers a request that is settled already: it is dropped.
void WeChat_AndroidHelps::Answer(Callback2 action, const std::string& text) {
  Log("安卓回调:{}", text);
  if (state_ != State::Out) return Log("微信回复不属于等待中的请求，不处理:{}", text);
  out_.reset();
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
  CompleteCallback = FaildCallback = nullptr;
  QuietUntil(sentAt_ + kLateSeconds);
  RunAction(given_up.unanswered);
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

double WeChat_AndroidHelps::BusySeconds(std::size_t ahead) const {
  double seconds = 0;
  if (state_ == State::Out) {
    seconds = sentAt_ + kTurnSeconds - GameTime();
    // A login is followed by the withdrawal it is for.
    if (outIsWithdrawal_ && out_ && out_->method == "wxLogin") seconds += kTurnSeconds;
  }
  if (state_ == State::Quiet) seconds = quietEnd_ - GameTime();
  for (std::size_t i = 0; i < ahead && i < turns_.size(); ++i) {
    // A withdrawal may need a login first.
    seconds += turns_[i].kind == Turn::Kind::Withdrawal ? 2 * kTurnSeconds : kTurnSeconds;
  }
  return std::max(seconds, 0.0);
}

std::vector<double> WeChat_AndroidHelps::HeldWithdrawals() const {
  std::vector<double> held;
  for (const Turn& turn : turns_) {
    if (turn.kind == Turn::Kind::Withdrawal) held.push_back(turn.askedAt);
  }
  return held;
}

}  // namespace simmer
