#pragma once

#include <set>
#include <string>

#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"
#include "engine/time/Job.h"

namespace simmer {

enum class WriteTrouble;

/// Says at the foot of the interface's canvas what the machine keeps from the game: saves that were found
/// damaged, records that could not be read, saves that will not be kept or cannot be written for now, and
/// sound that cannot be heard.
void ShowDeviceNotice();

/// The notice's node. Each thing is said once: as the game comes in, or as it befalls the run. A trouble
/// with writing is said as it begins, and the all-clear once writing has held for a while, so that a disk
/// on the edge of full does not make the notice come and go. It lies in the room that the scene keeps for
/// it, clear of the scene's controls, and takes the taps on it while it stands: a tap puts it away, so that
/// a dialog's control that it lies over can be reached at once.
class DeviceNotice : public Component {
 public:
  /// Says what came to pass before the game came in, and from then on what befalls the run.
  void Begin();
  /// Fades it now, if it stands.
  void PutAway();

 private:
  void OnTrouble(WriteTrouble trouble);
  void OnSceneLoaded();
  /// Adds the line to what stands, or says it alone once the notice has gone.
  void Say(const std::string& line, float seconds);
  void Fade();

  /// The lines of the trouble told since the last all-clear.
  std::set<std::string> told_;
  std::string standing_;
  bool unreadableTold_ = false;
  Job allClear_;
  Job fade_;
  /// Where the prefab puts it, for scenes that keep no room.
  Vec2 foot_;
};

/// The face of the notice, its rectangle and no more, which takes a tap on it while the notice stands.
class DeviceNoticeFace : public PointerTarget {
 public:
  bool IsTappable() const override { return true; }
  bool SwallowsPress() const override { return true; }
  void OnRelease(bool tapped) override;
};

}  // namespace simmer
