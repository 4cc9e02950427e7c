#include "screens/qa/UIGameQA.h"

#include "screens/qa/GameQAPanel.h"
#include "ui/UIExtension.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(UIGameQA);

void UIGameQA::Start() {
  AddOverrideListen(*Btn, [] { UIManager::Instance().ShowPopUp<GameQAPanel>(); });
}

}  // namespace simmer
