/*
 * Loads skeletons, animations and casts from inline XML and checks the resulting pose, drawn
 * parts, loop reports and error messages. AddRigs parses a body and hands it to the shared Rigs()
 * library, from which a rig element later picks its data by name, so a test must launch first and
 * add its rigs before making the node.
 */
#include "engine/core/Error.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigLibrary.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using RigTest = GameTest;

void AddRigs(const std::string& body) {
  Rigs().Add({Blueprint::Parse("<rigs>\n" + body + "</rigs>", "test.xml")});
}

TEST_F(RigTest, PosesAnInheritedSkeletonInItsSkinAndReportsEachLoop) {
  LaunchBare();
  AddRigs(R"(<skeleton name="Arm">
      <bone name="shoulder" at="10 0"/>
      <bone name="hand" parent="shoulder" at="20 0"/>
      <slot name="open" bone="hand" sprite="white" tint="{glove}"/>
      <slot name="ring" bone="hand" sprite="{ring}"/>
    </skeleton>
    <skeleton name="Waving" extends="Arm">
      <slot name="fist" bone="hand" sprite="white" hidden="true" before="open"/>
      <animation name="Wave" seconds="0.5">
        <rotate bone="shoulder" keys="0 180"/>
        <show keys="open fist" at="0 0.4"/>
      </animation>
    </skeleton>
    <cast path="{id}{view}" views="A=Waving" glove="#FF0000"><skin id="Test"/></cast>)");
  // The name TestA comes from the cast's path: id Test followed by view A.
  Rig& rig =
      Make(R"(<prefab name="arm" element="rig" data="TestA" animation="Wave" timeScale="2"/>)").Get<Rig>();
  const SkeletonData& data = *rig.Data();
  // Nothing gives {ring} a value, so that slot yields no part. Fist goes in before open, which
  // leaves the tinted open part at index 1.
  ASSERT_EQ(data.parts.size(), 2u);
  EXPECT_EQ(data.parts[1].tint, Color::Hex(0xFF0000));

  Pose pose;
  // The 0.5 is a share of the loop: half of the 180 degree turn swings the hand from (30, 0) to
  // (10, 20) about the shoulder. The shown flags still cover all three slots, in the order fist,
  // open, ring.
  data.skeleton->Sample(*data.skeleton->FindAnimation("Wave"), 0.5f, pose);
  EXPECT_LT(Distance(pose.bones[1].origin, {10, 20}), 1e-3f);
  EXPECT_THAT(pose.shown, testing::ElementsAre(true, false, true));

  int completions = 0;
  rig.onComplete.Subscribe(rig, [&](std::string_view) { ++completions; });
  // At double speed a loop takes 0.25 s, so 1.1 s completes four. Played without looping, the
  // animation then reports just once more.
  game.Wait(1.1);
  EXPECT_EQ(completions, 4);
  rig.Play("Wave", false);
  game.Wait(1);
  EXPECT_EQ(completions, 5);
}

TEST_F(RigTest, AFaultNamesItsLine) {
  LaunchBare();
  for (
      const char* fault : {
          R"(<skeleton name="A"><bone name="b" parent="missing"/></skeleton>)",
          R"(<skeleton name="B"><bone name="b" spin="3"/></skeleton>)",
          R"(<skeleton name="C"><bone name="b"/><animation name="a"><x bone="b" keys="1 2" at="0"/></animation></skeleton>)",
          R"(<cast path="p" views="=Front"><skin hat="missing"/></cast>)",
      }) {
    EXPECT_THAT([&] { AddRigs(fault); },
                testing::ThrowsMessage<EngineError>(testing::HasSubstr("test.xml:2")));
  }
}

}  // namespace
}  // namespace simmer
