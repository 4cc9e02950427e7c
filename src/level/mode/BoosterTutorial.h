#pragma once

#include "board/rules/Piece.h"
#include "engine/scene/Node.h"
#include "level/mode/PropGuideType.h"

namespace simmer {

/// Lifts boosters above the guide's shade and lets the player tap nothing else. It ends at that tap, or as
/// soon as none of them can be tapped any more.
class BoosterTutorial : public Owner {
 public:
  void SetHand(Node& hand);
  void Show(const std::vector<Node*>& objs, PropGuideType type);
  void End();

  bool IsRunning() const { return !subjects_.empty(); }
  bool PointsAt(const Node& obj) const;

 private:
  /// Nodes are pooled, so the piece's id tells whether the node still stands for the same booster.
  struct Subject {
    void PutBack() const;

    Ref<Node> node;
    rules::PieceId id;
    std::optional<int> layer;
  };

  void PlaceTextBox() const;
  void Watch();

  std::vector<Subject> subjects_;
  Ref<Node> hand_;
};

}  // namespace simmer
