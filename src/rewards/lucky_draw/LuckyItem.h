#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// One cell of the lucky wheel.
class LuckyItem : public Component {
 public:
  void SetHL(bool isHL) { imgHL->SetActive(isHL); }
  /// The amount in yuan; "0" keeps it a secret.
  void SetValue(const std::string& v) { txtReward->SetText("{}元", v == "0" ? "??" : v); }
  void OnBlink(Action end) { StartRoutine(Blink(std::move(end))); }

  Ref<Image> imgHL;
  Ref<Text> txtReward;
  /// Seconds between the steps of a blink.
  float inv = 0.2f;
  SIMMER_BIND(Component, imgHL, txtReward, inv)

 private:
  void Start() override { SetHL(false); }
  Routine Blink(Action onend);
};

}  // namespace simmer
