/*
 * Lends one pooled effect to a main-screen button and takes it back. effect_ is both the handle
 * and the lit flag, so a second Light changes nothing until PutOut has cleared it.
 */
#include "restaurant/manager/ButtonGlow.h"

#include "restaurant/MainGameMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/effects/GameEffectMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

void ButtonGlow::Light(std::string_view effect, Ref<Button> MainPanel::* button) {
  const MainPanel* screen = UIManager::Instance().GetBase<MainPanel>();
  if (!screen || IsLit()) return;
  // As a child of the button it fades out with the main screen.
  effect_ = GameEffectMgr::Instance().GetEffect(effect, true);
  effect_->SetParent((screen->*button)->GetNode());
  effect_->SetPosition(effect_->Parent()->Position());
  MainGameMgr::Instance().AddMainScenseEffect(*effect_);
}

void ButtonGlow::PutOut() {
  if (!IsLit()) return;
  // Deregistered before it is recycled, while effect_ still refers to it.
  MainGameMgr::Instance().RemoveMainScenseEffect(*effect_);
  GameEffectMgr::Instance().Recycle(*effect_);
  effect_ = nullptr;
}

bool ButtonGlow::IsLit() const { return effect_ != nullptr; }

}  // namespace simmer
