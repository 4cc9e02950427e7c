/*
 * Takes effects from LevelEffects, moves them with tweens and gives them back on arrival. The
 * colour bomb has no tween here and stays out until its caller returns it.
 */
#include "board/effects/GameBoosterEffect.h"

#include "board/effects/LevelEffects.h"
#include "board/pieces/SpriteResMgr.h"
#include "engine/gfx/Assets.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

using Dir = Effect_huojian::Dir;

constexpr float kFlightLength = 10;
constexpr float kFlightTimeScale = 0.04f;
// Indexed by Dir, so the order must stay up, down, left, right.
constexpr std::array<Vec2, 4> kHeadings{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
constexpr float kLandingFlashSeconds = 0.5f;

}  // namespace

void GameBoosterEffect::Show_Huojian(Vec2 showPos, Dir mDir, float speed, Ease ease) {
  Node& rocket = LevelEffects::Instance().Take("effect_huojian01", showPos);
  rocket.Get<Effect_huojian>().SetDirection(mDir);
  const Vec2 target = showPos + kHeadings[static_cast<int>(mDir)] * kFlightLength;
  // At the default speed the flight takes 10 / 0.8 * 0.04 = 0.5 seconds; a greater speed shortens
  // it.
  tween::Move(rocket, target, kFlightLength / speed * kFlightTimeScale).Eased(ease).OnComplete([&rocket] {
    LevelEffects::Instance().Recycle(rocket);
  });
  MusicManager::Instance().PlaySFX("use_rocket_sfx");
}

void GameBoosterEffect::Show_Huojian(Vec2 centerPos, bool isHorizontal, float speed, Ease ease) {
  Show_Huojian(centerPos, isHorizontal ? Dir::Left : Dir::Up, speed, ease);
  Show_Huojian(centerPos, isHorizontal ? Dir::Right : Dir::Down, speed, ease);
}

float GameBoosterEffect::ShowLiuguang(Vec2 startPoint, Vec2 endPoint, float speed, Ease ease) {
  Node& streak = LevelEffects::Instance().Take("effect_huojianshexian01", startPoint);
  const float seconds = Distance(startPoint, endPoint) / speed;
  // The flash begins when the streak lands, so it is still showing for half a second after the
  // returned time has passed.
  tween::Move(streak, endPoint, seconds).Eased(ease).OnComplete([&streak, endPoint] {
    LevelEffects::Instance().Recycle(streak);
    LevelEffects::Instance().Play("effect_sanbianhuojian03", endPoint, kLandingFlashSeconds);
  });
  return seconds;
}

Node& GameBoosterEffect::GetColorBombAni(int index, Vec2 position) {
  Node& bomb = LevelEffects::Instance().Take("ColorBombAni", position);
  bomb.SetScale(ColorbombScale);
  // Colours count from 1 here and from 0 in the enum, so index 3 asks for the ColorBlockType of
  // value 2.
  bomb.Get<Image>("Icon").SetSprite(
      index == 0 ? &Sprites().Get("GameItems/Boosters/Rainbow")
                 : SpriteResMgr::GetColorBlockSprite(static_cast<ColorBlockType>(index - 1)));
  return bomb;
}

}  // namespace simmer
