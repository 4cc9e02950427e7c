/*
 * Writes one prop's count to a label at the start and again every 0.5 seconds, as it polls rather
 * than subscribes.
 */
#include "level/props/GamePropListen.h"

#include "level/props/GameScenseData.h"

namespace simmer {

SIMMER_COMPONENT(GamePropListen);

void GamePropListen::Start() {
  constexpr float kRefreshSeconds = 0.5f;
  const auto refresh = [this] {
    RemainText->SetText("{}", GameScenseData::Instance().Count(PropType{mType}));
  };
  refresh();
  Every(kRefreshSeconds, refresh);
}

}  // namespace simmer
