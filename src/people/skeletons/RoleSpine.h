#pragma once

#include "people/skeletons/GameSpineExtension.h"
#include "people/skeletons/SpineDataMgr.h"

namespace simmer {

/// A role's skeleton component: turns the action that its controller wants into an animation, once per
/// change. `ActionType` is an enumeration that starts with `None`.
template <class ActionType>
class RoleSpine : public Component {
 public:
  using SpineAction = ActionType;

  /// Applies an action at once. `None` leaves the skeleton as it is.
  void SwitchState(SpineAction type) {
    const auto row = std::ranges::find(rows_, type, &Row::action);
    if (row == rows_.end()) return;
    GameSpineExtension::CheckDataAsset(*MSkeletonAnimation, skin_->at(static_cast<int>(row->view)));
    MSkeletonAnimation->Play(row->animation, row->animation != kBow);
    row->facing == kTurned ? GameSpineExtension::SetMirror(*MSkeletonAnimation)
                           : GameSpineExtension::DefalutRotion(*MSkeletonAnimation);
  }

  Ref<Rig> MSkeletonAnimation;
  /// Written by the controller; shown at the end of the frame.
  SpineAction mSpineAction = SpineAction::None;
  /// The skin's number.
  int Index;

 protected:
  /// The one animation that does not loop.
  static constexpr std::string_view kBow = "Bow";
  enum Facing { kAsDrawn, kTurned };

  struct Row {
    SpineAction action;
    SpineView view;
    std::string_view animation;
    Facing facing = kAsDrawn;
  };

  RoleSpine(std::span<const Row> rows, int index) : Index(index), rows_(rows) {}

  /// Loads the skin `Index` and shows the role's first action. Runs at the start and when `Index` changes.
  virtual void Init(int index) = 0;

  void Wear(const SkinData& skin) { skin_ = &skin; }
  SpineAction UsingAction() const { return usingAction_; }
  /// Shows the action from its beginning, even if it is the one showing.
  void Replay(SpineAction action) { SwitchState(usingAction_ = action); }

  void Start() override { FollowIndex(); }
  void FollowIndex() {
    if (std::exchange(usingId_, Index) != Index) Init(Index);
  }

 private:
  void LateUpdate() override {
    FollowIndex();
    if (mSpineAction != usingAction_) Replay(mSpineAction);
  }

  std::span<const Row> rows_;
  const SkinData* skin_ = nullptr;
  SpineAction usingAction_ = SpineAction::None;
  std::optional<int> usingId_;
};

}  // namespace simmer
