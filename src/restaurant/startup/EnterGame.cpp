/*
 * Starts loading the restaurant while the title shows, but holds its activation back. The title is
 * revealed first, then the server clock must report success, and only then does the bar fill. The
 * scene opens once the load is ready and the curtain is black again.
 */
#include "restaurant/startup/EnterGame.h"

#include "bridge/PBGameDataMgr.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "bridge/wechat/WeChatContral.h"

namespace simmer {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kCurtainSeconds = 0.5f;
/// The progress at which a load waits to be activated.
constexpr float kLoaded = 0.9f;
constexpr float kBarStep = 0.01f;
constexpr float kQuickStepSeconds = 0.01f;
constexpr float kSlowStepSeconds = 0.1f;

void LogInAnonymously() {
  if (!PBGameDataMgr::Instance().GetData().AnonymousID.value_or("").empty()) return;
  WeChatContral::Instance().AnonymousLogin([](const std::optional<std::string>& id) {
    // Without an ID nothing is saved, so the next start tries again.
    if (id.value_or("").empty()) return;
    PBGameDataMgr::Instance().GetData().AnonymousID = id;
    PBGameDataMgr::Instance().SaveData();
  });
}

}  // namespace

SIMMER_COMPONENT(EnterGame);

void EnterGame::Start() {
  LogInAnonymously();
  UmengDisMgr::Instance().CountOnPeoples("FirstEnterLoading");
  ModelAdControl::Instance().ShowSplash("splash");

  mSliderControl->SetSlider(0);
  LoadInfo = Scenes().LoadAsync("MainGame");
  LoadInfo->allowSceneActivation = false;
  StartRoutine(RevealTitle());
}

Routine EnterGame::RevealTitle() {
  mMask->color = kBlack;
  co_await Seconds(kCurtainSeconds);
  co_await tween::Tint(*mMask, kClear, kCurtainSeconds).Eased(Ease::Linear);
  co_await Seconds(kCurtainSeconds);

  GameClock::Init(GameUseTime::ServerTime);
  // There is no time limit here: the title stays until the server time is known.
  co_await Until([] { return GameClock::ServerLoadTimeState().Get() == GameClockServerLoadState::Success; });
  co_await FillBarAndEnter();
}

Routine EnterGame::FillBarAndEnter() {
  for (float value = 0; value < 1;) {
    value += kBarStep;
    mSliderControl->SetSlider(value);
    // The bar does not stop at the load's progress but slows down there: at progress 0.5, steps
    // below 0.5 wait 0.01 s and later ones 0.1 s. A load that is ready lifts the cap to 1.
    const float cap = IsLoaded() ? 1 : LoadInfo->progress;
    co_await Seconds(value < cap ? kQuickStepSeconds : kSlowStepSeconds);
  }
  // The bar can be full before the load is ready.
  co_await Until([this] { return IsLoaded(); });
  co_await tween::Tint(*mMask, kBlack, kCurtainSeconds).Eased(Ease::Linear);
  co_await Seconds(kCurtainSeconds);
  LoadInfo->allowSceneActivation = true;
}

bool EnterGame::IsLoaded() const { return LoadInfo->progress >= kLoaded; }

}  // namespace simmer
