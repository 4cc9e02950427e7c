#include "bridge/ads/ModelAdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "support/ServicesTest.h"

namespace simmer {

using Line = WeChat_AndroidHelps;

class WeChatContralTest : public ServicesTest {
 protected:
  static WeChatContral& Account() { return WeChatContral::Instance(); }
  /// As a host that keeps to the game's windows: the answer, and time for the next request to go out.
  void Succeed(std::string text = "ok", int times = 1) {
    for (int time = 0; time < times; ++time) Post("OnCompleteCallback", text);
    Wait(Line::kRepeatSeconds + kFrame);
  }
  void Fail(std::string text) {
    Post("OnFaildCallback", std::move(text));
    Wait(Line::kRepeatSeconds + kFrame);
  }
  void Post(std::string method, std::string text) {
    Answer("WeChat_AndroidHelps", std::move(method), std::move(text));
  }

  void StartAccount(std::string is_logged_in) {
    Account().Init();
    Succeed();
    Succeed(std::move(is_logged_in));
    EXPECT_EQ(host.TakeCalls(), R"([["CleanHbCoin"],["IsWXLogin"]])");
  }

  void Withdraw(const std::string& key = "day7") {
    Account().Withdraw(
        key, Note(key + "="),
        {.refused = [this](int seconds) { heard.push_back(fmt::format("refused {}", seconds)); },
         .sent = Note("sent"),
         .unanswered = Note(key + " unanswered")});
  }

  static constexpr const char* kSent = R"([["wxTixian","day7"]])";
};

TEST_F(WeChatContralTest, AWithdrawalLogsInAndIsSettledOnce) {
  Withdraw();
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"]])");
  Succeed("No#1 厨神#http://pics/me#42", 2);
  EXPECT_EQ(host.TakeCalls(), kSent);
  EXPECT_EQ(TakeHeard(), Texts{"sent"}) << "a repeated login answer is no payment";
  EXPECT_EQ(Account().UserName.Get(), "No#1 厨神");
  EXPECT_EQ(Account().UserUrl.Get(), "http://pics/me");
  EXPECT_EQ(Account().userId, "42");

  Succeed("1", 2);
  Fail("214:slow down");
  Wait(70);
  EXPECT_EQ(heard, Texts{"day7=1"});
  EXPECT_FALSE(ModelAdControl::Instance().IsCanCall);
}

// A login that fails, that is short of a field, or that gets no answer ends the withdrawal, and lets
// interstitials show again.
TEST_F(WeChatContralTest, AFailedShortOrSilentLoginEndsTheWithdrawal) {
  Withdraw();
  Fail("cancelled");
  Withdraw();
  Succeed("name#address");
  Withdraw();
  Wait(Line::kAnswerSeconds + kFrame);
  EXPECT_EQ(heard, (Texts{"day7=", "day7=", "day7 unanswered"}));
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"],["wxLogin"],["wxLogin"]])");
  EXPECT_FALSE(WeChatContral::StoredUser());
  EXPECT_TRUE(ModelAdControl::Instance().IsCanCall);
}

// Whichever request loses its answer, a withdrawal tapped meanwhile is refused at once, told within how many
// seconds the line is sure to be free; nothing goes out by itself, and a tap after that sends it.
TEST_F(WeChatContralTest, ABusyLineRefusesAWithdrawalAndSaysForHowLong) {
  struct Case {
    /// The call whose answer is lost.
    const char* lost;
    std::function<void()> ask;
    /// What the withdrawal that lost its answer hears when it is given up.
    Texts givenUp;
  };
  const Case cases[] = {
      {R"(["CleanHbCoin"])", [] { Account().Init(); }, {}},
      {R"(["IsWXLogin"])", [this] { Account().Init(), Succeed(); }, {}},
      {R"(["wxLogin"])", [this] { Withdraw("first"); }, {"first unanswered"}},
      {R"(["wxTixian","first"])", [this] { StartAccount("1"), Withdraw("first"); }, {"first unanswered"}},
      {R"(["wxTixianHistory"])", [] { Account().GetHistory(); }, {}},
  };
  for (const auto& [lost, ask, given_up] : cases) {
    SCOPED_TRACE(lost);
    Launch();
    host.TakeCalls();
    ask();
    EXPECT_THAT(host.TakeCalls(), testing::EndsWith(std::string(lost) + "]"));
    TakeHeard();
    const double sent_at = GameTime();
    Wait(1);
    Withdraw();
    EXPECT_EQ(TakeHeard(), Texts{fmt::format("refused {}", Line::kTurnSeconds - 1)});
    EXPECT_EQ(host.TakeCalls(), "[]");

    Wait(Line::kAnswerSeconds);
    EXPECT_EQ(TakeHeard(), given_up);
    // A late answer, just inside its window, settles nothing.
    Wait(sent_at + Line::kLateSeconds - 0.2 - GameTime());
    Withdraw();
    EXPECT_EQ(TakeHeard(), Texts{"refused 1"});
    Post("OnCompleteCallback", "1");
    Wait(0.4);
    EXPECT_EQ(TakeHeard(), Texts{});
    EXPECT_EQ(host.TakeCalls(), "[]") << "nothing goes out that the player did not tap for";
    Withdraw();
    if (host.TakeCalls().find("wxLogin") != std::string::npos) Succeed("掌柜#https://pics/me#42");
    EXPECT_EQ(TakeHeard(), Texts{"sent"});
    Succeed("1");
    EXPECT_EQ(TakeHeard(), Texts{"day7=1"});
  }
}

