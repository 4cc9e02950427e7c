#pragma once

#include "engine/scene/Node.h"
#include "foundation/IDebug.h"

namespace simmer {

struct TransfromExtension {
  static void DestroyTrans(Node& node) { node.Destroy(); }
  static void DestroyTrans(Node& node, float time) {
    node.After(time, [&node] { node.Destroy(); });
  }
  /// A copy beside the node, placed as it is now; null for no node.
  static Node* Clone(const Node* node) {
    if (!node) {
      IDebug::Log("The Clone object is empty");
      return nullptr;
    }
    Node& copy = node->Clone();
    copy.SetAnchoredPosition(node->AnchoredPosition());
    copy.SetRotation(node->Rotation());
    copy.SetScale(node->Scale());
    return &copy;
  }
};

}  // namespace simmer
