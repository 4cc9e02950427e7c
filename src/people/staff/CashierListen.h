#pragma once

#include "foundation/MonoSingleton.h"
#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

/// A tap on the cash desk offers its takings, plain or with more for a video.
class CashierListen : public ListenScenseClickBase {
 public:
  static CashierListen& instance() { return *InstanceOf<CashierListen>(); }

  void ClickThis() override;

  /// Where flying coins and envelopes land.
  Ref<Node> TargePoint, RedTarget;

  SIMMER_BIND(ListenScenseClickBase, TargePoint, RedTarget)

 private:
  void Awake() override { InstanceOf<CashierListen>() = this; }
};

}  // namespace simmer
