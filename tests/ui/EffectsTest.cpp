/*
 * Tests pooled effects and scripted animations by letting game time pass and then looking at the
 * nodes. The pool tests go through the GameEffectMgr singleton and compare a node's identity,
 * parent and active state, since the same node is lent again. The animation tests use bare nodes
 * and a string to which the callbacks append, so its letters show which of them ran and in what
 * order.
 */
#include "engine/core/Error.h"
#include "support/GameTest.h"
#include "ui/UIHooks.h"
#include "ui/effects/AnimationOnScripts.h"
#include "ui/effects/GameEffectMgr.h"

namespace simmer {
namespace {

using namespace EffectName;
using testing::ElementsAre;
using EffectsTest = GameTest;

TEST_F(EffectsTest, PoolLendsEachEffectOnceAndForgetsDestroyedOnes) {
  LaunchStage();
  GameEffectMgr& effects = GameEffectMgr::Instance();
  Node& first = effects.GetEffect(effect_haoping01, false);
  effects.Recycle(first);
  // A second return must not put the node in the pool twice, or two later requests would both
  // receive it.
  effects.Recycle(first);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(&effects.GetEffect(effect_haoping01, true), &first);
  // A reused effect stays under the parent it was first made for, although it is now asked for
  // with true. With this one lent out, the next request makes another, under GameEffect_UI.
  EXPECT_EQ(first.Parent()->name, "GameEffect_NoUI");
  EXPECT_EQ(effects.GetEffect(effect_haoping01, true).Parent()->name, "GameEffect_UI");

  effects.Recycle(first);
  // Destroyed while it lies in the pool; the next request must not hand out the dead node.
  first.Destroy();
  game.Frame();
  EXPECT_TRUE(effects.GetEffect(effect_haoping01, false).IsActive());
  EXPECT_THROW(effects.GetEffect("effect_unknown", true), EngineError);
}

TEST_F(EffectsTest, TimedPlayBorrowsALayer) {
  LaunchStage();
  GameEffectMgr::Instance().PlayEffect(effect_ziyuanshanguang01, 0.5f, 13, false);
  const Node& effect = Scenes().At(effect_ziyuanshanguang01);
  EXPECT_EQ(effect.layer, 13);
  Run("wait 0.6");
  // Once the half second is over the layer is cleared and the node switched off, but it still
  // exists, so the reference holds.
  EXPECT_FALSE(effect.layer);
  EXPECT_FALSE(effect.IsActive());
}

TEST_F(EffectsTest, HotSaleFrameCoversTheLongestScreen) {
  game.options.screen = {750, 1750};
  LaunchStage();
  std::vector<bool> tracked;
  UIHooks::Instance().trackRestaurantEffect = [&](Node&, bool shown) { tracked.push_back(shown); };
  // Hiding a frame that was never shown reports nothing, and showing it twice reports twice but
  // leaves a single node.
  for (const bool show : {false, true, true}) GameEffectMgr::Instance().ShowFrameLight(show);
  const Node& frame = Scenes().At(effect_remai01);
  EXPECT_EQ(frame.Parent()->ChildCount(), 1);
  EXPECT_NEAR(frame.At("1").Child(0).WorldRect().max.y, 8.8, 0.05);
  GameEffectMgr::Instance().ShowFrameLight(false);
  EXPECT_THAT(tracked, ElementsAre(true, true, false));
}

TEST_F(EffectsTest, BurstsDeliverEveryItemBeforeTheyComplete) {
  LaunchBare();
  const std::vector<Node*> items{&Make(R"(<node name="a"/>)"), &Make(R"(<node name="b"/>)")};
  std::string heard;
  // An item that is not at the target when it is delivered adds "astray" and spoils the
  // comparison.
  const auto onItem = [&](Node& item) { heard += item.Position() == Vec2{3, 4} ? item.name : "astray"; };
  AnimationOnScripts::CoinFlyAni_UI(items, {}, {3, 4}, onItem, [&] { heard += "!"; });
  Run("wait 1.3");
  EXPECT_EQ(heard, "ab!");

  float delay = 0, duration = 0;
  AnimationOnScripts::CoinFlyAni_UI(items, {}, {3, 4}, delay, duration, onItem, {});
  // 1.55 × 2 items × 0.03 = 0.093 seconds.
  EXPECT_FLOAT_EQ(duration, 1.55f * 2 * 0.03f);
  Run("wait 1.4");
  EXPECT_EQ(heard, "ab!");
  Run("wait 0.4");
  EXPECT_EQ(heard, "ab!ab");

  // Without the rest, the spinning items arrive half a second sooner; no items, no completion.
  AnimationOnScripts::DelayTime() = 0;
  AnimationOnScripts::CoinFlyAni_UI(items, {}, {3, 4}, delay, duration, onItem, [&] { heard += "!"; });
  AnimationOnScripts::CoinFlyAni_UI({}, {}, {3, 4}, onItem, [&] { heard += "?"; });
  Run("wait 1.2");
  EXPECT_EQ(heard, "ab!abab!");
}

// A starting scale of 2 tells a pulse built on the node's own scale from one that assumes 1.
TEST_F(EffectsTest, PulsesRepeatFromTheTargetsOwnScale) {
  LaunchBare();
  Node& breathing = Make(R"(<node scale="2"/>)");
  Node& swelling = Make(R"(<node scale="2"/>)");
  AnimationOnScripts::TransHuxiAni(breathing, 1, 0.5f);
  AnimationOnScripts::PlayAni_Huxi(swelling, {4, 4}, 1);
  Run("wait 1.7");
  EXPECT_NEAR(breathing.Scale().x, 2.2, 0.02);
  EXPECT_NEAR(swelling.Scale().x, 3.2, 0.15);
}

}  // namespace
}  // namespace simmer
