#pragma once

#include "foundation/MonoSingleton.h"
#include "ui/tips/HanderControl.h"

namespace simmer {

/// The hand that points at a control for three seconds, and the controls that it usually points at.
class ShowFingerManager : public MonoSingleton<ShowFingerManager> {
 public:
  /// Does nothing without a target, or before the scene has started.
  void ShowFinger(const Node* target);
  void HideFinger();

  Ref<Node> hander;
  OptionalRef<Node> lankePos;
  OptionalRef<Node> remaiPos;
  OptionalRef<Node> passLevel;
  OptionalRef<Node> GetFood;
  OptionalRef<Node> earnDouble;

  SIMMER_BIND(MonoSingleton, hander, lankePos, remaiPos, passLevel, GetFood, earnDouble)

 private:
  void Start() override;

  std::optional<HanderControl> mHanderControl;
};

}  // namespace simmer
