#pragma once

#include "engine/rig/SkeletonData.h"
#include "engine/scene/Graphic.h"

namespace simmer {

/// An animated cut-out figure. It is posed only when it is drawn, so an unseen one merely keeps time.
class Rig : public Graphic {
 public:
  const SkeletonData* Data() const { return data_; }
  /// Swaps the figure and stops its animation; nothing shows until the next Play. Null is no figure.
  void SetData(const SkeletonData* data);

  /// Starts an animation from its beginning. One that does not loop holds its last pose.
  void Play(std::string_view animation, bool loop = true);
  std::string_view Animation() const { return animation_ ? std::string_view(animation_->name) : ""; }
  /// From 0 to 1 through the animation.
  float Progress() const { return progress_; }

  void Draw(const DrawContext& context) override;
  void Bind(Binder& binder) override;

  float timeScale = 1;
  /// Faces the other way, whatever the node's scale.
  bool turned = false;
  /// With the animation's name, at the end of a single run and of every loop.
  Event<std::string_view> onComplete;

 private:
  void Update() override;

  const SkeletonData* data_ = nullptr;
  const RigAnimation* animation_ = nullptr;
  float progress_ = 0;
  bool loop_ = true;
  Pose pose_;
};

}  // namespace simmer
