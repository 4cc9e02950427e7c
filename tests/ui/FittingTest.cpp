/*
 * Tests how layouts adapt to the shape of the screen, first with single fitting components on
 * nodes made from inline XML, then with a whole running game that is resized. The screen size is
 * set before the nodes that depend on it are made, through the launch options or on the running
 * App. Between these, one test covers a typed number that a button publishes.
 */
#include "support/GameTest.h"
#include "ui/fitting/FixCanvasTool.h"
#include "ui/fitting/ListenInputFieldInfo.h"
#include "ui/fitting/UIEdgeFix.h"
#include "ui/fitting/UIFit.h"
#include "ui/fitting/_GraphicRaycaster.h"

namespace simmer {
namespace {

using FittingTest = GameTest;

TEST_F(FittingTest, ControlsMoveDownOnceFromARatioOfTwo) {
  LaunchBare();
  // 2159/1080 is just under 2 and leaves the control at 100; 2160/1080 is exactly 2 and lowers it
  // by 45 to 55.
  for (const auto& [height, y] : {std::pair(2159.f, 100.f), {2160.f, 55.f}}) {
    App::Current().screen = {1080, height};
    auto& fit =
        Make(R"(<node component="UIFit" FitObjs="a"><node name="a" at="0 100"/></node>)").Get<UIFit>();
    UIFit::MUIFit(45, fit.FitObjs);
    // The repeated call must change nothing, or the control would sink further each time.
    UIFit::MUIFit(45, fit.FitObjs);
    EXPECT_EQ(fit.FitObjs[0]->AnchoredPosition().y, y);
  }
}

// Its bottom edge stays clear of the home bar, and of what is anchored there.
TEST_F(FittingTest, AControlStretchedOverTheHeightOnlyLowersItsTop) {
  game.options.screen = {1080, 2520};
  LaunchBare();
  auto& fit = Make(R"(<node component="UIFit" FitObjs="a" size="750 1750">
      <node name="a" anchor="fill" margin="0 150 0 40"/></node>)")
                  .Get<UIFit>();
  UIFit::MUIFit(45, fit.FitObjs);
  UIFit::MUIFit(45, fit.FitObjs);
  // Only the top margin grows, 150 + 45 = 195; the bottom keeps its 40.
  EXPECT_EQ(fit.FitObjs[0]->Margins(), (Insets{.top = 195, .bottom = 40}));
}

TEST_F(FittingTest, LongScreenKeepsTheDesignedWidth) {
  game.options.screen = {1080, 2220};
  LaunchBare();
  const Node& scene = Make(R"(<node>
      <camera name="eye" tag="MainCamera" component="ObrinTools.CameraAuto"/>
      <canvas name="canvas" camera="eye" matchWidthOrHeight="1" component="FixCanvasTool _GraphicRaycaster">
        <button size="100" at="200 0"/></canvas>
      <node name="sign" component="AutoFitPos" Y1="1" Y2="3"/></node>)");
  game.Frame();
  EXPECT_NEAR(scene.At("sign").Position().y, 3, 1e-3);
  // The camera keeps a half width of 3.75 world units: 3.75 × 2220/1080 = 7.708.
  EXPECT_NEAR(scene.Get<Camera>("eye").OrthographicSize(), 7.708, 1e-3);
  const Canvas& canvas = scene.Get<Canvas>("canvas");
  EXPECT_EQ(canvas.matchWidthOrHeight, 0);
  // The canvas is 750 wide for 7.5 world units, so one unit right of the centre is 375 + 100 =
  // 475. A point at 4 lies beyond the half width of 3.75 and gives -1, -1.
  EXPECT_NEAR(FixCanvasTool::WorldPosToUIPos({1, 0}, canvas).x, 475, 0.01);
  EXPECT_EQ(FixCanvasTool::WorldPosToUIPos({4, 0}, canvas), (Vec2{-1, -1}));
  // One canvas unit is 1080/750 = 1.44 pixels, so the button's centre is at 540 + 200 × 1.44 =
  // 828. The middle of the screen, at 540, is outside it.
  EXPECT_EQ(scene.Get<_GraphicRaycaster>("canvas").Raycast({828, 1110}).size(), 1u);
  EXPECT_TRUE(scene.Get<_GraphicRaycaster>("canvas").Raycast({540, 1110}).empty());
}

TEST_F(FittingTest, EdgeFixTrimsOnlyStretchedRectangles) {
  LaunchBare();
  const auto& fix = Make(R"(<node component="UIEdgeFix" size="400" roots="a b">
      <node name="a" anchor="fill"/><node name="b" size="50"/></node>)")
                        .Get<UIEdgeFix>();
  fix.FixEdge(0.75f);
  EXPECT_EQ(fix.roots[0]->Margins(), (Insets{.left = 50}));
  // The second call replaces the first trim instead of adding to it: the left margin of 50 is
  // gone. The unstretched b keeps its size throughout.
  fix.FixEdge(0);
  EXPECT_EQ(fix.roots[0]->Margins(), (Insets{.right = 100}));
  EXPECT_EQ(fix.roots[1]->Size().x, 50);
}

TEST_F(FittingTest, TypedValueIsPublishedByTheButton) {
  LaunchStage();
  Make(R"(<node component="ListenInputFieldInfo"><input name="MInputField"/>
      <button name="ContinueBtn" style="primary" at="0 -200"/></node>)",
       "popupRoot");
  Run("wait 0.1\ntap MInputField\ntype 42");
  // Typing alone publishes nothing; the value changes with the tap.
  EXPECT_EQ(ListenInputFieldInfo::UIFitValue().Get(), 0);
  Run("tap ContinueBtn");
  EXPECT_EQ(ListenInputFieldInfo::UIFitValue().Get(), 42);
}

}  // namespace
}  // namespace simmer

namespace simmer {
namespace {

/// Where the buttons of the first screen of a variant lie, once it has settled.
std::string ButtonsOfFirstScreen(Driver& game, int variant) {
  // The listings are compared as whole text, so each is taken only after the screen has come to
  // rest.
  return game.Run(variant == 3 ? "until_scene GameScene\nready\nbuttons"
                               : "until MainPanel\nwait 3\nbuttons");
}

// A desktop window that its user resizes lays its screen out again, as a launch at its new size would.
TEST(ResizedScreenTest, IsLaidOutAsOneThatStartedAtItsSize) {
  constexpr Vec2 kStart{750, 1334};
  constexpr Vec2 kTall{1080, 2520};
  for (const int variant : {1, 3}) {
    std::string fresh;
    {
      // This game ends with the inner scope, before the second one is made.
      Driver tall({.settings = {.variant = variant}, .screen = kTall});
      tall.Launch();
      fresh = ButtonsOfFirstScreen(tall, variant);
    }
    Driver game({.settings = {.variant = variant}, .screen = kStart});
    game.Launch();
    const std::string before = ButtonsOfFirstScreen(game, variant);
    // The two sizes lie on either side of the ratio of 2 at which controls move down, so going
    // there and back also shows that the move is undone.
    game.Resize(kTall);
    EXPECT_EQ(game.Run("wait 0.1\nbuttons"), fresh) << "variant " << variant;
    game.Resize(kStart);
    EXPECT_EQ(game.Run("wait 0.1\nbuttons"), before) << "variant " << variant;
  }
}

}  // namespace
}  // namespace simmer
