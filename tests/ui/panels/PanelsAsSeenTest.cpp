#include <fstream>
#include <future>
#include <numeric>

#include "engine/data/Database.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/PageCache.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TexturePage.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/MonoSingleton.h"
#include "level/LevelTest.h"
#include "level/wheel/PassLevlTabelMgr.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "screens/guide/PlayGuidePanel.h"
#include "support/TempFolder.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

const Vec2 kScreens[] = {{750, 1334}, {1080, 2340}, {1080, 2520}};

/// The game as a player meets it: every frame is drawn, its pictures loaded, before the next one runs.
class PanelsAsSeen : public LevelTest {
 protected:
  void LaunchInRestaurant() {
    game.options.settings.variant = 1;
    Run("launch\nuntil_scene MainGame\nwait 2");
    UIManager::Instance().HideAllPopUp();
    DrawEveryFrame();
    game.Wait(1);
  }
  void DrawEveryFrame() {
    game.afterFrame = [this] {
      const DrawList& frame = game.Running().Prepare();
      whole &= std::ranges::all_of(frame.Pages(), &TexturePage::IsLoaded);
    };
  }
  /// Forgets every save while the game is not running, as for a new player; the boosters stay taught.
  void StartAfresh() {
    Database::Changes forgotten;
    for (const auto& entry : game.Saves().ReadAll()) forgotten[entry.first] = std::nullopt;
    game.Saves().Write(forgotten);
    Run(kBoostersTaught);
  }
  /// Where the node stands once its panel has opened, as a player who knows the panel would aim.
  Vec2 SpotOf(std::string_view opener, std::string_view path) {
    Run(fmt::format("{}\nwait 1", opener));
    return SpotOf(path);
  }
  Vec2 SpotOf(std::string_view path) {
    const Vec2 spot = TapPoint(NodeAt(path));
    UIManager::Instance().HideAllPopUp();
    game.Wait(1);
    return spot;
  }
  /// A press in one frame and its release in the next, as a quick finger's.
  void Tap(Vec2 point) {
    Input().PointerDown(point);
    game.Frame();
    Input().PointerUp(point);
    game.Frame();
  }

  /// The camera that draws the interface, over every other.
  static const Camera& Interface() {
    const std::vector<Camera*> cameras = Camera::All();
    return **std::ranges::max_element(cameras, {}, &Camera::priority);
  }

  static bool IsShowing(const std::string& panel) {
    const UIBase* found = UIManager::Instance().Find(panel);
    return found && found->IsShowing();
  }

  bool whole = true;
  NullGraphics device;
};

