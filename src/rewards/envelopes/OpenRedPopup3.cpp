/*
 * Shows a closed envelope and pays its coins when it is opened. OnOpen keeps the placement, the
 * reward and the two callbacks; a press on either open button then leads to Pay, at once or after
 * a video, and a press on a close button leads to OnClose. Paying and closing run different
 * callbacks, so a paid envelope does not run closeCallback.
 */
#include "rewards/envelopes/OpenRedPopup3.h"

#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "screens/guide/GuideMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

constexpr float kFirstTierYuan = 100;
constexpr float kCloseDelaySeconds = 2;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kShrunkScale = 0.1f;
constexpr float kShrunkPauseSeconds = 0.1f;
/// The open buttons' faces: free, and for a video.
constexpr const char* BtnSprites[] = {"UI/open_coin", "Rewards/open_coin_video"};

}  // namespace

SIMMER_COMPONENT(OpenRedPopup3);

void OpenRedPopup3::Start() {
  for (const auto& button : {btnOpen, btnOpen2}) AddOverrideListen(*button, [this] { OnOpenPrss(); });
  for (const auto& button : {btnClose, btnClose2}) AddOverrideListen(*button, [this] { OnClose(); });
}

void OpenRedPopup3::Show() {
  MusicManager::Instance().PlaySFX("get_money_sfx");
  UIBase::Show();
  GuideMgr::Instance().ShowGuide_13();
  btnOpen->GetNode().SetScale(1);
  for (const auto& button : {btnOpen, btnOpen2}) {
    button->GetNode().Get<Image>("Icon").SetSprite(BtnSprites[RedEnvelope::IsFree() ? 0 : 1]);
  }
}

void OpenRedPopup3::OnOpen(const std::string& id, int videoRw, Action cbOpen, Action cbClose, float) {
  adid = id;
  videoReward = videoRw;
  openCallback = std::move(cbOpen);
  closeCallback = std::move(cbClose);
  defult->SetActive(true);
  txtType->SetText("现金红包");
  ShowMissingAmount();
  // Ends the delay of an earlier opening, which could otherwise bring the close buttons back
  // early; it must come before the new one starts.
  StopRoutines();
  StartRoutine(ShowClose());
}

void OpenRedPopup3::ShowMissingAmount() {
  const float balance = YuanOf(RedWithdrawData::Instance().redData.redIcon);
  // A balance of 250000 coins is 25 yuan, which fills a quarter of the bar and leaves 75 to go;
  // from 100 yuan on it stays full.
  imgNeed->fillAmount = std::min(balance / kFirstTierYuan, 1.f);
  // Set on every opening, since the popup is reused and an earlier shortfall would linger.
  if (balance < kFirstTierYuan) return txtNeed->SetText("还差{}元可提现", Fixed(kFirstTierYuan - balance, 2));
  txtNeed->SetText("红包币已攒满{}元", Shortest(kFirstTierYuan));
}

Routine OpenRedPopup3::ShowClose() {
  for (const auto& button : {btnClose, btnClose2}) button->SetActive(false);
  co_await Seconds(kCloseDelaySeconds);
  for (const auto& button : {btnClose, btnClose2}) button->SetActive(true);
}

void OpenRedPopup3::OnOpenPrss() {
  if (adid.empty()) return Pay();
  // The video is asked for from the envelope, so one that ends after it was closed, or opened again, pays
  // nothing.
  RedEnvelope::Earn({adid, StillOpen()}, [self = Ref(this)] {
    // The popup may be gone when the video ends.
    if (self) self->Pay();
  });
}

void OpenRedPopup3::Pay() {
  // Credited before the callback, so that code run there finds the reward already added.
  RedWithdrawData::Instance().UpdateRedIcon(videoReward);
  RunAction(openCallback);
  UIManager::Instance().Hide<OpenRedPopup3>();
}

void OpenRedPopup3::OnClose() {
  // Hidden first, so a callback that shows the popup again is not undone.
  Hide();
  RunAction(closeCallback);
}

Routine OpenRedPopup3::CloseAnyse() {
  const Vec2 home = defult->AnchoredPosition();
  tween::Scale(*defult, kShrunkScale, kShrinkSeconds).Eased(Ease::Linear);
  tween::Move(*defult, target->Position(), kShrinkSeconds).Eased(Ease::Linear);
  // The wait is 0.6 seconds, past the end of both 0.5-second tweens, so they no longer move the
  // node when its place and scale are restored for the next opening.
  co_await Seconds(kShrinkSeconds + kShrunkPauseSeconds);
  defult->SetAnchoredPosition(home);
  defult->SetScale(1);
  OnClose();
}

}  // namespace simmer
