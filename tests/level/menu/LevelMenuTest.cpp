/*
 * Opens the settings menu on three tall screen shapes and checks that its tray overlaps neither
 * the goal card nor any cell of a nine by nine board.
 */
#include "engine/scene/Camera.h"
#include "level/LevelTest.h"

namespace simmer {
namespace {

class LevelMenuTest : public LevelTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The HUD and the board are seen by different cameras, so their rectangles can be compared only
  // once both are in screen coordinates.
  static Rect OnScreen(const Node& node, std::string_view camera) {
    return Scenes().At(camera).Get<Camera>().WorldToScreen().Bounds(node.WorldRect());
  }
};

// On the largest board, every cell and the goal card's controls must stay in view beside the open menu.
TEST_P(LevelMenuTest, TheOpenMenuHidesNeitherTheGoalsNorTheBoard) {
  // The screen is chosen before `Play`, which launches the game.
  game.options.screen = GetParam();
  Play(rules::Sketch(9, "123451234"), {});
  Run("tap Menu/SettingBtn\nwait 0.5");
  const Rect menu = OnScreen(Scenes().At("Menu/Tray"), "GameUICamera");

  for (const char* shown : {"Hud/AvatarIcon", "Hud/Image_", "Hud/progressBar", "Hud/MovesOrTime"})
    EXPECT_FALSE(menu.Overlaps(OnScreen(Scenes().At(shown), "GameUICamera"))) << shown;

  const Camera& board = *Scene().mainCamera;
  // Cells 0 and 1 are neighbours in a row, so their distance in x is the width of a cell on this
  // screen.
  const Vec2 cell =
      board.WorldToScreen(Scene().CellPosition(1)) - board.WorldToScreen(Scene().CellPosition(0));
  for (int index = 0; index < 81; ++index) {
    const Rect place = Rect::Around(board.WorldToScreen(Scene().CellPosition(index)), {cell.x, cell.x});
    EXPECT_FALSE(menu.Overlaps(place)) << "cell " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(, LevelMenuTest,
                         testing::Values(Vec2{750, 1334}, Vec2{1080, 2340}, Vec2{1080, 2520}),
                         [](const auto& screen) {
                           // Gives names such as 750x1334, since gtest accepts only letters,
                           // digits and underscores.
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace simmer
