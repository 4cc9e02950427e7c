/*
 * Defines the kinds that levels and boards are made of, with the maps, names and tests built on
 * them. Nearly everything rests on the numeric order of the members: names and map entries are
 * found by casting a kind to an index, groups are tested as ranges, and colours convert to blocks
 * and colour boxes by arithmetic. Reordering an enumeration therefore means checking the name
 * tables, the range tests and the conversions together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace simmer {

// The six colours come first, in the order of `ColorBlockType`, and the boxes and colour boxes
// each form an unbroken run. The range tests and casts below depend on all three.
enum class BlockType : std::uint8_t {
  Block1,
  Block2,
  Block3,
  Block4,
  Block5,
  Block6,
  RandomBlock,
  Empty,
  Ball,
  Stone,
  Collectable,
  Box,
  Box1,
  Box2,
  ColorBox_block1,
  ColorBox_block2,
  ColorBox_block3,
  ColorBox_block4,
  ColorBox_block5,
  ColorBox_block6,
  Pot,
  Shell,
  Mushroom
};
enum class ColorBlockType : std::uint8_t {
  ColorBlock1,
  ColorBlock2,
  ColorBlock3,
  ColorBlock4,
  ColorBlock5,
  ColorBlock6
};
enum class BlockerType { None, Ice };
enum class BoosterType : std::uint8_t { HorizontalBomb, VerticalBomb, Dynamite, ColorBomb };
enum class LimitType { Moves, Time };

// `Mushroom` has to stay last: its value 22 gives a count of 23. A member added after it would lie
// outside the name table and every `BlockMap`.
inline constexpr int kBlockTypeCount = static_cast<int>(BlockType::Mushroom) + 1;
inline constexpr std::array kBoosterTypes = {BoosterType::HorizontalBomb, BoosterType::VerticalBomb,
                                             BoosterType::Dynamite, BoosterType::ColorBomb};

/// The member names of an enumeration in value order, as the level files spell them.
std::span<const std::string_view> KindNames(BlockType);
std::span<const std::string_view> KindNames(ColorBlockType);
std::span<const std::string_view> KindNames(BlockerType);
std::span<const std::string_view> KindNames(BoosterType);
std::span<const std::string_view> KindNames(LimitType);

template <class Kind>
std::string_view KindName(Kind kind) {
  // `kind` serves twice, first to pick the table by its type, then to index it by its value. There
  // is no range check.
  return KindNames(kind)[static_cast<int>(kind)];
}

/// One value for every member of an enumeration.
template <class Kind, class Value, int kCount>
struct KindMap {
  Value& operator[](Kind kind) { return values[static_cast<int>(kind)]; }
  const Value& operator[](Kind kind) const { return values[static_cast<int>(kind)]; }

  // The empty braces value-initialise the entries, so a fresh map of numbers holds 0 and one of
  // flags holds false.
  std::array<Value, kCount> values{};
};
template <class Value>
using BlockMap = KindMap<BlockType, Value, kBlockTypeCount>;
template <class Value>
using BoosterMap = KindMap<BoosterType, Value, kBoosterTypes.size()>;

// `RandomBlock` has the value 6, just past `Block6`, and so does not count as a colour.
constexpr bool IsColor(BlockType type) { return type <= BlockType::Block6; }
constexpr bool IsPlainBox(BlockType type) { return type >= BlockType::Box && type <= BlockType::Box2; }
constexpr bool IsColorBox(BlockType type) {
  return type >= BlockType::ColorBox_block1 && type <= BlockType::ColorBox_block6;
}
/// Fixed kinds never move, and nothing falls past them.
constexpr bool IsFixed(BlockType type) {
  return type == BlockType::Stone || IsPlainBox(type) || IsColorBox(type);
}

constexpr BlockType BlockOf(ColorBlockType color) { return static_cast<BlockType>(color); }
/// The first colour for a kind that is no colour.
constexpr ColorBlockType ColorOf(BlockType type) {
  return IsColor(type) ? static_cast<ColorBlockType>(type) : ColorBlockType::ColorBlock1;
}
// `ColorBlock3` has the value 2 and `ColorBox_block1` 14, which gives 16, `ColorBox_block3`.
constexpr BlockType ColorBoxOf(ColorBlockType color) {
  return static_cast<BlockType>(static_cast<int>(BlockType::ColorBox_block1) + static_cast<int>(color));
}

}  // namespace simmer
