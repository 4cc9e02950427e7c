#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/scene/Camera.h"

namespace simmer {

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
  /// The frontmost entry that catches a press at the screen point. Where frames are drawn, it is found among
  /// what the player saw: a panel shown since, not yet seen, lets the press through to what is seen, and one
  /// seen however faintly takes it. `seenAt` is what `OnScreen` said when the press came.
  std::optional<Entry> TargetAt(Vec2 screen, std::optional<int> seenAt = {});
  /// Tells that the last frame drawn is on the screen now. Where frames are presented so, a press goes by the
  /// frame that was on the screen when it came, which may be older than the last one drawn.
  void Presented();
  /// How opaque the node showed in the last frame drawn, if it takes presses: 0 if it did not show.
  float DrawnAlpha(const Node& node) const;
  /// Which frame is on the screen, for a press that comes now.
  int OnScreen() const { return presentedCount_; }
  /// Whether the last frame was drawn, so that presses go by what it showed.
  bool IsDrawing() const;
  /// What is shown but has not faded in yet, as a panel in its first frame, goes into `ahead`, if there is
  /// one, so that its pictures are read before they show; and so does what a picture that fills the screen
  /// hides, while it is `covered`.
  void Draw(DrawList& list, DrawList* ahead = nullptr, bool covered = false);

  /// The frame as it is to be shown on a screen of `screen` pixels, of which the game fills `area`, over
  /// what `underlay` puts in the list first. A frame whose new text finds no room on the glyph page beside
  /// the old is drawn again, once the page starts anew. It needs no graphics device.
  const DrawList& DrawFrame(Rect screen, Rect area, const std::function<void(DrawList&)>& underlay);
  /// The last frame drawn, with the pictures it shows in memory: those missing are read in this frame,
  /// several at a time. Those of what is about to show, and while the screen is covered those of what the
  /// cover hides, are read on other threads over the frames before, and only those that are read are loaded.
  const DrawList& PrepareFrame();

 private:
  void Collect(Node& node, Entry inherited);
  /// The entries from the frontmost one that hides all of the list's viewport.
  std::span<const Entry> Seen(const std::vector<Entry>& entries, const DrawList& list) const;
  /// A node that takes presses as a frame showed it: how opaque, and where.
  struct ShownNode {
    const Node* node;
    float alpha;
    Affine toWorld;
  };
  /// In order of address.
  using Shown = std::vector<ShownNode>;
  /// How the entry showed to a press that came when `seenAt` was on the screen: none if it did not show.
  /// Where frames are not drawn, everything shows as it is.
  std::optional<ShownNode> SeenAs(const Entry& entry, std::optional<int> seenAt) const;

  std::vector<Entry> collected_;
  std::vector<Entry> composed_;
  DrawList frame_;
  /// What is about to show, and what a cover hides while it is closed.
  DrawList ahead_;
  /// What the last frame drawn showed, and the frame it was.
  Shown shown_;
  std::int64_t drawnFrame_ = -2;
  /// What the last two frames presented showed, the last first, and how many have been.
  std::array<Shown, 2> presented_;
  int presentedCount_ = 0;
};

}  // namespace simmer
