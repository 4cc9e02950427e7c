/*
 * Runs the panel manager inside a launched stage and checks hook order, delayed hiding,
 * replacement of destroyed panels and the camera fallback. The probe panel and the opener's
 * callback append to the same list, so one comparison settles the whole order. The tests advance
 * game time themselves, which lets them look at a panel partway through a fade or a pending hide.
 */
#include "support/GameTest.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIRoot.h"

namespace simmer {
namespace {

using testing::ElementsAre;

class ProbePanel : public UIBase {
 public:
  void Show() override {
    // The base Show still runs, whereas Refresh and Start replace the base versions outright.
    UIBase::Show();
    steps.emplace_back("Show");
  }
  void Refresh() override { steps.emplace_back("Refresh"); }
  void Start() override { steps.emplace_back("Start"); }

  std::vector<std::string> steps;
};
SIMMER_COMPONENT(ProbePanel);

class Panels : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }
  UIManager& Ui() { return UIManager::Instance(); }
};

TEST_F(Panels, OpenerSetsUpBetweenRefreshAndStartAndThePanelFadesIn) {
  Ui().ShowPopUp<ProbePanel>([](ProbePanel& panel) { panel.steps.emplace_back("set-up"); });
  ProbePanel& panel = *Ui().GetBase<ProbePanel>();
  EXPECT_EQ(panel.GetNode().Group().alpha, 0);
  game.Wait(0.2);
  EXPECT_EQ(panel.GetNode().Group().alpha, 1);
  EXPECT_THAT(panel.steps, ElementsAre("Show", "Refresh", "set-up", "Start"));
}

TEST_F(Panels, HideTurnsOffLaterUnlessShownAgainAndTheLastHideLiftsTheBlock) {
  EXPECT_FALSE(UIBase::AnyCatchesTaps());
  ProbePanel& panel = Ui().ShowPopUp<ProbePanel>();
  Run("open Showcase");
  Ui().Hide<ProbePanel>();
  EXPECT_TRUE(UIBase::AnyCatchesTaps()) << "the showcase still covers the board";
  EXPECT_EQ(Run("wait 0.1\npanels"), R"(["Showcase"])");
  // The hidden panel is no longer listed as showing, yet waits here to be turned off. Showing it
  // again must take it out, or the pending hide would still strike.
  EXPECT_THAT(Ui().listQueue, ElementsAre(&panel));

  EXPECT_EQ(&Ui().ShowPopUp<ProbePanel>(), &panel);
  EXPECT_EQ(Run("wait 1\npanels"), R"(["Showcase","ProbePanel"])");
  EXPECT_TRUE(Ui().listQueue.empty());

  Ui().HideAllPopUp();
  EXPECT_FALSE(UIBase::AnyCatchesTaps());
  game.Wait(0.2);
  EXPECT_FALSE(panel.GetNode().IsActive());
}

TEST_F(Panels, APanelThatDestroyedItselfIsMadeAgainAndAMissingOneIsAnError) {
  Ui().ShowPopUp<ProbePanel>().GetNode().Destroy();
  // A frame passes before the lookup, which must then give null and not the dead panel.
  game.Frame();
  EXPECT_EQ(Ui().GetBase<ProbePanel>(), nullptr);
  EXPECT_TRUE(Ui().ShowPopUp<ProbePanel>().IsShowing());
  EXPECT_THROW(Ui().ShowPopUp("NoPanel"), std::runtime_error);
}

TEST_F(Panels, ACanvasWithoutACameraOfItsOwnPlacesThroughTheMainCamera) {
  UIRoot& root = *Ui().root;
  root.uiCamera = nullptr;
  Camera* main = Camera::Main();
  ASSERT_NE(main, nullptr);
  // A camera's own position falls in the middle of its view, so the expected result needs no
  // screen size.
  EXPECT_EQ(root.WorldToUGUI(main->GetNode().Position()), (Vec2{0, 0}));
  EXPECT_EQ(root.uiCamera.Get(), main);
}

}  // namespace
}  // namespace simmer
