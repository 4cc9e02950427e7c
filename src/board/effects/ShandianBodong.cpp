/*
 * Grows a two-point line by moving its first point, while a repeating job shifts the picture.
 * OnDisable stops that job, so each enabling starts it anew.
 */
#include "board/effects/ShandianBodong.h"

#include "engine/time/Tween.h"

namespace simmer {

SIMMER_COMPONENT(ShandianBodong);

void ShandianBodong::OnEnable() {
  Every(UpdateTime, [this] { mLineRenderer->offset -= Bodong; });
}

void ShandianBodong::SetDis(Vec2 target, Vec2 source, float moveTime) {
  mLineRenderer->points = {source, source};
  const auto grow = [this, target, source](float t) { mLineRenderer->points[0] = Lerp(source, target, t); };
  tween::Value(*this, 0, 1, moveTime, grow).Eased(Ease::InQuad);
}

}  // namespace simmer
