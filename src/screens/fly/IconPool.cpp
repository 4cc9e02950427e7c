/*
 * Hands out icons from the front of a queue, cloning the template when it is empty, and takes them
 * back at the end.
 */
#include "screens/fly/IconPool.h"

namespace simmer {

Node& IconPool::TakeIcon() {
  if (mlist.empty()) return mRes->Clone(mParent);
  Node& icon = *mlist.front();
  mlist.pop_front();
  icon.SetActive(true);
  return icon;
}

void IconPool::ReturnIcon(Node& icon) {
  // An icon returned twice must be queued once, or two takers would share one node.
  if (std::ranges::count(mlist, &icon, &Ref<Node>::Get) == 0) mlist.emplace_back(icon);
  icon.SetActive(false);
}

}  // namespace simmer
