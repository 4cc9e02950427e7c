/*
 * Turns a value around 0.5 into a margin on one side of each listed root.
 */
#include "ui/fitting/UIEdgeFix.h"

namespace simmer {

SIMMER_COMPONENT(UIEdgeFix);

namespace {

constexpr float kCentre = 0.5f;
constexpr float kRange = 200;
constexpr Rect kFillsParent{{0, 0}, {1, 1}};

}  // namespace

void UIEdgeFix::FixEdge(float value) const {
  // 0.75 gives a shift of 50, so left is 50 and right is 0; 0.25 gives -50 and swaps them.
  const float shift = (value - kCentre) * kRange;
  for (const Ref<Node>& root : roots) {
    if (root->Anchors() != kFillsParent) continue;
    root->SetMargins({.left = std::max(shift, 0.f), .right = std::max(-shift, 0.f)});
  }
}

}  // namespace simmer
