#pragma once

#include "engine/fx/ClipChannel.h"
#include "engine/scene/Component.h"

namespace simmer {

/// Plays keyframe clips on its node and the nodes below: `<animator clips="Dialog"/>`. Its default state
/// starts whenever it is switched on, and the rest pose returns when it is switched off.
class Animator : public Component {
 public:
  /// Starts a state from its beginning. An unknown one is an engine error.
  void Play(std::string_view state);
  /// Starts the state of that name, if there is one.
  void SetTrigger(std::string_view trigger);
  /// Returns to the rest pose.
  void Stop();

  bool HasState(std::string_view state) const { return clips_ && clips_->Find(state); }
  /// Empty at rest.
  std::string_view State() const { return clip_ ? clip_->name : std::string_view(); }
  /// False at rest, and while the last pose of a clip is held.
  bool IsPlaying() const { return clip_ && !holding_; }

  void SetClips(const ClipSet& clips);
  void Bind(Binder& binder) override;

  float speed = 1;
  /// Scales how far the clips stray from the rest pose.
  float strength = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  void Begin(const Clip& clip, float time);
  void Pose();

  const ClipSet* clips_ = nullptr;
  std::string defaultState_;
  /// How far into the default state it starts; unset, at random.
  std::optional<float> offset_ = 0;
  const Clip* clip_ = nullptr;
  std::vector<ClipChannel> channels_;
  float time_ = 0;
  bool holding_ = false;
};

}  // namespace simmer
