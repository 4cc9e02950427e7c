#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows the rules of a screen, one rich text to a row, on a board that fits them. Rules too long for the
/// screen scroll, with a bar beside them and their cut line fading out while more lies below.
class ExplainUI : public UIBase {
 public:
  void EnterPanelUpdate(const std::vector<std::string>& texts);

  Ref<Button> btnSure;
  /// The rows; the first is the template of the others.
  Ref<Node> Content;
  Ref<Node> Frame, Fade, ScrollBar, Thumb;
  SIMMER_BIND(UIBase, btnSure, Content, Frame, Fade, ScrollBar, Thumb)

 private:
  void Start() override;
  void LateUpdate() override;
  /// Makes the frame as tall as its rules need, within the screen.
  void Fit();
  ScrollView& View() const { return *Content->InAncestors<ScrollView>(); }

  /// The panel's height when the frame was last fitted to it.
  float fittedTo_ = 0;
};

}  // namespace simmer
