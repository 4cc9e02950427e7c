#include "drive/Gallery.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/fly/RedFly.h"
#include "support/GameTest.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

/// How far a notch and the status bar reach down a tall screen, in pixels of the reference screen.
constexpr float kNotchBand = 45;
constexpr float kReferenceWidth = 750;
constexpr Vec2 kShortScreen{750, 1334};
constexpr Vec2 kTallScreen{1080, 2520};

/// The screens whose controls start at the top edge, in the states that show the most of them. Every other
/// picture of the gallery is a dialog in the middle of the screen.
const char* const kPages[] = {"MainPanel",         "ManagePanel", "ManagePanel_dishes",
                              "ManagePanel_staff", "WithdrawUI",  "WithdrawUI_chance",
                              "WithdrawUI_wheel",  "MyWallet",    "TwistedUI"};

/// How far below the screen's top edge each text and each control that a tap would work on begins, in
/// pixels of the reference screen, by its path.
using TopEdges = std::map<std::string, float>;

std::string PathOf(const Node& node) {
  return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name;
}

bool Counts(const Compositor::Entry& entry) {
  if (entry.alpha == 0) return false;
  if (const auto* text = entry.node->TryGet<Text>()) return !text->GetText().empty();
  const auto* target = entry.node->TryGet<PointerTarget>();
  return target && target->IsTappable() && entry.interactable;
}

/// Only what `shows` accepts counts.
TopEdges MeasureTopEdges(const std::function<bool(const Node&)>& shows) {
  const Vec2 screen = App::Current().screen;
  const float pixelsPerUnit = screen.x / kReferenceWidth;
  TopEdges edges;
  for (const Compositor::Entry& entry : App::Current().Get<Compositor>().Compose()) {
    if (!Counts(entry) || !shows(*entry.node)) continue;
    const Affine toScreen = entry.camera->WorldToScreen();
    Rect area = toScreen.Bounds(entry.node->WorldRect());
    if (entry.clip) area = area.Intersection(toScreen.Bounds(*entry.clip));
    // A dimmer or a list behind the whole screen is no control at the top.
    if (area.Size().x <= 0 || area.Size().y <= 0 || area.Size().y > screen.y / 2) continue;
    std::string path = PathOf(*entry.node);
    for (int twin = 2; edges.contains(path); ++twin) path = fmt::format("{}#{}", PathOf(*entry.node), twin);
    edges[path] = (screen.y - area.max.y) / pixelsPerUnit;
  }
  return edges;
}

/// Where the node's centre is seen, in pixels of the reference screen.
Vec2 OnScreen(const Node& node) {
  const Canvas& canvas = *node.InAncestors<Canvas>();
  return canvas.camera->WorldToScreen(node.Position()) * (kReferenceWidth / App::Current().screen.x);
}

/// On the short screen something starts in the band, as laid out; on the tall one nothing does, and what
/// started in it has come down by exactly the band.
void ExpectClearOfTheNotch(const std::string& screen, const TopEdges& shortScreen, const TopEdges& tall) {
  ASSERT_FALSE(shortScreen.empty()) << screen;
  EXPECT_LT(std::ranges::min(shortScreen | std::views::values), kNotchBand)
      << screen << ": on a short screen nothing should move";
  for (const auto& [path, top] : tall) {
    EXPECT_GE(top, kNotchBand - 0.5f) << screen << ": " << path << " is under the notch";
  }
  for (const auto& [path, top] : shortScreen) {
    if (top >= kNotchBand || !tall.contains(path)) continue;
    EXPECT_NEAR(tall.at(path), top + kNotchBand, 1) << screen << ": " << path;
  }
}

class TallScreensTest : public GameTest {
 protected:
  /// A game draws at the size of screen that it first had, so each screen gets a game of its own.
  TopEdges MeasureOn(Vec2 screen, const std::function<void(Driver&)>& stage,
                     const std::function<bool(const Node&)>& shows) {
    game.Quit();
    DriverOptions options = game.options;
    options.screen = screen;
    Driver driver(options);
    stage(driver);
    TopEdges edges = MeasureTopEdges(shows);
    driver.Quit();
    return edges;
  }
};

TEST_F(TallScreensTest, PagesComeDownClearOfTheNotch) {
  game.options.settings.variant = 1;  // It opens in the restaurant, as the gallery does.
  for (const std::string page : kPages) {
    const std::string panel = page.substr(0, page.find('_'));
    const auto stage = [&page](Driver& driver) { StageGalleryPicture(driver, page); };
    const auto onThePage = [&panel](const Node& node) {
      const auto* owner = node.InAncestors<UIBase>();
      return owner && owner->GetNode().name == panel;
    };
    ExpectClearOfTheNotch(page, MeasureOn(kShortScreen, stage, onThePage),
                          MeasureOn(kTallScreen, stage, onThePage));
  }
}

TEST_F(TallScreensTest, LevelComesDownClearOfTheNotch) {
  std::vector<Vec2> flightEnds;  // from the counter
  const auto stage = [&flightEnds](Driver& driver) {
    driver.Run("launch\nready\ntap Menu/SettingBtn\nwait 0.5");
    flightEnds.push_back(OnScreen(*RedFly::Instance().Target) - OnScreen(NodeAt("Top/ClickBtn")));
  };
  const auto inTheLevel = [](const Node& node) { return !node.InAncestors<UIBase>(); };
  ExpectClearOfTheNotch("the level", MeasureOn(kShortScreen, stage, inTheLevel),
                        MeasureOn(kTallScreen, stage, inTheLevel));
  ASSERT_EQ(flightEnds.size(), 2u);
  EXPECT_NEAR(flightEnds[1].x, flightEnds[0].x, 1);
  EXPECT_NEAR(flightEnds[1].y, flightEnds[0].y, 1) << "the level's envelopes fly past their counter";
}

}  // namespace
}  // namespace simmer
