#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace simmer {

class DrawList;
class Node;
class PageCache;

/// Nodes that already show, catch presses and run, but are not drawn until the pictures they show are in
/// memory. A panel's first frame is drawn whole, so decoding its pictures in that frame would stall it; held
/// back, its pages are read on another thread, one at a time, over the frames before it appears.
class Unveiling {
 public:
  /// The longest a node is held back with none of its pictures coming in. Then the frame waits for what is
  /// left of them, so that a read that stalls holds nothing back for long.
  static constexpr double kLongestWaitSeconds = 0.25;

  /// Seconds of real time: reading takes that, however fast frames come, as they do under the driver.
  std::function<double()> clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };

  /// Holds the node back until its pictures are in memory, then calls `shown`. Calls it at once when the last
  /// frame was not drawn, as under the headless driver: then nothing would read them.
  void Hold(Node& node, std::function<void()> shown);
  /// Forgets the node's hold, whose `shown` is then never called.
  void Drop(const Node& node);
  bool IsHeld(const Node& node) const { return IndexOf(node) >= 0; }
  bool IsEmpty() const { return holds_.empty(); }
  /// Which of the lists of Compositor::Draw the held node goes into, or -1.
  int IndexOf(const Node& node) const;
  int Count() const { return static_cast<int>(holds_.size()); }

  /// Loads the pages of a drawn frame, and reads those of the held nodes, each drawn apart into `held` in the
  /// order of their holds, and those of what the frame's cover hides. A node whose pictures are all in
  /// memory, or that has waited long enough, is shown.
  void Settle(const DrawList& frame, std::span<const DrawList> held, const DrawList& hidden,
              PageCache& pages);
  /// For a routine to wait on under a cover: true once the pages that it hides are read, once none has come
  /// in for kLongestWaitSeconds, or once frames are no longer drawn.
  std::function<bool()> CoverMayLift(const PageCache& pages) const;
  /// Before a frame: once frames are no longer drawn, nothing is held back.
  void BeforeFrame();

 private:
  struct Held {
    Ref<Node> node;
    std::function<void()> shown;
    /// When it was held, or when the last of its pictures came in.
    double since = 0;
    int loaded = 0;
  };

  void ShowAll();

  std::vector<Held> holds_;
  /// The last frame that Settle saw.
  std::int64_t drawnFrame_ = -2;
};

}  // namespace simmer
