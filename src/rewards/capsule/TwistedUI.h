/*
 * Declares the screen that shows the capsule machine and passes taps on to CapsuleDraw. The state
 * of a draw lives in that singleton and the counts in TwistedData, so the screen can be closed and
 * reopened without losing either. The refresh methods nest: ShowState covers UpdateUI and
 * RefrishOrderSystem, and the latter ends with RefrishTwisBtn.
 */
#pragma once

#include "engine/fx/Animator.h"
#include "rewards/capsule/BallsMoving.h"
#include "rewards/capsule/CapsuleDraw.h"
#include "rewards/capsule/CheckBall.h"
#include "screens/dialogs/RestaurantOnlyPanel.h"

namespace simmer {

/// The capsule machine, with its prizes and the quest that unlocks the next draw.
class TwistedUI : public RestaurantOnlyPanel {
 public:
  void Show() override;

  void OnClose() { Hide(); }
  void OnQaustion();
  void OnHint() { OnQaustion(); }
  void OnAddress();
  void OnRecord();
  void OnTweisted();
  /// A tap on the locked draw button.
  void OnTweisted2();
  static void ShowText(std::string_view text);
  // Passes on PickPrize without starting a draw; the prize that RunMachine shows comes from
  // CapsuleDraw::Start.
  static CapsulePrize GetID() { return CapsuleDraw::PickPrize(); }

  /// Shows the prizes and today's counts.
  void UpdateUI();
  /// Shows the quest.
  void RefrishOrderSystem();
  void RefrishTwisBtn();

  // The bar's position is read when the flight begins and not followed afterwards.
  void MoveToIphone() { TweenMove(proIphone->GetNode().Position()); }
  void MoveToIpad() { TweenMove(proIpad->GetNode().Position()); }

  Ref<Button> btnClose, btnQaustion, btnRecord, btnTweist, btnAdress, btnTweistNo, getBtn;
  Ref<Image> proIphone, proIpad, proRed, yes;
  Ref<Text> txtProIphone, txtProIpad, txtRed, txtProRed, txtTimes, txtWdTimes, dirText, peopleNum;
  std::vector<Ref<BallsMoving>> balls;
  Ref<CheckBall> checkBall;
  Ref<Node> effet;
  Ref<Animator> machine;
  std::vector<Ref<Image>> imgDebris;
  // May be left unbound, in which case Start adds no listener for it.
  OptionalRef<Button> testBtn;
  SIMMER_BIND(RestaurantOnlyPanel, btnClose, btnQaustion, btnRecord, btnTweist, btnAdress, btnTweistNo,
              getBtn, proIphone, proIpad, proRed, yes, txtProIphone, txtProIpad, txtRed, txtProRed, txtTimes,
              txtWdTimes, dirText, peopleNum, balls, checkBall, effet, machine, imgDebris, testBtn)

 private:
  void Start() override;
  void Appear() override;
  void ShowState();
  void RunMachine(CapsulePrize prize);
  void TweenMove(Vec2 pos);
  void LowerConditions();
};

}  // namespace simmer
