/*
 * Covers the widget helpers: shortening numbers to text, counting a text up to a target, and
 * attaching pointer listeners to a node. The first case is plain string work and launches no game.
 */
#include "support/GameTest.h"
#include "ui/extensions/EventTrigger.h"
#include "ui/extensions/TweenExtension.h"
#include "ui/extensions/WidgetExtension.h"

namespace simmer {

using WidgetExtensionTest = GameTest;

TEST(NumdisposeTest, CutsToTwoDecimalsAndASuffix) {
  // Digits are cut, not rounded: 123456 is 123.456 thousand and gives 123.45K. Numbers below a
  // thousand keep their form.
  const std::pair<const char*, const char*> cases[] = {{"999", "999"},        {"1005", "1.00K"},
                                                       {"123456", "123.45K"}, {"1e6", "1.00M"},
                                                       {"12.5", "12.5"},      {"-100", "-100"}};
  for (const auto& [number, expected] : cases) EXPECT_EQ(Numdispose(number), expected);
}

TEST_F(WidgetExtensionTest, NumbersJumpToTheirExactTarget) {
  LaunchStage();
  Text& text = Make(R"(<prefab name="Box"><text name="Sum"/></prefab>)", "UIRoot").Get<Text>("Sum");
  int shown = 0;
  // A float cannot hold 123456789 and would give 123456792, so the last callback must deliver the
  // integer itself.
  TweenExtension::NumberJump(text, 0, 123456789, 0.2f, [&](int value) { shown = value; });
  TweenExtension::TextJump(text, 0, 2.25f, 0.2f);
  game.Wait(0.3);
  EXPECT_EQ(shown, 123456789);
  // 2.25 is exact in binary, so rounding half to even would give 2.2 here.
  EXPECT_EQ(text.GetText(), "2.3");
}

TEST_F(WidgetExtensionTest, ATriggerHearsThePointerUntilItIsRemoved) {
  LaunchStage();
  Node& pad = Make(R"(<prefab name="Pad" size="200 200"/>)", "UIRoot/popupRoot");
  std::string heard;
  AddTriggersListener(pad, EventTriggerType::PointerDown, [&] { heard += "down "; });
  AddTriggersListener(pad, EventTriggerType::PointerClick, [&] { heard += "click"; });
  game.TapScreen(kReferenceScreen / 2);
  // One call drops both listeners, so the second tap adds nothing.
  RemoveTriggerListen(pad);
  game.TapScreen(kReferenceScreen / 2);
  EXPECT_EQ(heard, "down click");
}

}  // namespace simmer
