/*
 * Tests the speech bubbles over people: how many lines may be up at once, how a line is picked
 * from the table and formatted, and how a bubble with a dish takes a press. RoleWordManager
 * chooses the text and shows it in a TalkBox, which comes from the TalkBoxManger's pool.
 */
#include "config/ConfigGetMgr.h"
#include "screens/talk/RoleWordManager.h"
#include "screens/talk/TalkBoxManger.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using enum RoleWordManager::RoleType;
using enum RoleWordManager::RoleState;

class TalkBoxTest : public GameTest {
 protected:
  TalkBox& OpenBubble() {
    // The stage comes first, as the pool's prefab is placed in its scene.
    LaunchStage();
    Make(
        R"(<prefab name="TalkBoxPool" element="pool" prefab="Prefabs/People/TalkBox" component="TalkBoxManger"/>)");
    return Bubbles().TalkBoxFor(Scenes().Root().AddChild("speaker"));
  }

  static TalkBoxManger& Bubbles() { return TalkBoxManger::Instance(); }
  static RoleWordManager& Lines() { return RoleWordManager::Instance(); }
};

TEST_F(TalkBoxTest, AtMostThreeLinesAreUpAndEachGivesItsPlaceBack) {
  TalkBox& first = OpenBubble();
  TalkBox& fourth = Bubbles().talkBox();
  Lines().ShowTalkBox(Waiter, State_1, first);
  game.Wait(1);
  // The same bubble is used again while the waiter's line may still be up. With the two lines
  // after it, four have been asked for, and the last must not appear.
  Lines().ShowTalkBox(Customer, State_3, first);
  Lines().ShowTalkBox(Chef, State, Bubbles().talkBox());
  Lines().ShowTalkBox(Cashier, State, fourth);
  EXPECT_FALSE(fourth.talkObj->IsActive());
  const auto& rows = ConfigGetMgr::Instance().mRoleWordConfigs();
  const auto row = std::ranges::find(rows, first.talkText->GetText(), &Config_RoleWord::Dir);
  ASSERT_NE(row, rows.end());
  // The text is traced back to its table row, to show that the customer's line has replaced the
  // waiter's.
  EXPECT_EQ(std::pair(row->RoleID, row->Talkstate), std::pair(5, 4));

  game.Wait(1.1);
  EXPECT_FALSE(first.talkObj->IsActive());
  first.ShowRedTalk({}, {});
  Lines().ShowTalkBox(Cashier, State, first);
  EXPECT_EQ(Bubbles().talkBoxIndex, 2);
  game.Wait(1);
  // The count has to come back to 0, or lost places would in time silence everyone.
  EXPECT_EQ(Bubbles().talkBoxIndex, 0);
}

TEST_F(TalkBoxTest, ASpeakerWithoutLinesIsSilentAndAStrayBraceIsShown) {
  const TempFolder content;
  // The only row belongs to the cashier, so the chef has nothing to say. Doubled braces stand for
  // a single one and the lone brace is kept, which gives "{0} {".
  content.Write("tables/GameConfig/Config_RoleWord.csv", "ID,RoleID,Talkstate,Dir\n1,3,1,{{0}} {\n");
  game.options.content.push_back(content.Path());
  TalkBox& bubble = OpenBubble();
  Lines().ShowTalkBox(Chef, State, bubble);
  EXPECT_FALSE(bubble.talkObj->IsActive());
  Lines().ShowTalkBox(Cashier, State, bubble);
  EXPECT_EQ(bubble.talkText->GetText(), "{0} {");
}

TEST_F(TalkBoxTest, APressThatHidesTheDishStillEndsAsATap) {
  TalkBox& bubble = OpenBubble();
  std::string heard;
  bubble.ShowObj(ShowTalkBoxType::ShowDishes, "twin", 0, {}, [&] {
    heard += "press ";
    // Hides the dish in the middle of the press, before the tap is complete; the listener below
    // must still hear it.
    bubble.HideDishes();
  });
  bubble.ClickArea->AddListener([&] { heard += "tap"; });
  game.Wait(0.3);
  Run("tap ClickArea\nwait 0.1");
  EXPECT_EQ(heard, "press tap");
  EXPECT_FALSE(bubble.ClickArea->IsLive());
}

}  // namespace
}  // namespace simmer
