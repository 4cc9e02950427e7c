#pragma once

#include "engine/ui/ScrollView.h"

namespace simmer {

/// A carousel. Invisible slots scroll, and each carries an item; the one nearest to `ShowPos` is shown in
/// front at full size, and glides into place when the pointer lets go.
class HorizontalSlider : public Component {
 public:
  /// Chooses a slot, counted from 1, and glides to it in the next frame.
  void SetShowDays(int day);

  /// Called with the shown item after each glide.
  std::function<void(Node&)> NowShowItem;

  Ref<Node> ShowPos;
  std::vector<Ref<Node>> mRecttrans;
  Ref<ScrollView> mScrollRect;
  std::vector<Ref<Node>> mItems;

  SIMMER_BIND(Component, ShowPos, mRecttrans, mScrollRect, mItems)

 private:
  void Awake() override;
  void Update() override;
  void Choose(int slot);
  int NearestSlot() const;
  void ArrangeItems();
  void Glide();

  int showing_ = 0;
  std::optional<int> arrangedFor_;
  bool IsAutoCheck = true;
  bool IsMouseUp = false;
  Job glide_;
};

}  // namespace simmer
