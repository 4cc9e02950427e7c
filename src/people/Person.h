#pragma once

#include "people/skeletons/SpineObj.h"
#include "people/walking/CharacterControl.h"
#include "people/walking/Heading.h"
#include "screens/talk/TalkBoxManger.h"

namespace simmer {

/// What the controllers of all roles share: a skeleton, a speech bubble and, for most, a walker.
///
/// Content lists a walking person's components as "CharacterControl NavAgent Role". They update in that
/// order, so an arrival, the next walk and the choice of its run all fall within one frame.
template <class Spine>
class Person : public Component {
 public:
  using SpineAction = Spine::SpineAction;

  /// With `isInit`, first undoes the mirror of a seated pose.
  void UpdateAniState(SpineAction action, bool isInit = false) {
    if (!spineObj.spine) return;
    if (isInit && characterControl && spineObj.mObj->Scale().x < 0)
      characterControl->RotatoScale(*spineObj.mObj, 1);
    spineObj.spine->mSpineAction = action;
  }

  /// Taken from the pool on first use, and kept.
  TalkBox& GetTalkBox() {
    if (!talkBox_) talkBox_ = TalkBoxManger::Instance().TalkBoxFor(GetNode());
    return *talkBox_;
  }

  SpineObj<Spine> spineObj;
  Ref<CharacterControl> characterControl;

 protected:
  /// A run for each Heading.
  using Runs = std::array<SpineAction, 4>;

  void Awake() override { characterControl = GetNode().template TryGet<CharacterControl>(); }

  void Hold(SpineObj<Spine> holder) {
    spineObj = std::move(holder);
    spineObj.Attach(GetNode(), {}, {1, 1}, kPeopleLayer);
    SortByHeight();
  }

  /// Whoever is lower on the screen is drawn in front.
  void SortByHeight() const { spineObj.mObj->depth = GetNode().Position().y; }

  void ShowRun(const Runs& runs, std::optional<Heading> (*headingOf)(Vec2) = HeadingOf) {
    if (!characterControl->isWalk) return;
    if (const auto heading = headingOf(characterControl->ai->DesiredVelocity())) {
      UpdateAniState(runs[static_cast<int>(*heading)], true);
    }
  }

 private:
  static constexpr int kPeopleLayer = 8;

  Ref<TalkBox> talkBox_;
};

}  // namespace simmer
