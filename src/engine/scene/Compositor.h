#pragma once

#include "engine/scene/Camera.h"

namespace simmer {

class DrawList;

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
  };

  /// Back to front; valid until the next call.
  const std::vector<Entry>& Compose();
  /// The frontmost entry that catches a press at the screen point.
  std::optional<Entry> TargetAt(Vec2 screen);
  void Draw(DrawList& list);

 private:
  void Collect(Node& node, Entry inherited);
  /// The entries from the frontmost one that hides all of the list's viewport.
  std::span<const Entry> Seen(const std::vector<Entry>& entries, const DrawList& list) const;

  std::vector<Entry> collected_;
  std::vector<Entry> composed_;
};

}  // namespace simmer