// A second tap that follows the one opening a panel is aimed at what the player sees: before the frame that
// shows the panel it presses nothing of it, and from that frame on, however faintly the panel shows, it
// presses what it lands on. A press made before the panel showed and released once it shows presses nothing.
TEST_F(PanelsAsSeen, ATapPressesThePanelFromItsFirstShownFrameAndNotBefore) {
  struct Case {
    const char* opener;
    const char* panel;
    /// Where the second tap lands, once the panel is open.
    const char* spot;
    std::function<bool()> pressed;
    /// Whether the spot is that of something in the restaurant, which the panel covers once open.
    bool inRestaurant = false;
  };
  const Case cases[] = {
      {"tap MainPanel/orderSystemBtn", "TwistedUI", "TwistedUI/btnAdress",
       [] { return IsShowing("UserAddressUI"); }},
      {"tap MainPanel/manageBtn", "ManagePanel", "MainPanel/levelBtn",
       [] { return NodeAt("ManagePanel/dishsTog").Get<Toggle>().IsOn(); }, true},
  };
  const auto curtainShows = [] { return IsShowing("LoadingPanel"); };
  LaunchInRestaurant();
  for (const Case& each : cases) {
    const Vec2 spot = each.inRestaurant ? SpotOf(each.spot) : SpotOf(each.opener, each.spot);
    int unseen = 0, seen = 0;
    for (const int framesLater : {0, 1, 2, 3, 4, 6, 9}) {
      SCOPED_TRACE(fmt::format("{}, {} frames later", each.opener, framesLater));
      Run(each.opener);
      game.Wait(framesLater * Driver::kFrame);
      // The last frame drawn is what the player sees as the press comes.
      const bool shown = NodeAt(each.panel).Group().alpha > 0;
      ++(shown ? seen : unseen);
      Tap(spot);
      game.Wait(0.5);
      EXPECT_EQ(each.pressed(), shown);
      EXPECT_FALSE(curtainShows());
      UIManager::Instance().HideAllPopUp();
      game.Wait(1);
    }
    EXPECT_GT(unseen, 0);
    EXPECT_GT(seen, 0);

    SCOPED_TRACE(fmt::format("{}, held from before the panel showed", each.opener));
    Run(each.opener);
    ASSERT_EQ(NodeAt(each.panel).Group().alpha, 0);
    Input().PointerDown(spot);
    game.Wait(0.3);
    Input().PointerUp(spot);
    game.Wait(0.5);
    EXPECT_FALSE(each.pressed());
    EXPECT_FALSE(curtainShows());
    UIManager::Instance().HideAllPopUp();
    game.Wait(1);
  }

  // An envelope that comes by itself takes no tap that was aimed at the restaurant before it showed.
  const Vec2 open = SpotOf("open OpenRedPopup3", "OpenRedPopup3/btnOpen");
  const double balance = RedWithdrawData::Instance().redData.redIcon;
  GameDate::Instance().Data().GiveFreeRed = 0;
  RedEnvelope{.placement = "player_video"}.Offer();
  Tap(open);
  game.Wait(0.5);
  EXPECT_EQ(RedWithdrawData::Instance().redData.redIcon, balance);
  EXPECT_TRUE(IsShowing("OpenRedPopup3"));
  EXPECT_TRUE(whole);
}

// Where frames are presented, a press that comes while the frame that first shows a panel is made and
// presented is aimed at the frame before, which did not show it; one that comes just after presses it.
TEST_F(PanelsAsSeen, APressThatComesAsAFrameIsPresentedGoesByTheFrameOnTheScreen) {
  LaunchInRestaurant();
  const auto& compositor = App::Current().Get<Compositor>();
  // Where the button is drawn now, whether or not a press would reach it.
  const auto centre = [](Node& node) { return Interface().WorldToScreen(node.WorldRect().Centre()); };
  for (const bool beforePresent : {true, false}) {
    SCOPED_TRACE(beforePresent ? "before the present" : "after the present");
    bool pressed = false;
    // The first frame that draws the close button, faintly, as the panel fades in.
    game.afterFrame = [&] {
      game.Running().Prepare();
      const auto press = [&] {
        Node* close = IsShowing("LlimitPanel") ? &NodeAt("LlimitPanel/exitBtn") : nullptr;
        if (close && compositor.DrawnAlpha(*close) > 0 && !std::exchange(pressed, true))
          Input().PointerDown(centre(*close));
      };
      if (beforePresent) press();
      App::Current().Get<Compositor>().Presented();
      if (!beforePresent) press();
    };
    Run("tap MainPanel/limitBtn");
    game.WaitUntil([&] { return pressed; }, "the press", 1);
    game.Wait(0.1);
    Input().PointerUp(centre(NodeAt("LlimitPanel/exitBtn")));
    game.Wait(0.5);
    EXPECT_EQ(IsShowing("LlimitPanel"), beforePresent);
    UIManager::Instance().HideAllPopUp();
    game.Wait(1);
  }
  game.afterFrame = nullptr;
}

