#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// Shows how far a balance is from a tier of the wallet, and what else stands in the way.
class UI_Schdule : public Component {
 public:
  void SetInfo(float targetRmb, float nowvalue, Action clickbtnlogic);

  Ref<Button> ClickBtn;
  Ref<Image> Slidervalue;
  Ref<Text> TargetText, SliderText;
  Ref<Text> Dir;   ///< What is still missing.
  Ref<Text> Dir2;  ///< Takes its place when nothing is.
  SIMMER_BIND(Component, ClickBtn, TargetText, Slidervalue, SliderText, Dir, Dir2)

 private:
  void ShowCondition(float targetRmb, float nowvalue);
  void Say(const std::string& text, bool isReady);
};

}  // namespace simmer
