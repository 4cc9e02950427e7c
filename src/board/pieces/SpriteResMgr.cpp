/*
 * Builds sprite names from a kind, a face number or a count of remaining hits, and looks them up
 * among the sprites. Kinds without a colour word and counts without a name give null, with no
 * lookup made.
 */
#include "board/pieces/SpriteResMgr.h"

#include "engine/gfx/Assets.h"

namespace simmer {
namespace {

// Indexed by the value of BlockType. A type past the end of the list has no face.
constexpr std::array kColorWords = {"Blue", "Green", "Orange", "Yellow", "Red"};
constexpr int kEmblemFace = 1;
// Indexed by BoosterType: both rockets share face 2, and a blue group that would earn dynamite
// shows "BlueItem_3".
constexpr BoosterMap<int> kPreviewFaces{{2, 2, 3, 4}};

const Sprite* BlockSprite(std::string_view name) {
  return &Sprites().Get(fmt::format("{}{}", SpriteResMgr::BasePath, name));
}

const Sprite* Face(BlockType type, int face) {
  const auto color = static_cast<size_t>(type);
  return color < kColorWords.size() ? BlockSprite(fmt::format("{}Item_{}", kColorWords[color], face))
                                    : nullptr;
}

// The names start at one hit left. For the mushroom, 1 gives "Mushroom2", 2 gives "Mushroom", and
// 0 or 3 gives null.
const Sprite* ByRemains(int remains, std::initializer_list<std::string_view> names) {
  return remains >= 1 && remains <= std::ssize(names) ? BlockSprite(names.begin()[remains - 1]) : nullptr;
}

}  // namespace

const Sprite* SpriteResMgr::GetBlockDefalut(BlockType type) { return Face(type, kEmblemFace); }

const Sprite* SpriteResMgr::GetBlockIcon(BlockType type, BoosterType booster) {
  return Face(type, kPreviewFaces[booster]);
}

const Sprite* SpriteResMgr::GetColorBlockSprite(ColorBlockType color) {
  // The asset numbers are one above the enum's values, so value 0 asks for "ColorBomb1".
  return &Sprites().Get(fmt::format("GameItems/Boosters/ColorBomb{}", static_cast<int>(color) + 1));
}

const Sprite* SpriteResMgr::GetBoxSprite(int remains) { return ByRemains(remains, {"Box1", "Box2", "Box"}); }

const Sprite* SpriteResMgr::GetMushroom(int remains) { return ByRemains(remains, {"Mushroom2", "Mushroom"}); }

}  // namespace simmer
