/*
 * Tests small interface controls on a launched stage. Each test builds a control from inline XML
 * under popupRoot, sets values, taps or drags, lets frames pass, and then compares the captions,
 * positions or mesh that result. The stage is launched in SetUp, because Place needs popupRoot to
 * exist.
 */
#include "engine/core/DeviceLocale.h"
#include "support/GameTest.h"
#include "ui/controls/CircleImageutils.h"
#include "ui/controls/HorizontalSlider.h"
#include "ui/controls/MSliderControl.h"
#include "ui/controls/SliderControl.h"
#include "ui/controls/SwitchSlider_H.h"
#include "ui/language/ValueTextLanguage.h"

namespace simmer {
namespace {

class ControlsTest : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }

  template <class T>
  T& Place(std::string_view xml) {
    Node& node = Make(xml, "popupRoot");
    game.Frame();
    return node.Get<T>();
  }
};

TEST_F(ControlsTest, BarCutsItsPercentageAndKeepsAGivenCaption) {
  auto& bar = Place<SliderControl>(
      R"(<bar component="SliderControl" fillName="SliderValue" textName="SliderText"/>)");
  // Cut, not rounded: 0.999 gives 99%, where rounding would give 100%. The values 1.7 and -1 are
  // held to the ends of the range.
  for (const auto& [value, caption] : {std::pair(0.999f, "99%"), {1.7f, "100%"}, {-1.f, "0%"}}) {
    bar.SetSlider(value);
    game.Frame();
    EXPECT_EQ(bar.SliderText->GetText(), caption);
  }
  // The frame that follows shows that the bar's own update does not put 30% over the given
  // caption.
  bar.UpdateInfo(0.3f, "3/10");
  game.Frame();
  EXPECT_EQ(bar.SliderText->GetText(), "3/10");
  EXPECT_EQ(bar.SliderValue->fillAmount, 0.3f);
}

TEST_F(ControlsTest, MarkerLabelKeepsInsideItsBar) {
  auto& bar = Place<MSliderControl>(R"(<node component="MSliderControl">
      <image name="SliderVaue" size="200 20"/><node name="Point"/><node name="Tip"/></node>)");
  // On a bar 200 wide, fills of 0.1 and 0.9 end 80 to either side of the centre, but the label
  // stops at -40 and 30.
  for (const auto& [fill, x] : {std::pair(0.1f, -40.f), {0.5f, 0.f}, {0.9f, 30.f}}) {
    bar.SliderVaue->fillAmount = fill;
    game.Frame();
    EXPECT_NEAR(Distance(bar.Tip->AnchoredPosition(), {x, -27}), 0, 1e-3);
  }
}

TEST_F(ControlsTest, CarouselGlidesToAChosenATappedAndTheNearestSlot) {
  auto& carousel = Place<HorizontalSlider>(R"(<node component="HorizontalSlider">
      <node name="ShowPos"/>
      <scroll name="mScrollRect" horizontal="true" size="600 200"><row name="mRecttrans" padding="200 0">
        <node size="200"/><node name="second" size="200"/><node size="200"/></row></scroll>
      <node name="mItems"><node name="a"/><node name="b"/><node name="c"/></node></node>)");
  std::string shown;
  carousel.NowShowItem = [&](Node& item) { shown += item.name; };
  // Three slots of 200 with a padding of 200 in a view of 600 are centred at offsets 0, 200 and
  // 400, so the third day rests at 400.
  carousel.SetShowDays(3);
  Run("wait 0.7");
  EXPECT_EQ(carousel.mScrollRect->Offset(), 400);
  EXPECT_EQ(carousel.mItems[2]->Scale().x, 1);
  EXPECT_EQ(carousel.mItems[1]->Scale().x, 0.75f);

  Run("tap second\nwait 0.7");
  EXPECT_EQ(carousel.mScrollRect->Offset(), 200);
  Run("drag second 160 0\nwait 3");
  EXPECT_NEAR(carousel.mScrollRect->Offset(), 0, 0.5);
  // One letter for each slot settled on, in order: chosen, tapped, dragged to.
  EXPECT_EQ(shown, "cba");
}

TEST_F(ControlsTest, SwitchSlidesThereAndBack) {
  auto& slider =
      Place<SwitchSlider_H>(R"(<button name="ClickBtn" ClickBtn="." size="120 60" component="SwitchSlider_H">
      <node name="Slider"/></button>)");
  Run("tap ClickBtn\nwait 0.3");
  EXPECT_EQ(slider.mSwitch, SwitchSlider_H::Switch::OFF);
  EXPECT_FLOAT_EQ(slider.Slider->AnchoredPosition().x, -39.9f);
  Run("tap ClickBtn\nwait 0.3");
  // The resting places are not mirror images, so each is checked by its own number.
  EXPECT_FLOAT_EQ(slider.Slider->AnchoredPosition().x, 35.52f);
}

TEST_F(ControlsTest, DiscFollowsItsWidth) {
  const auto mesh = Place<CircleImageutils>(R"(<disc size="100 200" segement="4"/>)").BuildMesh();
  // Four segments take a centre and five rim points, the first repeated to close the disc, and
  // four triangles of three indices. The radius is half the width, 50, so in a height of 200 the
  // top vertex has a uv.y of 0.5 + 50/200 = 0.75.
  ASSERT_EQ(mesh.vertices.size(), 6u);
  EXPECT_EQ(mesh.indices.size(), 12u);
  EXPECT_NEAR(Distance(mesh.vertices[2].position, {0, 50}), 0, 1e-3);
  EXPECT_NEAR(mesh.vertices[2].uv.y, 0.75, 1e-5);
}

TEST_F(ControlsTest, TextsFollowTheDevicesLanguage) {
  for (const auto& [language, shown] :
       {std::pair("en", "Day 7 of "), {"ja", "第一天"}, {"de", "第一天"}, {"fr", "第一天"}}) {
    // Set before the text is made. With one value given, {n} becomes 7 and {m} comes out empty;
    // the other languages keep the designed text, German too, although it has a text of its own.
    App::Current().Get<DeviceLocale>().language = language;
    auto& text = Place<ValueTextLanguage>(R"(<text text="第一天" component="ValueTextLanguage"
        m_EnglishTxt="Day {n} of {m}" m_GermanTxt="Tag"/>)");
    text.SetValue("7");
    EXPECT_EQ(text.GetNode().Get<Text>().GetText(), shown) << language;
  }
}

}  // namespace
}  // namespace simmer
