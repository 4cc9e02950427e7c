#pragma once

#include <functional>
#include <string>
#include <utility>

namespace simmer {

/// A video's placement, named with the panel opening that asks for it, so that its reward is paid only while
/// that opening lasts: a late answer pays no panel that the player has closed, or opened again for another
/// go. Every request names its asker or says it has none, whether or not it is asked within a tap.
class Placement {
 public:
  /// `stillOpen` tells, when the answer comes, whether the asker is still open as it was (see
  /// UIBase::StillOpen); empty for an asker that is not showing, whose video then pays whenever it ends.
  Placement(std::string id, std::function<bool()> stillOpen)
      : id(std::move(id)), stillOpen_(std::move(stillOpen)) {}
  /// A video that pays whatever becomes of the screen: one with no reward, or one whose screen must be paid
  /// even once another has swept it away.
  static Placement Unowned(std::string id) { return {std::move(id), {}}; }

  /// The reward, made to pay nothing once the asker has closed or opened again.
  std::function<void()> ForItsAsker(std::function<void()> reward) const {
    if (!stillOpen_ || !reward) return reward;
    return [reward = std::move(reward), stillOpen = stillOpen_] {
      if (stillOpen()) reward();
    };
  }

  std::string id;

 private:
  std::function<bool()> stillOpen_;
};

}  // namespace simmer
