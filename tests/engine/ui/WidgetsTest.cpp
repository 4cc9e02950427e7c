/*
 * Checks taps, toggles, layout, scrolling, text input and drawing on a running stage. Show places
 * markup under popupRoot, and input goes in through the driver's tap helpers or its script
 * commands, so it passes the same hit testing as a press on the screen. The drawing tests compare
 * the batches of a drawn frame, or whole pictures. State changes need a frame, or a FlushLayout,
 * before sizes and positions can be read.
 */
#include <fstream>
#include <set>

#include "engine/Widgets.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/input/InputState.h"
#include "engine/ui/InputField.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using testing::ElementsAre;

class Widgets : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }
  Node& Show(std::string_view xml) { return Make(xml, "popupRoot"); }

  // Taps the screen at its centre plus the offset, not the button itself, so whatever lies on top
  // there gets the press. The listener refers to the local counter and therefore has to be stopped
  // before returning.
  int CountTaps(Button& button, Vec2 offset = {}) {
    int taps = 0;
    const Job listener = button.AddListener([&] { ++taps; });
    game.TapScreen(ScreenSize() / 2 + offset);
    listener.Stop();
    return taps;
  }
};

TEST_F(Widgets, GroupSwitchesAreSeparateAndInherited) {
  Button& behind = Show(R"(<button size="100"/>)").Get<Button>();
  // The group settings are made on the outer node while the button sits two levels down, so they
  // must be inherited. Alpha 0 alone does not keep the button from being tapped.
  Node& front = Show(R"(<node alpha="0"><node><button name="b" size="100"/></node></node>)");
  Button& button = front.Get<Button>("b");
  EXPECT_EQ(CountTaps(button), 1);
  front.Group().interactable = false;
  // A button that is not interactable still takes the press, so nothing reaches the one behind
  // until blocksRaycasts is off too.
  EXPECT_EQ(CountTaps(button) + CountTaps(behind), 0);
  front.Group().blocksRaycasts = false;
  EXPECT_EQ(CountTaps(behind), 1);
}

TEST_F(Widgets, OnlyButtonsKeepAPressFromTheBoardAndSmallOnesArePadded) {
  Button& button = Show(R"(<dimmer><button name="b" size="20"/></dimmer>)").Get<Button>("b");
  EXPECT_EQ(CountTaps(button, {40, 0}), 1);
  EXPECT_TRUE(Input().PressedOnButton());
  // The touch area ends between 40 and 50 from the centre. This press lands on the dimmer, which
  // counts as interface but not as a button.
  EXPECT_EQ(CountTaps(button, {50, 0}), 0);
  EXPECT_FALSE(Input().PressedOnButton());
  EXPECT_TRUE(Input().PressedOnUi());
}

TEST_F(Widgets, GroupedTogglesFireOnChangesFromCodeToo) {
  Node& group = Show(R"(<row component="ToggleGroup">
    <toggle name="a" size="100" isOn="true"/><toggle name="b" size="100"/></row>)");
  std::vector<std::string> heard;
  for (Toggle* toggle : group.GetAll<Toggle>()) {
    // The toggle pointer is captured by value because it changes with each turn of the loop.
    toggle->AddListener([&, toggle](bool on) { heard.push_back(toggle->GetNode().name + (on ? "+" : "-")); });
  }
  // Tapping a, which is already on, reports nothing. Tapping b switches a off first; switching b
  // off from code then leaves the group with none on.
  Run("tap a\ntap b");
  group.Get<Toggle>("b").SetOn(false);
  EXPECT_THAT(heard, ElementsAre("a-", "b+", "b-"));
}

TEST_F(Widgets, LayoutFollowsClonesTextsAndHiddenChildren) {
  Node& column = Show(R"(<column gap="10" align="left">
    <row name="row" active="false" gap="4"><node size="20 40"/><text name="label" font="20"/></row></column>)");
  Node& first = column.At("row").Clone();
  Node& second = column.At("row").Clone();
  second.Get<Text>("label").SetText("火锅");
  Scenes().FlushLayout();
  // The second row is 20 + 4 + 2 * 20 = 64 wide, and two rows of 40 with a gap of 10 make 90. The
  // hidden original takes no space.
  EXPECT_EQ(column.Size(), (Vec2{64, 90}));
  // With its text empty the first row is 24 wide, so aligned left its centre lies at -32 + 12 =
  // -20.
  EXPECT_EQ(first.LocalPosition(), (Vec2{-20, 25}));
  EXPECT_EQ(second.LocalPosition(), (Vec2{0, -25}));
}

TEST_F(Widgets, DraggingAListScrollsItWithoutTappingAndItComesToRestInBounds) {
  // The drag begins on the switch itself, so the press must turn into a scroll instead of a
  // toggle. The wait gives the list time to settle.
  Run("open Showcase\nuntil Showcase\ndrag Switch 0 400\nwait 2");
  const auto& list = NodeAt("List").Get<ScrollView>();
  EXPECT_FALSE(NodeAt("Switch").Get<Toggle>().IsOn());
  EXPECT_GT(list.MaxOffset(), 0);
  EXPECT_EQ(list.Offset(), list.MaxOffset());
  // Scrolled out of view, the switch has no point left that a tap could reach.
  EXPECT_THROW(TapPoint(NodeAt("Switch")), std::runtime_error) << "a clipped row takes taps";
}

