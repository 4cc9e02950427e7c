/*
 * Steps a rules::Blast through its calls in time with the picture, so that a change in the rules
 * and its effect are seen together. A combination first flies together, converts a colour or winds
 * up, and detonates; a lone colour bomb first links to its targets. Both then join the same loop
 * over Targets(), which for a combination is complete only after Detonate. Charge sets orb_ and
 * glow_, and Discharge has to follow before another Charge replaces them.
 */
#include "board/play/BoosterRun.h"

#include "board/GameScene.h"
#include "board/effects/ColorBombEffectMgr.h"
#include "board/effects/GameBoosterEffect.h"
#include "board/effects/LevelEffects.h"
#include "board/play/BoardView.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

using CombinProp::CombinType;

constexpr std::string_view kGlow = "effect_sanbianhuojian01";
constexpr float kChargeSeconds = 0.5f;
constexpr float kChargedScale = 0.12f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kAfterglowSeconds = 0.5f;
constexpr float kLinkSeconds = 0.05f;
constexpr float kSecondsAfterLinks = 0.5f;
constexpr float kConversionSeconds = 0.08f;
constexpr float kRocketGap = 0.8f;
constexpr float kDoubleDynamiteSeconds = 2;

// Two colour bombs together.
constexpr int kAllColors = 0;
constexpr float kJoinedScale = 0.2f;
constexpr float kJoinedGlowScale = 2;
constexpr float kJoinedSpinSeconds = 1.6f;
constexpr float kJoinedShrinkSeconds = 0.5f;
constexpr float kJoinedWindUpSeconds = 2;
constexpr float kJoinedBlastSeconds = 3;

void PlayCue(std::string_view cue) { MusicManager::Instance().PlaySFX(cue); }

// One above the value of the colour, which keeps 0 free for kAllColors.
int ColorIndex(ColorBlockType color) { return static_cast<int>(color) + 1; }

}  // namespace

// tapped_ is found through blast_, so blast_ has to stay declared before it.
BoosterRun::BoosterRun(GameScene& scene, int cell)
    : scene_(scene), blast_(scene.Rules(), cell), tapped_(scene.PieceOf(blast_.Tapped().id)) {}

Vec2 BoosterRun::Origin() const { return scene_.CellPosition(blast_.Origin()); }

Routine BoosterRun::Play() {
  if (blast_.IsCombination()) co_await Combine();
  if (blast_.IsLoneColorBomb()) co_await LinkTargets();

  // Waits shorter than a frame are saved up, so that a whole board goes at its pace on any display.
  float owed = 0;
  // A wait can end part of a frame late, which takes `owed` below zero and shortens the waits
  // after it. With 0.01 seconds per piece at 60 frames a second, five pieces take about three
  // frames instead of five.
  for (int i = 0; i < std::ssize(blast_.Targets()); ++i) {
    scene_.Show(blast_.Destroy(i));
    owed += blast_.DelayAfter(i);
    for (; owed > kTimeSlack; owed -= DeltaTime()) co_await NextFrame();
  }

  // Combinations have already discharged their orb, if they charged one, so only the lone colour
  // bomb's is left.
  if (!blast_.IsLoneColorBomb()) co_return;
  PlayCue("colorful_boom");
  Discharge(kShrinkSeconds, kAfterglowSeconds);
}

Routine BoosterRun::LinkTargets() {
  PlayCue("prop_combo_sfx");
  Charge(ColorIndex(blast_.Color()), kChargedScale);
  co_await Seconds(kChargeSeconds);
  for (const rules::PieceRef target : blast_.Targets()) {
    TileEntity* piece = scene_.PieceOf(target.id);
    if (!piece) continue;
    ColorBombEffectMgr::Instance().AddConnectObj(*piece, *tapped_, kLinkSeconds);
    PlayCue("block_prop_sfx");
    co_await Seconds(kLinkSeconds);
  }
  co_await Seconds(kSecondsAfterLinks);
}

