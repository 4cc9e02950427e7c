/*
 * Keeps a list of colliders for each App and answers point tests from it. Colliders join in Awake,
 * and All clears null entries before it filters by liveness and tag.
 */
#include "engine/scene/BoxCollider.h"

namespace simmer {
namespace {

struct Colliders {
  std::vector<Ref<BoxCollider>> all;
};

/// Sorts like drawing does: the greater key is in front.
std::pair<int, float> Nearness(const Node* node) {
  std::optional<int> order;
  std::optional<float> depth;
  for (; node; node = node->Parent()) {
    // Order and depth are inherited separately, each from the closest node upwards that sets it.
    if (!order) order = node->order;
    if (!depth) depth = node->depth;
  }
  // Order decides first. Depth is negated, so at equal order a depth of 5 is in front of 7.
  return {order.value_or(0), -depth.value_or(0)};
}

}  // namespace

SIMMER_ATTACHMENT(BoxCollider, "collider");

void BoxCollider::Awake() { App::Current().Get<Colliders>().all.push_back(this); }

std::vector<BoxCollider*> BoxCollider::All(std::string_view tag) {
  auto& all = App::Current().Get<Colliders>().all;
  std::erase(all, nullptr);
  std::vector<BoxCollider*> live;
  for (BoxCollider* collider : all) {
    if (collider->IsLive() && (tag.empty() || collider->GetNode().tag == tag)) live.push_back(collider);
  }
  return live;
}

BoxCollider* BoxCollider::At(Vec2 world, std::string_view tag) {
  BoxCollider* nearest = nullptr;
  for (BoxCollider* collider : All(tag)) {
    if (!collider->WorldBounds().Contains(world)) continue;
    // On a tie, the collider that woke later wins.
    if (!nearest || Nearness(&collider->GetNode()) >= Nearness(&nearest->GetNode())) nearest = collider;
  }
  return nearest;
}

}  // namespace simmer
