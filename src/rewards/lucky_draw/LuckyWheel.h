#pragma once

#include "rewards/economy/EconomyRows.h"
#include "rewards/lucky_draw/LuckyItem.h"

namespace simmer {

/// The lower half of the withdrawal screen: three pools, the wheel and its button.
class LuckyWheel : public Component {
 public:
  /// Shows the chosen pool as it stands now.
  void Refresh() { UpdateLucky(pool_); }
  void OnLucky();

  /// Today's next draw of the chosen pool; null when the pool is closed for the day.
  const LuckyConfig* currLuckyConfig = nullptr;
  Observable<bool> spinning;
  /// A draw is over: its prize became the timed chance, or the player kept the running one.
  Event<> onPrizeTaken, onPrizeDeclined;

  Ref<Button> btnLucky;
  Ref<Toggle> toggleGears1, toggleGears2, toggleGears3;
  Ref<Text> txtNeed, texSafety;
  std::vector<Ref<LuckyItem>> luckyItems;
  /// How many seconds the light runs.
  float luckyTime = 5;
  SIMMER_BIND(Component, btnLucky, toggleGears1, toggleGears2, toggleGears3, txtNeed, texSafety, luckyItems,
              luckyTime)

 private:
  void Start() override;
  void UpdateLucky(int index);
  void UpdateSecurity(int level);
  void MoveLight(const Ref<Node>& cell);
  void Spin(const LuckyConfig& draw, float prize);
  void FinishDraw(const LuckyConfig& draw, float prize);
  void TakePrize(const LuckyConfig& draw, float prize);

  int pool_ = 0;
  Ref<Node> lastLuckyT;
};

}  // namespace simmer
