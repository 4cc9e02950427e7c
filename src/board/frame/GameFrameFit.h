#pragma once

#include "board/frame/BoardOutline.h"
#include "board/play/BoardView.h"

namespace simmer {

/// Builds the gilded frame around the used cells of the board, and the dark ground under them.
class GameFrameFit : public Component {
 public:
  /// From a cell's centre to the middle of the frame beside it.
  static constexpr float mBlockWidth = 0.44f;

  Ref<BoardView> view;
  /// Stands on the frame, above the middle column.
  Ref<Node> Crest;

  SIMMER_BIND(Component, view, Crest)

 private:
  void Start() override;

  void Build(const Level& level);
  void CreatFrame(const BoardOutline::Path& path, std::string_view cornerSet);
  void CreatLine(Vec2 from, Vec2 to);
  void CreatBlockBgBox(const std::vector<bool>& used);
  void PlaceCrest(const std::vector<bool>& used, int width);
  Node& Place(std::string_view piece, Vec2 place);
};

}  // namespace simmer
