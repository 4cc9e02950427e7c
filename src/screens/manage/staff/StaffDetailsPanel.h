#pragma once

#include "restaurant/staff/LaborerInfo.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The dialog of one staff role: this level beside the next. It stays open after an upgrade.
class StaffDetailsPanel : public UIBase {
 public:
  /// Chooses the role of the next opening.
  static void SetpanelInfo(const LaborerInfo& role);
  static LaborerInfo& info();
  /// Set when the queue-full dialog opened it; closing then leaves the staff list alone.
  static bool& SpecilaShow();
  static void Open(LaborerData::RoleType role, bool special = false);

  void Show() override;
  void Hide() override;
  void RefrishUi(LaborerInfo& role);
  void UpGrade();

  Ref<Image> icon;
  Ref<Text> titleName, lv, describe, nowPower, powerType, nextPower, nextPowerType, price, needMoney;
  Ref<Text> NeedPopularity, nowPeopleNum, nextPeopleNum;
  Ref<Node> needMoneyObj, lvMax, nowPeople, nextPeople, PopTrans, nextLevel, cheer;
  Ref<Button> getBtn, exitBtn;
  SIMMER_BIND(UIBase, icon, titleName, lv, describe, nowPower, powerType, nextPower, nextPowerType, price,
              needMoney, NeedPopularity, nowPeopleNum, nextPeopleNum, needMoneyObj, lvMax, nowPeople,
              nextPeople, PopTrans, nextLevel, cheer, getBtn, exitBtn)

 private:
  void Start() override;
  void ShowPowers(const LaborerInfo& role);
  void ShowShortfall(const LaborerInfo& role);
};

}  // namespace simmer
