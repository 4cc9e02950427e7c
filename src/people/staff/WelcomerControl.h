#pragma once

#include "people/Person.h"
#include "people/skeletons/WelComeSpineBase.h"

namespace simmer {

/// An usher at the door.
class WelcomerControl : public Person<WelComeSpineBase> {
 public:
  void BowAni();
  /// Back to standing.
  void InitAni();
  void SetTalkBox() { GetTalkBox(); }
  /// Moves the figure from its place, or back there with `isInit`.
  void SetLinUpLayer(Vec2 Pos, bool isInit) const { spineObj.mObj->SetLocalPosition(isInit ? Vec2{} : Pos); }

  /// 1 faces right, 2 faces left.
  int welComeIndex = 1;

  SIMMER_BIND(Component, welComeIndex)

 private:
  void OnEnable() override;
};

}  // namespace simmer