// A press lands where the player saw it land. 新手's close button grows with its panel as it comes in, so a
// press on the middle of where it rests, in the first frames that show it, takes it only where the button, as
// drawn in the frame on the screen, lay under the press, whatever it has grown to by the frame that takes it.
TEST_F(PanelsAsSeen, APressLandsOnAControlWhereItWasDrawn) {
  LaunchInRestaurant();
  const Vec2 rest = SpotOf("tap MainPanel/limitBtn", "LlimitPanel/exitBtn");
  const auto& compositor = App::Current().Get<Compositor>();
  const Camera& ui = Interface();
  int beside = 0, under = 0;
  for (const bool beforePresent : {true, false}) {
    for (int shownFrames = 0; shownFrames < 8; ++shownFrames) {
      SCOPED_TRACE(fmt::format("{} frames after the button first showed, {} the present", shownFrames,
                               beforePresent ? "before" : "after"));
      int frames = 0;
      // Whether the frame on the screen showed the button under the press.
      bool showedUnder = false;
      std::optional<bool> pressedUnder;
      game.afterFrame = [&] {
        game.Running().Prepare();
        Node* close = IsShowing("LlimitPanel") ? &NodeAt("LlimitPanel/exitBtn") : nullptr;
        const bool drawn = close && compositor.DrawnAlpha(*close) > 0;
        const bool drawnUnder = drawn && close->Get<PointerTarget>().Covers(ui.ScreenToWorld(rest));
        const auto press = [&] {
          if (!drawn || pressedUnder || frames++ < shownFrames) return;
          pressedUnder = showedUnder;
          Input().PointerDown(rest);
        };
        // A press while the frame is made and presented is aimed at the one before.
        if (beforePresent) press();
        App::Current().Get<Compositor>().Presented();
        showedUnder = drawnUnder;
        if (!beforePresent) press();
      };
      Run("tap MainPanel/limitBtn");
      game.WaitUntil([&] { return pressedUnder.has_value(); }, "the press", 1);
      game.Wait(0.1);
      Input().PointerUp(rest);
      game.Wait(0.5);
      ++(*pressedUnder ? under : beside);
      EXPECT_EQ(!IsShowing("LlimitPanel"), *pressedUnder);
      UIManager::Instance().HideAllPopUp();
      game.Wait(1);
    }
  }
  game.afterFrame = nullptr;
  EXPECT_GT(beside, 0) << "the button lay under the press from its first frame";
  EXPECT_GT(under, 0);
}

// A faint close button is small, and takes a press within the touch area around it, as drawn. A press just
// within that area's edge, in the frame on the screen, takes it, though the button has grown by the frame
// that takes the press; also a press that comes as the next frame is made and presented, which is aimed at
// the frame before.
TEST_F(PanelsAsSeen, APressAtTheEdgeOfWhereAControlWasDrawnTakesIt) {
  LaunchInRestaurant();
  const Vec2 rest = SpotOf("tap MainPanel/limitBtn", "LlimitPanel/exitBtn");
  const auto& compositor = App::Current().Get<Compositor>();
  const Camera& ui = Interface();
  for (const bool beforePresent : {true, false}) {
    for (int shownFrames = 0; shownFrames < 6; ++shownFrames) {
      SCOPED_TRACE(fmt::format("{} frames after the button first showed, {} the present", shownFrames,
                               beforePresent ? "before" : "after"));
      int frames = 0;
      std::optional<Vec2> edge;
      bool pressed = false;
      const auto press = [&] {
        if (edge && !std::exchange(pressed, true)) Input().PointerDown(*edge);
      };
      game.afterFrame = [&] {
        game.Running().Prepare();
        if (beforePresent) press();
        App::Current().Get<Compositor>().Presented();
        Node* close = IsShowing("LlimitPanel") ? &NodeAt("LlimitPanel/exitBtn") : nullptr;
        if (!edge && close && compositor.DrawnAlpha(*close) > 0 && frames++ >= shownFrames) {
          // From the middle of the button as drawn, up and to the right, the farthest point it covers.
          const auto& target = close->Get<PointerTarget>();
          const Vec2 middle = close->WorldRect().Centre();
          const Vec2 towards{2, 2};
          ASSERT_TRUE(target.Covers(middle));
          ASSERT_FALSE(target.Covers(middle + towards));
          float in = 0, out = 1;
          for (int halving = 0; halving < 30; ++halving) {
            const float half = (in + out) / 2;
            (target.Covers(middle + towards * half) ? in : out) = half;
          }
          edge = ui.WorldToScreen(middle + towards * (in * 0.98f));
        }
        if (!beforePresent) press();
      };
      Run("tap MainPanel/limitBtn");
      game.WaitUntil([&] { return pressed; }, "the press", 1);
      game.afterFrame = nullptr;
      game.Wait(0.1);
      Input().PointerUp(rest);
      game.Wait(0.5);
      EXPECT_FALSE(IsShowing("LlimitPanel"));
      UIManager::Instance().HideAllPopUp();
      game.Wait(1);
    }
  }
}

