#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace simmer {

/// A component that shows copies of one icon, and uses them again in the order they came back.
class IconPool : public Component {
 public:
  Ref<Node> mRes;
  Ref<Node> mParent;

  SIMMER_BIND(Component, mRes, mParent)

 protected:
  Node& TakeIcon();
  void ReturnIcon(Node& icon);

 private:
  std::deque<Ref<Node>> mlist;
};

}  // namespace simmer
