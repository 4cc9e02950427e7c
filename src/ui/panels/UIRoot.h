#pragma once

#include "engine/scene/Camera.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The canvas that panels live on: it hands its layers to the UIManager and then opens the game's screens.
class UIRoot : public Component {
 public:
  Node& LayerOf(UIType type) const;
  /// Where a world position lies on the canvas, in pixels from its centre; without a camera of its own the
  /// canvas takes the main camera.
  Vec2 WorldToUGUI(Vec2 world);

  /// Holds the panels that are placed in the scene.
  std::vector<Ref<UIBase>> m_AllUIs;
  Ref<Node> normalRoot;
  Ref<Node> fixedRoot;
  Ref<Node> popupRoot;
  Ref<Camera> uiCamera;
  /// Off in scenes that only carry panels, without a restaurant behind them.
  bool opensMainScreen = true;

  SIMMER_BIND(Component, m_AllUIs, normalRoot, fixedRoot, popupRoot, uiCamera, opensMainScreen)

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace simmer