Routine BoosterRun::Combine() {
  scene_.isBanClickProp.Set(true);
  scene_.view->CombinAnimation(blast_.Group());
  co_await Seconds(BoardView::kMergeSeconds);
  PlayCue("prop_combo_sfx");
  // Comes after the merge, because the area is laid around the place where the tapped booster is
  // by then.
  blast_.Combine();
  if (!blast_.Conversions().empty()) co_await ConvertColor();
  if (blast_.Type() == CombinType::ColorSame_ColorSame) co_await JoinColorBombs();
  ShowCombinedBlast();
  scene_.Show(blast_.Detonate());
}

Routine BoosterRun::ConvertColor() {
  Charge(ColorIndex(blast_.Color()), kChargedScale);
  co_await Seconds(kChargeSeconds);
  for (int i = 0; i < std::ssize(blast_.Conversions()); ++i) co_await Convert(i);
  ColorBombEffectMgr::Instance().RemoveAll();
  Discharge(kShrinkSeconds, kAfterglowSeconds);
}

// The old piece stays on show until the lightning has reached the booster that grows in its place.
Routine BoosterRun::Convert(int index) {
  // The events are Removed, then Created, and they are shown the other way round. An empty report
  // means that the piece has left the board, and then there is no wait either.
  const rules::Report report = blast_.Convert(index);
  if (report.events.empty()) co_return;
  const rules::Event& created = report.events.back();
  scene_.view->Show(created);
  ColorBombEffectMgr::Instance().AddConnectObj(*scene_.PieceOf(created.piece.id), *tapped_,
                                               kConversionSeconds);
  PlayCue("block_prop_sfx");
  co_await Seconds(kConversionSeconds);
  scene_.view->Show(report.events.front());
}

Routine BoosterRun::JoinColorBombs() {
  PlayCue("colorful_colorful_sfx");
  Charge(kAllColors, kJoinedScale);
  glow_->SetScale(kJoinedGlowScale);
  LevelEffects::Instance().Play("effect_zhongjicaisedeng01", Origin(), kJoinedBlastSeconds);
  co_await Seconds(kJoinedSpinSeconds);
  tween::Scale(*glow_, 0, kJoinedShrinkSeconds);
  Discharge(kJoinedShrinkSeconds, kJoinedShrinkSeconds);
  // The wind-up counts from the start: 1.6 seconds have passed, so 0.4 remain and the board shakes
  // at 2 seconds, just before the shrinking ends at 2.1.
  co_await Seconds(kJoinedWindUpSeconds - kJoinedSpinSeconds);
  scene_.view->Quake();
}

void BoosterRun::ShowCombinedBlast() {
  const Vec2 origin = Origin();
  const auto launch = [&](float offset) {
    GameBoosterEffect::Show_Huojian(origin + Vec2{0, offset}, true);
    GameBoosterEffect::Show_Huojian(origin + Vec2{offset, 0}, false);
  };
  switch (blast_.Type()) {
    case CombinType::Huojian_huojian: return launch(0);
    case CombinType::Huojian_zhadan:
      // Each offset launches one rocket moved vertically and one moved sideways, to match the
      // three rows and three columns that CombinationArea lists.
      for (const float offset : {0.f, kRocketGap, -kRocketGap}) launch(offset);
      return;
    case CombinType::Zhadan_zhadan:
      return LevelEffects::Instance().Play("effect_hezhandan01", origin, kDoubleDynamiteSeconds);
    case CombinType::ColorSame_Huojian: return PlayCue("colorful_rocket_sfx");
    default: return;
  }
}

void BoosterRun::Charge(int colorIndex, float scale) {
  tapped_->Body->SetTrigger("Hidden");
  glow_ = LevelEffects::Instance().Take(kGlow, Origin());
  orb_ = GameBoosterEffect::GetColorBombAni(colorIndex, Origin());
  tween::Scale(*orb_, scale, kChargeSeconds);
}

void BoosterRun::Discharge(float shrinkSeconds, float glowSeconds) {
  tween::Scale(*orb_, 0, shrinkSeconds).Eased(Ease::InBack);
  tween::Fade(*glow_, 0, glowSeconds);
  // The delays equal the lengths of the tweens, so neither object is recycled while it still
  // shrinks or fades.
  LevelEffects::Instance().RecycleAfter(*orb_, shrinkSeconds);
  LevelEffects::Instance().RecycleAfter(*glow_, glowSeconds);
}

}  // namespace simmer
