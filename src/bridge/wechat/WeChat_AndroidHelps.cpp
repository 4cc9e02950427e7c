#include "bridge/wechat/WeChat_AndroidHelps.h"

#include "bridge/host/AndroidApiExtension.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

void WeChat_AndroidHelps::Request(const std::string& method, const HostArguments& arguments,
                                  Callback2 success, Callback2 failure) {
  if (withdrawals_.empty()) return Send(method, arguments, std::move(success), std::move(failure));
  heldRequests_.push_back([=, this] { Send(method, arguments, success, failure); });
}

void WeChat_AndroidHelps::Send(const std::string& method, const HostArguments& arguments, Callback2 success,
                               Callback2 failure) {
  CompleteCallback = std::move(success);
  FaildCallback = std::move(failure);
  ++unanswered_;
  AndroidApiExtension::CallAndroidFunc(method, arguments);
}

void WeChat_AndroidHelps::Answer(Callback2 action, const std::string& text) {
  Log("安卓回调:{}", text);
  if (IsWithdrawalUnderWay()) {
    // A login that is answered twice has not paid anything.
    if (text == lastAnswer_) return;
    lastAnswer_ = text;
    CompleteCallback = FaildCallback = nullptr;
  }
  unanswered_ = std::max(unanswered_ - 1, 0);
  RunAction(action, text);
  if (unanswered_ == 0 && IsWithdrawalWaiting()) StartWithdrawal();
}

void WeChat_AndroidHelps::BeginWithdrawal(Callback start, Callback timeOut) {
  withdrawals_.push_back({std::move(start), std::move(timeOut)});
  if (withdrawals_.size() == 1) TakeLine();
}

// An answer names no request, so the withdrawal goes out only once every earlier request has had its answer:
// then the next answer is its own. One that gives up leaves its request unanswered, and the next waits for
// that answer too, however late, so that it cannot be taken for the next one's.
void WeChat_AndroidHelps::TakeLine() {
  deadline_ = After(kWithdrawalSeconds, [this] {
    const Callback time_out = withdrawals_.front().timeOut;
    CompleteCallback = FaildCallback = nullptr;
    EndWithdrawal();
    time_out();
  });
  if (unanswered_ == 0) StartWithdrawal();
}

void WeChat_AndroidHelps::StartWithdrawal() {
  lastAnswer_.reset();
  RunAction(std::exchange(withdrawals_.front().start, {}));
}

void WeChat_AndroidHelps::EndWithdrawal() {
  deadline_.Stop();
  withdrawals_.pop_front();
  for (const Callback& send : std::exchange(heldRequests_, {})) send();
  if (!withdrawals_.empty()) TakeLine();
}

}  // namespace simmer
