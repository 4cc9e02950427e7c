#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows the rules of a screen, one rich text to a row.
class ExplainUI : public UIBase {
 public:
  void EnterPanelUpdate(const std::vector<std::string>& texts);

  Ref<Button> btnSure;
  /// The rows; the first is the template of the others.
  Ref<Node> Content;
  SIMMER_BIND(UIBase, btnSure, Content)

 private:
  void Start() override;
};

}  // namespace simmer
