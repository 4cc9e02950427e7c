/*
 * Declares the Admin role's skeleton, which plugs its own actions, row table and starting skin
 * into RoleSpine's per-frame switching.
 */
#pragma once

#include "people/skeletons/RoleSpine.h"

namespace simmer {

enum class AdminSpine_Action { None, Left_Idle, Left_Run, Right_Idle, Right_Run, Forward_Run, Back_Run };

class AdminSpineBase : public RoleSpine<AdminSpine_Action> {
 public:
  static constexpr int kStartOrder = 4;
  static constexpr int kSkin = 13;

  AdminSpineBase();

 private:
  static const Row kRows[];

  void Init(int index) override;
};

}  // namespace simmer
