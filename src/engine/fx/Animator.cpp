#include "engine/fx/Animator.h"

#include "engine/core/Error.h"

namespace simmer {

SIMMER_ATTACHMENT(Animator, "animator");

void Animator::Bind(Binder& binder) {
  const Blueprint& element = binder.attributes.element;
  std::string name;
  if (!binder.attributes.Read("clips", name)) element.Fail("an animator needs clips");
  try {
    SetClips(ClipSet::Named(name));
  } catch (const EngineError& error) {
    element.Fail(error.what());
  }

  ForEachField(binder, "state, speed, strength", defaultState_, speed, strength);
  if (!defaultState_.empty() && !HasState(defaultState_)) element.Fail("there is no clip " + defaultState_);
  if (element.Value("offset") == "random") {
    binder.attributes.Take("offset");
    offset_.reset();
  } else {
    binder("offset", offset_);
  }
}

void Animator::SetClips(const ClipSet& clips) {
  for (const Clip& clip : clips.clips) {
    for (const ClipTrack& track : clip.tracks) {
      if (track.node.empty() || GetNode().Find(track.node)) continue;
      throw EngineError("clip {} moves {}, which is not below {}", clip.name, track.node, GetNode().name);
    }
  }
  Stop();
  clips_ = &clips;
  defaultState_ = clips.defaultState;
  if (IsLive()) OnEnable();
}

void Animator::Play(std::string_view state) {
  if (!HasState(state)) throw EngineError("the animator of {} has no state {}", GetNode().Path(), state);
  Begin(*clips_->Find(state), 0);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (HasState(trigger)) Play(trigger);
}

void Animator::Stop() {
  clip_ = nullptr;
  for (ClipChannel& channel : std::exchange(channels_, {})) channel.Restore();
}

void Animator::OnEnable() {
  if (clip_ || defaultState_.empty()) return;
  const Clip& clip = *clips_->Find(defaultState_);
  Begin(clip, offset_ ? *offset_ : LooksChance().Range(0.f, clip.length));
}

void Animator::Begin(const Clip& clip, float time) {
  Stop();
  clip_ = &clip;
  time_ = time;
  holding_ = false;
  for (const ClipTrack& track : clip.tracks) {
    channels_.emplace_back(track, track.node.empty() ? GetNode() : GetNode().At(track.node));
  }
  Pose();
}

void Animator::Update() {
  if (!IsPlaying()) return;
  time_ += DeltaTime() * speed;
  if (clip_->loop) {
    time_ = std::fmod(time_, clip_->length);
  } else if (time_ >= clip_->length) {
    if (!clip_->next.empty()) return Begin(*clips_->Find(clip_->next), time_ - clip_->length);
    holding_ = true;
  }
  Pose();
}

void Animator::Pose() {
  // A channel that switches a node may stop this animator, and so empty the list.
  for (size_t i = 0; i < channels_.size(); ++i) channels_[i].Apply(time_, strength);
}

}  // namespace simmer
