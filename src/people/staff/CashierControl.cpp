/*
 * Holds the desks' levels in CashierDic, and writes each upgrade to the save before redrawing the
 * labels.
 */
#include "people/staff/CashierControl.h"

#include "engine/AppServices.h"
#include "engine/ui/Text.h"
#include "foundation/IDebug.h"

namespace simmer {
namespace {

constexpr std::string_view kKey = "CashierLvDic_Localkey";

}  // namespace

SIMMER_COMPONENT(CashierControl);

void CashierControl::Init() {
  LoadData();
  RefrishUi();
}

void CashierControl::LoadData() {
  // Without a save, desk 1 starts at level 1, and that is stored at once.
  CashierDic = Saves().LoadOr(kKey, OrderedMap<int, CashierItemData>{{1, {}}});
  SavaData();
}

void CashierControl::SavaData() const { Saves().Save(kKey, CashierDic); }

void CashierControl::RefrishUi() const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    // Child 0 shows desk 1; a child whose desk has no entry keeps its text.
    if (const CashierItemData* desk = CashierDic.Find(i + 1))
      GetNode().Child(i).Get<Text>().SetText("收银台：Lv{0}", desk->lv);
  }
}

void CashierControl::UpGradeCashierLv(int index, int lv) {
  if (!CashierDic.Contains(index)) IDebug::Log("解锁桌子");
  // Indexing adds a missing desk, so the check above must come first.
  CashierDic[index].lv = lv;
  SavaData();
  RefrishUi();
}

}  // namespace simmer
