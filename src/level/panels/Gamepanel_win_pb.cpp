/*
 * Runs from the win report to the player's way on. Show reports the level being played and picks
 * the button, and SetTargetinfo then fills in the goals, the stars and the action to continue
 * with. That action runs from the continue button or, after a detour, when the wheel closes. Hide
 * clears the goals and stars and lets the panel be filled again.
 */
#include "level/panels/Gamepanel_win_pb.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/host/AndroidApiExtension.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"
#include "level/mode/PBMainGameMgr.h"
#include "level/wheel/Gamepanel_tabel_pb.h"
#include "level/wheel/PassLevlTabelMgr.h"
#include "restaurant/MainGameMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_win_pb);

namespace {

constexpr float kStarInterval = 0.2f;
constexpr float kStarGrowSeconds = 0.25f;
constexpr int kMilestoneLevel = 10;
constexpr int kMilestoneEvent = 2;

}  // namespace

void Gamepanel_win_pb::Start() {
  AddOverrideListen(*ContinueBtn, [this] {
    Hide();
    RunAction(clickContinue_);
  });
  AddOverrideListen(*GotoLotteryBtn, [this] { GoToLottery(); });
}

void Gamepanel_win_pb::Show() {
  UIBase::Show();
  const int level = MainGameMgr::Instance().GetPlayingLevel();
  UmengDisMgr::Instance().CountOnPeoples("level_win", level);
  PBMainGameMgr::Instance().CountLevel_Eixt(level, true);
  mWInpanlTabelSlider->RefreshUI();
  // Just one of the two buttons shows, so a player with a spin due can go on only by way of the
  // wheel.
  const bool hasSpin = PassLevlTabelMgr::Instance().IsGoLottery();
  GotoLotteryBtn->SetActive(hasSpin);
  ContinueBtn->SetActive(!hasSpin);
}

void Gamepanel_win_pb::Hide() {
  isShowThis_ = false;
  UIBase::Hide();
  // Stops stars that are still to come, which would otherwise light up after the loop below has
  // put them out.
  StopRoutines();
  Targetinfo->Clean();
  for (Node* star : Starts) star->SetActive(false);
}

void Gamepanel_win_pb::SetTargetinfo(int showStarts, int levels, Action clickContinue) {
  // The first call sets the flag and goes on; later ones return here, and their action is dropped,
  // until Hide clears the flag.
  if (std::exchange(isShowThis_, true)) return;
  Log(">>>>{}", showStarts);
  Targetinfo->SetTypeinfosOnLevel(levels);
  StartRoutine(ShowStars(showStarts));
  Levelinfos->SetText("关卡{}", levels);
  clickContinue_ = std::move(clickContinue);
  if (levels == kMilestoneLevel) AndroidApiExtension::CallAndroidFunc("EventTo5", {kMilestoneEvent});
}

Routine Gamepanel_win_pb::ShowStars(int count) {
  for (int i = 0; i < count; ++i) {
    co_await Seconds(kStarInterval);
    Node& star = *Starts.at(i);
    star.SetScale(0);
    star.SetActive(true);
    tween::Scale(star, 1, kStarGrowSeconds).Eased(Ease::OutBack);
    MusicManager::Instance().PlaySFX(fmt::format("victory_star_sfx{}", i + 1));
  }
}

void Gamepanel_win_pb::GoToLottery() {
  Hide();
  // Hide leaves `clickContinue_` in place, so it can still be handed to the wheel here.
  UIManager::Instance().ShowPopUp<Gamepanel_tabel_pb>().SetCloseBtnLogic(clickContinue_);
  PassLevlTabelMgr::Instance().SetPassLevel(0);
}

}  // namespace simmer
