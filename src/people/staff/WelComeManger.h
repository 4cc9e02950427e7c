#pragma once

#include "foundation/MonoSingleton.h"
#include "people/staff/WelcomerControl.h"

namespace simmer {

/// Has the ushers greet each customer who reaches the door.
class WelComeManger : public MonoSingleton<WelComeManger> {
 public:
  void RandomTalkBox();

  /// How many customers have reached the door.
  Observable<int> addCusterms;
  /// The ushers.
  std::vector<Ref<WelcomerControl>> NowmCookerList;

  SIMMER_BIND(Component, NowmCookerList)

 private:
  void Start() override;
};

}  // namespace simmer
