#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The time that the player was away: the kitchen used food meanwhile, and a long absence earns some back.
class OutlineMgr : public Singlton<OutlineMgr> {
 public:
  struct Data {
    DateTime ExitTime;
    SIMMER_FIELDS(ExitTime)
  };

  OutlineMgr();
  void Init() {}
  /// Measures the absence, and from then on keeps the exit time fresh.
  void DataInit();
  /// Opens the offline panel after a long absence.
  void IsShowWindows() const;
  void AddFoodsToFull() const;

  /// True until the installation's first start has been noted.
  bool isFristUseFood() const;
  void SetIsFristUseFood(bool noted) const;

  Data GetData;
  double OutlineMinutes = 0;
  /// The food that the offline panel gives.
  int AddFoods = 0;
  double OutlineEarn = 0;

 private:
  void LoadData();
  void AutoSaveData();
  void NoteExitTime();
  void OutUseFood() const;
  void GetAddFoods();
  void GetOutlineEarn();

  Job autoSave_;
};

}  // namespace simmer
