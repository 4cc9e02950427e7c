#pragma once

#include "engine/scene/Stage.h"
#include "people/skeletons/RoleSpine.h"

namespace simmer {

/// The holder of a person's look: a node with a rig and the role's skeleton component.
template <class Spine>
struct SpineObj {
  static SpineObj Create(std::string name) {
    Node& node = Scenes().Root().AddChild(std::move(name));
    node.order = Spine::kStartOrder;
    Spine& spine = node.Add<Spine>();
    spine.MSkeletonAnimation = node.Add<Rig>();
    return {node, spine};
  }

  void Attach(Node& parent, Vec2 localPos, Vec2 localSca, int layerIndex) const {
    mObj->SetParent(parent);
    mObj->SetLocalPosition(localPos);
    mObj->SetScale(localSca);
    mObj->layer = layerIndex;
  }

  void SetOrderLayer(int layerIndex) const { mObj->order = layerIndex; }
  void SetAniSpeed(float num) const { spine->MSkeletonAnimation->timeScale = num; }

  Ref<Node> mObj;
  Ref<Spine> spine;
};

}  // namespace simmer
