#pragma once

#include "engine/Widgets.h"
#include "engine/data/OrderedMap.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// A development control: a list of actions that hand out resources and switch advertisements.
class GameQAPanel : public UIBase {
 public:
  void SetInfo();
  /// A label may be used once.
  void AddInfo(const std::string& dir, Action action);
  void UpdateUI();

  Ref<Button> CloseBtn_Button;
  Ref<Node> Content;
  /// The first row, and the template of the others.
  Ref<Node> Item;
  SIMMER_BIND(UIBase, CloseBtn_Button, Content, Item)

 private:
  void Start() override;

  OrderedMap<std::string, Action> mDic;
};

}  // namespace simmer
