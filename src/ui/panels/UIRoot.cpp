/*
 * Connects a scene's canvas to the UIManager: it hands itself over on waking, takes in the placed
 * panels at start, and empties the manager's table when destroyed.
 */
#include "ui/panels/UIRoot.h"

#include "ui/UIHooks.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

SIMMER_COMPONENT(UIRoot);

// The layers are handed over at once, so that whatever starts before this component can already open a panel.
void UIRoot::Awake() {
  App::Current().targetFrameRate = kFrameRate;
  UIManager::Instance().root = this;
}

void UIRoot::Start() {
  for (UIBase* panel : m_AllUIs) {
    UIManager::Instance().Register(*panel);
    // Placed panels are hidden before the hook runs, so this loop cannot close what the hook
    // opens.
    panel->Hide();
  }
  if (opensMainScreen) UIHooks::Instance().rootStarted();
}

void UIRoot::OnDestroy() { UIManager::Instance().Clear(); }

Node& UIRoot::LayerOf(UIType type) const {
  switch (type) {
    case UIType::Normal: return *normalRoot;
    case UIType::Fixed: return *fixedRoot;
    case UIType::PopUp: return *popupRoot;
    case UIType::None: break;
  }
  return GetNode();
}

Vec2 UIRoot::WorldToUGUI(Vec2 world) {
  if (!uiCamera) uiCamera = Camera::Main();
  if (!uiCamera) return {};
  const Vec2 screen = ScreenSize();
  // On a 1080 by 1920 screen, x = 810 lies 270 from the centre, a quarter of the width; on a
  // canvas 720 wide that gives 180.
  const Vec2 offset =
      uiCamera->WorldToScreen(world) - Vec2{std::floor(screen.x / 2), std::floor(screen.y / 2)};
  return Vec2{offset.x / screen.x, offset.y / screen.y} * GetNode().Size();
}

}  // namespace simmer
