/*
 * Each link is drawn in two stages: a lightning that grows from the bomb to the piece, then a
 * flash on the piece once the growth time is over. Links are found by the piece's address, and the
 * list holds both effects until RemoveEffect or RemoveAll gives them back.
 */
#include "board/effects/ColorBombEffectMgr.h"

#include "board/effects/LevelEffects.h"
#include "board/effects/ShandianBodong.h"
#include "board/pieces/Block.h"

namespace simmer {

SIMMER_COMPONENT(ColorBombEffectMgr);

std::vector<ColorBombEffectMgr::Link>::iterator ColorBombEffectMgr::LinkOf(const TileEntity& piece) {
  return std::ranges::find(links_, &piece, &Link::piece);
}

void ColorBombEffectMgr::AddConnectObj(TileEntity& a, const TileEntity& b, float effectTime) {
  if (LinkOf(a) != links_.end()) return;
  Node& lightning = LevelEffects::Instance().Take("effect_sanbianhuojian02", b.Position());
  links_.push_back({&a, lightning, nullptr});
  lightning.Get<ShandianBodong>().SetDis(a.Position(), b.Position(), effectTime);
  // The timer is the lightning's, and so ends when the link is dropped.
  lightning.After(effectTime, [this, &a] { Strike(a); });
}

// A piece that left the board while the lightning grew is not struck.
void ColorBombEffectMgr::Strike(TileEntity& piece) {
  const auto link = LinkOf(piece);
  if (link == links_.end() || link->flash || !piece.GetNode().IsActive()) return;
  link->flash = LevelEffects::Instance().Take("effect_sanbianhuojian03", piece.Position());
  if (Block* block = piece.GetNode().TryGet<Block>()) block->ShowShake();
}

void ColorBombEffectMgr::RemoveEffect(const TileEntity& a) {
  const auto link = LinkOf(a);
  if (link == links_.end()) return;
  // The flash is null while the lightning still grows, so each effect is tested on its own.
  for (Node* effect : {link->lightning.Get(), link->flash.Get()}) {
    if (effect) LevelEffects::Instance().Recycle(*effect);
  }
  links_.erase(link);
}

// RemoveEffect erases the link that it finds, so the list shrinks by one in each pass.
void ColorBombEffectMgr::RemoveAll() {
  while (!links_.empty()) RemoveEffect(*links_.back().piece);
}

}  // namespace simmer
