#pragma once

#include "engine/time/Observable.h"
#include "engine/ui/Image.h"

namespace simmer {

/// A bar whose marker rides on the end of the fill, with a label that keeps inside the bar near its ends.
class MSliderControl : public Component {
 public:
  void UpdateUI(float value) const;

  Ref<Node> Point;
  Ref<Image> SliderVaue;
  Ref<Node> Tip;

  SIMMER_BIND(Component, Point, SliderVaue, Tip)

 private:
  void Start() override;
  void Update() override { mSliderValueSender.Set(SliderVaue->fillAmount); }

  Observable<float> mSliderValueSender;
};

}  // namespace simmer
