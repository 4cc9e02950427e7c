/*
 * Sorts the outcome of a withdrawal request into a few kinds, from which the record's state, the
 * toast and the popup follow. RequestWithdrawal sends the request through WeChatContral and turns
 * a reply, a refusal and silence alike into a WithdrawAnswer for the same callback, so callers
 * handle one type.
 */
#include "rewards/withdrawal/WithdrawAnswer.h"

#include "bridge/wechat/WeChatContral.h"
#include "bridge/wechat/WithdrawCodes.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RecordsData.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using Kind = WithdrawAnswer::Kind;

constexpr std::string_view kNoAnswerText = "微信没有回复，提现未完成，请稍后再试";

// The checks run in order, and the first match decides. Only a text without a known code reaches
// the last line, where an empty one means no login and any other a failure. Busy and NoAnswer do
// not come from a text; RequestWithdrawal sets them.
Kind KindOf(std::string_view text) {
  const auto has = [text](WithdrawCode code) { return HasWithdrawCode(text, code); };
  if (text == "1") return Kind::Paid;
  if (has(WithdrawCode::UnderReview)) return Kind::UnderReview;
  if (has(WithdrawCode::AlreadyWithdrawn) || has(WithdrawCode::OnlyOnce)) return Kind::AlreadyWithdrawn;
  if (has(WithdrawCode::TooFrequent)) return Kind::TooFrequent;
  return text.empty() ? Kind::NoLogin : Kind::Failed;
}

}  // namespace

WithdrawAnswer::WithdrawAnswer(std::string_view text) : kind(KindOf(text)) {}

// Every kind but UnderReview maps to paid, so the result means something only for an accepted
// answer.
int WithdrawAnswer::RecordState() const {
  return kind == Kind::UnderReview ? RecordsData::kUnderReview : RecordsData::kPaid;
}

void WithdrawAnswer::ShowToast() const {
  switch (kind) {
    case Kind::Paid:
    // Both get the same words; the popup and the record's state tell them apart.
    case Kind::UnderReview: return WithdrawFeedback::ShowText("提现成功，请留意微信信息！");
    case Kind::AlreadyWithdrawn: return WithdrawFeedback::ShowText("该额度只能提现1次!");
    case Kind::TooFrequent: return WithdrawFeedback::ShowText("提现过于频繁，请稍后再试！");
    case Kind::Failed: return WithdrawFeedback::ShowText("提现失败！");
    case Kind::NoAnswer: return WithdrawFeedback::ShowText(kNoAnswerText);
    // No toast for these two, so a caller that wants one must show it itself.
    case Kind::NoLogin:
    case Kind::Busy: return;
  }
}

void WithdrawAnswer::ShowPopup(float yuan) const {
  // Other answers are passed over, so callers need not check first.
  if (!IsAccepted()) return;
  auto& popup = UIManager::Instance().ShowPopUp<WithdrawSucceedUI>();
  kind == Kind::UnderReview ? popup.OnShow2(Shortest(yuan)) : popup.OnShow(Shortest(yuan));
}

void RequestWithdrawal(const std::string& key, std::function<void(const WithdrawAnswer&)> onAnswer,
                       std::function<void()> onSent, int lineHold) {
  // Each path gets its own copy of onAnswer, since any of them may be the one to answer. The
  // initializers must follow the order in which the fields are declared.
  WeChatContral::WithdrawalNotices notices{
      .refused = [onAnswer](int) { onAnswer(WithdrawAnswer(Kind::Busy)); },
      .sent = std::move(onSent),
      .unanswered = [onAnswer] { onAnswer(WithdrawAnswer(Kind::NoAnswer)); },
      .lineHold = lineHold,
  };
  WeChatContral::Instance().Withdraw(
      key, [onAnswer](const std::string& text) { onAnswer(WithdrawAnswer(text)); }, std::move(notices));
}

}  // namespace simmer
