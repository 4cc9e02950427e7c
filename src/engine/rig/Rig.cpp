/*
 * Runs a figure's animation and draws its parts. Update only moves progress_ on; Draw samples the
 * skeleton into pose_ and places each shown sprite by its slot's bone.
 */
#include "engine/rig/Rig.h"

#include "engine/core/Error.h"
#include "engine/gfx/DrawList.h"
#include "engine/rig/RigLibrary.h"

namespace simmer {

SIMMER_ELEMENT(Rig, "rig");

void Rig::Bind(Binder& binder) {
  Graphic::Bind(binder);
  binder("data", data_);
  binder("timeScale", timeScale);
  binder("turned", turned);
  // Looked up in the skeleton, so `data` has to be bound before it.
  if (const std::string* name = binder.attributes.Take("animation")) {
    animation_ = data_ ? data_->skeleton->FindAnimation(*name) : nullptr;
    if (!animation_) binder.attributes.element.Fail("there is no animation " + *name);
  }
}

void Rig::SetData(const SkeletonData* data) {
  data_ = data;
  // It belongs to the old skeleton and must not be sampled with the new one.
  animation_ = nullptr;
}

void Rig::Play(std::string_view animation, bool loop) {
  if (!data_) return;
  animation_ = data_->skeleton->FindAnimation(animation);
  if (!animation_) throw EngineError("{} has no animation {}", GetNode().Path(), animation);
  progress_ = 0;
  loop_ = loop;
}

void Rig::Update() {
  if (!animation_ || progress_ == 1) return;
  progress_ += DeltaTime() * timeScale / animation_->seconds;
  if (progress_ < 1) return;
  // A loop keeps its overshoot, so 1.25 goes on from 0.25. A single run stops at exactly 1, which
  // the check at the top takes as finished. This comes before onComplete, so a Play from a handler
  // keeps its fresh start.
  progress_ = loop_ ? std::fmod(progress_, 1.f) : 1;
  onComplete(animation_->name);
}

void Rig::Draw(const DrawContext& context) {
  if (!animation_) return;
  const Skeleton& skeleton = *data_->skeleton;
  skeleton.Sample(*animation_, progress_, pose_);
  const Affine toScreen = context.toScreen * Affine::Of({}, 0, Vec2{turned ? -1.f : 1.f, 1} * data_->scale);
  for (const auto& [slot, sprite, tint] : data_->parts) {
    if (!pose_.shown[slot]) continue;
    context.list.AddSprite(*sprite, toScreen * pose_.bones[skeleton.slots[slot].bone], sprite->Bounds(),
                           {context.color * tint});
  }
}

}  // namespace simmer
