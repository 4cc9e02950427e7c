#pragma once

#include "foundation/MonoSingleton.h"

namespace simmer {

/// The places on the serving counter where a cooked dish can wait.
class DishPointControl : public MonoSingleton<DishPointControl> {
 public:
  bool IsHaveNullSeat() const { return used_.size() < AllHotpotItems.size(); }
  /// Takes the first free place; null when there is none.
  Node* UseSeat();
  void RecycleSeat(const Node* point) { used_.erase(point); }

  std::vector<Ref<Node>> AllHotpotItems;

  SIMMER_BIND(Component, AllHotpotItems)

 private:
  std::set<const Node*> used_;
};

}  // namespace simmer
