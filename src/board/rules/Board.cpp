/*
 * Holds the state of play and carries out the changes to it: clearing, falling, refilling, props
 * and the end award. A change is written to the grid at once and recorded in a Report, whose
 * events keep the order in which they happened. Take empties a cell and opens its column; Fall and
 * Refill visit open columns only, so gaps stay until ApplyGravity runs. Random choices draw from
 * the one seeded chance_, so the order of calls affects the result.
 */
#include "board/rules/Board.h"

#include <algorithm>

#include "board/rules/BlastAreas.h"

namespace simmer::rules {
namespace {

using enum Event::Kind;

constexpr int kHintProbes = 99;

// A Box starts at three, so Hit damages it twice and breaks it the third time.
std::int8_t StartingHits(BlockType type) {
  if (type == BlockType::Box) return 3;
  return type == BlockType::Box2 || type == BlockType::Mushroom ? 2 : 1;
}

}  // namespace

// fewestToEarn lets EarnBooster turn small groups away without asking the configuration.
// std::ranges::min needs at least one entry in boosterNeededMatches.
Board::Setup::Setup(const Level& level, const GameConfiguration& config)
    : level(level),
      config(config),
      iceScore(config.GetBlockerScore(BlockerType::Ice)),
      fewestToEarn(std::ranges::min(config.boosterNeededMatches.values)) {
  for (int kind = 0; kind < kBlockTypeCount; ++kind) {
    blockScores.values[kind] = config.GetScore(static_cast<BlockType>(kind));
  }
  for (const BoosterType type : kBoosterTypes) boosterScores[type] = config.GetScore(type);
}

Board::Board(const Level& level, const GameConfiguration& config, std::uint64_t seed)
    : setup_(std::make_shared<Setup>(level, config)),
      grid_(level.width, level.height),
      chance_(seed),
      owedCollectables_(level.NeededCollectables()) {
  // owedCollectables_ has to be set before this loop, because MakeBlock takes the collectables
  // that the level lays out off it. With three needed and one laid out, two are left for the
  // refills.
  for (int cell = 0; cell < grid_.Size(); ++cell) {
    const LevelTile& tile = level.tiles.at(cell);
    grid_[cell] = tile.IsBooster() ? MakeBooster(std::get<BoosterType>(tile.type))
                                   : MakeBlock(std::get<BlockType>(tile.type));
    grid_.SetIce(cell, tile.blockerType == BlockerType::Ice);
  }
}

// Clearing

Report Board::ClearGroup(const PieceList& group) {
  Report report;
  if (group.empty()) return report;
  report.cell = grid_.Find(group.front());
  if (report.cell == kNoCell) return report;

  const BlockType color = grid_[report.cell].block;
  // Shared by the whole group, so a box that touches two members loses one hit, not two.
  PieceList hit;
  for (const PieceRef member : group) {
    const int cell = grid_.Find(member);
    if (cell == kNoCell) continue;
    const Grid::Sides sides = grid_.Neighbours(cell);
    report.score += DestroyIce(cell, report);
    report.score += DestroyConnectedStones(sides, report);
    report.score += DestroyTileEntity(cell, report);
    report.score += HitObstaclesBeside(sides, color, hit, report);
  }
  CloseShells(report);
  AddScore(report.score);
  // Comes last, when the first piece's cell has been emptied for the booster.
  EarnBooster(static_cast<int>(group.size()), report.cell, color, report);
  return report;
}

int Board::DestroyConnectedStones(const Grid::Sides& sides, Report& report) {
  int score = 0;
  for (const int side : sides) {
    if (grid_[side].Is(BlockType::Ball) || grid_[side].Is(BlockType::Stone))
      score += DestroyTileEntity(side, report);
  }
  return score;
}

int Board::HitObstaclesBeside(const Grid::Sides& sides, BlockType cleared, PieceList& hit, Report& report) {
  int score = 0;
  for (const int side : sides) {
    const BlockType kind = grid_[side].block;
    // A plain box is hit whatever is cleared beside it, a colour box only beside its own colour.
    // Shells and mushrooms are hit too, but their points are dropped.
    const bool scores = IsPlainBox(kind) || (IsColor(cleared) && kind == ColorBoxOf(ColorOf(cleared)));
    if (!scores && kind != BlockType::Shell && kind != BlockType::Mushroom) continue;
    if (!AddOnce(hit, grid_.Ref(side))) continue;
    const int points = Hit(side, report);
    if (scores) score += points;
  }
  return score;
}

int Board::Hit(int cell, Report& report) {
  Piece& piece = grid_[cell];
  // A closed shell only opens and keeps its hits, so breaking it takes another hit while it is
  // open.
  if (piece.Is(BlockType::Shell) && !piece.IsOpenShell()) {
    piece.shell = ShellPhase::JustOpened;
    shellsOpen_ = true;
    report.Add(ShellOpened, piece, cell);
    return 0;
  }
  if (piece.hitsLeft <= 1) return DestroyTileEntity(cell, report);
  --piece.hitsLeft;
  report.Add(Damaged, piece, cell);
  return 0;
}

// The cell must hold a piece, which goes whatever hits it has left. Blocks count towards the
// collected ones, boosters do not.
int Board::DestroyTileEntity(int cell, Report& report) {
  const Piece piece = Take(cell);
  report.Add(Broken, piece, cell);
  if (piece.isBooster) return setup_->boosterScores[piece.booster];
  state_.Update_CollectedBlocks(piece.block, 1);
  return setup_->blockScores[piece.block];
}

int Board::BreakIce(int cell, Report& report) {
  grid_.SetIce(cell, false);
  ++state_.collectedBlockers[BlockerType::Ice];
  report.Add(IceBroken, grid_[cell], cell);
  return setup_->iceScore;
}

void Board::CloseShells(Report& report) {
  if (!std::exchange(shellsOpen_, false)) return;
  for (int cell = 0; cell < grid_.Size(); ++cell) {
    Piece& piece = grid_[cell];
    if (!piece.IsOpenShell()) continue;
    // A shell stays open through the move after the one that opened it: move 1 ends with
    // JustOpened turned to Open, and move 2 with Closed.
    piece.shell = piece.shell == ShellPhase::JustOpened ? ShellPhase::Open : ShellPhase::Closed;
    if (piece.IsOpenShell()) {
      shellsOpen_ = true;
    } else {
      report.Add(ShellClosed, piece, cell);
    }
  }
}

Piece Board::Take(int cell) {
  // Without this, Fall and Refill would skip the column and leave the gap.
  openColumns_.Open(grid_.X(cell));
  return std::exchange(grid_[cell], {});
}

void Board::Remove(int cell, Report& report) {
  if (grid_[cell]) report.Add(Removed, Take(cell), cell);
}

void Board::EarnBooster(int size, int cell, BlockType block, Report& report) {
  if (size < setup_->fewestToEarn) return;
  const auto choices = Config().BoostersEarnedBy(size);
  if (choices.empty()) return;
  grid_[cell] = MakeBooster(chance_.Pick(choices));
  // Replaces the colour that MakeBooster drew for a colour bomb with that of the cleared group.
  grid_[cell].color = ColorOf(block);
  report.Add(Earned, grid_[cell], cell);
}

// Settling

Report Board::ApplyGravity() {
  // Enough for most settles, and small enough to stay on the allocator's fast path.
  constexpr int kUsualEvents = 32;
  Report report;
  report.events.reserve(kUsualEvents);
  Fall(report);
  Refill(report);
  return report;
}

void Board::Fall(Report& report) {
  const int width = grid_.Width();
  for (int x = 0; x < width; ++x) {
    if (!openColumns_.Has(x)) continue;
    // The lowest cell that awaits a piece and that a piece above can reach.
    int landing = kNoCell;
    // Goes from the bottom up. In a column that reads A, gap, B, gap from the top, B drops to row
    // 3 and A to row 2, which leaves rows 0 and 1 for Refill.
    for (int cell = grid_.CellAt(x, grid_.Height() - 1); cell >= 0; cell -= width) {
      if (!grid_[cell]) {
        if (landing == kNoCell) landing = cell;
      } else if (landing == kNoCell) {
        continue;  // Nothing below awaits this piece, fixed or not.
      } else if (IsFixed(grid_[cell].block)) {
        landing = kNoCell;
      } else if (!grid_[cell].Is(BlockType::Empty)) {
        // The column is open already, so the piece moves without Take.
        grid_[landing] = std::exchange(grid_[cell], {});
        // The next landing is the nearest vacant cell above. Cells with an Empty piece are passed
        // over, and the search ends at the latest at the cell just left.
        report.Add(Fell, grid_[landing], landing, cell);
        while (grid_[landing]) landing -= width;
      }
    }
  }
}

bool Board::IsFullFrom(int top) const {
  for (int cell = top; cell < grid_.Size(); cell += grid_.Width()) {
    if (!grid_[cell]) return false;
  }
  return true;
}

void Board::Refill(Report& report) {
  for (int x = 0; x < grid_.Width(); ++x) {
    if (!openColumns_.Has(x)) continue;
    // Only cells under a fixed piece can stay open.
    const int fixed = RefillColumn(x, report);
    // A column with a gap below its first fixed piece stays open and is looked at again in the
    // next settle.
    if (fixed == kNoCell || IsFullFrom(fixed)) openColumns_.Close(x);
  }
}

int Board::RefillColumn(int x, Report& report) {
  int vacant = 0;
  int fixed = x;
  for (; fixed < grid_.Size() && !IsFixed(grid_[fixed].block); fixed += grid_.Width()) {
    if (!grid_[fixed]) ++vacant;
  }
  for (int cell = x; vacant > 0; cell += grid_.Width()) {
    if (grid_[cell]) continue;
    grid_[cell] = CreateNewBlock();
    // With three gaps, the new pieces carry 3, 2 and 1 from the top down. The loop ends when
    // `vacant` reaches zero, before it gets to the fixed piece.
    report.Add(Dropped, grid_[cell], cell, vacant--);
  }
  return fixed < grid_.Size() ? fixed : kNoCell;
}

Report Board::CheckForCollectables() {
  Report report;
  if (!madeCollectables_) return report;
  for (int x = 0; x < grid_.Width(); ++x) {
    // One collectable per column goes in a call; another right above it waits for a later one.
    const int cell = BottomCell(x);
    if (cell == kNoCell || !grid_[cell].Is(BlockType::Collectable)) continue;
    report.Add(Collected, Take(cell), cell);
    state_.Update_CollectedBlocks(BlockType::Collectable, 1);
    report.score += kCollectableScore;
  }
  AddScore(report.score);
  return report;
}

int Board::BottomCell(int x) const {
  for (int cell = grid_.CellAt(x, grid_.Height() - 1); cell >= 0; cell -= grid_.Width()) {
    if (grid_[cell] && !grid_[cell].Is(BlockType::Empty)) return cell;
  }
  return kNoCell;
}

// Hints and previews

PieceList Board::FindHint() {
  const PieceList blocks = grid_.ColorBlocks();
  // Probing at random can miss: after 99 draws without a group that has a member free of ice, the
  // hint is empty even if such a group exists.
  for (int probe = 0; probe < kHintProbes && !blocks.empty(); ++probe) {
    PieceList group = grid_.GetMatches(chance_.Pick(blocks).cell);
    if (std::ranges::any_of(group, [&](PieceRef member) { return !grid_.HasIce(member.cell); })) return group;
  }
  return {};
}

std::vector<GroupPreview> Board::Previews() const {
  std::vector<GroupPreview> previews;
  std::vector<bool> seen(grid_.Size());
  for (const PieceRef block : grid_.ColorBlocks()) {
    if (seen[block.cell]) continue;
    PieceList group = grid_.GetMatches(block.cell);
    for (const PieceRef member : group) seen[member.cell] = true;
    const auto booster = Config().GetCanCombinType(static_cast<int>(group.size()));
    if (booster && !group.empty()) previews.push_back({*booster, grid_[block.cell].block, std::move(group)});
  }
  return previews;
}

// Props

Report Board::Hammer(int cell) {
  Report report;
  const Piece& piece = grid_[cell];
  const bool immune =
      piece.Is(BlockType::Empty) || piece.Is(BlockType::Collectable) || piece.Is(BlockType::Pot);
  if (grid_.TakesProps(cell) && !immune) Hit(cell, report);
  return report;
}

Report Board::Reshuffle() {
  Report report;
  for (int x = 0; x < grid_.Width(); ++x) {
    for (int cell = x; cell < grid_.Size(); cell += grid_.Width()) {
      if (!grid_[cell].IsColorBlock()) continue;
      Remove(cell, report);
      grid_[cell] = CreateNewBlock();
      report.Add(Dealt, grid_[cell], cell);
    }
  }
  return report;
}

Report Board::OpenPropBox() {
  Report report;
  const std::array types = {RandomRocket(), BoosterType::Dynamite, BoosterType::ColorBomb};
  const auto free = grid_.Select([](const Piece& piece) { return !piece || piece.IsColorBlock(); });
  const PieceList places = Draw(free, kPropBoxBoosters);
  // `types` is read by the index of the place, so kPropBoxBoosters must not exceed its size. With
  // a single free cell, only the rocket is placed.
  for (std::size_t i = 0; i < places.size(); ++i) PlaceBooster(types[i], places[i].cell, report);
  return report;
}

Report Board::CreateBooster(BoosterType type, int cell) {
  Report report;
  PlaceBooster(type, cell, report);
  return report;
}

Report Board::CreateRocket(int cell) { return CreateBooster(RandomRocket(), cell); }

// Reports Removed, unless the cell was empty, and then Created; BoosterRun::Convert relies on this
// order.
void Board::PlaceBooster(BoosterType type, int cell, Report& report) {
  Remove(cell, report);
  grid_[cell] = MakeBooster(type);
  report.Add(Created, grid_[cell], cell);
}

// The end award

PieceList Board::ChooseAwardPieces(int count) {
  return Draw(grid_.Select([](const Piece& piece) { return piece.IsBlock() && !piece.Is(BlockType::Empty); }),
              count);
}

PieceList Board::Draw(PieceList from, int count) {
  const int size = static_cast<int>(from.size());
  count = std::clamp(count, 0, size);
  // Each swap picks from the pieces not yet drawn, so none comes twice: drawing three from ten
  // chooses among 10, then 9, then 8.
  for (int i = 0; i < count; ++i) std::swap(from[i], from[i + chance_.Below(size - i)]);
  from.resize(count);
  return from;
}

Report Board::Lift(PieceRef piece) {
  Report report;
  report.cell = grid_.Find(piece);
  if (report.cell != kNoCell) Remove(report.cell, report);
  return report;
}

Report Board::DestroyBooster(PieceRef booster) {
  Report report;
  report.cell = grid_.Find(booster);
  if (report.cell == kNoCell || !grid_[report.cell].isBooster) return report;
  // Covered pieces break at once, whatever hits they have left, and covered boosters set off no
  // blast of their own. The score stays in the report and is not added to the board's here.
  for (const PieceRef covered : Resolve(grid_, report.cell)) {
    report.score += DestroyIce(covered.cell, report);
    if (covered.id == booster.id) report.Add(Fired, grid_[covered.cell], covered.cell);
    report.score += DestroyTileEntity(covered.cell, report);
  }
  return report;
}

Report Board::RecoverShellState() {
  Report report;
  CloseShells(report);
  return report;
}

// New pieces

Piece Board::MakeBlock(BlockType type) {
  if (type == BlockType::RandomBlock) type = BlockOf(chance_.Pick(GetLevel().availableColors));
  if (type == BlockType::Collectable) {
    --owedCollectables_;
    madeCollectables_ = true;
  }
  // A fresh id for each piece keeps a reference to one that has left from matching a later one.
  return {.id = ++lastId_, .block = type, .hitsLeft = StartingHits(type)};
}

Piece Board::MakeBooster(BoosterType type) {
  Piece piece{.id = ++lastId_, .booster = type, .isBooster = true};
  if (type == BoosterType::ColorBomb) piece.color = chance_.Pick(GetLevel().availableColors);
  return piece;
}

Piece Board::CreateNewBlock() {
  const bool collectable = owedCollectables_ > 0 && chance_.Percent(GetLevel().collectableChance);
  return MakeBlock(collectable ? BlockType::Collectable : BlockType::RandomBlock);
}

BoosterType Board::RandomRocket() {
  return chance_.Pick(std::array{BoosterType::HorizontalBomb, BoosterType::VerticalBomb});
}

}  // namespace simmer::rules
