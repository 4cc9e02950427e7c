/*
 * Polls the music setting ten times a second into an observable, whose subscriber starts or stops
 * the loop.
 */
#include "ui/sound/GameBgMusicControl.h"

#include "engine/AppServices.h"
#include "ui/sound/SetDate.h"

namespace simmer {

SIMMER_COMPONENT(GameBgMusicControl);

constexpr float kSettingPollSeconds = 0.1f;

void GameBgMusicControl::Awake() {
  const auto follow_setting = [this] { isShowMucic.Set(SetDate::GetDate().isMusic); };
  // Read before subscribing, so the subscriber does not meet the default `true` while music is
  // off.
  follow_setting();
  Every(kSettingPollSeconds, follow_setting);
  isShowMucic.Subscribe(*this,
                        [this](bool on) { on ? Audio().StartLoop(mAudio) : Audio().StopLoop(mAudio); });
}

void GameBgMusicControl::OnDestroy() { Audio().StopLoop(mAudio); }

}  // namespace simmer
