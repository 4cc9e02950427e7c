#pragma once

#include <map>

#include "engine/scene/Camera.h"
#include "foundation/Singlton.h"
#include "ui/stack/BasePanel.h"

namespace simmer::UIFreame {

enum class PanelType {
  MainPanel,
  ManagePanel,
  ExitGamePanel,
  FixUpPanel,
  TurntablePanel,
  SignPanel,
  CashBoxPanel
};

/// Keeps panels on a stack: a push pauses the one on top, and a pop brings the one below back.
class UIPanelManager : public Singlton<UIPanelManager> {
 public:
  /// Fills the table of prefab paths; the first use does so too.
  void Init();

  /// The panel of that type, made on first use; null for a type without a prefab path.
  BasePanel* GetPanel(PanelType type);
  BasePanel* GetBasePanel(PanelType type) { return GetPanel(type); }
  /// Null when the stack is empty.
  BasePanel* GetPeekPanel();
  bool IsContainPanel(PanelType type) const;
  /// Bottom first.
  const std::vector<PanelType>& mPanelTypeStack() const { return stack_; }
  Camera* uiCamera() const;

  void PushPanel(PanelType type, bool isHidePeek = true, const std::any& data = {});
  void PushPanel(PanelType type, const std::any& data) { PushPanel(type, true, data); }
  /// On the main panel this asks for the exit panel instead.
  void PopPanel();
  /// Closes all other panels and leaves this one alone on the stack, resumed or paused.
  void OnlyShowPanel(PanelType type, bool isShow);
  void CleanAllPanel() {}
  void DestroyPanel(PanelType type);

  /// The parent of the panels.
  Ref<Node> mUIFrameCanvas;

 private:
  std::map<PanelType, std::string> mDic_panelPath;
  std::map<PanelType, Ref<BasePanel>> mDic_panel;
  std::vector<PanelType> stack_;
};

}  // namespace simmer::UIFreame