/// Of frames described by how dark the covers made them, those less than half as dark as the covers on either
/// side of them.
std::vector<std::string> BareFrames(const std::vector<std::pair<float, std::string>>& frames,
                                    bool fromCover) {
  std::vector<std::string> bare;
  const auto darkest = [](auto from, auto to) {
    return std::accumulate(from, to, 0.f, [](float most, const auto& f) { return std::max(most, f.first); });
  };
  for (std::size_t at = 0; at < frames.size(); ++at) {
    const float before = std::max(fromCover ? 1.f : 0.f, darkest(frames.begin(), frames.begin() + at));
    const float after = darkest(frames.begin() + at + 1, frames.end());
    if (frames[at].first < std::min(before, after) / 2) bare.push_back(frames[at].second);
  }
  return bare;
}

// Each frame from the release of the tap that ends one cover to the end of the next keeps the scene covered:
// the screen never goes dim, bright, dim. The frame of the release is the first one looked at. The level
// entered from 闯关 is the first, whose intro gives way to its first-play hint; so is the one after it.
TEST_F(PanelsAsSeen, OneCoverLeadsToTheNextWithoutTheBareSceneBetween) {
  std::vector<std::string> bare;
  std::string size;
  bool hinted = false;
  /// From a tap on a panel with a dimmer, or on the bare scene.
  const auto walk = [&](const std::string& chain, const std::string& path, const std::string& then,
                        double seconds, bool fromCover = true) {
    const Vec2 spot = TapPoint(NodeAt(path));
    Input().PointerDown(spot);
    game.Frame();
    Input().PointerUp(spot);
    std::vector<std::pair<float, std::string>> frames;
    for (int frame = 0; frame < std::lround(seconds / Driver::kFrame); ++frame) {
      game.Frame();
      if (frame == 0 && !then.empty()) Run(then);
      std::string panels;
      for (const UIBase* panel : ShowingPanels()) {
        if (panel->type == UIType::PopUp)
          panels += fmt::format(" {} {:.2f}", panel->GetNode().name, DarknessOf(*panel));
      }
      const PlayGuidePanel* hint = InstanceOf<PlayGuidePanel>().Get();
      hinted |= hint && hint->IsBanClick();
      const float darkness = CoverDarkness();
      frames.emplace_back(darkness,
                          fmt::format("{} at {}, frame {}: {:.2f}{}", chain, size, frame, darkness, panels));
    }
    for (std::string& frame : BareFrames(frames, fromCover)) bare.push_back(std::move(frame));
  };
  for (const Vec2 screen : kScreens) {
    size = fmt::format("{}x{}", screen.x, screen.y);
    StartAfresh();
    game.options.screen = screen;
    game.options.settings.variant = 1;
    LaunchInRestaurant();
    GameDate::Instance().Data().GiveFreeRed = 0;
    RedEnvelope{.placement = "player_video"}.Offer();
    game.Wait(1);
    walk("envelope to reward", "OpenRedPopup3/btnOpen", "", 1);
    UIManager::Instance().HideAllPopUp();
    game.Wait(1);
    hinted = false;
    walk("闯关 to the level's intro and its hint", "MainPanel/levelBtn", "", 4, false);
    EXPECT_TRUE(hinted) << size;

    // A level of one move, in a game started anew, played until the panel that its end brings.
    const auto playOneMove = [&](int goal, std::string_view until) {
      game.afterFrame = nullptr;
      UIManager::Instance().HideAllPopUp();
      game.Quit();
      game.options.settings.variant = 3;
      LaunchAt();
      DrawEveryFrame();
      Play({"223"}, {.limit = 1, .goal = Collect(BlockType::Block2, goal)});
      Run(fmt::format("cell 0 0\nuntil {}\nwait 1", until));
    };
    playOneMove(2, "HB_OpenPanel");
    walk("win envelope to its money", "Btn_Open_Button", "answer AndroidHelper AdCompleteCallback 1", 1);
    Run("until HB_Infopanel\nwait 1");
    walk("its money to the win panel", "Btn_Collect_Button", "", 1.5);
    Run("until Gamepanel_win_pb\nwait 1");
    walk("下一关 to the next level's intro", "ContinueBtn", "", 3);
    Run("ready\ntap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit\nwait 1");
    walk("the exit dialog to the restaurant", "Gamepanel_exit/ExitBtn", "", 2);

    playOneMove(5, "Gamepanel_noStep");
    walk("no moves to the fail panel", "Gamepanel_noStep/exitBtn_Button", "", 1);
    Run("until Gamepanel_faild\nwait 1");
    walk("the fail panel to the restaurant", "Gamepanel_faild/exitBtn_Button", "", 2);

    // A win that completes a round of wins goes through the prize wheel to the next level.
    PassLevlTabelMgr::Instance().SetPassLevel(PassLevlTabelMgr::PassLevelMax - 1);
    playOneMove(2, "HB_OpenPanel");
    Run("tap Btn_Open_Button\nanswer AndroidHelper AdCompleteCallback 1\nuntil HB_Infopanel\nwait 1\n"
        "tap Btn_Collect_Button\nuntil Gamepanel_win_pb\nwait 1");
    walk("the win panel to the wheel", "Gamepanel_win_pb/GotoLotteryBtn", "", 2);
    walk("the wheel's spin to its prize", "Gamepanel_tabel_pb/ClickBtn", "", 8);
    walk("the prize back to the wheel", "LotteryRewardPanel/GetBtn", "", 3);
    walk("the wheel to the next level's intro", "Gamepanel_tabel_pb/CloseBtn", "", 3);
    game.afterFrame = nullptr;
    game.Quit();
  }
  EXPECT_THAT(bare, testing::IsEmpty());
  EXPECT_TRUE(whole);
}

