#include "drive/UnrulyHost.h"

#include "bridge/Bridge.h"
#include "bridge/host/AndroidHelper.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "engine/AppServices.h"
#include "engine/core/Error.h"
#include "engine/data/SaveStore.h"
#include "engine/ui/Control.h"

namespace simmer {
namespace {

constexpr float kNeverChance = 0.08f;
constexpr float kWrongChance = 0.2f;
constexpr float kLateChance = 0.15f;
constexpr float kTwiceChance = 0.25f;
/// A WeChat request answered before the call that sends it returns.
constexpr float kWithinCallChance = 0.15f;
/// A step that waits a frame for an answer, as a routine does, still follows from it.
constexpr std::int64_t kFramesAfterAnswer = 2;
/// Past every wait of the game (a request gives up after a minute, the wallet's video after ninety seconds),
/// but within the window in which the game takes a WeChat answer for a late one.
constexpr float kLatestSeconds = 150;
/// A repeat follows just after the answer it repeats, as a host that sends on a retry does: it comes after
/// the request has settled, within the gap that the game leaves before its next request.
constexpr float kSoonSeconds = WeChat_AndroidHelps::kRepeatSeconds * 0.8f;
static_assert(kLatestSeconds + kSoonSeconds + 1 < WeChat_AndroidHelps::kLateSeconds);

constexpr const char* kHelper = AndroidHelper::kName;
constexpr const char* kWeChat = WeChatReceiver::kName;
constexpr const char* kWeChatSuccess = WeChatReceiver::kSuccessMethod;
constexpr const char* kWeChatFailure = WeChatReceiver::kFailureMethod;
constexpr const char* kLogin = "掌柜#https://avatar.invalid/a.png#7";

struct Answer {
  std::string_view request;
  const char* receiver;
  const char* method;
  const char* text;
};

constexpr std::array kRightAnswers = {
    Answer{"showRwAd", kHelper, "AdCompleteCallback", "1"},
    Answer{"showIntAd", kHelper, "AdIntCompleteCallback", "close"},
    Answer{"GetExtraParams", kHelper, "IntAdExtraParamsCallback", "1#1"},
    Answer{"GetAndroidId", kHelper, "IntAdExtraParamsCallback", "8f3a60c2"},
    Answer{"GetDynamicInfo", kHelper, "DynamicInfoCallback", "30:10:10"},
    Answer{"GetDynamicInfo2", kHelper, "DynamicInfoCallback", "30:10:10"},
    Answer{"GetDynamicConfig", kHelper, "ConfigInfoCallback", "{}"},
    Answer{"GetDynamicUrl", kHelper, "NoConfigCallback", ""},
    Answer{"anonymousLogin", kWeChat, kWeChatSuccess, "guest"},
    Answer{"CleanHbCoin", kWeChat, kWeChatSuccess, "1"},
    Answer{"IsWXLogin", kWeChat, kWeChatSuccess, "1"},
    Answer{"wxLogin", kWeChat, kWeChatSuccess, kLogin},
    Answer{"GetWexinName_Url", kWeChat, kWeChatSuccess, "掌柜#https://avatar.invalid/a.png#"},
    Answer{"wxTixian", kWeChat, kWeChatSuccess, "1"},
    Answer{"wxTixianHistory", kWeChat, kWeChatSuccess, R"({"data":[]})"},
    Answer{"WeixinTixianHistory", kWeChat, kWeChatSuccess, R"({"data":[]})"},
    Answer{"getGameInfo", kWeChat, kWeChatSuccess, "{}"},
    Answer{"weixinShare1", kWeChat, kWeChatSuccess, "分享成功"},
    Answer{"hbCoin", kWeChat, kWeChatSuccess, "1"},
};

constexpr std::array kWrongTexts = {
    "",      "0", "1",  "fail",  "Error",   "213:x",        "402:x",       "209:x",
    "214:x", "#", "::", "-1#-1", "1e99:a:", "{\"data\":1}", "<size=9999>", "\xFF\xFE{"};

/// What else the advertisement host may say to a request, besides its answer.
constexpr std::array kOtherHelperMethods = {
    "AdCompleteCallback", "AdIntCompleteCallback", "IntAdExtraParamsCallback", "CallBackAdMessage",
    "AdVideoMessage",     "AdSkipCallback",        "AdErrorCallback",          "AdCloseCallback",
    "AdReadyCallback",    "AdIntCloseCallback",    "AdCompleteGameAwake",      "DynamicInfoCallback",
    "ConfigInfoCallback", "NoConfigCallback",
};

/// The records that a reward, its progress or a withdrawal can end up in.
std::vector<std::optional<std::string>> Holdings() {
  std::vector<std::optional<std::string>> records;
  for (const char* key :
       {"BaseData_Key", "redDataKey", "redDayDataKey", "piggyBankDataKey", "SevenWithdrawDataMgr",
        "MywalletDataMgr_localkey", "Mywall_rewardMgr_localkey", "GameScenseData_localkey", "TwistedDataKey",
        "TwistedDayDataKey", "ActivitySystem_data_localkey"}) {
    records.push_back(Saves().Raw(key));
  }
  return records;
}

/// The right answer to a request, or none for a request that gets no answer.
std::optional<HostMessage> RightAnswer(const ScriptedHost::RecordedCall& call, Random& random) {
  const auto right = std::ranges::find(kRightAnswers, call.method, &Answer::request);
  if (right == kRightAnswers.end()) return std::nullopt;
  HostMessage message{right->receiver, right->method, right->text};
  if (call.method != "GetExtraParams") return message;
  // The older layer hears its placement parameters through another method.
  if (random.Range(0, 2) == 0) message.method = "CallBackAdMessage";
  const auto* key = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
  if (key && *key == "tx_video") message.text = random.Range(0, 2) ? "1" : "0";
  return message;
}

}  // namespace

UnrulyHost::UnrulyHost(ScriptedHost& host, Random& random) : host_(host), random_(random) {
  host_.calls.clear();
  host_.onCall = [this](const ScriptedHost::RecordedCall& call) { Take(call); };
}

UnrulyHost::~UnrulyHost() { host_.onCall = nullptr; }

bool UnrulyHost::Serve() {
  // Each was taken as it was made.
  host_.calls.clear();
  WatchToasts();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].due <= GameTime()) due.push_back(i);
  }
  if (!due.empty()) {
    const auto chosen = pending_.begin() + static_cast<std::ptrdiff_t>(random_.Pick(due));
    const Pending delivery = std::move(*chosen);
    pending_.erase(chosen);
    Deliver(delivery);
  }
  return std::exchange(askedForVideo_, false);
}

