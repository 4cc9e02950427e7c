#include "rewards/withdrawal/WithdrawAnswer.h"

#include "bridge/wechat/WeChatContral.h"
#include "bridge/wechat/WithdrawCodes.h"
#include "engine/App.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RecordsData.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using Kind = WithdrawAnswer::Kind;

constexpr std::string_view kNoAnswerText = "微信没有回复，提现未完成，请稍后再试";
constexpr std::string_view kHeldText = "微信尚未回复上一个请求，提现将在{}秒内发出";
/// A held withdrawal's notice comes again this often, counting down, for as long as the withdrawal waits: a
/// toast shows for about a second, and the button stays off meanwhile.
constexpr int kRemindSeconds = 3;

Kind KindOf(std::string_view text) {
  const auto has = [text](WithdrawCode code) { return HasWithdrawCode(text, code); };
  if (text == "1") return Kind::Paid;
  if (has(WithdrawCode::UnderReview)) return Kind::UnderReview;
  if (has(WithdrawCode::AlreadyWithdrawn) || has(WithdrawCode::OnlyOnce)) return Kind::AlreadyWithdrawn;
  if (has(WithdrawCode::TooFrequent)) return Kind::TooFrequent;
  return text.empty() ? Kind::NoLogin : Kind::Failed;
}

/// Says that the withdrawal waits, and again every few seconds until it has gone out or been given up.
void RemindWhileHeld(const std::shared_ptr<const bool>& settled, int secondsLeft) {
  if (*settled || secondsLeft <= 0) return;
  WithdrawFeedback::ShowText(fmt::format(fmt::runtime(kHeldText), secondsLeft));
  App::Current().After(kRemindSeconds,
                       [settled, secondsLeft] { RemindWhileHeld(settled, secondsLeft - kRemindSeconds); });
}

}  // namespace

WithdrawAnswer::WithdrawAnswer(std::string_view text) : kind(KindOf(text)) {}

int WithdrawAnswer::RecordState() const {
  return kind == Kind::UnderReview ? RecordsData::kUnderReview : RecordsData::kPaid;
}

void WithdrawAnswer::ShowToast() const {
  switch (kind) {
    case Kind::Paid:
    case Kind::UnderReview: return WithdrawFeedback::ShowText("提现成功，请留意微信信息！");
    case Kind::AlreadyWithdrawn: return WithdrawFeedback::ShowText("该额度只能提现1次!");
    case Kind::TooFrequent: return WithdrawFeedback::ShowText("提现过于频繁，请稍后再试！");
    case Kind::Failed: return WithdrawFeedback::ShowText("提现失败！");
    case Kind::NoAnswer: return WithdrawFeedback::ShowText(kNoAnswerText);
    case Kind::NoLogin: return;
  }
}

void WithdrawAnswer::ShowPopup(float yuan) const {
  if (!IsAccepted()) return;
  auto& popup = UIManager::Instance().ShowPopUp<WithdrawSucceedUI>();
  kind == Kind::UnderReview ? popup.OnShow2(Shortest(yuan)) : popup.OnShow(Shortest(yuan));
}

void RequestWithdrawal(const std::string& key, std::function<void(const WithdrawAnswer&)> onAnswer,
                       std::function<void()> onSent) {
  // Gone out, answered or given up: the notice that it waits stops.
  const auto settled = std::make_shared<bool>(false);
  WeChatContral::WithdrawalNotices notices{
      .held = [settled](int seconds) { RemindWhileHeld(settled, seconds); },
      .sent =
          [settled, onSent = std::move(onSent)] {
            *settled = true;
            if (onSent) onSent();
          },
      .unanswered =
          [settled, onAnswer] {
            *settled = true;
            onAnswer(WithdrawAnswer(Kind::NoAnswer));
          },
  };
  WeChatContral::Instance().Withdraw(
      key,
      [settled, onAnswer](const std::string& text) {
        *settled = true;
        onAnswer(WithdrawAnswer(text));
      },
      std::move(notices));
}

}  // namespace simmer
