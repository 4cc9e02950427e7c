/*
 * Shows a piece of the rules as a tile with an icon. Become dresses a pooled block for its new
 * piece, later calls swap the picture or fire animator triggers, and OnDisable undoes the icon's
 * scaling before the next use.
 */
#include "board/pieces/Block.h"

#include "board/pieces/SpriteResMgr.h"

namespace simmer {
namespace {

constexpr float kSwapScale = 0.7f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

SIMMER_COMPONENT(Block);

void Block::Become(const rules::Piece& piece) {
  TileEntity::Become(piece);
  type = piece.block;
  // Removes the tint that ShowHint may have left from an earlier use.
  Hint->color = {};
  if (IsColor(type)) ResetIcon(SpriteResMgr::GetBlockDefalut(type));
  if (IsPlainBox(type)) ResetIcon(SpriteResMgr::GetBoxSprite(piece.hitsLeft));
}

void Block::OnDisable() {
  // The tweens stop first, since a running one would overwrite the scale.
  Icon->GetNode().StopTweens();
  Icon->GetNode().SetScale(1);
  TileEntity::OnDisable();
}

void Block::ShowState(const rules::Piece& piece) {
  if (!IsPlainBox(type)) return;
  Icon->SetSprite(SpriteResMgr::GetBoxSprite(piece.hitsLeft));
  Body->SetTrigger("Hit");
}

void Block::SetIconInfo(const Sprite* iconSprite) {
  // Setting the face that already shows does nothing, so repeated calls don't restart the spring.
  if (!IsColor(type) || iconSprite == Icon->GetSprite()) return;
  ResetIcon(iconSprite);
  Icon->GetNode().SetScale(kSwapScale);
  tween::Scale(Icon->GetNode(), 1, kGrowSeconds).Eased(Ease::OutBack);
}

void Block::ResetIcon(const Sprite* sprite) {
  // This also drops a SwapIcon in progress, which would otherwise put its own sprite over the new
  // one.
  Icon->GetNode().StopTweens();
  Icon->SetSprite(sprite);
}

void Block::SwapIcon(const Sprite* sprite) {
  Node& icon = Icon->GetNode();
  icon.StopTweens();
  // The picture changes at the icon's smallest size, 0.1 seconds in.
  Sequence(icon)
      .Append(tween::Scale(icon, kSwapScale, kShrinkSeconds))
      .Call([this, sprite] { Icon->SetSprite(sprite); })
      .Append(tween::Scale(icon, 1, kGrowSeconds).Eased(Ease::OutBack));
}

void Block::ShowShake() { Body->SetTrigger("Shake"); }

void Block::ShowHint(Color tint) {
  Hint->color = tint;
  Body->SetTrigger("Hint");
}

}  // namespace simmer
