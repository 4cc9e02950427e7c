/*
 * Works out what a tapped booster destroys, in which order, at which pace and for what score.
 * Listing comes first: DestroyBoosterRecursive and DestroyBoosterCombin fill blocksToDestroy_, and
 * usedBoosters_ keeps a chain from running in circles. Destroy then takes the pieces one by one
 * and looks each up again by its reference, since the board may have changed meanwhile. score_
 * gathers over the run and reaches the board in Finish.
 */
#include "board/rules/Blast.h"

#include <algorithm>

#include "board/rules/BlastAreas.h"

namespace simmer::rules {
namespace {

using CombinProp::CombinType;

/// The wait after each destroyed piece starts at `first` and shrinks by `step` down to `least`.
struct Pace {
  float first = 0;
  float step = 0;
  float least = 0;
};

struct Combination {
  int bonus = 0;
  Pace pace;
};

constexpr float kRocketDelay = 0.05f;
// Rows stand in the order of CombinType, and an empty pace means no waits.
constexpr KindMap<CombinType, Combination, 7> kCombinations{{{
    {},                           // None
    {100, {0.1f, 0.02f, 0.02f}},  // Huojian_huojian
    {200, {0, 0, 0.01f}},         // Huojian_zhadan
    {200, {}},                    // Zhadan_zhadan
    {500, {0.1f, 0.02f, 0.01f}},  // ColorSame_Huojian
    {500, {0.1f, 0.02f, 0.01f}},  // ColorSame_zhadan
    {1000, {0, 0, 0.01f}},        // ColorSame_ColorSame
}}};

/// Kinds that a blast only hits, and whose breaking it does not score.
bool TakesHits(BlockType kind) {
  return IsPlainBox(kind) || IsColorBox(kind) || kind == BlockType::Mushroom || kind == BlockType::Shell;
}

}  // namespace

Blast::Blast(Board& board, int cell)
    : board_(&board),
      tapped_(board.Cells()[cell]),
      origin_(cell),
      group_(CombinProp::GetConnectInfo(board.Cells(), cell)),
      combinType_(CombinProp::GetCombinType(board.Cells(), group_)),
      listed_(board.Cells().Size()) {
  blocksToDestroy_.reserve(Cells().Size());
  const auto bomb = std::ranges::find_if(
      group_, [&](PieceRef member) { return Cells()[member.cell].Is(BoosterType::ColorBomb); });
  if (bomb != group_.end()) color_ = Cells()[bomb->cell].color;
  if (!IsCombination()) DestroyBoosterRecursive(cell);
}

int Blast::Origin() const {
  const int cell = Cells().Find({tapped_.id, origin_});
  return cell == kNoCell ? origin_ : cell;
}

bool Blast::Converts() const {
  return combinType_ == CombinType::ColorSame_Huojian || combinType_ == CombinType::ColorSame_zhadan;
}

void Blast::Combine() {
  origin_ = Origin();
  PieceList area = CombinationArea(Cells(), combinType_, origin_, color_);
  if (Converts()) {
    conversions_ = std::move(area);
    return;
  }
  // The group counts as used beforehand, so its members do not set off their own blasts on top of
  // the combined one.
  usedBoosters_ = group_;
  for (const PieceRef member : group_) {
    if (const int cell = Cells().Find(member); cell != kNoCell) AddOnce(area, Cells().Ref(cell));
  }
  DestroyBoosterCombin(std::move(area));
}

Report Blast::Convert(int index) {
  // The last conversion replaces the tapped piece itself, after which Origin() can only return
  // what is stored here.
  origin_ = Origin();
  const int cell = Cells().Find(conversions_[index]);
  if (cell == kNoCell) return {};
  Report report = combinType_ == CombinType::ColorSame_zhadan
                      ? board_->CreateBooster(BoosterType::Dynamite, cell)
                      : board_->CreateRocket(cell);
  // The booster has a new id; without this, Detonate would not find it.
  conversions_[index] = Cells().Ref(cell);
  return report;
}

Report Blast::Detonate() {
  // Blasts are listed before the group breaks, because Resolve reads the pieces that are still in
  // their cells.
  for (const PieceRef converted : conversions_) {
    if (const int cell = Cells().Find(converted); cell != kNoCell) DestroyBoosterRecursive(cell);
  }
  score_ += kCombinations[combinType_].bonus;

  Report report;
  for (const PieceRef member : group_) {
    if (member.id == tapped_.id) continue;
    if (const int cell = Cells().Find(member); cell != kNoCell) board_->DestroyTileEntity(cell, report);
    std::erase_if(blocksToDestroy_, [&](PieceRef listed) { return listed.id == member.id; });
  }
  return report;
}

void Blast::DestroyBoosterRecursive(int cell) {
  PieceList area = Resolve(Cells(), cell);
  DestoryListSort(Cells(), area, cell);
  AddOnce(usedBoosters_, Cells().Ref(cell));
  // A booster not yet used is left out here, and unless it is a colour bomb it heads the list of
  // its own blast below. A rocket in a full row of nine, with a dynamite three cells away, lists
  // eight pieces first, then the dynamite and the six new pieces around it, 15 in all.
  for (const PieceRef piece : area) {
    if (!Cells()[piece.cell].isBooster || Holds(usedBoosters_, piece.id)) Target(piece);
  }
  for (const PieceRef piece : area) {
    const Piece& reached = Cells()[piece.cell];
    if (!reached.isBooster || !AddOnce(usedBoosters_, piece)) continue;
    if (!reached.Is(BoosterType::ColorBomb)) DestroyBoosterRecursive(piece.cell);
  }
}

void Blast::DestroyBoosterCombin(PieceList area) {
  DestoryListSort(Cells(), area, origin_);
  for (const PieceRef piece : area) Target(piece);
  for (const PieceRef piece : area) {
    if (Cells()[piece.cell].isBooster && AddOnce(usedBoosters_, piece)) DestroyBoosterRecursive(piece.cell);
  }
}

void Blast::Target(PieceRef piece) {
  if (listed_.Mark(piece.cell)) blocksToDestroy_.push_back(piece);
}

Report Blast::Destroy(int index) {
  Report report;
  Destroy(index, report);
  return report;
}

void Blast::Destroy(int index, Report& report) {
  const int cell = Cells().Find(blocksToDestroy_[index]);
  if (cell == kNoCell) return;
  const Piece piece = Cells()[cell];
  // Kept up to date while the piece can still be found, because it is about to leave the board.
  if (piece.id == tapped_.id) origin_ = cell;

  score_ += board_->DestroyIce(cell, report);
  // Only a run that starts on a colour bomb takes colour bombs with it.
  if (piece.Is(BoosterType::ColorBomb) && !tapped_.Is(BoosterType::ColorBomb)) return;
  if (piece.isBooster) report.Add(Event::Kind::Fired, piece, cell);
  if (IsLoneColorBomb()) {
    const Grid::Sides sides = Cells().Neighbours(cell);
    board_->DestroyConnectedStones(sides, report);
    // obstaclesHit_ lasts for the whole run, so an obstacle beside several targets is hit from the
    // side once.
    board_->HitObstaclesBeside(sides, piece.block, obstaclesHit_, report);
  }
  const int points = board_->Hit(cell, report);
  if (!TakesHits(piece.block)) score_ += points;
}

float Blast::DelayAfter(int index) const {
  if (!IsCombination()) {
    return tapped_.Is(BoosterType::HorizontalBomb) || tapped_.Is(BoosterType::VerticalBomb) ? kRocketDelay
                                                                                            : 0;
  }
  // Two rockets together wait 0.1, 0.08, 0.06 and 0.04 seconds after the first four pieces, then
  // 0.02 after each.
  const Pace& pace = kCombinations[combinType_].pace;
  return std::max(pace.least, pace.first - pace.step * static_cast<float>(index));
}

Report Blast::Finish() {
  Report report = board_->RecoverShellState();
  // To be called once: score_ is not reset and would be added to the board again.
  report.score = score_;
  report.cell = Origin();
  board_->AddScore(score_);
  return report;
}

}  // namespace simmer::rules
