/*
 * Switches the ushers on and answers each change of addCusterms: the whole row bows, but one usher
 * picked at random does the talking, so that the greetings do not overlap.
 */
#include "people/staff/WelComeManger.h"

#include "foundation/IDebug.h"
#include "screens/talk/RoleWordManager.h"

namespace simmer {

SIMMER_COMPONENT(WelComeManger);

void WelComeManger::Start() {
  for (WelcomerControl* usher : NowmCookerList) usher->SetActive(true);
  addCusterms.Subscribe(*this, [this](int) {
    IDebug::Log("有客人进来了");
    for (WelcomerControl* usher : NowmCookerList) {
      usher->BowAni();
      usher->SetTalkBox();
    }
    RandomTalkBox();
  });
}

void WelComeManger::RandomTalkBox() {
  // Without ushers there is nobody to pick from.
  if (NowmCookerList.empty()) return;
  RoleWordManager::Instance().ShowTalkBox(RoleWordManager::RoleType::Weclome,
                                          RoleWordManager::RoleState::State,
                                          LooksChance().Pick(NowmCookerList)->GetTalkBox());
}

}  // namespace simmer
