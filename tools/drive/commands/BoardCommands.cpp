/*
 * Lets a script play the board by grid cell and read its state back. The `cell` action turns a
 * column and row into a screen point through the scene's camera and taps there, so the tap takes
 * the same way as a finger's. The `board` query gathers level, limit, score, collected pieces and
 * cells into one JSON text.
 */
#include <nlohmann/json.hpp>

#include "board/GameScene.h"
#include "board/kit/KorvaneManager.h"
#include "drive/Command.h"

namespace simmer {
namespace {

using Answer = nlohmann::ordered_json;

// Kinds with a count of zero are left out, so a fresh board gives `{}`. The keys keep the order of
// insertion: blocks first, then blockers.
Answer Collected(const GameState& state) {
  Answer counts = Answer::object();
  const auto add = [&](auto names, const auto& values) {
    for (size_t kind = 0; kind < names.size(); ++kind) {
      if (values[kind] != 0) counts[names[kind]] = values[kind];
    }
  };
  add(KindNames(BlockType{}), state.collectedBlocks.values);
  add(KindNames(BlockerType{}), state.collectedBlockers.values);
  return counts;
}

Answer Rows(const rules::Grid& cells) {
  Answer rows;
  for (int cell = 0; cell < cells.Size(); ++cell) {
    // Indexing the null `rows` by y makes it an array and grows it as needed. An empty cell
    // becomes null, so that the later cells of its row keep their x.
    rows[cells.Y(cell)].push_back(cells[cell] ? Answer(cells[cell].Name()) : Answer());
  }
  return rows;
}

}  // namespace

DRIVE_ACTION(cell) {
  GameScene& scene = GameScene::Instance();
  const rules::Grid& cells = scene.Rules().Cells();
  const int x = static_cast<int>(arguments.Number());
  const int y = static_cast<int>(arguments.Number());
  // Checked before CellAt, so only coordinates on the grid are turned into a cell.
  if (!cells.Contains(x, y)) throw EngineError("the board has no cell {} {}", x, y);
  driver.TapScreen(scene.mainCamera->WorldToScreen(scene.CellPosition(cells.CellAt(x, y))));
}

DRIVE_QUERY(board) {
  GameScene& scene = GameScene::Instance();
  return Answer{{"level", KorvaneManager::Instance().lastSelectedLevel},
                {"limit", scene.currentLimit},
                {"score", scene.State().score},
                {"collected", Collected(scene.State())},
                {"cells", Rows(scene.Rules().Cells())}}
      .dump();
}

}  // namespace simmer
