#include "bridge/ads/ModelAdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "support/ServicesTest.h"

namespace simmer {

class WeChatContralTest : public ServicesTest {
 protected:
  static WeChatContral& Account() { return WeChatContral::Instance(); }
  void Succeed(std::string text = "ok") {
    Answer("WeChat_AndroidHelps", "OnCompleteCallback", std::move(text));
  }
  void Fail(std::string text) { Answer("WeChat_AndroidHelps", "OnFaildCallback", std::move(text)); }

  void StartAccount(std::string is_logged_in) {
    Account().Init();
    Succeed();
    Succeed(std::move(is_logged_in));
    EXPECT_EQ(host.TakeCalls(), R"([["CleanHbCoin"],["IsWXLogin"]])");
  }

  void Withdraw(const std::string& key = "day7") { Account().Withdraw(key, Note(key + "=")); }

  static constexpr const char* kSent = R"([["wxTixian","day7"]])";
};

TEST_F(WeChatContralTest, AWithdrawalLogsInAndIsSettledOnce) {
  Withdraw();
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"]])");
  Succeed("No#1 厨神#http://pics/me#42");
  Succeed("No#1 厨神#http://pics/me#42");
  EXPECT_EQ(host.TakeCalls(), kSent);
  EXPECT_EQ(heard, Texts{}) << "a repeated login answer is no payment";
  EXPECT_EQ(Account().UserName.Get(), "No#1 厨神");
  EXPECT_EQ(Account().UserUrl.Get(), "http://pics/me");
  EXPECT_EQ(Account().userId, "42");

  Succeed();
  Succeed("again");
  Fail("214:slow down");
  Wait(70);
  EXPECT_EQ(heard, Texts{"day7=1"});
  EXPECT_FALSE(ModelAdControl::Instance().IsCanCall);
}

TEST_F(WeChatContralTest, AFailedOrShortLoginEndsTheWithdrawal) {
  Withdraw();
  Fail("cancelled");
  Withdraw();
  Succeed("name#address");
  EXPECT_EQ(heard, (Texts{"day7=", "day7="}));
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"],["wxLogin"]])");
  EXPECT_FALSE(WeChatContral::StoredUser());
  EXPECT_TRUE(ModelAdControl::Instance().IsCanCall);
}

TEST_F(WeChatContralTest, AWithdrawalWaitsForEveryEarlierAnswerUntilItGivesUp) {
  StartAccount("1");
  Account().Share({}, {});
  Account().GetGameInfo({}, {});
  host.TakeCalls();
  Withdraw();
  Succeed();
  EXPECT_EQ(host.TakeCalls(), "[]");
  Succeed();
  EXPECT_EQ(host.TakeCalls(), kSent);
  Fail("402:once");
  EXPECT_EQ(TakeHeard(), Texts{"day7=402:once"});

  // Its own request unanswered, a withdrawal that gave up keeps the next one waiting for that answer.
  for (const std::string_view expected : {kSent, "[]"}) {
    Withdraw();
    Wait(59);
    EXPECT_EQ(host.TakeCalls(), expected);
    Wait(2);
    EXPECT_EQ(TakeHeard(), Texts{"day7="});
  }
  Withdraw();
  Succeed();
  EXPECT_EQ(host.TakeCalls(), kSent);
  EXPECT_EQ(heard, Texts{}) << "a late answer is no payment";
}

TEST_F(WeChatContralTest, OtherRequestsWaitForAMinuteOfForegroundAtMost) {
  StartAccount("1");
  Withdraw();
  Account().WithdrawHistory(Note("history "), {});
  app->SetPaused(true);
  Wait(100);
  app->SetPaused(false);
  Wait(59);
  EXPECT_EQ(host.TakeCalls(), kSent);
  EXPECT_EQ(heard, Texts{});

  Wait(2);
  EXPECT_EQ(host.TakeCalls(), R"([["wxTixianHistory"]])");
  Succeed("{}");
  EXPECT_EQ(heard, (Texts{"day7=", "history {}"}));
}

TEST_F(WeChatContralTest, WithdrawalsTakeTurns) {
  StartAccount("1");
  Withdraw();
  Withdraw("day8");
  EXPECT_EQ(host.TakeCalls(), kSent);
  Succeed();
  EXPECT_EQ(host.TakeCalls(), R"([["wxTixian","day8"]])");
  Succeed();
  EXPECT_EQ(heard, (Texts{"day7=1", "day8=1"}));
}

TEST_F(WeChatContralTest, AnExpiredLoginIsRepeatedAndKeepsTheStoredUser) {
  StartAccount("0");
  http.Serve("pics/me", {200, "\x89PNG\xff"});
  Account().Login({});
  Succeed("掌柜#https://pics/me#42");
  Wait(0.1);

  Launch();
  host.TakeCalls();
  StartAccount("0");
  EXPECT_EQ(Account().userId, "42");
  EXPECT_EQ(Account().UserUrl_sprite.Get().bytes, "\x89PNG\xff");
  Withdraw();
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"]])");
}

TEST_F(WeChatContralTest, AvatarsMustBePicturesFromTheWeb) {
  StartAccount("0");
  http.Serve("", {200, "\x89PNG"});
  http.Serve("page", {200, "<html>"});
  http.Serve("gone", {404, "\x89PNG"});
  for (const std::string address : {"file:///etc/me.png", "http://pics/page", "http://pics/gone"}) {
    Account().Login({});
    Succeed("掌柜#" + address + "#42");
    Wait(0.1);
    EXPECT_FALSE(Account().UserUrl_sprite.Get()) << address;
  }
  EXPECT_EQ(http.requests.size(), 2u);
}

TEST_F(WeChatContralTest, OnlyAWholeHistoryClearsTheRecords) {
  Account().OnClear.Subscribe(*app, Note("clear"));
  Account().OnAddWithdraw.Subscribe(*app, [&](auto key, auto time, float rmb, int status) {
    heard.push_back(fmt::format("{} {} {} {}", key, time, rmb, status));
  });
  const std::string record = R"({"waKey":6011,"fee":0.3,"updatedAt":"noon","status":"4"})";
  const std::pair<std::string, Texts> cases[] = {
      {R"({"data":[)" + record + "]}", {"clear", "6011 noon 0.3 4", "done"}},
      {R"({"data":[]})", {"done"}},
      {R"({"data":[)" + record + R"(,{"waKey":"x"}]})", {}},
      {R"({"data":3})", {}},
      {"<html>", {}},
  };
  for (const auto& [answer, expected] : cases) {
    Account().GetHistory(Note("done"));
    Succeed(answer);
    EXPECT_EQ(TakeHeard(), expected) << answer;
  }
}

TEST(WithdrawCodesTest, ACodeIsAWholeRunOfDigits) {
  for (const char* text : {"213", "213:审核中", "order 92131, code=213"}) {
    EXPECT_TRUE(HasWithdrawCode(text, WithdrawCode::UnderReview)) << text;
  }
  for (const char* text : {"", "500:order 92131", "2130", "0213"}) {
    EXPECT_FALSE(HasWithdrawCode(text, WithdrawCode::UnderReview)) << text;
  }
}

}  // namespace simmer
