/*
 * Wires four developer buttons to the same managers and panels that the game uses: a red envelope,
 * a hot sale fill, a step of quest progress and the level panel.
 */
#include "screens/qa/MainTestButtons.h"

#include "level/entry/ChangeLevelPanel.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/HotSellControl.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "screens/main/GuideGate.h"
#include "screens/main/MainPanel.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(MainTestButtons);

void MainTestButtons::Start() {
  AddOverrideListen(*testBtn, ShowHbOpenPanel);
  AddOverrideListen(*addHotFillBtn, [this] {
    HotSellControl::Instance().AddHotSellFill(1);
    // The component has to sit below MainPanel in the node tree for this lookup.
    GetNode().InAncestors<MainPanel>()->HotSellRefrish();
  });
  AddOverrideListen(*mainTaskTestBtn, [] {
    MainTaskMgr& quests = MainTaskMgr::Instance();
    // Passes the active quest's own type, since AddTaskData ignores other types.
    quests.AddTaskData(quests.GetData.TaskType, 1);
  });
  AddGatedListen(*LevelBtn, OpenPanel<ChangeLevelPanel>);
}

void MainTestButtons::ShowHbOpenPanel() {
  const auto count = [] { MainGameMgr::Instance().OpenHongBao(kQuestOpenEnvelopes, 1); };
  RedEnvelope{.doubleKey = "双倍key", .onCollect = count}.Offer();
}

}  // namespace simmer
