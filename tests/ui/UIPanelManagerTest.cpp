/*
 * Drives a stack of panels through pushes, the back key and direct calls, comparing the stack's
 * contents with what each panel shows. A covered panel stays on the stack with its content scaled
 * to zero, and a panel taken off the stack is hidden but lives on until it is destroyed.
 */
#include "engine/scene/CanvasGroup.h"
#include "support/GameTest.h"
#include "ui/stack/UIPanelManager.h"

namespace simmer::UIFreame {
namespace {

using enum PanelType;
using testing::ElementsAre;
using UIPanelManagerTest = GameTest;

TEST_F(UIPanelManagerTest, BackKeyPopsDownToTheMainPanel) {
  LaunchBare();
  Make(R"(<node component="UIFreame.MUIRoot"/>)");
  UIPanelManager& panels = UIPanelManager::Instance();
  // The first back key comes while nothing has been pushed, and must leave the manager usable.
  Run("wait 0.1\nback");
  panels.PushPanel(MainPanel);
  panels.PushPanel(SignPanel);
  BasePanel& main = *panels.GetPanel(MainPanel);
  BasePanel& sign = *panels.GetPeekPanel();
  EXPECT_EQ(main.Main->Scale().x, 0);
  EXPECT_EQ(main.GetNode().Group().alpha, 1);

  Run("back");
  EXPECT_EQ(main.Main->Scale().x, 1);
  // The main panel is back at full scale at once, while the sign panel is still opaque and needs
  // time to fade.
  EXPECT_EQ(sign.GetNode().Group().alpha, 1);
  Run("wait 0.3\nback");
  EXPECT_EQ(sign.GetNode().Group().alpha, 0);
  EXPECT_THAT(panels.mPanelTypeStack(), ElementsAre(MainPanel));
  EXPECT_EQ(main.Main->Scale().x, 1);

  // On the main panel the key asks for an exit panel, which there is none of.
  Run("back");
  EXPECT_THAT(panels.mPanelTypeStack(), ElementsAre(MainPanel));
  EXPECT_EQ(main.Main->Scale().x, 1);
}

TEST_F(UIPanelManagerTest, StackHoldsEachTypeOnce) {
  LaunchBare();
  UIPanelManager& panels = UIPanelManager::Instance();
  // Pushing a type again adds no second entry: the repeated SignPanel ends up above MainPanel, not
  // in its earlier place below.
  for (const PanelType type : {SignPanel, MainPanel, SignPanel, SignPanel}) panels.PushPanel(type);
  EXPECT_THAT(panels.mPanelTypeStack(), ElementsAre(MainPanel, SignPanel));

  panels.OnlyShowPanel(MainPanel, true);
  EXPECT_FALSE(panels.IsContainPanel(SignPanel));
  const Ref<BasePanel> sign = panels.GetPanel(SignPanel);
  EXPECT_EQ(sign->GetNode().Group().alpha, 0);
  panels.DestroyPanel(SignPanel);
  game.Frame();
  EXPECT_FALSE(sign);
}

}  // namespace
}  // namespace simmer::UIFreame
