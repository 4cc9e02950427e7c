#include "drive/UnrulyHost.h"

#include "bridge/Bridge.h"
#include "engine/AppServices.h"
#include "engine/core/Error.h"
#include "engine/data/SaveStore.h"

namespace simmer {
namespace {

constexpr float kNeverChance = 0.08f;
constexpr float kWrongChance = 0.2f;
constexpr float kLateChance = 0.15f;
constexpr float kTwiceChance = 0.25f;
constexpr float kLatestSeconds = 80;

struct Answer {
  std::string_view request;
  const char* receiver;
  const char* method;
  const char* text;
};

constexpr const char* kHelper = "AndroidHelper";
constexpr const char* kWeChat = "WeChat_AndroidHelps";

constexpr std::array kRightAnswers = {
    Answer{"showRwAd", kHelper, "AdCompleteCallback", "1"},
    Answer{"showIntAd", kHelper, "AdIntCompleteCallback", "1"},
    Answer{"GetExtraParams", kHelper, "IntAdExtraParamsCallback", "1#1"},
    Answer{"GetDynamicInfo", kHelper, "DynamicInfoCallback", "30:10:10"},
    Answer{"GetDynamicInfo2", kHelper, "DynamicInfoCallback", "30:10:10"},
    Answer{"anonymousLogin", kWeChat, "OnCompleteCallback", "guest"},
    Answer{"IsWXLogin", kWeChat, "OnCompleteCallback", "1"},
    Answer{"wxLogin", kWeChat, "OnCompleteCallback", "掌柜#https://avatar.invalid/a.png#7"},
    Answer{"wxTixian", kWeChat, "OnCompleteCallback", "1"},
    Answer{"WeixinTixianHistory", kWeChat, "OnCompleteCallback", R"({"data":[]})"},
};

constexpr std::array kWrongTexts = {
    "",      "0", "1",  "fail",  "Error",   "213:x",        "402:x",       "209:x",
    "214:x", "#", "::", "-1#-1", "1e99:a:", "{\"data\":1}", "<size=9999>", "\xFF\xFE{"};

/// The records that a reward can end up in.
std::vector<std::optional<std::string>> Holdings() {
  std::vector<std::optional<std::string>> records;
  for (const char* key : {"BaseData_Key", "redDataKey", "piggyBankDataKey", "Mywall_rewardMgr_localkey",
                          "GameScenseData_localkey", "TwistedDataKey", "ActivitySystem_data_localkey"}) {
    records.push_back(Saves().Raw(key));
  }
  return records;
}

}  // namespace

bool UnrulyHost::Serve() {
  bool askedForVideo = false;
  for (const auto& call : std::exchange(host_.calls, {})) {
    askedForVideo |= call.method == "showRwAd";
    Plan(call.method);
  }
  const auto due = std::ranges::find_if(pending_, [](const Pending& p) { return p.due <= RealTime(); });
  if (due != pending_.end()) {
    const HostMessage message = std::move(due->message);
    pending_.erase(due);
    Deliver(message);
  }
  return askedForVideo;
}

void UnrulyHost::Plan(const std::string& method) {
  const auto right = std::ranges::find(kRightAnswers, method, &Answer::request);
  if (right == kRightAnswers.end() || random_.Value() < kNeverChance) return;
  HostMessage message{right->receiver, right->method, right->text};
  if (random_.Value() < kWrongChance) {
    message.text = random_.Pick(kWrongTexts);
    if (message.receiver == kWeChat && random_.Range(0, 3) != 0) message.method = "OnFaildCallback";
  }
  const float delay = random_.Value() < kLateChance ? random_.Range(0.f, kLatestSeconds) : 0;
  pending_.push_back({RealTime() + delay, std::move(message)});
}

void UnrulyHost::Deliver(const HostMessage& message) {
  DeliverHostMessage(message);
  // Once the game has made a new request, the same text is a fair answer to that one.
  const bool askedAgain = std::ranges::any_of(host_.calls, [](const auto& call) {
    return std::ranges::count(kRightAnswers, call.method, &Answer::request) > 0;
  });
  if (askedAgain || random_.Value() >= kTwiceChance) return;
  const auto before = Holdings();
  DeliverHostMessage(message);
  if (Holdings() != before) throw EngineError("{} \"{}\" paid twice", message.method, message.text);
}

}  // namespace simmer
