#include "level/mode/PBMainGameMgr.h"

#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/data/Records.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/player/LevelInfoMgr.h"

namespace simmer {

namespace {

struct PassLevelLotteryInof {
  std::string paramName;
  std::string paramValue;
  std::string remark;
  SIMMER_FIELDS(paramName, paramValue, remark)
};

int SelectedLevel() { return KorvaneManager::Instance().lastSelectedLevel; }

}  // namespace

PBMainGameMgr::PBMainGameMgr() { RequestLotterySwitch(); }

void PBMainGameMgr::ShowHb(std::string, std::string, std::string, Action closeCall, bool) {
  Log(">>>>ShowHb");
  if (closeCall) closeCall();
}

void PBMainGameMgr::Video_StartTime() { stopwatch_.StartVideo(SelectedLevel()); }

void PBMainGameMgr::Video_EndTime() { stopwatch_.EndVideo(SelectedLevel()); }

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
