/*
 * Stages the panels around a level: its goals, start, win, running out, props and wheel reward.
 * Two are filled from a callback given to ShowPopUp, the others through a method of the opened
 * panel. No level is played for them.
 */
#include "board/kit/FileUtils.h"
#include "drive/Gallery.h"
#include "level/entry/Gamepanel_start.h"
#include "level/panels/Gamepanel_noStep.h"
#include "level/panels/Gamepanel_target.h"
#include "level/panels/Gamepanel_win_pb.h"
#include "level/props/GetPropPanel.h"
#include "level/wheel/LotteryRewardPanel.h"

namespace simmer {
namespace {

// The level whose file supplies the goals, and the number shown with them.
constexpr int kLevelWithThreeGoals = 10;

}  // namespace

// The intro and the start panel would be gone before the picture is taken, so only their goals are filled.
GALLERY(Gamepanel_target) {
  UIManager::Instance().ShowPopUp<Gamepanel_target>([](Gamepanel_target& panel) {
    panel.goals->Show(FileUtils::LoadLevel(kLevelWithThreeGoals));
    // Moves the content to its anchor.
    panel.Main->SetAnchoredPosition({});
  });
}

GALLERY(Gamepanel_start) {
  UIManager::Instance().ShowPopUp<Gamepanel_start>([](Gamepanel_start& panel) {
    panel.goals->Show(FileUtils::LoadLevel(kLevelWithThreeGoals));
    panel.lv->SetText("{}", kLevelWithThreeGoals);
    panel.NeedRenqi->SetText("需要人气达到:120");
    // The text's parent is switched on too, as a node under an inactive parent would not show.
    panel.NeedRenqi->GetNode().Parent()->SetActive(true);
  });
}

GALLERY(Gamepanel_win_pb) {
  UIManager::Instance().ShowPopUp<Gamepanel_win_pb>().SetTargetinfo(2, kLevelWithThreeGoals, {});
}

GALLERY(Gamepanel_noStep) {
  // One panel serves both limits: 5 for moves here, 20 for time below.
  UIManager::Instance().ShowPopUp<Gamepanel_noStep>().SetOffer(LimitType::Moves, 5);
}

GALLERY(Gamepanel_noStep_time) {
  UIManager::Instance().ShowPopUp<Gamepanel_noStep>().SetOffer(LimitType::Time, 20);
}

GALLERY(GetPropPanel) { UIManager::Instance().ShowPopUp<GetPropPanel>().ShowPropType(PropType::DaoJuHe); }

GALLERY(LotteryRewardPanel) {
  // The amount is fixed and the button's callback empty.
  UIManager::Instance().ShowPopUp<LotteryRewardPanel>().SetGetBtnClick(3.28f, {});
}

}  // namespace simmer
