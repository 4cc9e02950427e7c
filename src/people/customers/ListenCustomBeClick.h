#pragma once

#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

/// A tap on a customer is only logged.
class ListenCustomBeClick : public ListenScenseClickBase {
 public:
  void ClickThis() override;
};

}  // namespace simmer
