#pragma once

#include "board/effects/Effect_huojian.h"
#include "engine/time/Ease.h"

namespace simmer {

/// The boosters' effects that fly or spin. Positions are in the world.
class GameBoosterEffect {
 public:
  static constexpr float ColorbombScale = 0.1f;
  static constexpr float kRocketSpeed = 0.8f;

  /// One rocket that flies off the board.
  static void Show_Huojian(Vec2 showPos, Effect_huojian::Dir mDir, float speed = kRocketSpeed,
                           Ease ease = Ease::InSine);
  /// Two that fly apart.
  static void Show_Huojian(Vec2 centerPos, bool isHorizontal, float speed = kRocketSpeed,
                           Ease ease = Ease::InSine);
  /// The end award's streak, at `speed` units a second. Returns how long it flies.
  static float ShowLiuguang(Vec2 startPoint, Vec2 endPoint, float speed, Ease ease);
  /// A spinning bomb of the colour numbered `index` from 1, or of all colours for 0. The caller gives it back
  /// to LevelEffects.
  static Node& GetColorBombAni(int index, Vec2 position);
};

}  // namespace simmer
