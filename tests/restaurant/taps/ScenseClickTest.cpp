/*
 * Checks how ScenseClick passes a tap on a scene object to the listener on it, and when it keeps
 * the tap back. SetUp builds a small stage with a camera and two objects, a pot that counts its
 * taps and a stone without a listener. The tests tap at screen points worked out by the camera and
 * read the pot's count.
 */
#include "engine/input/InputState.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/taps/ListenScenseClickBase.h"
#include "restaurant/taps/ScenseClick.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

struct TapCounter : ListenScenseClickBase {
  void ClickThis() override { ++taps; }
  int taps = 0;
};

class ScenseClickTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchStage();
    Make(R"(<node component="ScenseClick">
              <camera name="MainGameCamera"/>
              <node name="pot" at="1 1"><collider size="1 1"/></node>
              <node name="stone" at="-1 1"><collider size="1 1"/></node>
            </node>)");
    pot = Scenes().At("pot").Add<TapCounter>();
    // Lets the new nodes and the listener start before the first tap.
    game.Frame();
  }
  static Vec2 OnScreen(std::string_view name) {
    return ScenseClick::instance()->mainCamera->WorldToScreen(Scenes().At(name).Position());
  }
  void Tap(std::string_view name) { game.TapScreen(OnScreen(name)); }

  Ref<TapCounter> pot;
};

TEST_F(ScenseClickTest, EveryTapReachesItsOwnListener) {
  // Repeats and changes of target are mixed: three of the five taps hit the pot, and those on the
  // stone must not be added to its count.
  for (const char* name : {"pot", "pot", "stone", "stone", "pot"}) Tap(name);
  EXPECT_EQ(pot->taps, 3);
}

TEST_F(ScenseClickTest, NoTapArrivesDuringALevelOrWithTheCameraOff) {
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  Tap("pot");
  // The level mark is cleared before the camera goes off, so each condition has to stop a tap on
  // its own.
  MainGameMgr::Instance().IsRunningGameScense.Set(false);
  Scenes().At("MainGameCamera").SetActive(false);
  Tap("pot");
  EXPECT_EQ(pot->taps, 0);
}

TEST_F(ScenseClickTest, TheInterfaceKeepsTapsThatStartOrEndOnIt) {
  // The blocking node covers the pot but not the stone. The first tap starts and ends on it; the
  // second starts on the open stone and only ends there.
  Make(R"(<node at="100 100" size="100 100" blocks="true"/>)", "UIRoot/popupRoot");
  Tap("pot");
  Input().PointerDown(OnScreen("stone"));
  // The frame between press and release lets the game see them as two separate events.
  game.Frame();
  Input().PointerUp(OnScreen("pot"));
  game.Frame();
  EXPECT_EQ(pot->taps, 0);
}

}  // namespace

}  // namespace simmer
