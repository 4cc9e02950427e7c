#pragma once

#include "engine/Widgets.h"
#include "level/props/PropType.h"
#include "ui/UIExtension.h"

namespace simmer {

/// Says what to tap with an armed prop.
class UseBoosterPanel : public Component {
 public:
  void Show(PropType type);
  void Hide() { HideCanvasGroup(&GetNode()); }
  void SetCancelClick(Action click);

  /// One for each PropType.
  std::vector<Ref<Node>> Icons;
  Ref<Text> Tittle, Dir;
  Ref<Button> CancelBtn;

  SIMMER_BIND(Component, Icons, Tittle, Dir, CancelBtn)

 private:
  void Awake() override { Hide(); }
};

}  // namespace simmer
