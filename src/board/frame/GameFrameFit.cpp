/*
 * Start waits a moment and then builds the frame, if the scene has a board. Build turns the tiles
 * into a list of used cells, lets BoardOutline trace it, and sets a corner piece on each path
 * point and a line between neighbouring points. The ground tiles and the crest follow from the
 * same list. All positions are local to this node.
 */
#include "board/frame/GameFrameFit.h"

#include "board/GameScene.h"
#include "engine/scene/Stage.h"

namespace simmer {
namespace {

constexpr float kSecondsBeforeBuilding = 0.1f;
/// What the two corner pieces take of a side.
constexpr float kCornerArms = 0.35f;

}  // namespace

SIMMER_COMPONENT(GameFrameFit);

void GameFrameFit::Start() {
  After(kSecondsBeforeBuilding, [this] {
    if (GameScene& scene = GameScene::Instance(); scene.HasBoard()) Build(scene.level);
  });
}

void GameFrameFit::Build(const Level& level) {
  std::vector<bool> used;
  for (const LevelTile& tile : level.tiles) used.push_back(!tile.Is(BlockType::Empty));
  std::string_view cornerSet = "out";
  for (BoardOutline::Path& path : BoardOutline(level.width, used).Paths(view->Pitch(), mBlockWidth)) {
    // The paths have cell 0 as their origin; this moves them to where the view puts that cell.
    for (Vec2& corner : path) corner += view->Place(0);
    // The first path takes the "out" corners, and the exchange leaves "int" for each later one.
    CreatFrame(path, std::exchange(cornerSet, "int"));
  }
  CreatBlockBgBox(used);
  PlaceCrest(used, level.width);
}

void GameFrameFit::CreatFrame(const BoardOutline::Path& path, std::string_view cornerSet) {
  for (size_t id = 0; id < path.size(); ++id) {
    // The path is closed, so the indices wrap. Adding the size first keeps the unsigned index from
    // falling below 0 at the first corner.
    const Vec2 last = path[(id + path.size() - 1) % path.size()];
    const Vec2 next = path[(id + 1) % path.size()];
    const std::string_view suffix = BoardOutline::CornerSuffix(last, path[id], next);
    Place(fmt::format("Frame_{}_{}", cornerSet, suffix), path[id]).Child(0).name = std::to_string(id);
    CreatLine(path[id], next);
  }
}

void GameFrameFit::CreatLine(Vec2 from, Vec2 to) {
  const bool level = from.y == to.y;
  // The line is centred between its corners, so 0.175 stays free at each end. Beside a lone cell
  // the corners lie 0.88 apart and the line gets a length of 0.53.
  const float length = Distance(from, to) - kCornerArms;
  Place(level ? "LineX" : "LineY", (from + to) / 2).SetScale(level ? Vec2{length, 1} : Vec2{1, length});
}

void GameFrameFit::CreatBlockBgBox(const std::vector<bool>& used) {
  for (int cell = 0; cell < std::ssize(used); ++cell) {
    if (used[cell]) Place("BlockBgBox", view->Place(cell));
  }
}

void GameFrameFit::PlaceCrest(const std::vector<bool>& used, int width) {
  // Goes down the middle column to its first used cell: with a width of 7 it tries cells 3, 10, 17
  // and so on. If none is used, the crest is left as it was.
  for (int cell = width / 2; cell < std::ssize(used); cell += width) {
    if (!used[cell]) continue;
    Crest->SetLocalPosition({0, view->Place(cell).y + mBlockWidth});
    return Crest->SetActive(true);
  }
}

Node& GameFrameFit::Place(std::string_view piece, Vec2 place) {
  Node& node = Instantiate(fmt::format("Frame/{}", piece), &GetNode());
  node.SetLocalPosition(place);
  return node;
}

}  // namespace simmer
