#pragma once

#include "engine/Widgets.h"
#include "level/props/PropType.h"
#include "screens/guide/TeampControl.h"
#include "ui/UIExtension.h"

namespace simmer {

/// Says what to tap with an armed prop.
class UseBoosterPanel : public Component {
 public:
  /// `showObj` is lifted above the panel until it hides.
  void Show(PropType type, Node* showObj = nullptr);
  /// Fades in, where `Show` appears at once.
  void ShowAni();
  void Hide();
  void SetCancelClick(Action click);

  /// One for each PropType.
  std::vector<Ref<Node>> Icons;
  Ref<Text> Tittle, Dir;
  Ref<Button> CancelBtn;
  Ref<Node> TempParent;

  SIMMER_BIND(Component, Icons, Tittle, Dir, CancelBtn, TempParent)

 private:
  void Awake() override { Hide(); }

  TeampControl lifted_;
};

}  // namespace simmer
