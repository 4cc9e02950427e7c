/*
 * Keeps the customer count and its target in one saved record, written after each change, while
 * customerNums mirrors the count for observers.
 */
#include "rewards/capsule/OrderSystem.h"

#include "engine/AppServices.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "OrderSystemData_key";

}  // namespace

void OrderSystem::LoadData() {
  const auto stored = Saves().Load<OrderSystemData>(kSaveKey);
  mdata = stored.value_or(OrderSystemData());
  if (!stored) SaveData();
}

void OrderSystem::SaveData() const { Saves().Save(kSaveKey, mdata); }

void OrderSystem::AddCusFill(int addNum) {
  // Checked before adding, so the count can pass the target: 9 of 10 plus 3 gives 12.
  if (mdata.nowCustomer >= mdata.targetCustomer) return;
  mdata.nowCustomer += addNum;
  customerNums.Set(customerNums.Get() + addNum);
  SaveData();
}

void OrderSystem::AddTwisteNums(int num) {
  mdata.nowTwistNum += num;
  // With targets 10, 15, 20, the first draw selects 15 and later ones 20.
  if (const auto& targets = mdata.tarGetNumList; !targets.empty())
    mdata.targetCustomer = targets[std::min<std::size_t>(mdata.nowTwistNum, targets.size() - 1)];
  mdata.nowCustomer = 0;
  customerNums.Set(0);
  SaveData();
}

}  // namespace simmer
