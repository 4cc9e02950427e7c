/*
 * Feeds the game a script of requests to the host and of messages from it. Feed plays the input
 * line by line: Play runs the request of that name from kRequests, or else posts the line as a
 * message through the driver's host. The game has to be launched first, which Relaunch does for
 * the first input and again after every 200, so the inputs in between share whatever state the
 * earlier ones left.
 */
#include <sstream>

#include "bridge/ads/AdControl.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "bridge/wexin/WeixinCall.h"
#include "drive/Driver.h"
#include "fuzz/FuzzTarget.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/withdrawal/WithdrawFeedback.h"

namespace simmer {
namespace {

/// A launch takes as long as a hundred inputs, so they share one.
constexpr int kInputsPerLaunch = 200;
/// Longer than any wait for an answer.
constexpr double kSecondsBetweenInputs = 100;

void Withdraw() {
  const auto book = std::bind_front(&RedWithdrawData::OnWithdraw, &RedWithdrawData::Instance());
  WithdrawFeedback::Instance().Withdraw(0.3f, "voucher_03", book, {});
}

constexpr std::pair<std::string_view, void (*)()> kRequests[] = {
    {"video", [] { AdControl::Instance().ShowRwAd(Placement::Unowned("tx_video"), [] {}); }},
    {"levelVideo", [] { ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("cj_again"), [] {}); }},
    {"interstitial", [] { ModelAdControl::Instance().ShowInitAd("win", [] {}); }},
    {"byUse", [] { AdControl::Instance().Parameter("close", 1, [] {}); }},
    {"byLevel", [] { AdControl::Instance().VedioParameter("win", 1, [] {}); }},
    {"figures", [] { ConfigMgr::Instance().UpdateUserValue(); }},
    {"firstFigures", [] { ConfigMgr::Instance().UpdateUserValue1(); }},
    {"start", [] { WeChatContral::Instance().Init(); }},
    {"login", [] { WeChatContral::Instance().Login({}); }},
    {"history", [] { WeChatContral::Instance().GetHistory(); }},
    {"withdraw", Withdraw},
    {"secondLogin", [] { wexin::WeixinCall::Login({}); }},
    {"secondWithdraw", [] { wexin::WeixinCall::Push_Withdraw("key", {}); }},
};

/// A conversation with the host. Each line is the name of a request, or "RECEIVER METHOD TEXT".
class HostTarget : public FuzzTarget {
  void Feed(const std::string& input) override {
    if (inputs_++ % kInputsPerLaunch == 0) Relaunch();
    std::istringstream lines(input);
    // The frame is the loop's step, so the game gets one after each line and before the next is
    // played.
    for (std::string line; std::getline(lines, line); driver_->Frame()) Play(line);
    driver_->Running().app.PassBackgroundTime(kSecondsBetweenInputs);
    driver_->Frame();
  }

  void Relaunch() {
    // emplace destroys the old driver before it builds the new one, so two never live at once.
    driver_.emplace(
        DriverOptions{.settings = {.variant = 1}, .firstScene = "MainGame", .scriptedHost = true});
    driver_->Run("launch\nwait 1");
  }

  void Play(const std::string& line) {
    for (const auto& [name, request] : kRequests) {
      // The whole line has to match: "video" is a request, but "video 1" becomes a message.
      if (line == name) return request();
    }
    HostMessage message;
    std::istringstream words(line);
    (words >> message.receiver >> message.method).ignore();
    // Takes the rest of the line with its inner spaces; the one space that separates it from the
    // method has been dropped.
    std::getline(words, message.text);
    driver_->host.Post(std::move(message));
  }

  std::optional<Driver> driver_;
  int inputs_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeHostTarget() { return std::make_unique<HostTarget>(); }

}  // namespace simmer
