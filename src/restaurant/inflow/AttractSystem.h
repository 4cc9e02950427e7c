#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The charges as the screens show them.
struct AttractInfo {
  int Remains = 0;
  int Maxs = 0;
  float RecoverTime = 0;  ///< Seconds for one charge to come back.
  int dayRemains = 0;     ///< Quick attractions left today.
};

/// The charges that call customers in. They come back with time, also while the game is closed.
class AttractSystem : public Singlton<AttractSystem> {
 public:
  enum class AttractInfoState { None, AttractIng };

  struct Data {
    int Remains = 0;
    int dayRemains = 0;
    DateTime LastUpdateTime;  ///< When a charge last came or went; also dates the daily reset.
    SIMMER_FIELDS(Remains, dayRemains, LastUpdateTime)
  };

  static constexpr const char* mDataKey = "AttractSystem_Data_key";

  void Init(int max, float addOnceTime, int dayRemains);
  /// False when no charge is left.
  bool Expend(int value);
  /// False when no quick attraction is left today.
  bool ExpendDayRemains(int value);
  void Add(int value);
  void UpdateDayData(int dayRemains);
  bool IsAttracting() const { return AttractState.Get() == AttractInfoState::AttractIng; }

  AttractInfo GetAttractInfo;
  Observable<int> Remains;
  /// Seconds counted towards the next charge.
  Observable<float> RecoverTime;
  /// Setting AttractIng starts an attract run.
  Observable<AttractInfoState> AttractState;
  int OffLineAdds = 0;
  int OffLineSeconds = 0;
  Data mData;
  bool IsInit = false;

 private:
  void LoadData(int dayRemains);
  void RecoverOffline();
  void StartTimers();
  void ChangeCharges(int by);
  bool IsFull() const { return GetAttractInfo.Remains == GetAttractInfo.Maxs; }
};

}  // namespace simmer
