/*
 * Holds two things apart: a map of panel instances by type, filled on demand, and a stack of types
 * that records which is on top. Push, pop and OnlyShowPanel change the stack and call the panels'
 * enter, pause, resume and exit methods to match. A popped panel stays in the map for its next
 * use. The canvas must be set before the first panel is made.
 */
#include "ui/stack/UIPanelManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/IDebug.h"

namespace simmer::UIFreame {
namespace {

// In the order of PanelType, whose value is the index.
constexpr std::array<std::string_view, 7> kNames = {
    "MainPanel", "ManagePanel", "ExitGamePanel", "FixUpPanel", "TurntablePanel", "SignPanel", "CashBoxPanel"};

std::string NameOf(PanelType type) { return std::string(kNames.at(static_cast<std::size_t>(type))); }

void Enter(BasePanel& panel, const std::any& data) {
  // With no data, BasePanel's plain overload leaves `mData` from an earlier entry as it was.
  data.has_value() ? panel.OnEnter(data) : panel.OnEnter();
}

}  // namespace

void UIPanelManager::Init() {
  using enum PanelType;
  for (const PanelType type : {MainPanel, ManagePanel, FixUpPanel, TurntablePanel, SignPanel, CashBoxPanel}) {
    mDic_panelPath[type] = "UIPanel/" + NameOf(type);
  }
}

BasePanel* UIPanelManager::GetPanel(PanelType type) {
  // A panel that was destroyed leaves a null here and is made anew below.
  if (BasePanel* held = mDic_panel[type]) return held;
  if (mDic_panelPath.empty()) Init();
  const auto path = mDic_panelPath.find(type);
  if (path == mDic_panelPath.end()) {
    IDebug::LogError("没有该面板" + NameOf(type) + "路径");
    return nullptr;
  }
  return mDic_panel[type] = Instantiate(path->second, mUIFrameCanvas).Get<BasePanel>();
}

BasePanel* UIPanelManager::GetPeekPanel() { return stack_.empty() ? nullptr : GetPanel(stack_.back()); }

bool UIPanelManager::IsContainPanel(PanelType type) const { return std::ranges::count(stack_, type) > 0; }

Camera* UIPanelManager::uiCamera() const {
  for (Camera* camera : Camera::All()) {
    // A canvas without a layer counts as layer 0.
    if (camera->Sees(mUIFrameCanvas->layer.value_or(0))) return camera;
  }
  return nullptr;
}

void UIPanelManager::PushPanel(PanelType type, bool isHidePeek, const std::any& data) {
  if (BasePanel* top = GetPeekPanel(); top && stack_.back() == type) {
    top->OnQuickExit();
    Enter(*top, data);
  } else if (top && isHidePeek) {
    top->OnPause();
  }
  BasePanel* panel = GetPanel(type);
  if (!panel) return;

  // A type stands on the stack at most once: pushing ManagePanel onto MainPanel, ManagePanel,
  // SignPanel leaves MainPanel, SignPanel, ManagePanel.
  if (std::erase(stack_, type) > 0) Log("UIPanelMgr_存在重复面板:{}", NameOf(type));
  stack_.push_back(type);
  panel->GetNode().BringToFront();
  IDebug::Log("UIPanelMgr_PushPanel:" + NameOf(type));
  Enter(*panel, data);
}

void UIPanelManager::PopPanel() {
  if (stack_.empty()) return;
  const PanelType top = stack_.back();
  if (top == PanelType::MainPanel) return PushPanel(PanelType::ExitGamePanel, false);

  // Taken off before OnExit, so that GetPeekPanel already gives the panel below.
  stack_.pop_back();
  GetPanel(top)->OnExit();
  IDebug::Log("UIPanelMgr_Pop:" + NameOf(top));
  if (BasePanel* below = GetPeekPanel()) {
    Log("UIPanelMgr_OnSume:{}", NameOf(stack_.back()));
    below->OnSume();
  }
}

void UIPanelManager::OnlyShowPanel(PanelType type, bool isShow) {
  BasePanel* panel = GetPanel(type);
  if (!panel) return;
  // The stack holds only `type` from here on, while the loop walks the old list that the exchange
  // returned.
  for (const PanelType stacked : std::exchange(stack_, {type})) {
    if (stacked != type) GetPanel(stacked)->OnQuickExit();
  }
  isShow ? panel->OnSume() : panel->OnPause();
}

void UIPanelManager::DestroyPanel(PanelType type) {
  // The map lets go first, so the next GetPanel builds a new instance. The stack is not touched.
  const BasePanel* panel = std::exchange(mDic_panel[type], nullptr);
  if (!panel) return;
  IDebug::Log("UIPanelMgr_UI框架_销毁面板:" + NameOf(type));
  panel->GetNode().Destroy();
}

}  // namespace simmer::UIFreame
