/*
 * Stages the red envelope, withdrawal, lucky draw and piggy bank screens for their pictures. A
 * stage writes the data a screen shows into the game's singletons before opening it, or hands the
 * values to the open panel. Some stages go on with script commands through driver.Run, or build on
 * another stage. Most callbacks are left empty, as nothing is meant to follow.
 */
#include "drive/Gallery.h"
#include "restaurant/GameDate.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/envelopes/RedTwoPopup.h"
#include "rewards/lucky_draw/AcquireLuckyUI.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/lucky_draw/MissWithdrawUI.h"
#include "rewards/lucky_draw/ReplaceUI.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/piggy_bank/PiggyBankUI.h"
#include "rewards/withdrawal/WDSiginUI.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"
#include "rewards/withdrawal/WithdrawUI.h"

namespace simmer {
namespace {

// Returns the opened panel, so that a stage can fill it in the same statement.
template <class Panel>
Panel& Open() {
  return UIManager::Instance().ShowPopUp<Panel>();
}

// Gives the account fixed balances, so that the pictures come out with the same figures. It
// returns the account for stages that set more on it.
RedWithdrawData& FillAccount() {
  auto& account = RedWithdrawData::Instance();
  account.UpdateRedIcon(368450);
  account.UpdateVoucher(3);
  account.UpdateVoucherPro(0.62f);
  return account;
}

}  // namespace

GALLERY(OpenRedPopup3) {
  FillAccount();
  // Set before Offer(), so that the offer is made with this value in place.
  GameDate::Instance().Data().GiveFreeRed = 1;
  RedEnvelope{.placement = "player_video"}.Offer();
  driver.Wait(2);
}

GALLERY(RedTwoPopup) {
  FillAccount();
  Open<RedTwoPopup>().OnOpen(0.18f, 3680, {}, {}, {});
}

GALLERY(RedTwoPopup_voucher) {
  // The extra value goes in after the balances and before the popup opens.
  FillAccount().extraValue = 0.1f;
  Open<RedTwoPopup>().OnOpen(0.5f, 3680, "player_video", {}, {});
  driver.Wait(1.6);
}

GALLERY(WithdrawUI) {
  FillAccount();
  Open<WithdrawUI>();
}

GALLERY(WithdrawUI_chance) {
  // The paid voucher and the started chance are both in place before the screen opens.
  FillAccount().OnVoucherWD("voucher_03", 0.3f, RecordsData::kPaid);
  LuckyDraw::StartChance(1.5f, "lucky_15");
  Open<WithdrawUI>();
}

GALLERY(WithdrawUI_wheel) {
  FillAccount();
  auto& screen = Open<WithdrawUI>();
  // The screen gets half a second before it is scrolled to the end.
  driver.Wait(0.5);
  screen.scrollView->SetProgress(1);
}

GALLERY(WithdrawUI_spinning) {
  // A stage can be called as Stage_ and its name, so this one starts from the scrolled screen.
  Stage_WithdrawUI_wheel(driver);
  // The commands are separated by line breaks. The picture comes one second after the tap.
  driver.Run("tap WithdrawUI/btnLucky\nwait 1");
}

// The rules open from the question button of a screen that is already open, as the player opens them.
GALLERY(ExplainUI) {
  Open<WithdrawUI>();
  // `until` holds the tap back until the screen is ready.
  driver.Run("until WithdrawUI\ntap WithdrawUI/btnQuestion");
}

GALLERY(ExplainUI_piggy) {
  Open<PiggyBankUI>();
  driver.Run("until PiggyBankUI\ntap PiggyBankUI/btnQuestion");
}
GALLERY(WithdrawSucceedUI) { Open<WithdrawSucceedUI>().OnShow("0.3"); }
// The same panel as above, filled through its other method.
GALLERY(WithdrawSucceedUI_review) { Open<WithdrawSucceedUI>().OnShow2("0.5"); }
GALLERY(AcquireLuckyUI) { Open<AcquireLuckyUI>().OnShow(1.5f); }
GALLERY(MissWithdrawUI) { Open<MissWithdrawUI>().OnShow(5260, {}); }
GALLERY(ReplaceUI) { Open<ReplaceUI>().OnShwo(1.5f, {}, {}); }
GALLERY(WDSiginUI) { Open<WDSiginUI>().OnShow(100, {}); }

GALLERY(WDSiginUI_booked) {
  auto& dialog = Open<WDSiginUI>();
  dialog.OnShow(100, {});
  // ShowGet() comes after OnShow(), on the same dialog.
  dialog.ShowGet();
}

GALLERY(WithdrawRecordUI) {
  // Four records with four different states, so that one picture shows them all.
  Open<WithdrawRecordUI>().OnOpen(std::vector<RecordsData>{
      {"voucher_03", "2026/3/1 10:12:40", 0.3f, RecordsData::kPaid},
      {"voucher_04", "2026/3/1 12:40:03", 0.4f, RecordsData::kReviewFailed},
      {"lucky_15", "2026/3/2 9:05:17", 1.5f, RecordsData::kCrediting},
      {"voucher_05", "2026/3/2 9:48:52", 0.5f, RecordsData::kUnderReview},
  });
}

// OnOpen() is not called, so the panel gets no records.
GALLERY(WithdrawRecordUI_empty) { Open<WithdrawRecordUI>(); }

GALLERY(PiggyBankUI) {
  // Replaces the whole structure: every field but the deposit goes back to its default.
  PiggyBankData::Instance().pigData = {.deposit = 4860};
  Open<PiggyBankUI>();
}

// Sets no deposit, unlike the stage above.
GALLERY(PiggyBankUI_tomorrow) { Open<PiggyBankUI>(); }

}  // namespace simmer
