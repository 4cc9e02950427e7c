/*
 * Drives a withdrawal through the bridge by posting the platform's answers to the scene's helper
 * component by hand. Every result, paid or failed, lands as text in one shared list. The component
 * has to be in a loaded scene before an answer can reach it, so SetUp writes and loads that scene
 * first.
 */
#include "bridge/wexin/WeixinCall.h"
#include "bridge/wexin/WeixinUserInfo.h"
#include "bridge/wexin/WithdrawHistoryMgr.h"
#include "engine/scene/Stage.h"
#include "support/ServicesTest.h"

namespace simmer::wexin {

class WeixinCallTest : public ServicesTest {
 protected:
  void SetUp() override {
    content.Write("scenes/Wexin.xml", R"(<scene><node component="wexin.WeChat_AndroidHelps"/></scene>)");
    Launch();
    Scenes().Load("Wexin");
    Wait(kFrame);
  }

  void Withdraw() {
    WeixinCall::Push_Withdraw("day7", [this](const CallInfo& info) {
      heard.push_back(info.State == CallState::Success ? "paid"
                                                       : fmt::format("{}|{}", info.ErrorCode, info.Msg));
    });
  }
};

TEST_F(WeixinCallTest, LogsInFirstAndTurnsEveryAnswerIntoAResult) {
  Withdraw();
  // An answer without '#' parts is no login: the withdrawal ends as a failure with code 0, and the
  // next one has to log in again.
  Answer("WeChat_AndroidHelps", "OnCompleteCallback", "only a name");
  EXPECT_EQ(TakeHeard(), Texts{"0|only a name"});

  Withdraw();
  Answer("WeChat_AndroidHelps", "OnCompleteCallback", "掌柜#http://pics/me#42");
  // The login answer does not end the call. It sends the withdrawal, which stays open until its
  // own answer arrives.
  EXPECT_TRUE(WeixinCall::WeixinCalling());
  Answer("WeChat_AndroidHelps", "OnCompleteCallback");
  EXPECT_FALSE(WeixinCall::WeixinCalling());
  EXPECT_EQ(host.TakeCalls(), R"([["WeixinLogin"],["WeixinLogin"],["WeixinTixianV2","day7"]])");

  // Text before the first ':' becomes the code and the next part the message; without a ':' the
  // code is 0.
  for (const char* failure : {"402:once:more", "busy"}) {
    Withdraw();
    Answer("WeChat_AndroidHelps", "OnFaildCallback", failure);
  }
  EXPECT_EQ(heard, (Texts{"paid", "402|once", "0|busy"}));
  // The id from the login answer has to survive a relaunch.
  Launch();
  EXPECT_EQ(WeixinUserInfo::ID(), "42");
}

TEST_F(WeixinCallTest, TheHistoryKeepsTheFirstRecordOfAKey) {
  WithdrawHistoryMgr::Instance().AddInfo("day7", 0.3f, DeviceNow());
  WithdrawHistoryMgr::Instance().AddInfo("day7", 5, DeviceNow());
  Launch();
  EXPECT_THAT(WithdrawHistoryMgr::Instance().GetAllInfo(),
              testing::ElementsAre(testing::FieldsAre("day7", 0.3f, DeviceNow())));
}

}  // namespace simmer::wexin
