/*
 * Joins the interface toolkit, the bridge and the queue configuration to the game's managers by
 * filling their callbacks. The lambdas look up a manager when they are called, not when they are
 * wired, so the wiring itself does not reach for the managers behind them. Plain slots hold one
 * function, while the subscribed events can have several listeners.
 */
#include "app/Wiring.h"

#include "bridge/Bridge.h"
#include "config/DefautConfig.h"
#include "level/mode/ListenAwake.h"
#include "level/mode/PBMainGameMgr.h"
#include "people/queues/K_LineUpMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/economy/ConfigMgr.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/UIHooks.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/DeviceNotice.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

void ConnectInterface() {
  UIHooks& hooks = UIHooks::Instance();
  hooks.trackRestaurantEffect = [](Node& effect, bool track) {
    MainGameMgr& restaurant = MainGameMgr::Instance();
    track ? restaurant.AddMainScenseEffect(effect) : restaurant.RemoveMainScenseEffect(effect);
  };
  hooks.offerCoins = [] { MainGameMgr::Instance().VideoGetCoin({}); };
  // The order is fixed here: the main panel is shown before LevelInfoMgr is initialised, and the
  // device notice comes last.
  hooks.rootStarted = [] {
    UIManager::Instance().Show<MainPanel>("MainPanel", UIType::Fixed);
    LevelInfoMgr::Instance().Init();
    ShowDeviceNotice();
  };
}

void ConnectBridge() {
  GameLinks& links = GameLinks::Instance();
  links.playingLevel = [] { return GameDate::Instance().GetPlayingLevel(); };
  links.onlineMinutes = [] { return GameDate::Instance().OnLineTimes(); };
  links.isLevelRunning = [] { return MainGameMgr::Instance().IsRunningGameScense.Get(); };
  links.isGuideComplete = [](int step) { return GuideMgr::Instance().GuideIsComplete(step); };
  links.showToast.Subscribe(links, [](const std::string& text) { ShowPublicTip::Instance().Show(text); });
  links.skipNextAwaken.Subscribe(links, ListenAwake::SkipNextReturn);
  links.videoShown.Subscribe(links, [] { PBMainGameMgr::Instance().Video_StartTime(); });
  links.videoClosed.Subscribe(links, [] { PBMainGameMgr::Instance().Video_EndTime(); });
  links.countCompletedVideo.Subscribe(links, [] {
    // Saved right after counting, so the new total does not wait for another save.
    ++GameDate::Instance().Data().CompleteVideos;
    GameDate::Instance().SaveData();
  });
  links.afterRewardedVideo.Subscribe(links, [] { ConfigMgr::Instance().UpdateUserValue(); });
  // A second listener on the same event, independent of the one above: a rewarded video sets off
  // both.
  links.afterRewardedVideo.Subscribe(links, [] { TwistedData::Instance().GetTwistedPro(); });
  links.showRedEnvelope.Subscribe(links, [](const std::string& placement, Action onOpen) {
    MainGameMgr::Instance().ShowHBOpenPanel(placement, {}, std::move(onOpen));
  });
}

}  // namespace

// Meant to run once per set of instances: a second call would refill the plain slots but add the
// subscriptions again, and one completed video would then count twice.
void ConnectLayers() {
  ConnectInterface();
  ConnectBridge();
  DefautConfig::Instance().openQueue = [](const std::string& type, int index) {
    K_LineUpMgr::UnLockNewLineUp(LineUpTypeNamed(type), index);
  };
}

}  // namespace simmer
