#pragma once

#include "engine/data/OrderedMap.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Lists the popularity envelopes, the claimed ones last.
class RenqihongbaoPanel : public UIBase {
 public:
  void Show() override;
  void RefreshUI();

  Ref<Button> CloseBtn;
  Ref<Node> Content;
  /// The template of the rows, and itself the first.
  Ref<Node> Item;
  SIMMER_BIND(UIBase, CloseBtn, Content, Item)

 private:
  void Start() override;
  void Claim(int id);
  Routine ScrollToTop();

  /// By envelope.
  OrderedMap<int, Ref<Node>> rows_;
};

}  // namespace simmer
