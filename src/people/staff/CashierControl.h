#pragma once

#include "engine/data/OrderedMap.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

struct CashierItemData {
  int lv = 1;
  SIMMER_FIELDS(lv)
};

/// Labels cash desks with their saved levels: its first child's text is desk 1's, and so on.
class CashierControl : public MonoSingleton<CashierControl> {
 public:
  void Init();
  void LoadData();
  void SavaData() const;
  void RefrishUi() const;
  void UpGradeCashierLv(int index, int lv);

  OrderedMap<int, CashierItemData> CashierDic;
};

}  // namespace simmer