TEST_F(Widgets, AListResizedFromOutsideStillStartsAtItsTop) {
  Node& page = Show(R"(<node size="300 400" pixels="true"><node name="frame" anchor="fill">
      <scroll name="list" anchor="fill"><column><node size="300 300"/><node size="300 300"/></column></scroll>
      </node></node>)");
  game.Frame();
  // The list shrinks from 400 to 355 after its first layout, while its 600 of content stay. The
  // top edges must still meet.
  page.At("frame").SetMargins({.top = 45});
  game.Frame();
  const Node& list = page.At("frame/list");
  EXPECT_NEAR(list.Child(0).WorldRect().max.y, list.WorldRect().max.y, 1e-4);
}

TEST_F(Widgets, TextFieldErasesWholeCharacters) {
  // The first text is typed before a field has focus and the last after focus has moved away, so
  // neither may end up in Name. Backspace must remove all three UTF-8 bytes of 辣.
  Run("open Showcase\nuntil Showcase\ntype 早\ntap Name\ntype 麻辣");
  Input().KeyDown(Key::Backspace);
  Run("wait 0.1\ntap Video\ntype 晚");
  EXPECT_EQ(NodeAt("Name").Get<InputField>().GetText(), "麻");
}

TEST_F(Widgets, AMostlyFullGlyphPageStartsAnewBetweenFrames) {
  const auto rules = [](int size) {
    return fmt::format(
        R"(<text text="规则说明每日可提现一次金额满即可到账请耐心等待" font="{}" size="740 1300"/>)", size);
  };
  Node& before = Show(rules(180));
  // Drawing puts the large glyphs on the page, which stays mostly full once this text is hidden.
  game.Running().Draw();
  // The next screen's glyphs fit on a page alone, but not beside the last screen's; a text drawn before
  // them shows the page, so that filling it then would take a second page for the rest of the frame.
  before.SetActive(false);
  Show(R"(<node><text text="锅" font="20" size="100 100"/>)" + rules(140) + "</node>");
  const DrawList& list = game.Running().Draw();
  std::set<const TextureSheet*> sheets;
  for (const Batch& batch : list.Batches()) sheets.insert(batch.sheet.get());
  // Makes sure that glyphs were drawn from the home page at all, as the check below would pass
  // without any text.
  EXPECT_TRUE(sheets.contains(Sprites().GlyphSlot().sheet.get()));
  const TextureSlot& home = Sprites().GlyphSlot();
  for (const TextureSheet* sheet : sheets) {
    // The home page is a slot within a larger sheet, while an extra page would be a sheet of
    // exactly the slot's size.
    EXPECT_NE(sheet->Size(), Vec2(home.width, home.height)) << "a second glyph page";
  }
}

// A picture that fills the screen opaquely, as a whole page does, spares drawing what lies behind it.
TEST_F(Widgets, WhatAnOpaqueScreenHidesIsNotDrawn) {
  // Vertices summed over all batches stand for the amount drawn, however the drawing is split up.
  const auto vertices = [&] {
    size_t count = 0;
    for (const Batch& batch : game.Running().Draw().Batches()) count += batch.vertices.size();
    return count;
  };
  // In the clip case the visible part still covers the small picture behind, but not the screen,
  // so it spares nothing.
  const struct {
    std::string_view cover;
    bool hides;
  } cases[] = {
      {R"(<image sprite="white" anchor="fill"/>)", true},
      {R"(<image sprite="UI/paper" fit="tile" opaque="true" anchor="fill"/>)", true},
      {R"(<image sprite="UI/paper" fit="tile" anchor="fill"/>)", false},
      {R"(<image sprite="white" anchor="fill" alpha="0.99"/>)", false},
      {R"(<node alpha="0.5"><image sprite="white" anchor="fill"/></node>)", false},
      {R"(<image sprite="white" anchor="fill" margin="0 0 0 2"/>)", false},
      {R"(<image sprite="white" anchor="fill" rotation="3"/>)", false},
      {R"(<image sprite="white" anchor="fill" fillAmount="0.9"/>)", false},
      {R"(<node clip="true" size="100"><image sprite="white" anchor="fill"/></node>)", false},
  };
  for (const auto& [xml, hides] : cases) {
    Node& behind = Show(R"(<image sprite="white" size="100" color="#FF0000"/>)");
    Node& cover = Show(xml);
    // If hiding the picture behind leaves the count unchanged, it was not being drawn in the first
    // place.
    const size_t both = vertices();
    behind.SetActive(false);
    EXPECT_EQ(vertices() == both, hides) << xml;
    // Put away so that this cover cannot hide anything in the next case.
    cover.SetActive(false);
  }
}

TEST(Drawing, OneSeedGivesOnePicture) {
  // Runs a whole game of its own for each seed and returns the bytes of its screenshot. The
  // process id in the file name keeps test processes running side by side apart.
  const auto picture = [](std::uint64_t seed) {
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("simmer-{}.png", getpid());
    Driver({.seed = seed, .content = {ContentFiles::ProgramFolder() / "fixtures"}, .firstScene = "Stage"})
        .Run("launch\nopen Showcase\nuntil Showcase\nwait 1\nshot " + file.string());
    std::ifstream stream(file, std::ios::binary);
    std::filesystem::remove(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  const std::string first = picture(5);
  // Compared inside EXPECT_TRUE, so that a failure does not print the binary contents.
  EXPECT_TRUE(first == picture(5));
  EXPECT_FALSE(first == picture(6));
}

}  // namespace
}  // namespace simmer