// A returning player's game opens onto the welcome back: the curtain over the restaurant lifts onto its
// dimmer, with no frame of the bare restaurant between them.
TEST_F(PanelsAsSeen, TheCurtainOverTheRestaurantLiftsOntoTheWelcomeBack) {
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    StartAfresh();
    game.options.screen = screen;
    game.options.settings.variant = 1;
    Run("launch\nuntil_scene MainGame\nwait 5\nquit\nlaunch 86400\nuntil_scene MainGame 60");
    DrawEveryFrame();
    std::vector<std::pair<float, std::string>> frames;
    bool welcomed = false;
    for (int frame = 0; frame < 3 / Driver::kFrame; ++frame) {
      game.Frame();
      const float darkness = CoverDarkness();
      for (const UIBase* panel : ShowingPanels()) welcomed |= panel->GetNode().name == "OutLinePanel";
      frames.emplace_back(darkness, fmt::format("frame {}: {:.2f}", frame, darkness));
    }
    EXPECT_TRUE(welcomed);
    EXPECT_THAT(BareFrames(frames, true), testing::IsEmpty());
    game.afterFrame = nullptr;
    game.Quit();
  }
}

// Random bytes, a cut file or an empty one in place of a page of the capsule draw: the error is logged once,
// the panel shows without that page, and the game goes on.
TEST_F(PanelsAsSeen, APageThatCannotBeReadCostsOnlyItself) {
  constexpr const char* kPage = "Atlases/content/Capsule-0.webp";
  std::ifstream baked(ContentFiles::ProgramFolder() / "content" / kPage, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(baked), {}};
  ASSERT_GT(whole.size(), 100u);
  std::string random(whole.size(), 0);
  std::ranges::generate(
      random, [seed = 7u]() mutable { return static_cast<char>((seed = seed * 1103515245 + 12345) >> 16); });
  const std::pair<const char*, std::string> damages[] = {
      {"random bytes", random}, {"cut short", whole.substr(0, whole.size() / 2)}, {"empty", ""}};
  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    const TempFolder folder;
    folder.Write(kPage, bytes);
    game.options.content.insert(game.options.content.begin(), folder.Path());
    LaunchInRestaurant();
    testing::internal::CaptureStderr();
    Run("tap MainPanel/orderSystemBtn\nwait 1");
    Run(fmt::format("shot {}", (folder.Path() / "shot.png").string()));
    Run("wait 1\ntap TwistedUI/btnAdress\nuntil UserAddressUI\nwait 1");
    const std::string log = testing::internal::GetCapturedStderr();
    size_t mentions = 0;
    for (size_t at = log.find(kPage); at != std::string::npos; at = log.find(kPage, at + 1)) ++mentions;
    EXPECT_EQ(mentions, 1u) << log;
    EXPECT_TRUE(std::filesystem::file_size(folder.Path() / "shot.png") > 0);
    EXPECT_TRUE(IsShowing("TwistedUI"));
    game.Quit();
    game.options.content.erase(game.options.content.begin());
  }
  game.Launch();
}

