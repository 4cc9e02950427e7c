#pragma once

#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

/// On a child of the special guest: a tap, while the guest waits for one, brings up the offer.
class SpecialListenClick : public ListenScenseClickBase {
 public:
  void ClickThis() override;
};

}  // namespace simmer
