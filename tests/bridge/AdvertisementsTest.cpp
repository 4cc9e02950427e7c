/*
 * Checks how two ad layers, ModelAdControl and the older AdControl, turn the host's text answers
 * into callbacks. A test requests an ad, plays the host through Answer, and compares the calls
 * sent and the notes heard. Both layers' videos are answered by the same AdCompleteCallback
 * message, so a request must be settled once and by the right layer. Interstitials depend on a
 * rule fetched from the host and on the level, which SetUp links to a field the tests change.
 */
#include "bridge/ads/AdControl.h"
#include "bridge/ads/ModelAdControl.h"
#include "support/ServicesTest.h"

namespace simmer {

class AdvertisementsTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch();
    GameLinks& links = GameLinks::Instance();
    links.playingLevel = [this] { return level; };
    links.showToast.Subscribe(*app, Note("toast "));
    links.countCompletedVideo.Subscribe(*app, Note("counted"));
    links.afterRewardedVideo.Subscribe(*app, Note("refreshed"));
    links.skipNextAwaken.Subscribe(*app, [this] { ++skips; });
  }

  void AnswerVideo(std::string text) { Answer("AndroidHelper", "AdCompleteCallback", std::move(text)); }

  // Taking the calls empties the record, so the result also holds whatever was sent since the last
  // take, such as a reply to an answer.
  std::string RequestInterstitial() {
    ModelAdControl::Instance().ShowInitAd("half", Note("closed"));
    return host.TakeCalls();
  }

  int level = 1;
  int skips = 0;
};

TEST_F(AdvertisementsTest, AVideoSettlesOnce) {
  const std::pair<const char*, Texts> cases[] = {
      {"1", {"counted", "paid"}},
      {"0", {"refused"}},
      {"Error", {"toast 视频加载失败", "refused"}},
      {"fail", {"toast 视频加载失败", "refused"}},
      {"loading", {"counted", "paid"}},
  };
  // Two more "1" answers follow the first. After "loading" the request is still open, so the next
  // "1" pays and the last does nothing; after "0" it is settled, and both are ignored.
  for (const auto& [first_answer, expected] : cases) {
    ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("cj_again"), Note("paid"), Note("refused"));
    for (const char* answer : {first_answer, "1", "1"}) AnswerVideo(answer);
    EXPECT_EQ(TakeHeard(), expected) << first_answer;
  }
}

TEST_F(AdvertisementsTest, TheNewestVideoRequestOfEitherLayerIsPaid) {
  ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("cj_again"), Note("newer"));
  AdControl::Instance().ShowRwAd(Placement::Unowned("food_video"), Note("older"));
  for (const char* answer : {"1", "1"}) AnswerVideo(answer);
  EXPECT_EQ(TakeHeard(), (Texts{"older", "refreshed"})) << "a repeated answer refreshes nothing again";
  EXPECT_EQ(skips, 2);

  // The older layer settles a video that was not watched, as the newer one does: a late "1" pays nothing.
  for (const char* refusal : {"0", "Error", "fail"}) {
    // No callback for a refusal is passed here, so silence is the right outcome; "older" would
    // mean that the late "1" had paid.
    AdControl::Instance().ShowRwAd(Placement::Unowned("food_video"), Note("older"));
    for (const char* answer : {"loading", refusal, "1"}) AnswerVideo(answer);
    EXPECT_EQ(TakeHeard(), Texts{}) << refusal;
  }

  // The first "1" pays a, whose callback asks for b before the refresh is sent. The settling of a
  // must not wipe out that new request, since the second "1" has to pay it.
  AdControl::Instance().ShowRwAd(Placement::Unowned("a"), [&] {
    AdControl::Instance().ShowRwAd(Placement::Unowned("b"), Note("chained"));
  });
  for (const char* answer : {"1", "1"}) AnswerVideo(answer);
  EXPECT_EQ(TakeHeard(), (Texts{"refreshed", "chained", "refreshed"}));
}

TEST_F(AdvertisementsTest, SwitchedOffAVideoPaysWithoutTheHost) {
  AdControl::Instance().isShowAd = false;
  AdControl::Instance().ShowRwAd(Placement::Unowned("food_video"), Note("paid"));
  AdControl::Instance().ShowBanner();
  EXPECT_EQ(heard, Texts{"paid"});
  EXPECT_EQ(host.TakeCalls(), "[]");
}

TEST_F(AdvertisementsTest, InterstitialsFollowTheHostsRule) {
  EXPECT_EQ(RequestInterstitial(), "[]") << "the installation's first is skipped";
  EXPECT_EQ(RequestInterstitial(), R"([["GetExtraParams","half"]])");
  Answer("AndroidHelper", "IntAdExtraParamsCallback", "3#2");
  EXPECT_EQ(RequestInterstitial(), "[]") << "below level 3";

  level = 3;
  // The rule "3#2" lets every second request show from level 3 on. The request refused at level 1
  // does not count towards the two, or the first one here would show.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(RequestInterstitial(), "[]");
    EXPECT_EQ(RequestInterstitial(), R"([["showIntAd","half"]])");
  }
  for (const char* answer : {"show", "close"}) Answer("AndroidHelper", "AdIntCompleteCallback", answer);
  EXPECT_EQ(heard, Texts{"closed"});

  // The skipped first request belongs to the installation, not to the launch: now the first one
  // fetches the rule, and the answer "0" shows the ad for that same request.
  Launch();
  RequestInterstitial();
  Answer("AndroidHelper", "IntAdExtraParamsCallback", "0");
  EXPECT_EQ(host.TakeCalls(), R"([["showIntAd","half"]])") << "no rule";
  ModelAdControl::Instance().SetADState(false);
  EXPECT_EQ(RequestInterstitial(), "[]");
}

TEST_F(AdvertisementsTest, TheFirstLaunchHasNoSplash) {
  ModelAdControl::Instance().ShowSplash("splash");
  EXPECT_EQ(host.TakeCalls(), "[]");
  Launch();
  ModelAdControl::Instance().ShowSplash("splash");
  EXPECT_EQ(host.TakeCalls(), R"([["showSplashAd","splash"]])");
}

TEST_F(AdvertisementsTest, TheOlderLayerShowsInterstitialsEveryFewLevels) {
  const std::tuple<int, const char*, bool> cases[] = {
      {1, "5#3", false}, {4, "5#3", true},   {5, "5#3", false}, {7, "5#3", true},
      {4, "5#0", false}, {4, "soon", false}, {1, "", true},
  };
  for (const auto& [playing, parameters, shows] : cases) {
    level = playing;
    AdControl::Instance().VedioParameter("half", 0, Note("went on"));
    Answer("AndroidHelper", "CallBackAdMessage", parameters);
    // Calls pile up from case to case, so after a case that showed an ad, the request must have
    // sent a call of its own for the last one to differ.
    EXPECT_EQ(host.calls.back().method == "showIntAd", shows) << playing << " " << parameters;
    // The callback is heard at once only when no ad is shown; otherwise the player would go on
    // behind the ad.
    EXPECT_EQ(TakeHeard().empty(), shows);
  }
}

}  // namespace simmer
