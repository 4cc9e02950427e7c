#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Observable.h"

namespace simmer {

/// Loops a cue of its own, `mAudio`, for as long as the music setting is on.
class GameBgMusicControl : public Component {
 public:
  std::string mAudio;
  Observable<bool> isShowMucic{true};
  SIMMER_BIND(Component, mAudio)

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace simmer