// However long the pictures under the closed curtain take to read, whether frames are drawn or not, it opens
// within a bound in frames, and the frame it opens on shows them whole.
TEST_F(PanelsAsSeen, TheCurtainOpensWithinABoundHoweverSlowlyPicturesAreRead) {
  constexpr int kMostFrames = (0.2 + 0.35 + 0.2 + 0.2) * 60 + 31 + 3;
  LaunchInRestaurant();
  const auto prepare = game.afterFrame;
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "frames drawn" : "frames no longer drawn");
    GameControlMgr::Instance().ExitGame();
    game.WaitUntil([] { return Sprites().Pages().IsCovered(); }, "the curtain to close", 1);
    const auto& curtain = *UIManager::Instance().GetBase<LoadingPanel>();
    // A picture that shows only under the closed curtain, too large to load within a frame, and is read only
    // once the curtain opens or has kept the player waiting past the bound.
    std::promise<void> gate;
    bool opened = false;
    const auto open = [&] {
      if (!std::exchange(opened, true)) gate.set_value();
    };
    constexpr int kHeight = 1000;
    constexpr int kWidth = PageCache::kPixelsAFrame / kHeight + 1;
    Sprite slow{.size = {300, 300}};
    slow.page = std::make_shared<TexturePage>(
        [read = gate.get_future().share()] {
          read.wait_for(std::chrono::seconds(5));
          return Bitmap::Filled(kWidth, kHeight);
        },
        TextureSlot::Alone(device, kWidth, kHeight));
    Sprites().Pages().Add(slow.page, /*kept=*/false);
    UIManager::Instance()
        .ShowPopUp("PicturePanel")
        .GetNode()
        .At("Body/Picture")
        .Get<Image>()
        .SetSprite(&slow);
    curtain.GetNode().BringToFront();
    game.afterFrame = [&, prepare, drawn, covered = false]() mutable {
      covered |= Sprites().Pages().IsCovered();
      if (covered && !Sprites().Pages().IsCovered()) open();
      if (drawn) prepare();
    };
    int frames = 0;
    game.WaitUntil(
        [&] {
          if (++frames > kMostFrames) open();
          return MainGameMgr::Instance().IsRestaurantOnScreen() && !curtain.IsShowing();
        },
        "the restaurant", 3);
    EXPECT_LE(frames, kMostFrames);
    open();
    game.afterFrame = drawn ? prepare : nullptr;
    UIManager::Instance().HideAllPopUp();
    game.Wait(0.5);
  }
  EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace simmer