void UnrulyHost::Take(const ScriptedHost::RecordedCall& call) {
  askedForVideo_ |= call.method == "showRwAd";
  ledger_.Asked(call, GameTime(), IsPlayersDoing());
  Plan(call);
}

bool UnrulyHost::IsPlayersDoing() const {
  return Control::BeingTapped() || delivering_ ||
         App::Current().FrameCount() <= deliveredInFrame_ + kFramesAfterAnswer;
}

// Each launch has links of its own.
void UnrulyHost::WatchToasts() {
  if (toastWatch_.IsRunning()) return;
  GameLinks& links = GameLinks::Instance();
  toastWatch_ = links.showToast.Subscribe(
      links, [this](const std::string& text) { ledger_.Told(text, IsPlayersDoing()); });
}

void UnrulyHost::Forget() {
  pending_.clear();
  ledger_.Forget();
}

void UnrulyHost::Plan(const ScriptedHost::RecordedCall& call) {
  auto message = RightAnswer(call, random_);
  if (!message || random_.Value() < kNeverChance) return;
  const bool isWrong = random_.Value() < kWrongChance;
  if (isWrong) {
    message->text = random_.Pick(kWrongTexts);
    if (message->receiver == kHelper && random_.Range(0, 3) == 0)
      message->method = random_.Pick(kOtherHelperMethods);
    if (message->receiver == kWeChat && random_.Range(0, 3) != 0) message->method = kWeChatFailure;
  }
  const bool isVideo = call.method == "showRwAd";
  const auto video = isVideo ? ledger_.LastVideoRequest() : std::nullopt;
  if (isVideo) Post({kHelper, "AdVideoMessage", "show"});
  const bool isWeChat = message->receiver == kWeChat;
  const auto answers = isWeChat ? ledger_.LastWeChatRequest() : std::nullopt;
  if (isWeChat && random_.Value() < kWithinCallChance) {
    // Its repeat follows soon after, as any other does: never late, since the answer it repeats was not.
    if (random_.Value() < kTwiceChance)
      pending_.push_back({GameTime() + random_.Range(0.f, kSoonSeconds), *message, answers, {}});
    return Deliver({GameTime(), *std::move(message), answers, {}});
  }
  Post(*std::move(message), answers, video);
  if (isVideo) Post({kHelper, "AdVideoMessage", "close"});
  // And sometimes thinks better of a wrong answer, too late: the first settling answer stands.
  if (isVideo && isWrong && random_.Range(0, 2) == 0) Post({kHelper, "AdCompleteCallback", "1"}, {}, video);
}

void UnrulyHost::Post(HostMessage message, std::optional<std::size_t> answers,
                      std::optional<std::size_t> video) {
  const double due = GameTime() + (random_.Value() < kLateChance ? random_.Range(0.f, kLatestSeconds) : 0.f);
  if (random_.Value() < kTwiceChance)
    pending_.push_back({due + random_.Range(0.f, kSoonSeconds), message, answers, video});
  pending_.push_back({due, std::move(message), answers, video});
}

void UnrulyHost::Deliver(const Pending& pending) {
  const HostMessage& message = pending.message;
  const AnswerLedger::Verdict verdict = ledger_.Judge(message, pending.answers, pending.video, GameTime());
  const auto before = Holdings();
  const int delivered = ++deliveries_;
  deliveredInFrame_ = App::Current().FrameCount();
  struct Delivering {
    bool& flag;
    bool outer = std::exchange(flag, true);
    ~Delivering() { flag = outer; }
  } delivering{delivering_};
  DeliverHostMessage(message);
  // An answer given within a call that this one led to was judged on its own.
  if (deliveries_ != delivered) return;
  const bool changed = Holdings() != before;
  if (changed && !verdict.mayPay) {
    throw EngineError("{} {} \"{}\" paid, though no request was waiting for it", message.receiver,
                      message.method, message.text);
  }
  if (!changed && verdict.mustBook)
    throw EngineError("the host paid a withdrawal with \"{}\", and the game booked nothing", message.text);
}

}  // namespace simmer
