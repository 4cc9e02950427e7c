/*
 * Feeds level events to the envelope chain and the stopwatch, and holds the switch for the prize
 * wheel. Construction subscribes the report of passed cash tiers to the wallet's balance and asks
 * the parameter host for that switch, whose answer arrives later in a callback. Video times and
 * first-play hints go by the level last selected in KorvaneManager.
 */
#include "level/mode/PBMainGameMgr.h"

#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/data/Records.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "screens/guide/GuideMgr.h"
#include "screens/guide/PlayGuidePanel.h"

namespace simmer {

namespace {

struct PassLevelLotteryInof {
  std::string paramName;
  std::string paramValue;
  std::string remark;
  SIMMER_FIELDS(paramName, paramValue, remark)
};

struct FirstPlayHint {
  int level;
  int guide;
  const char* text;
};

constexpr FirstPlayHint kFirstPlayHints[] = {
    {1, 21, "在牛奶瓶旁边进行消除即可收集牛奶瓶！"},
    {5, 22, "在木箱旁边进行消除即可收集木箱！"},
    {17, 23, "将小花送到底部即可收集小花！"},
    {32, 25, "在蘑菇旁边进行消除即可收集蘑菇，蘑菇需要消除2次！"},
    {63, 26, "小锅只能用道具消除！"},
    {93, 27, "在贝壳旁边连续消除2次即可收集贝壳！"},
};

int SelectedLevel() { return KorvaneManager::Instance().lastSelectedLevel; }

// A tier counts once the balance is above it, so a balance of 0.5 passes a tier of 0.3 but not one
// of 0.5. Tiers of 1 and up share one event; a smaller one has an event of its own, and waits
// until it has no levels left to pass or gain.
void CountPassedTiers(float balance) {
  for (const Config_Big& tier : Tables().GetList<Config_Big>()) {
    if (tier.value >= balance) continue;
    if (tier.value >= 1) {
      UmengDisMgr::Instance().CountOnPeoples("level_cash", Shortest(tier.value));
    } else if (MywallMgr::LevelsToPass(tier) == 0 && MywallMgr::LevelsToGain(tier) == 0) {
      UmengDisMgr::Instance().CountOnPeoples(fmt::format("tx{}_arrive", Shortest(tier.value)));
    }
  }
}

}  // namespace

PBMainGameMgr::PBMainGameMgr() {
  Mywall_rewardMgr::Instance().MywallValue.Subscribe(*this, CountPassedTiers);
  RequestLotterySwitch();
}

void PBMainGameMgr::ShowHb(std::string videokey, std::string oneCloseid, std::string twoCloseid,
                           Action closeCall, bool isPasslevel) {
  Log(">>>>ShowHb");
  envelopes_.Add(
      {std::move(videokey), std::move(oneCloseid), std::move(twoCloseid), std::move(closeCall), isPasslevel});
}

void PBMainGameMgr::Video_StartTime() { stopwatch_.StartVideo(SelectedLevel()); }

void PBMainGameMgr::Video_EndTime() { stopwatch_.EndVideo(SelectedLevel()); }

void PBMainGameMgr::CheckPlayingGuide() {
  for (const FirstPlayHint& hint : kFirstPlayHints) {
    if (hint.level != SelectedLevel() || GuideMgr::Instance().GuideIsComplete(hint.guide)) continue;
    // Marked as complete before the panel shows, so a second call on the same level finds the
    // guide done and shows nothing.
    GuideMgr::Instance().CompleteGuide(hint.guide);
    PlayGuidePanel::Instance().Show(hint.text, "点击任意位置开始游戏。");
  }
}

// Without a host, a successful response or a readable record, the switch keeps the value it has,
// which is on at first. Once a record is read, "1" turns it on and anything else turns it off.
void PBMainGameMgr::RequestLotterySwitch() {
  const std::string& host = Build().parameterHost;
  if (host.empty()) return;
  const std::string secureHost = host.find("://") == std::string::npos ? "https://" + host : host;
  HttpGet(*this, UrlOn(secureHost, "/param/get?key=mirel2_lottery"), [this](const HttpResponse& response) {
    if (!response.IsSuccess()) return;
    if (const auto answer = ParseRecord<PassLevelLotteryInof>(response.body)) {
      isOpenPassLevelLottery.Set(answer->paramValue == "1");
    }
  });
}

}  // namespace simmer
