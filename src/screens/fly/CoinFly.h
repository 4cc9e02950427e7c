#pragma once

#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"
#include "screens/fly/RewardFly.h"

namespace simmer {

/// Flies coins, and shows what a customer has paid.
class CoinFly : public RewardFly {
 public:
  static CoinFly& Instance() { return *InstanceOf<CoinFly>(); }

  /// Lets "+" and the amount rise from a world point. There is one such text; a new call takes it over.
  void ShowAddCoinText(Vec2 pos, std::string_view str);

  Ref<Text> addCoin;

  SIMMER_BIND(RewardFly, addCoin)

 private:
  void Awake() override;
};

}  // namespace simmer
