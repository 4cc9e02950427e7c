#pragma once

#include "people/skeletons/RoleSpine.h"

namespace simmer {

/// `Cai` is at a chopping board, `Tang` at a stockpot.
enum class CookerSpine_Action { None, Cai_Idle, Cai_Work, Tang_Idle, Tang_Work };

class CookerSpineBase : public RoleSpine<CookerSpine_Action> {
 public:
  static constexpr int kStartOrder = 1;
  static constexpr int kSkin = 27;

  CookerSpineBase();

 private:
  static const Row kRows[];

  void Init(int index) override;
};

}  // namespace simmer
