#pragma once

#include "board/pieces/TileEntity.h"
#include "engine/ui/Image.h"

namespace simmer {

/// Every piece that is no booster: the picture "Icon" over the tile "Bg".
class Block : public TileEntity {
 public:
  void Become(const rules::Piece& piece) override;
  void ShowState(const rules::Piece& piece) override;
  /// Changes a colour block's face; other kinds keep their own picture.
  virtual void SetIconInfo(const Sprite* iconSprite);

  /// Trembles until the block leaves the board.
  void ShowShake();
  /// Pulses in a tint until the trigger "Reset".
  void ShowHint(Color tint);

  BlockType type = BlockType::Block1;
  Ref<Image> Icon;
  Ref<Image> Hint;

  SIMMER_BIND(TileEntity, Icon, Hint)

 protected:
  void OnDisable() override;
  /// Shrinks the icon, changes it and lets it spring back.
  void SwapIcon(const Sprite* sprite);

 private:
  void ResetIcon(const Sprite* sprite);
};

}  // namespace simmer
