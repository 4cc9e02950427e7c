/*
 * Checks the helpers for number texts, colours, lists, dictionaries, weighted draws and simple
 * body movement. Most are plain functions compared with fixed results; GameUnit reads its units
 * from a content file written by the test, and the body needs a scene and a running clock. Several
 * expectations pin down behaviour that the names do not suggest, such as digits cut off or a
 * request for more decimals than are given.
 */
#include "engine/scene/Stage.h"
#include "foundation/text/Calculate.h"
#include "foundation/text/ColorExtension.h"
#include "foundation/text/GameUnit.h"
#include "foundation/text/StringExtension.h"
#include "foundation/text/TryParseExtension.h"
#include "foundation/text/UnitExtension.h"
#include "foundation/util/CollectionExtension.h"
#include "foundation/util/Lottery.h"
#include "foundation/util/Quick.h"
#include "foundation/util/ReadOnlyDictionary.h"
#include "foundation/util/Rigidbody2D.h"
#include "support/ServicesTest.h"

namespace simmer {

using HelpersTest = ServicesTest;

TEST_F(HelpersTest, NumberTexts) {
  // Bit is a power of ten, so 千 starts at 1000 and 兆 at 1000000. This has to be written before
  // GameUnit is first asked.
  content.Write("Unit/GameUnit.json", R"([{"id":1,"Unit":"千","Bit":3},{"id":2,"Unit":"兆","Bit":6}])");
  // With -1, 1999 is cut to 1千, not rounded up, and seven requested decimals come out as four. Max
  // compares as numbers, passes over text that is none, and returns the second argument when both
  // are equal. A colour that cannot be read becomes fully transparent.
  const std::pair<std::string, const char*> cases[] = {
      {GameUnit::Unit(999, 2), "999"},
      {GameUnit::Unit(1000, 2), "1.00千"},
      {GameUnit::Unit(1999, -1), "1千"},
      {GameUnit::Unit(1234567, 7), "1.2346兆"},
      {UnitExtension::Trans(500), "500"},
      {UnitExtension::Trans(1234567), "1.234567M"},
      {UnitExtension::Trans(2e30f), "2MY"},
      {StringExtension::GetDoubleStr(1234567), "1.234567M"},
      {StringExtension::GetDoubleStr(12.5), "12.5"},
      {StringExtension::GetStringStr("12345"), "12K"},
      {Calculate::Schdule_String(1, 3, 9), "0.3333"},
      {Shortest(TryParseExtension::TryParseFloat("\"2.5\"")), "2.5"},
      {Shortest(TryParseExtension::GetRationValue(12345, 10000)), "1.23"},
      {MathfExtension::Max("7", "x"), "7"},
      {MathfExtension::Max("5", "05"), "05"},
      {ToHtmlStringRGB(ToColor("#f80")), "FF8800"},
      {ToHtmlStringRGB(ToColor("Teal")), "008080"},
      {Shortest(ToColor("#nope").a), "0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(HelpersTest, Collections) {
  std::vector list{9, 5, 7, 2, 1, 0};
  // One pass places the pivot 5: of 5, 7, 2, 1 two are smaller, so it moves from index 1 to 3.
  // Both bounds are inclusive, which leaves the 9 and the 0 outside untouched.
  EXPECT_EQ(Quick::QuickSort_Once(list, 1, 4), 3);
  Quick::QuickSort(list, 1, 4);
  // Six is one past the last index and removes nothing.
  ArrayHelper::DeleteArrayElement(list, 6);
  ArrayHelper::DeleteArrayElement(list, 0);
  EXPECT_EQ(Quick::ListToString(*ListExtension::ToArray(&list)), "1,2,5,7,0,");

  OrderedMap<int, int> weights{{7, 0}};
  const ReadOnlyDictionary view(weights);
  // Added after the view was made, yet seen through it, because the view refers to the map and
  // holds no copy.
  DictionaryExtension::AddData(weights, 8, 3);
  EXPECT_THROW(view.Remove(8), EngineError);
  EXPECT_EQ(view.Values(), (std::vector{0, 3}));
  // Key 7 has weight 0 and must never be drawn.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Lottery::GetRewardID_Int(weights), 8);

  enum class Sparse { First, Second9, Last = 40 };
  // Counts the names, not the range up to 40.
  EXPECT_EQ(EnumExtension::GetEnumLength<Sparse>(), 3);
}

TEST_F(HelpersTest, ABodyMovesAlongItsFreeAxis) {
  auto& body = Scenes().Root().AddChild("body").Add<Rigidbody2D>();
  body.velocity = {1, 1};
  // Leaves x free and holds y still.
  body.Constraints_X();
  Wait(1);
  EXPECT_NEAR(body.GetNode().Position().x, 1, 0.05);
  EXPECT_EQ(body.GetNode().Position().y, 0);
}

}  // namespace simmer
