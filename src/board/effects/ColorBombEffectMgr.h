#pragma once

#include "board/pieces/TileEntity.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

/// The lightning that joins a colour bomb to each piece that it takes.
class ColorBombEffectMgr : public MonoSingleton<ColorBombEffectMgr> {
 public:
  /// Grows a link from the bomb `b` to the piece `a`, which then flashes and shakes. A piece has one link.
  void AddConnectObj(TileEntity& a, const TileEntity& b, float effectTime);
  void RemoveEffect(const TileEntity& a);
  void RemoveAll();

 private:
  struct Link {
    const TileEntity* piece;
    Ref<Node> lightning;
    Ref<Node> flash;
  };

  void Strike(TileEntity& piece);
  std::vector<Link>::iterator LinkOf(const TileEntity& piece);

  std::vector<Link> links_;
};

}  // namespace simmer
