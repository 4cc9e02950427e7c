/*
 * Queues envelopes and shows them in turn from a single routine, ShowAll. A closed envelope either
 * ends in Decline or is opened by Earn, which leads to ShowAmount and then Collect. The flags on
 * the shared Envelope settle which callback counts, since popups, videos and the routine may each
 * try to finish it. Collected money first goes to owed_ and reaches the wallet through PayOwed,
 * when the flight lands or when the app or scene changes.
 */
#include "level/mode/EnvelopeChain.h"

#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/wallet/HB_Infopanel.h"
#include "rewards/wallet/HB_OpenPanel.h"
#include "rewards/wallet/MyWallet.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "screens/fly/RedFly.h"
#include "ui/panels/UIManager.h"

namespace simmer {

namespace {

constexpr int kFlyingEnvelopes = 10;

/// Counts an event that is named after the envelope's video: "win_hb_video" has "win_hb_show".
void CountStep(const std::string& video, const std::string& step) {
  UmengDisMgr& analytics = UmengDisMgr::Instance();
  if (video == "game_awaken_video") return analytics.CountOnNumber("awaken_hb_" + step);
  // Keeps the name up to its last underscore: "win_hb_video" with "get" becomes "win_hb_get".
  analytics.CountOnPeoples(video.substr(0, video.rfind('_') + 1) + step,
                           MainGameMgr::Instance().GetPlayingLevel());
}

float Balance() { return Mywall_rewardMgr::Instance().MywallValue.Get(); }

void OpenWallet() { UIManager::Instance().ShowPopUp<MyWallet>(); }

template <class Panel>
bool IsShowing() {
  const Panel* panel = UIManager::Instance().GetBase<Panel>();
  return panel && panel->IsShowing();
}

}  // namespace

// Each of these events may cut a flight short, so what is owed is paid at once instead of on
// landing.
EnvelopeChain::EnvelopeChain() {
  App::Current().OnQuit.Subscribe(*this, [this] { PayOwed(); });
  App::Current().OnPause.Subscribe(*this, [this](bool) { PayOwed(); });
  Scenes().OnSceneLoaded.Subscribe(*this, [this](const std::string&) { PayOwed(); });
}

void EnvelopeChain::Add(Offer offer) { Enqueue(std::make_shared<Envelope>(Envelope{std::move(offer)})); }

void EnvelopeChain::Enqueue(Handle envelope) {
  queue_.push_back(std::move(envelope));
  // A size of 1 means the queue was empty and no routine is running. With more, the running one
  // gets to the new envelope itself.
  if (queue_.size() == 1) StartRoutine(ShowAll());
}

Routine EnvelopeChain::ShowAll() {
  while (!queue_.empty()) {
    const Handle envelope = queue_.front();
    envelope->isEarned ? ShowAmount(envelope) : ShowClosed(envelope);
    // Waits for both popups, because Earn replaces the closed envelope with its amount in one go
    // and the envelope isn't done until that is gone too.
    co_await Until([] { return !IsShowing<HB_OpenPanel>() && !IsShowing<HB_Infopanel>(); });
    // Another screen may have swept the popups away.
    envelope->isEarned ? Collect(*envelope) : Decline(*envelope);
    // Removed only after the envelope has ended: if its onEnd adds another, the queue isn't empty
    // and no second routine starts.
    queue_.pop_front();
  }
}

void EnvelopeChain::ShowClosed(const Handle& envelope) {
  CountStep(envelope->video, "show");
  // At reward index 0 the envelope opens without a video, and it then has no close button.
  const bool needsVideo = Mywall_rewardMgr::Instance().GetRewardIndex() != 0;
  // Holds the envelope by its shared handle, so a late video still finds it after the queue has
  // dropped it.
  const auto open = [this, envelope, needsVideo] {
    if (envelope->video == "win_hb_video") CountStep(envelope->video, "click");
    if (!needsVideo) return Earn(envelope);
    // It pays even once another screen swept its popup away; the chain settles a close of the player's own.
    ModelAdControl::Instance().ShowVideoAd(Placement::Unowned(envelope->video),
                                           [this, envelope] { Earn(envelope); });
  };
  auto& popup = UIManager::Instance().ShowPopUp<HB_OpenPanel>();
  popup.SetTipIcons(envelope->isPassLevel);
  popup.MUISchdule->SetInfo(MywallMgr::Instance().TargetTier(), Credited(), OpenWallet);
  popup.Btn_Close->SetActive(needsVideo);
  const auto close = [this, envelope] {
    // Set before Decline, so that Earn ignores a video that answers later.
    envelope->isClosed = true;
    Decline(*envelope);
  };
  popup.SetInfo(needsVideo, close, open);
}

void EnvelopeChain::Earn(const Handle& envelope) {
  // The exchange lets only the first call through, so one envelope can't be earned twice.
  if (envelope->isClosed || std::exchange(envelope->isEarned, true)) return;
  CountStep(envelope->video, "get");
  // A video that ends after another screen swept its envelope away still pays.
  if (envelope->hasEnded) return Enqueue(std::make_shared<Envelope>(Envelope{.isEarned = true}));
  // Both popups change within this call, so ShowAll never sees a moment with neither on screen.
  UIManager::Instance().HidePanel<HB_OpenPanel>();
  ShowAmount(envelope);
}

void EnvelopeChain::ShowAmount(const Handle& envelope) {
  // The amount is worked out from the balance plus what is still flying, as if earlier envelopes
  // had already been paid.
  envelope->amount = Mywall_rewardMgr::Instance().GetReward(Credited());
  // Serves both callbacks of the popup and the wallet shortcut; whichever comes first collects.
  const auto collect = [this, envelope] { Collect(*envelope); };
  auto& popup = UIManager::Instance().ShowPopUp<HB_Infopanel>();
  popup.SetInfo(envelope->amount, collect, collect);
  popup.MUISchdule->SetInfo(MywallMgr::Instance().TargetTier(), Credited() + envelope->amount, [collect] {
    collect();
    OpenWallet();
  });
}

void EnvelopeChain::Decline(Envelope& envelope) {
  // Decline and Collect share this flag, so an envelope ends once, by one of them. ShowAll can
  // thus call either after a button already has.
  if (std::exchange(envelope.hasEnded, true)) return;
  ModelAdControl::Instance().ShowInitAd(envelope.declineInterstitial);
  RunAction(envelope.onEnd);
}

void EnvelopeChain::Collect(Envelope& envelope) {
  if (std::exchange(envelope.hasEnded, true)) return;
  UIManager::Instance().HidePanel<HB_Infopanel>();
  // Booked before the flight starts, so that a quit or pause in midair still pays it.
  owed_ += envelope.amount;
  RedFly& fly = RedFly::Instance();
  // The first flight to land pays everything owed: with 2 and 3 in the air it pays 5, and the
  // second finds 0 and adds nothing.
  fly.Play(kFlyingEnvelopes, {}, fly.Target->Position(), [this] { PayOwed(); });
  ModelAdControl::Instance().ShowInitAd(envelope.collectInterstitial);
  RunAction(envelope.onEnd);
}

float EnvelopeChain::Credited() const { return Balance() + owed_; }

void EnvelopeChain::PayOwed() {
  // owed_ is set to zero before AddReward runs, so the same sum can't be paid twice.
  if (owed_ > 0) Mywall_rewardMgr::Instance().AddReward(std::exchange(owed_, 0.f));
}

}  // namespace simmer