// An answer repeated just after it settles nothing, and a withdrawal tapped within that gap is refused.
TEST_F(WeChatContralTest, ARepeatJustAfterAnAnswerIsNoOnesAnswer) {
  for (const double repeat_after : {kFrame, Line::kRepeatSeconds - 2 * kFrame}) {
    SCOPED_TRACE(repeat_after);
    Launch();
    host.TakeCalls();
    StartAccount("1");
    Withdraw();
    EXPECT_EQ(host.TakeCalls(), kSent);
    Post("OnCompleteCallback", "1");
    Wait(repeat_after - kFrame);
    Post("OnCompleteCallback", "1");
    Withdraw("day8");
    EXPECT_EQ(host.TakeCalls(), "[]");
    Wait(Line::kRepeatSeconds);
    Withdraw("day8");
    EXPECT_EQ(host.TakeCalls(), R"([["wxTixian","day8"]])");
    Fail("214");
    EXPECT_EQ(TakeHeard(), (Texts{"sent", "day7=1", "refused 1", "sent", "day8=214"}));
  }
}

// The payout goes out within the login's answer, and the host may repeat that answer while the payout is out:
// a repeat is no payout, however late it comes.
TEST_F(WeChatContralTest, ARepeatedLoginIsNoPayout) {
  const std::string login = "掌柜#https://pics/me#42";
  for (const double repeat_after : {0.0, 0.6, 30.0}) {
    SCOPED_TRACE(repeat_after);
    Launch();
    host.TakeCalls();
    Withdraw();
    Post("OnCompleteCallback", login);
    EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"],["wxTixian","day7"]])");
    Wait(repeat_after);
    Post("OnCompleteCallback", login);
    Post("OnFaildCallback", login);
    Wait(2);
    Post("OnFaildCallback", "500:payout_failed");
    EXPECT_EQ(TakeHeard(), (Texts{"sent", "day7=500:payout_failed"}));
  }
  // A payout that answers with the login's very text cannot be told from its repeat: it is left unbooked.
  Launch();
  Withdraw("day8");
  Post("OnCompleteCallback", login);
  Post("OnCompleteCallback", login);
  Wait(Line::kAnswerSeconds);
  EXPECT_EQ(TakeHeard(), (Texts{"sent", "day8 unanswered"}));
}

// A host may answer within the call itself: the answer is the request's own.
TEST_F(WeChatContralTest, AnAnswerWithinTheCallIsTheRequestsOwn) {
  // Each request answered, and its answer repeated, before its call returns: the login with itself.
  host.onCall = [](const ScriptedHost::RecordedCall& call) {
    const std::string answer = call.method == "wxLogin" ? "掌柜#https://pics/me#42" : "1";
    for (int time = 0; time < 2; ++time)
      DeliverHostMessage({"WeChat_AndroidHelps", "OnCompleteCallback", answer});
  };
  Withdraw();
  Wait(Line::kRepeatSeconds + kFrame);
  Withdraw("day8");
  host.onCall = nullptr;
  EXPECT_EQ(TakeHeard(), (Texts{"day7=1", "sent", "day8=1", "sent"}));
  Account().GetHistory();
  Wait(Line::kRepeatSeconds + kFrame);
  EXPECT_EQ(host.TakeCalls(), R"([["wxLogin"],["wxTixian","day7"],["wxTixian","day8"],["wxTixianHistory"]])");
}

