#pragma once

#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

/// The sign on a cook's station that nobody works at yet. A tap offers the chef's upgrade.
class ListenCookTabelClick : public ListenScenseClickBase {
 public:
  void ClickThis() override;

  int Index = 1;  ///< The chef level from which the sign is gone.
  SIMMER_BIND(ListenScenseClickBase, Index)

 private:
  void Update() override;
};

}  // namespace simmer
