#pragma once

#include <any>

namespace simmer::UIFreame {

/// The entry points that a game built on the panel stack overrides.
class PanelMgr {
 public:
  virtual ~PanelMgr() = default;

  virtual void Ener_MenuPane() {}
  virtual void Enter_WithdrawPanel() {}
  virtual void Enter_RedPane(const std::any& /*data*/) {}
  virtual void Enter_TaskPanel() {}
  virtual void Enter_LvRewardPane() {}
  virtual void Enter_MainLineTaskPane() {}
  virtual void Enter_ActivePane() {}
  virtual void Enter_ShopMgrPanel() {}
  virtual void Enter_TouterPanel() {}
  virtual void Enter_FoodNotFullPane() {}
  virtual void Enter_CashierDeskPanel() {}
  virtual void Enter_AdministrativePane() {}
  virtual void Enter_StarPanel() {}
};

/// The place for tools that edit the panel stack. There are none.
struct UIFrameEditor {};

}  // namespace simmer::UIFreame