// Either side of the end of the answer window, by a few frames.
TEST_F(WeChatContralTest, TheAnswerWindowEndsWhereItSays) {
  const double edge = 3 * kFrame;
  const std::pair<double, Texts> cases[] = {
      {Line::kAnswerSeconds - edge, {"day7=1"}},
      {Line::kAnswerSeconds + edge, {"day7 unanswered"}},
  };
  for (const auto& [after, expected] : cases) {
    Launch();
    host.TakeCalls();
    StartAccount("1");
    Withdraw();
    TakeHeard();
    Wait(after - kFrame);
    Succeed("1");
    EXPECT_EQ(TakeHeard(), expected) << after;
  }
}

// Ten histories asked at once send one request, and each asker hears its answer; a request that cannot go out
// within the line's bound is dropped, and told so.
TEST_F(WeChatContralTest, TheLineHasABound) {
  Account().Init();
  Wait(1);
  for (int time = 0; time < 10; ++time) Account().WithdrawHistory(Note("history "), {});
  Account().GetUserData({}, Note("no user data "));
  Withdraw();
  EXPECT_EQ(TakeHeard(), Texts{fmt::format("refused {}", 2 * Line::kTurnSeconds - 1)});
  Wait(Line::kTurnSeconds);
  EXPECT_EQ(host.TakeCalls(), R"([["CleanHbCoin"],["wxTixianHistory"]])");
  Wait(1);
  EXPECT_EQ(TakeHeard(), Texts{"no user data "});
  Succeed(R"({"data":[]})");
  EXPECT_EQ(TakeHeard(), Texts(10, R"(history {"data":[]})"));
  EXPECT_EQ(host.TakeCalls(), "[]");
}

// The line kept for a withdrawal from its tap until it goes out: what the game asks by itself meanwhile waits
// behind it, another withdrawal is refused for as long as that may take, and a hold that is not used ends at
// its bound.
TEST_F(WeChatContralTest, ALineKeptForAWithdrawalLetsNothingElseTakeIt) {
  constexpr float kHold = 5;
  StartAccount("1");
  Line& line = Line::Instance();
  const int hold = line.Hold(kHold);
  EXPECT_EQ(line.Hold(kHold), 0) << "one hold at a time";
  Account().Init();
  Withdraw("other");
  EXPECT_EQ(TakeHeard(), Texts{fmt::format("refused {}", kHold + Line::kTurnSeconds)});
  Wait(kHold - 1);
  EXPECT_EQ(host.TakeCalls(), "[]");
  Account().Withdraw("day7", Note("day7="), {.sent = Note("sent"), .lineHold = hold});
  EXPECT_EQ(host.TakeCalls(), kSent);
  Succeed("1");
  EXPECT_EQ(TakeHeard(), (Texts{"sent", "day7=1"}));
  EXPECT_EQ(host.TakeCalls(), R"([["CleanHbCoin"]])");
  line.Release(hold);
  Succeed();
  Succeed("1");
  EXPECT_EQ(host.TakeCalls(), R"([["IsWXLogin"]])");

  line.Hold(kHold);
  Account().GetHistory();
  Wait(kHold - 0.1);
  EXPECT_EQ(host.TakeCalls(), "[]");
  Wait(0.2);
  EXPECT_EQ(host.TakeCalls(), R"([["wxTixianHistory"]])");
}

TEST_F(WeChatContralTest, TheLineWaitsOnlyInTheForeground) {
  StartAccount("1");
  Withdraw();
  Account().WithdrawHistory(Note("history "), {});
  app->SetPaused(true);
  Wait(100);
  app->SetPaused(false);
  Wait(59);
  EXPECT_EQ(host.TakeCalls(), kSent);
  EXPECT_EQ(TakeHeard(), Texts{"sent"});

  Wait(2);
  EXPECT_EQ(TakeHeard(), Texts{"day7 unanswered"});
  Wait(Line::kLateSeconds - 60);
  EXPECT_EQ(host.TakeCalls(), R"([["wxTixianHistory"]])");
  Succeed("{}");
  EXPECT_EQ(heard, Texts{"history {}"});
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
