/*
 * Draws the timed chance and drives two jobs: a countdown that ticks each frame and a delayed
 * consolation. Refresh restarts the countdown from LuckyDraw's state; once time is up, the card
 * returns to its empty look and raises onRanOut. The consolation is not tied to that event here,
 * so the owner has to call ConsoleIfMissed.
 */
#include "rewards/lucky_draw/TimedChanceCard.h"

#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/lucky_draw/MissWithdrawUI.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kConsolationDelaySeconds = 0.5f;

}  // namespace

SIMMER_COMPONENT(TimedChanceCard);

void TimedChanceCard::Refresh() {
  countdown_.Stop();
  const bool running = LuckyDraw::IsChanceRunning();
  ShowChance(running);
  if (!running) return;
  countdown_ = EveryFrame([this] { CountDownTime(); });
  // Draws the time at once. The job is stored first so that a chance already at zero stops it
  // here.
  CountDownTime();
}

void TimedChanceCard::ShowChance(bool running) {
  const std::string yuan = running ? Shortest(RedWithdrawData::Instance().redData.currLuckyRmb) : "??";
  // Silently switching off first makes SetOn(true) a real change even if the toggle was on
  // already.
  toggleLucky->SetOnWithoutNotify(false);
  toggleLucky->SetOn(running);
  toggleLucky->SetInteractable(running);
  toggleLucky->GetNode().Get<Text>("Label").SetText("{}<size=22>元</size>", yuan);
  toggleLucky->GetNode().At("Image").SetActive(running);
  txtHint->SetActive(!running);
  txtTimeH->SetActive(running);
  if (!running) imgFinger->SetActive(false);
}

void TimedChanceCard::CountDownTime() {
  const TimeSpan left = TimeSpan::FromSeconds(LuckyDraw::SecondsLeft());
  // Total minutes keep hours in the first figure: 3725 seconds read 62:05.
  if (left > TimeSpan())
    return txtTime->SetText("{:02}:{:02}", static_cast<std::int64_t>(left.TotalMinutes()), left.Seconds());
  countdown_.Stop();
  ShowChance(false);
  onRanOut();
}

void TimedChanceCard::ConsoleIfMissed() {
  consolation_.Stop();
  if (LuckyDraw::IsConsolationDue())
    consolation_ = After(kConsolationDelaySeconds, [this] { OfferConsolation(); });
}

void TimedChanceCard::OfferConsolation() {
  const auto* dialog = UIManager::Instance().GetBase<MissWithdrawUI>();
  // Checked again because the state may have changed during the delay.
  if (!LuckyDraw::IsConsolationDue() || (dialog && dialog->IsShowing())) return;
  const int coins = RedWithdrawData::Instance().GetMissIcon();
  // The captured amount makes the payment equal the sum shown.
  UIManager::Instance().ShowPopUp<MissWithdrawUI>().OnShow(coins, [this, coins] {
    LuckyDraw::PayConsolation(coins);
    onConsoled(coins);
  });
}

void TimedChanceCard::Stop() {
  countdown_.Stop();
  consolation_.Stop();
}

}  // namespace simmer
