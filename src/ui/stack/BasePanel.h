#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "ui/panels/UIBase.h"

namespace simmer::UIFreame {

/// A panel of the stack that UIPanelManager keeps.
class BasePanel : public GetOjbectBace {
 public:
  virtual void OnEnter();
  virtual void OnEnter(std::any data);
  /// Lets the closing animation play, where there is one.
  virtual void OnExit();
  virtual void OnQuickExit() { Close(); }
  virtual void OnPause();
  virtual void OnPauseCall() {}
  virtual void OnSume();

  /// A base panel's canvas group stays shown under other panels, unless `BasePanelIsBeHide` is set.
  bool IsBasePanel = false;
  bool BasePanelIsBeHide = false;
  /// The panel's body, which is scaled to open and close it.
  Ref<Node> Main;

  SIMMER_BIND(Component, IsBasePanel, BasePanelIsBeHide, Main)

 protected:
  virtual void MAwake();
  virtual void Destroy() {}

  std::any mData;

 private:
  void Awake() final;
  void OnDestroy() final { Destroy(); }
  void Close();
  /// False when the body has no animator.
  bool Play(std::string_view state);

  Job closing_;
};

}  // namespace simmer::UIFreame
