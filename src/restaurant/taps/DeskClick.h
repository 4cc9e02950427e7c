#pragma once

#include "restaurant/fixtures/FitmentTypeInfo.h"
#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

struct FitmentLookInfo;

/// A tap on a locked table offers it, once the table before it is open.
class DeskClick : public ListenScenseClickBase {
 public:
  /// The first level listed for that place, or null.
  static FitmentLookInfo* GetUnLockInfo(FitymentType targetType, int index);

  void ClickThis() override;
  /// Shows the pulsing hand, at a table that has one.
  void ShowHandGuide();
  void StopHandGuide();

  int Index = 1;  ///< The table's number.
  SIMMER_BIND(ListenScenseClickBase, Index)

 private:
  Ref<Node> hand_;
};

}  // namespace simmer
