#pragma once

#include "board/rules/Kinds.h"

namespace simmer {

struct Sprite;

/// The sprites that pieces change between. Each is null for a kind or a count that has none.
class SpriteResMgr {
 public:
  static constexpr std::string_view BasePath = "GameItems/Blocks/";

  /// A colour's emblem.
  static const Sprite* GetBlockDefalut(BlockType type);
  /// What a colour's blocks show while their group would earn the booster.
  static const Sprite* GetBlockIcon(BlockType type, BoosterType booster);
  static const Sprite* GetColorBlockSprite(ColorBlockType color);
  static const Sprite* GetBoxSprite(int remains);
  static const Sprite* GetMushroom(int remains);
};

}  // namespace simmer
