/*
 * Answers a tap on a table: it hides the guiding hand, checks that the restaurant is in front and
 * the guide far enough on, and then offers the table if it is still locked and the one before it
 * is open.
 */
#include "restaurant/taps/DeskClick.h"

#include "engine/time/Tween.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "screens/guide/GuideMgr.h"
#include "screens/manage/fixtures/FixDetailsPanel.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

constexpr float kPulseScale = 0.75f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

SIMMER_COMPONENT(DeskClick);

FitmentLookInfo* DeskClick::GetUnLockInfo(FitymentType targetType, int index) {
  for (FitmentLookInfo& info : FitmentControl::Instance().GetAllInfo()) {
    if (info.Type == targetType && info.Index == index) return &info;
  }
  return nullptr;
}

void DeskClick::ClickThis() {
  StopHandGuide();
  const MainGameMgr& restaurant = MainGameMgr::Instance();
  if (Index == 1 || !restaurant.isOnlyShowMainPanel || restaurant.IsRunningGameScense.Get()) return;
  if (!GuideMgr::Instance().GuideIsComplete(guide::kSecondTable)) return;

  FitmentLookInfo* table = GetUnLockInfo(FitymentType::Seat, Index);
  if (!table) return;
  // A tap on table 3 asks for table 2 at level 1. Table 1, which has none before it, has already
  // returned above.
  if (!FitmentData::IsUnlock(FitymentType::Seat, Index - 1, 1)) {
    ShowPublicTip::Instance().Show("请先解锁上一张桌子");
  } else if (!table->IsUnlock) {
    FixDetailsPanel::Open(*table);
  }
}

void DeskClick::ShowHandGuide() {
  if (!hand_) hand_ = GetNode().Find("handIcon");
  if (!hand_) return;
  hand_->SetActive(true);
  // Ends a pulse still running from an earlier call, since StopHandGuide only hides the hand.
  hand_->StopTweens();
  Sequence(*hand_)
      .Append(tween::Scale(*hand_, kPulseScale, kPulseSeconds))
      .Append(tween::Scale(*hand_, 1, kPulseSeconds))
      .Loops(kForever);
}

void DeskClick::StopHandGuide() {
  if (hand_) hand_->SetActive(false);
}

}  // namespace simmer
