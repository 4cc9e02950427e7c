#pragma once

#include "people/skeletons/RoleSpine.h"

namespace simmer {

enum class WelComeSpine_Action { None, Left_Idle, Left_Bow, Left_Run, Right_Idle, Right_Bow, Right_Run };

/// An usher's skeleton. It is drawn facing right, and straightens up by itself after a bow.
class WelComeSpineBase : public RoleSpine<WelComeSpine_Action> {
 public:
  static constexpr int kStartOrder = 1;
  static constexpr int kSkin = 11;

  WelComeSpineBase();

 private:
  static const Row kRows[];

  void Start() override;
  void Init(int index) override;
};

}  // namespace simmer
