#pragma once

#include "board/rules/Piece.h"
#include "engine/scene/Component.h"
#include "level/mode/PropGuideType.h"

namespace simmer {

/// Joins the board to the booster tutorial: it offers boosters to teach, and holds taps to those shown.
class BoosterGuides : public Component {
  void Awake() override;
  static void CheckBoosters();
  static void CheckBoosterCombin();
  static void Offer(const rules::PieceList& boosters, PropGuideType type);
};

}  // namespace simmer
