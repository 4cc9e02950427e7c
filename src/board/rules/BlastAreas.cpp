#include "board/rules/BlastAreas.h"

#include "board/rules/Reached.h"

namespace simmer::rules {
namespace {

constexpr int kDynamiteReach = 1;
constexpr int kDoubleDynamiteReach = 3;

/// Lists the pieces of shapes laid around one cell, each piece once.
class Area {
 public:
  /// An area lists each cell at most once, so room for all of them is its one allocation.
  Area(const Grid& grid, int cell) : grid_(grid), x_(grid.X(cell)), y_(grid.Y(cell)), reached_(grid.Size()) {
    pieces_.reserve(grid.Size());
  }

  /// The rows at these offsets, column by column.
  Area& Rows(std::initializer_list<int> offsets) {
    for (int x = 0; x < grid_.Width(); ++x) {
      for (const int offset : offsets) AddTile(x, y_ + offset);
    }
    return *this;
  }

  Area& Columns(std::initializer_list<int> offsets) {
    for (int y = 0; y < grid_.Height(); ++y) {
      for (const int offset : offsets) AddTile(x_ + offset, y);
    }
    return *this;
  }

  enum class Order { ByRow, ByColumn };
  Area& Square(int reach, Order order) {
    for (int outer = -reach; outer <= reach; ++outer) {
      for (int inner = -reach; inner <= reach; ++inner) {
        order == Order::ByRow ? AddTile(x_ + inner, y_ + outer) : AddTile(x_ + outer, y_ + inner);
      }
    }
    return *this;
  }

  /// Every block of the colour, then the centre.
  Area& Color(ColorBlockType color) {
    for (int cell = 0; cell < grid_.Size(); ++cell) {
      if (grid_[cell].Is(BlockOf(color))) AddCell(cell);
    }
    AddTile(x_, y_);
    return *this;
  }

  Area& EveryBlock() {
    for (int cell = 0; cell < grid_.Size(); ++cell) {
      if (grid_[cell].IsBlock()) AddCell(cell);
    }
    return *this;
  }

  PieceList Take() { return std::move(pieces_); }

 private:
  static bool CanBlast(const Piece& piece) {
    return piece && !piece.Is(BlockType::Empty) && !piece.Is(BlockType::Collectable);
  }

  void AddTile(int x, int y) {
    if (grid_.Contains(x, y)) AddCell(grid_.CellAt(x, y));
  }

  /// Each cell holds one piece, so a cell that is listed once is a piece that is listed once.
  void AddCell(int cell) {
    if (CanBlast(grid_[cell]) && reached_.Mark(cell)) pieces_.push_back(grid_.Ref(cell));
  }

  const Grid& grid_;
  int x_;
  int y_;
  Reached reached_;
  PieceList pieces_;
};

}  // namespace

PieceList Resolve(const Grid& grid, int cell) {
  Area area(grid, cell);
  switch (grid[cell].booster) {
    case BoosterType::HorizontalBomb: area.Rows({0}); break;
    case BoosterType::VerticalBomb: area.Columns({0}); break;
    case BoosterType::Dynamite: area.Square(kDynamiteReach, Area::Order::ByRow); break;
    case BoosterType::ColorBomb: area.Color(grid[cell].color); break;
  }
  return area.Take();
}

PieceList CombinationArea(const Grid& grid, CombinProp::CombinType type, int cell, ColorBlockType color) {
  using enum CombinProp::CombinType;
  Area area(grid, cell);
  switch (type) {
    case None: break;
    case Huojian_huojian: area.Rows({0}).Columns({0}); break;
    case Huojian_zhadan: area.Rows({0, -1, 1}).Columns({0, 1, -1}); break;
    case Zhadan_zhadan: area.Square(kDoubleDynamiteReach, Area::Order::ByColumn); break;
    case ColorSame_Huojian:
    case ColorSame_zhadan: area.Color(color); break;
    case ColorSame_ColorSame: area.EveryBlock(); break;
  }
  return area.Take();
}

void DestoryListSort(const Grid& grid, PieceList& list, int cell) {
  std::vector<int> distances;
  distances.reserve(list.size());
  for (const PieceRef piece : list) {
    const int across = grid.X(piece.cell) - grid.X(cell);
    const int down = grid.Y(piece.cell) - grid.Y(cell);
    distances.push_back(across * across + down * down);
  }
  // An exchange sort, because the order it leaves among equal distances decides the order of a chain. The
  // distance in place `p` is held aside while the rest is searched for a nearer one.
  const std::size_t count = list.size();
  for (std::size_t p = 0; p < count; ++p) {
    int nearest = distances[p];
    for (std::size_t q = p + 1; q < count; ++q) {
      if (nearest <= distances[q]) continue;
      std::swap(nearest, distances[q]);
      std::swap(list[p], list[q]);
    }
  }
}

}  // namespace simmer::rules
