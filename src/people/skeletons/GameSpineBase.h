#pragma once

#include "people/skeletons/RoleSpine.h"

namespace simmer {

enum class Spine_Action {
  None,
  Left_Idle,
  Left_Run,
  Right_Idle,
  Right_Run,
  Forward_Run,
  Back_Run,
  Seat_Eating,
  Seat_Idle,
  Seat_greet
};

/// A customer's skeleton, dressed anew for every visit.
class GameSpineBase : public RoleSpine<Spine_Action> {
 public:
  static constexpr int kStartOrder = -2;

  GameSpineBase();

  /// Puts on the given skin, or a random one with `isAutoCreat`, and starts running to the right.
  void InitSpine(bool isAutoCreat, int typeId, CustomerType type);
  /// Changes the skin and keeps the action.
  void UpdateSpineAssetRes(int typeId, CustomerType type);

  int SkipID = 1;
  CustomerType SkipType = CustomerType::Man;

 private:
  static const Row kRows[];

  void Init(int /*index*/) override {}
};

}  // namespace simmer
