#pragma once

#include "engine/scene/Camera.h"

namespace simmer {

class DrawList;
class Unveiling;

/// Puts the active nodes in the order they appear on screen. Drawing and pointing both go by it.
class Compositor {
 public:
  /// A node that draws or takes presses, as one camera sees it.
  struct Entry {
    Node* node = nullptr;
    Camera* camera = nullptr;
    int layer = 0;
    int order = 0;
    float depth = 0;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// In the world.
    std::optional<Rect> clip;
    /// Which hold of `Unveiling` it is under, or -1.
    int held = -1;
  };

  /// Back to front; valid until the next call.
  const std::vector<Entry>& Compose();
  /// The frontmost entry that catches a press at the screen point.
  std::optional<Entry> TargetAt(Vec2 screen);
  /// What is held back until its pictures are in memory goes into `held` instead, one list for each hold, as
  /// it will first show; without a list it is not drawn. What a picture that fills the screen hides goes into
  /// `hidden`, if there is one.
  void Draw(DrawList& list, std::span<DrawList> held = {}, DrawList* hidden = nullptr);

 private:
  void Collect(Node& node, Entry inherited);
  /// The entries from the frontmost one that hides all of the list's viewport.
  std::span<const Entry> Seen(const std::vector<Entry>& entries, const DrawList& list) const;

  const Unveiling* unveiling_ = nullptr;
  std::vector<Entry> collected_;
  std::vector<Entry> composed_;
};

}  // namespace simmer
