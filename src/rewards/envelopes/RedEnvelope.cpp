/*
 * Carries one red envelope from its closed popup to the opened one. Offer reads the coins and the
 * voucher progress once, before either popup is answered, so the closed and the opened popup work
 * with the same amounts. Opening runs onOpen, brings up RedTwoPopup and then hides the closed
 * face; declining hides the face and runs onDecline. Earn stands apart from this path and decides
 * whether a reward needs a video.
 */
#include "rewards/envelopes/RedEnvelope.h"

#include "bridge/ads/AdControl.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/GameDate.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/envelopes/OpenRedPopup3.h"
#include "rewards/envelopes/RedTwoPopup.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

void ShowContents(const RedEnvelope& envelope, int coins, float progress) {
  auto& popup = UIManager::Instance().ShowPopUp<RedTwoPopup>();
  // Copies the node and the action, since `envelope` is a reference that may be gone when the
  // popup closes.
  const auto collected = [effect = popup.effect, onCollect = envelope.onCollect] {
    effect->SetActive(false);
    RunAction(onCollect);
  };
  // The empty last action makes the popup hide its double button.
  popup.OnOpen(progress, static_cast<float>(coins), envelope.doubleKey, collected, {});
}

}  // namespace

void RedEnvelope::Offer() const {
  const int coins = RedWithdrawData::Instance().GetRedIcon();
  const float progress = RedWithdrawData::Instance().GetVoucherPro();
  auto& popup = UIManager::Instance().ShowPopUp<OpenRedPopup3>();
  // Copies the whole envelope, because Offer may be called on a temporary that is gone before the
  // player answers.
  const auto opened = [*this, coins, progress, face = popup.defult] {
    RunAction(onOpen);
    ShowContents(*this, coins, progress);
    face->SetActive(false);
  };
  const auto declined = [*this, face = popup.defult] {
    face->SetActive(false);
    RunAction(onDecline);
  };
  popup.OnOpen(placement, coins, opened, declined, 0);
}

bool RedEnvelope::IsFree() { return GameDate::Instance().Data().GiveFreeRed == 0; }

void RedEnvelope::Earn(const Placement& placement, Action reward) {
  if (!IsFree()) return AdControl::Instance().ShowRwAd(placement, std::move(reward));
  // Counted and saved before the reward runs, so a call to Earn from inside the reward already
  // needs a video.
  ++GameDate::Instance().Data().GiveFreeRed;
  GameDate::Instance().SaveData();
  RunAction(reward);
}

}  // namespace simmer
