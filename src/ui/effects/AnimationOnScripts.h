#pragma once

#include <array>
#include <span>

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace simmer::AnimationOnScripts {

constexpr float OneMove = 0.3f;
constexpr float TwoMove = 0.75f;
constexpr float EveyrTimeDis = 0.03f;
/// A spinning item's turn, in degrees a second about each axis.
constexpr std::array<float, 3> mrotation{0, -360, 0};

/// The rest of a spinning item at its burst point, 0.5 s at first; none when it is 0 or less.
float& DelayTime();

using ItemAction = std::function<void(Node&)>;

/// Scatters the items round `startPos` and sends them to `endPos`, one after another. Both are world points.
void CoinFlyAni_UI(std::span<Node* const> items, Vec2 startPos, Vec2 endPos, const ItemAction& itemCallback,
                   const Action& onComplete);
/// The same with spinning items that rest before they leave; reports its timing.
void CoinFlyAni_UI(std::span<Node* const> items, Vec2 startPos, Vec2 endPos, float& delayTime,
                   float& durationTime, const ItemAction& itemCallback, const Action& onComplete);

/// Beats twice in `onceTime` and rests for `disTime`, for ever.
Sequence TransHuxiAni_R(Node& target, float onceTime, float disTime);
void TransHuxiAni(Node& target, float onceTime, float disTime);
/// Goes to `targetScale` and back in `onceTime`, for ever.
Sequence TransChangeScale_R(Node& target, Vec2 targetScale, float onceTime);
void PlayAni_Huxi(Node& target, Vec2 targetScale, float onceTime);

}  // namespace simmer::AnimationOnScripts
