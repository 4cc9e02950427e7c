/*
 * Moves a pooled piece with tweens: falls, deals, merges and scaling. The travelling ones share
 * move_, which IsMoving reads, and a fall or a deal ends in Land. OnDisable undoes what they leave
 * on the node, so that the next piece to use the object does not inherit an old tween, scale,
 * fade, depth or id.
 */
#include "board/pieces/TileEntity.h"

#include "engine/scene/CanvasGroup.h"

namespace simmer {
namespace {

/// How far below the ceiling a falling piece shows fully.
constexpr float kFadeDistance = 0.3f;
constexpr float kRaisedDepth = -1;

}  // namespace

SIMMER_COMPONENT(TileEntity);

void TileEntity::OnDisable() {
  Node& node = GetNode();
  node.StopTweens();
  node.SetScale(1);
  node.Group().alpha = 1;
  node.depth.reset();
  id_ = rules::kNoPiece;
  merging_ = false;
}

void TileEntity::FallTo(Vec2 place, float seconds, float ceiling) {
  // A merging piece stays with its centre, so a fall must not pull it away.
  if (merging_) return;
  const auto fadeIn = [this, ceiling] {
    // With a ceiling of 2, a piece at 1.85 gets 0.15 / 0.3 = 0.5. At 1.7 or lower it is opaque,
    // and at 2 or higher it is hidden.
    GetNode().Group().alpha = std::clamp((ceiling - GetNode().LocalPosition().y) / kFadeDistance, 0.f, 1.f);
  };
  // Sets the fade at once, so a piece that starts above the ceiling does not show until the first
  // update.
  fadeIn();
  move_.Stop();
  move_ = tween::MoveLocal(GetNode(), place, seconds);
  move_.Eased(Ease::InQuad).OnUpdate(fadeIn).OnComplete([this] { Land(); });
}

void TileEntity::DealTo(Vec2 place, float seconds) {
  move_ = tween::MoveLocal(GetNode(), place, seconds);
  move_.Eased(Ease::InBack).OnComplete([this] { Land(); });
}

void TileEntity::MergeInto(TileEntity& centre, float seconds) {
  merging_ = true;
  move_.Stop();
  // The fall that was just stopped may have left the piece partly faded.
  GetNode().Group().alpha = 1;
  // Reads the target's position anew at each step, which is how a moving centre is still met.
  const auto approach = [this, from = Position(), target = Ref(centre)](float t) {
    GetNode().SetPosition(Lerp(from, target->Position(), t));
  };
  move_ = tween::Value(GetNode(), 0, 1, seconds, approach);
  move_.Eased(Ease::InBack).OnComplete([this] { GetNode().Group().alpha = 0; });
}

void TileEntity::ScaleIn(float seconds) {
  GetNode().SetScale(0);
  tween::Scale(GetNode(), 1, seconds).Eased(Ease::OutBack);
}

void TileEntity::Raise() { GetNode().depth = kRaisedDepth; }

}  // namespace simmer
