#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The toast: a short text that rises from the middle of the screen and fades.
class ShowPublicTip : public Singlton<ShowPublicTip> {
 public:
  /// A text that speaks of a shortage of coins opens the offer of coins for a video instead.
  void Show(std::string_view text);
  void Show(std::string_view /*text*/, int /*type*/) {}

  /// Sets a free toast rising, and frees it again after `seconds`.
  Node& GetTip(float x, float y, float targetY, float seconds);
  /// The toast of a second pool, which its caller moves and shows.
  Node& GetTip();
  Node& CreatTip();

 private:
  /// Null while there is no canvas.
  Node* Container();

  Ref<Node> mParent;
  std::deque<Ref<Node>> mTipList;
  Ref<Node> spareTip_;
};

}  // namespace simmer
