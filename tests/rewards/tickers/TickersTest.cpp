/*
 * Checks the decorative tickers and the random names, avatars and IDs that fill them. Place loads
 * a ticker prefab and runs one frame, after which the tests advance game time and read the
 * positions, colours and text of the nodes. Random sources are sampled many times, so that rare
 * values and rough frequencies show up.
 */
#include <map>
#include <set>

#include "engine/Widgets.h"
#include "engine/core/Utf8.h"
#include "rewards/tickers/CarouselInfo.h"
#include "rewards/tickers/RandomAvatar.h"
#include "rewards/tickers/RandomName.h"
#include "rewards/tickers/Random_ID.h"
#include "rewards/tickers/RollInfo.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using testing::HasSubstr;

class TickersTest : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }

  Node& Place(std::string_view ticker) {
    Node& node = Make(fmt::format(R"(<prefab><include prefab="Prefabs/Tickers/{}"/></prefab>)", ticker));
    game.Frame();
    return node;
  }
};

TEST_F(TickersTest, NamesHoldNoPunctuationAndMaskTheirMiddle) {
  for (int i = 0; i < 500; ++i) {
    const std::u32string name = DecodeUtf8(RandomName::GetName_3());
    ASSERT_EQ(name.size(), 3u);
    // The name source must not let punctuation or the mask character through when no mask is asked
    // for.
    ASSERT_EQ(name.find_first_of(U"，。*"), name.npos);
  }
  EXPECT_THAT(DecodeUtf8(RandomName::GetName_3(true)), testing::ElementsAre(testing::_, U'*', testing::_));
}

TEST_F(TickersTest, AvatarsAndIdsAreAlwaysFound) {
  std::set<const Sprite*> avatars;
  for (int i = 0; i < 500; ++i) {
    // An ID of 99 still yields one of the 20 avatars, never null.
    avatars.insert(RandomAvatar::GetAvatarOnID(99));
    // The second argument is excluded: the pattern accepts every digit but 7.
    ASSERT_THAT(Random_ID::GetRandomID(1, "7"), testing::MatchesRegex("[0-689]"));
  }
  EXPECT_EQ(avatars.size(), 20u);
  EXPECT_FALSE(avatars.contains(nullptr));
}

TEST_F(TickersTest, TheRollLightsTheThirdLineFromTheBottom) {
  const Node& lines = Place("WithdrawalRoll").At("Roll");
  const auto& roll = lines.Get<RollInfo>();
  // Held by reference because the roll reorders its children; an index would name another line
  // after the step.
  const Node &top = lines.Child(0), &rising = lines.Child(3);
  game.Wait(1.7);
  EXPECT_EQ(lines.Child(0).Group().alpha, 0);
  game.Wait(0.5);
  // The faded top line has become the bottom one, and the line that was fourth now stands lit in
  // the centre.
  EXPECT_EQ(&lines.Child(4), &top);
  EXPECT_EQ(top.LocalPosition().y, -80);
  EXPECT_EQ(rising.LocalPosition().y, 0);
  EXPECT_EQ(rising.Scale(), roll.CenterScale);
  EXPECT_EQ(rising.Get<Text>().color, roll.ShowColor);
  EXPECT_EQ(lines.Child(1).Get<Text>().color, roll.DefaultColor);
  EXPECT_THAT(top.Get<Text>().GetText(), HasSubstr("成功提现"));

  std::map<std::string, int> amounts;
  for (int i = 0; i < 5000; ++i) ++amounts[roll.GetJine()];
  // The shares are 60% and 8% of 5000 draws. Both margins are about three and a half standard
  // deviations, so chance seldom breaks them.
  EXPECT_NEAR(amounts["0.3"], 3000, 120);
  EXPECT_NEAR(amounts["100"], 400, 70);
}

TEST_F(TickersTest, TheCarouselGoesRoundItsSixPrizes) {
  const auto texts = Place("PrizeCarousel").GetAll<Text>();
  game.Wait(1);
  for (const char* prize : {"Mater40", "MAX", "电话卡", "电视", "Airpods2", "0.3元", "Mater40"}) {
    // The prize on show is the text that rests at exactly x = 0; the wait at the end of the loop
    // lasts one full step, so the next one is at rest by then.
    const auto shown =
        std::ranges::find(texts, 0.f, [](const Text* text) { return text->GetNode().LocalPosition().x; });
    ASSERT_NE(shown, texts.end());
    EXPECT_THAT((*shown)->GetText(), HasSubstr(prize));
    EXPECT_EQ((*shown)->GetNode().Group().alpha, 1);
    game.Wait(2.667);
  }
}

// Seven slots share six prizes. At speed 2 a step takes half a second, so slot a is refilled after
// 0.55 seconds and slot b after 1.05. Had the extra slot g advanced the count, slot a would get
// the second prize instead of the first.
TEST_F(TickersTest, ExtraCarouselSlotsStartWithTheFirstPrizeAndTheCountStillGoesRoundSix) {
  Node& carousel =
      Make(R"(<prefab component="CarouselInfo" ShowInfoTexts="a b c d e f g" MoveSpeed="2" StopTime="0">
    <text name="a"/><text name="b" at="1 0"/><text name="c" at="2 0"/><text name="d" at="3 0"/>
    <text name="e" at="4 0"/><text name="f" at="5 0"/><text name="g" at="6 0"/></prefab>)");
  game.Frame();
  const auto shown = [&](const char* slot) { return carousel.Get<Text>(slot).GetText(); };
  EXPECT_THAT(shown("f"), HasSubstr("现金红包0.3元"));
  EXPECT_THAT(shown("g"), HasSubstr("Mater40"));
  game.Wait(0.55);
  EXPECT_THAT(shown("a"), HasSubstr("Mater40"));
  game.Wait(0.5);
  EXPECT_THAT(shown("b"), HasSubstr("Iphone12 Pro MAX"));
}

TEST_F(TickersTest, TheMarqueeComesRoundAndKeepsItsPaceWhenSwitched) {
  Node& marquee = Place("WithdrawalRoll").At("Marquee");
  const Node &first = marquee.At("items").Child(0), &last = marquee.At("items").Child(5);
  // Switching off and on must not start a second movement beside the first, which would carry the
  // items past the expected places.
  marquee.SetActive(false);
  marquee.SetActive(true);
  game.Wait(3);
  EXPECT_NEAR(last.LocalPosition().x, 260, 2);
  // The first item has come round and now follows 100 behind the last.
  EXPECT_NEAR(first.LocalPosition().x, 360, 2);
}

}  // namespace
}  // namespace simmer
