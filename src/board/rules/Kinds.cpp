/*
 * Keeps the spelling of each kind in tables indexed by enumeration value. `KindName` reads a table
 * to turn a value into text, and the level reader searches the same table to turn text back into a
 * value, so one table serves both directions. The position of a name is thus its meaning: a member
 * added to or moved within an enumeration needs the same change here. The tables are constants
 * with static lifetime, so the spans handed out do not dangle.
 */
#include "board/rules/Kinds.h"

namespace simmer {
namespace {

// The length comes from the enumeration, so a surplus name does not compile, while a forgotten one
// leaves an empty name at the end. The order is not checked at all.
constexpr std::array<std::string_view, kBlockTypeCount> kBlockNames = {"Block1",
                                                                       "Block2",
                                                                       "Block3",
                                                                       "Block4",
                                                                       "Block5",
                                                                       "Block6",
                                                                       "RandomBlock",
                                                                       "Empty",
                                                                       "Ball",
                                                                       "Stone",
                                                                       "Collectable",
                                                                       "Box",
                                                                       "Box1",
                                                                       "Box2",
                                                                       "ColorBox_block1",
                                                                       "ColorBox_block2",
                                                                       "ColorBox_block3",
                                                                       "ColorBox_block4",
                                                                       "ColorBox_block5",
                                                                       "ColorBox_block6",
                                                                       "Pot",
                                                                       "Shell",
                                                                       "Mushroom"};
// This table and those below take their length from their own entries, so the compiler does not
// compare them with their enumerations.
constexpr std::string_view kColorNames[] = {"ColorBlock1", "ColorBlock2", "ColorBlock3",
                                            "ColorBlock4", "ColorBlock5", "ColorBlock6"};
constexpr std::string_view kBlockerNames[] = {"None", "Ice"};
constexpr std::string_view kBoosterNames[] = {"HorizontalBomb", "VerticalBomb", "Dynamite", "ColorBomb"};
constexpr std::string_view kLimitNames[] = {"Moves", "Time"};

}  // namespace

// The parameter is unnamed because its type alone matters: it selects the overload, and whichever
// value is passed, the whole table comes back.
std::span<const std::string_view> KindNames(BlockType) { return kBlockNames; }
std::span<const std::string_view> KindNames(ColorBlockType) { return kColorNames; }
std::span<const std::string_view> KindNames(BlockerType) { return kBlockerNames; }
std::span<const std::string_view> KindNames(BoosterType) { return kBoosterNames; }
std::span<const std::string_view> KindNames(LimitType) { return kLimitNames; }

}  // namespace simmer
