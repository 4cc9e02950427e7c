/*
 * Mirrors the rules' grid in pooled pieces. Build lays out a whole board, and Show then plays one
 * event at a time by creating, moving, changing or releasing a piece. pieces_ leads from a rules
 * id to the entity on screen: Take adds to it and Release removes from it. Build has to come
 * first, because the placing of cells and the ceilings rest on what it measures.
 */
#include "board/play/BoardView.h"

#include "board/effects/ColorBombEffectMgr.h"
#include "board/kit/SoundManager.h"
#include "board/pieces/Block.h"
#include "board/pieces/Booster.h"
#include "board/pieces/PooledObject.h"
#include "board/pieces/SpriteResMgr.h"
#include "engine/scene/BoxCollider.h"

namespace simmer {
namespace {

using enum rules::Event::Kind;

constexpr float kScaleInSeconds = 0.3f;
constexpr float kDealSeconds = 0.5f;

}  // namespace

SIMMER_COMPONENT(BoardView);

void BoardView::Build(const rules::Grid& grid) {
  pieces_.clear();
  gamePools->Reset();
  // Must come before the loop, which places pieces by the new width and height.
  Measure(grid);
  blockers_.assign(grid.Size(), nullptr);
  for (int cell = 0; cell < grid.Size(); ++cell) {
    CreateBlock(grid[cell]).GetNode().SetLocalPosition(Place(cell));
    if (grid.HasIce(cell)) Cover(cell);
  }
}

void BoardView::Measure(const rules::Grid& grid) {
  width_ = grid.Width();
  height_ = grid.Height();
  const Vec2 size = Vec2(width_, height_) * Pitch();
  // Shrinks the board to fit the room but does not enlarge it: a board of 8 by 10 in a room of 6
  // by 10 gets min(1, 0.75, 1) = 0.75.
  GetNode().SetScale(std::min({1.f, room.x / size.x, room.y / size.y}));
  GetNode().SetPosition({0, levelLocation->Position().y});

  // In each column the topmost cell that is not Empty sets the ceiling, half a pitch above its
  // centre. A column that is Empty throughout stops at its bottom cell.
  ceilings_.clear();
  for (int x = 0; x < width_; ++x) {
    int top = x;
    while (top + width_ < grid.Size() && grid[top].Is(BlockType::Empty)) top += width_;
    // New pieces come out from under the frame, not out of the sky above it.
    ceilings_.push_back(Place(top).y + Pitch().y / 2);
  }
}

// Cells are numbered row by row from the top left, and the board is centred on its node. With a
// width of 5 and a height of 3, cell 0 lies at (-2, 1) pitches and cell 7, in column 2 of row 1,
// at the centre.
Vec2 BoardView::Place(int cell) const {
  const int column = cell % width_;
  const int row = cell / width_;
  return Vec2(column - (width_ - 1) / 2.f, (height_ - 1) / 2.f - row) * Pitch();
}

void BoardView::CreateBackgroundTiles(const Level& level) {
  for (int cell = 0; cell < std::ssize(level.tiles); ++cell) {
    if (!level.tiles[cell].Is(BlockType::Empty)) Background->Clone().SetLocalPosition(Place(cell));
  }
}

// Registers the piece without raising OnPieceCreated or calling Spawn; CreateBlock adds both.
TileEntity& BoardView::Take(const rules::Piece& piece) {
  TileEntity& entity = gamePools->GetTileEntity(piece);
  entity.Become(piece);
  pieces_[piece.id] = entity;
  return entity;
}

TileEntity& BoardView::CreateBlock(const rules::Piece& piece) {
  TileEntity& entity = Take(piece);
  OnPieceCreated(entity);
  entity.Spawn();
  return entity;
}

void BoardView::Cover(int cell) {
  blockers_[cell] = gamePools->icePool->GetObject();
  blockers_[cell]->SetLocalPosition(Place(cell));
}

void BoardView::Show(const rules::Event& event) {
  switch (event.kind) {
    case IceBroken: return BreakIce(event.cell);
    case Dropped: return Drop(event);
    case Dealt: return CreateBlock(event.piece).DealTo(Place(event.cell), kDealSeconds);
    case Earned:
    case Created: return ShowNewBooster(event);
    default:
      // The remaining kinds need a piece that is on the board already, and an event for an unknown
      // id is ignored.
      if (TileEntity* piece = Find(event.piece.id)) ShowChange(event, *piece);
  }
}

void BoardView::ShowChange(const rules::Event& event, TileEntity& piece) {
  switch (event.kind) {
    case Fell: return piece.FallTo(Place(event.cell), blockFallSpeed, Ceiling(event.cell));
    case Fired: return Fire(event, piece);
    // Unlike Broken, this shows no fragments and does not call Explode.
    case Removed: return Release(piece);
    case Collected: SoundManager::Instance().PlaySound("Collectable"); [[fallthrough]];
    case Broken: return Break(event.piece, piece);
    // Damage throws fragments and then falls through to show the new state, which is all that the
    // remaining kinds do.
    case Damaged: Splinter(event.piece, piece.Position()); [[fallthrough]];
    default: piece.ShowState(event.piece);
  }
}

void BoardView::ShowNewBooster(const rules::Event& event) {
  // An Earned booster comes from Take, with no creation event or Spawn, and appears at full size.
  // A Created one gets both and then scales in.
  TileEntity& booster = event.kind == Earned ? Take(event.piece) : CreateBlock(event.piece);
  booster.GetNode().SetLocalPosition(Place(event.cell));
  if (event.kind == Created) booster.ScaleIn(kScaleInSeconds);
  GamePools::Burst(*gamePools->boosterSpawnParticlesPool, CellPosition(event.cell));
}

void BoardView::Drop(const rules::Event& event) {
  TileEntity& piece = CreateBlock(event.piece);
  // Starts `from` pitches above the top row of its column, so a value of 2 puts it two pitches
  // over row 0. New pieces with different values thus fall as a stack.
  piece.GetNode().SetLocalPosition(Place(event.cell % width_) + Vec2{0, Pitch().y * event.from});
  piece.FallTo(Place(event.cell), blockFallSpeed, Ceiling(event.cell));
}

void BoardView::Fire(const rules::Event& event, TileEntity& piece) {
  piece.GetNode().Get<Booster>().ShowFx(*gamePools, CellPosition(event.cell));
  if (event.piece.Is(BoosterType::Dynamite)) Quake();
}

void BoardView::BreakIce(int cell) {
  // Empties the slot as the cover goes back, so breaking the same cell again returns nothing.
  if (Node* cover = std::exchange(blockers_[cell], nullptr)) PooledObject::Return(*cover);
  GamePools::Burst(*gamePools->iceParticlesPool, CellPosition(cell));
  SoundManager::Instance().PlaySound("IceBreak");
}

void BoardView::Break(const rules::Piece& piece, TileEntity& entity) {
  // The fragments and Explode come before Release, which switches the entity off.
  Splinter(piece, entity.Position());
  entity.Explode();
  Release(entity);
}

void BoardView::Splinter(const rules::Piece& piece, Vec2 position) const {
  if (ObjectPool* fragments = gamePools->GetParticles(piece.block)) GamePools::Burst(*fragments, position);
}

void BoardView::Release(TileEntity& piece) {
  ColorBombEffectMgr::Instance().RemoveEffect(piece);
  // The id must be read before the return, because switching the node off makes OnDisable reset it
  // to kNoPiece, and the entry would stay in the map.
  pieces_.erase(piece.Id());
  PooledObject::Return(piece.GetNode());
}

// Collects the face of each piece in a group that would earn a booster, then goes over all blocks
// on screen. Those not in such a group go back to their emblem, which also clears faces left from
// an earlier state of the board.
void BoardView::CheckCombinBlock(const rules::Board& board) {
  std::unordered_map<rules::PieceId, const Sprite*> faces;
  for (const rules::GroupPreview& group : board.Previews()) {
    const Sprite* face = SpriteResMgr::GetBlockIcon(group.block, group.booster);
    for (const rules::PieceRef member : group.pieces) faces[member.id] = face;
  }
  for (const auto& [id, piece] : pieces_) {
    Block* block = piece->GetNode().TryGet<Block>();
    if (block)
      block->SetIconInfo(faces.contains(id) ? faces[id] : SpriteResMgr::GetBlockDefalut(block->type));
  }
}

// The first piece of the group is the centre that the others fly into. The group must not be
// empty, and its members must all be on screen, as the pointers are used unchecked.
void BoardView::CombinAnimation(const rules::PieceList& group) {
  TileEntity* centre = Find(group.front().id);
  for (const rules::PieceRef member : group) {
    TileEntity* piece = Find(member.id);
    piece->Raise();
    piece->Body->SetTrigger("Merge");
    if (piece != centre) piece->MergeInto(*centre, kMergeSeconds);
  }
  // Raise gives all members the same depth, so the centre needs this to lie over the pieces that
  // fly into it.
  centre->GetNode().BringToFront();
}

void BoardView::ShowHammer(int cell) const { GamePools::Burst(*gamePools->hammerPool, CellPosition(cell)); }

void BoardView::Quake() { Tremor->Play("Quake"); }

TileEntity* BoardView::Find(rules::PieceId id) const {
  const auto found = pieces_.find(id);
  return found == pieces_.end() ? nullptr : found->second.Get();
}

// Goes by colliders and not by cells, so it can find a piece in mid-fall. It is null when the
// point hits no block, or one whose node has no TileEntity.
TileEntity* BoardView::PieceAt(Vec2 position) const {
  const BoxCollider* collider = BoxCollider::At(position, "Block");
  return collider ? collider->GetNode().TryGet<TileEntity>() : nullptr;
}

// Falling, dealt and merging pieces count, as they share one tween; a booster that only scales in
// does not.
bool BoardView::IsMoving() const {
  return std::ranges::any_of(pieces_, [](const auto& entry) { return entry.second->IsMoving(); });
}

}  // namespace simmer
