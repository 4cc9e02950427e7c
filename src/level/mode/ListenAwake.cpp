/*
 * Listens to the app's pause event and, on a return to the foreground, asks for an interstitial
 * with the envelope's offer as its callback. SkipNextReturn sets a flag that suppresses this for
 * one return.
 */
#include "level/mode/ListenAwake.h"

#include "bridge/ads/ModelAdControl.h"
#include "engine/core/Log.h"
#include "foundation/MonoSingleton.h"
#include "level/mode/PBMainGameMgr.h"
#include "rewards/wallet/HB_OpenPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(ListenAwake);

namespace {

void OfferEnvelope() {
  const auto* popup = UIManager::Instance().GetBase<HB_OpenPanel>();
  // No second envelope is offered while one is still on screen.
  if (!popup || !popup->IsShowing()) PBMainGameMgr::Instance().ShowHb("game_awaken_video");
}

}  // namespace

void ListenAwake::SkipNextReturn() {
  if (ListenAwake* listener = InstanceOf<ListenAwake>()) listener->IsSkip = true;
}

void ListenAwake::Awake() {
  InstanceOf<ListenAwake>() = this;
  App::Current().OnPause.Subscribe(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
}

void ListenAwake::OnApplicationPause(bool isPaused) {
  Log("{}", isPaused ? "进入后台" : "进入前台");
  // Going to the background returns before the flag is read, so a skip set beforehand lasts until
  // the return and is used up there.
  if (isPaused || std::exchange(IsSkip, false)) return;
  ModelAdControl::Instance().ShowInitAd("game_awaken", OfferEnvelope);
}

}  // namespace simmer
