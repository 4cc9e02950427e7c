#pragma once

#include "engine/ui/Image.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The curtain over a change of scene.
class LoadingPanel : public UIBase {
 public:
  /// The cover starts to close.
  static constexpr int kClosing = 1;
  /// The new scene's load has been started under the closed cover.
  static constexpr int kLoading = 2;
  /// The cover has opened, and the panel is about to hide.
  static constexpr int kOpened = 3;

  /// Covers the screen, loads the scene and uncovers it, telling `onStage` of the three stages. A run that is
  /// still under way is dropped.
  void SetLoadingInfo(std::string sceneName, std::function<void(int)> onStage = {});
  /// Loads the scene at once, uncovered. The callback is only kept.
  void SetLoadingInfo(std::string sceneName, Action callback);
  /// Says that a panel will cover the scene once it has opened, with a dimmer this dark: the mask opens only
  /// so far, so that the scene shows bare at no moment between the two. For the run under way only.
  void OpensOnto(float darkness) { opensOnto_ = darkness; }
  void ShowMask() { FadeMask(1); }
  void HideMask() { FadeMask(0); }

  Ref<Image> Mask_Image;
  /// Two doors that close, and a seal that grows between them, as the mask darkens.
  std::vector<Ref<Node>> doors;
  Ref<Node> seal;
  Action Callback;

  SIMMER_BIND(UIBase, Mask_Image, doors, seal)

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Routine Run(std::string sceneName, std::function<void(int)> onStage);
  void FadeMask(float cover);
  void SetCover(float cover);

  Job fade_;
  int runCount_ = 0;
  /// The least the mask covers while it closes, or opens.
  float darkest_ = 0;
  float opensOnto_ = 0;
  /// How far the doors have closed.
  float cover_ = 0;
};

}  // namespace simmer
