#pragma once

#include "board/pieces/GamePools.h"
#include "board/pieces/TileEntity.h"
#include "board/rules/Board.h"

namespace simmer {

/// The board as the player sees it: a pooled object for each piece of the rules, moved by the rules' reports.
/// The cells are centred on its node, which shrinks when a large board would not fit its `room`.
class BoardView : public Component {
 public:
  static constexpr float kBlockSize = 0.81f;
  static constexpr float kMergeSeconds = 0.4f;

  /// Takes back all pieces and lays out the given ones.
  void Build(const rules::Grid& grid);
  void CreateBackgroundTiles(const Level& level);
  void Show(const rules::Event& event);
  /// Gives every colour block the face of the booster that its group would earn, or its emblem.
  void CheckCombinBlock(const rules::Board& board);
  /// Flies the rest of a group into its first piece, which takes kMergeSeconds.
  void CombinAnimation(const rules::PieceList& group);
  void ShowHammer(int cell) const;
  /// Rattles the whole board.
  void Quake();

  TileEntity* Find(rules::PieceId id) const;
  /// The piece under a point of the world, or null.
  TileEntity* PieceAt(Vec2 position) const;
  bool IsMoving() const;

  /// From one cell's centre to the next, in the board's own space.
  Vec2 Pitch() const { return {kBlockSize + horizontalSpacing, kBlockSize + verticalSpacing}; }
  /// A cell's centre in the board's own space, and in the world.
  Vec2 Place(int cell) const;
  Vec2 CellPosition(int cell) const { return GetNode().ToWorld() * Place(cell); }

  /// A piece came from the build, a refill, a reshuffle or a created booster; not one that a group earned.
  Event<TileEntity&> OnPieceCreated;

  Ref<GamePools> gamePools;
  Ref<Node> levelLocation;
  /// The template of the cells' backgrounds.
  Ref<Node> Background;
  Ref<Animator> Tremor;
  float blockFallSpeed = 0.3f;
  float horizontalSpacing = 0;
  float verticalSpacing = 0;
  /// The most that the cells may cover, in world units.
  Vec2 room{7, 8};

  SIMMER_BIND(Component, gamePools, levelLocation, Background, Tremor, blockFallSpeed, horizontalSpacing,
              verticalSpacing, room)

 private:
  void Measure(const rules::Grid& grid);
  float Ceiling(int cell) const { return ceilings_[cell % width_]; }
  TileEntity& Take(const rules::Piece& piece);
  TileEntity& CreateBlock(const rules::Piece& piece);
  void Cover(int cell);

  void ShowNewBooster(const rules::Event& event);
  void ShowChange(const rules::Event& event, TileEntity& piece);
  void Drop(const rules::Event& event);
  void Fire(const rules::Event& event, TileEntity& piece);
  void BreakIce(int cell);
  void Break(const rules::Piece& piece, TileEntity& entity);
  void Splinter(const rules::Piece& piece, Vec2 position) const;
  void Release(TileEntity& piece);

  int width_ = 1;
  int height_ = 1;
  /// For each column, the upper edge of its top cell, above which its pieces cannot be seen.
  std::vector<float> ceilings_;
  std::unordered_map<rules::PieceId, Ref<TileEntity>> pieces_;
  std::vector<Ref<Node>> blockers_;
};

}  // namespace simmer
