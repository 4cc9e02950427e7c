#pragma once

#include "foundation/IDebug.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

/// The spots, children of one node, that dropped icons lie on. A spot holds one icon at a time.
template <class T>
class DropSpots : public MonoSingleton<T> {
 public:
  static bool DistanceCanFall(Vec2 a, Vec2 b, float maxDis) { return Distance(a, b) <= maxDis; }

  /// Notes where the spots are, once.
  void Init() {
    if (!startInfo.empty()) return;
    for (const Node* spot : this->GetNode().Children()) startInfo.push_back({spot, spot->Position()});
  }

  /// Takes the first free spot within reach and gives its position; the origin when there is none.
  virtual Vec2 FallDownPoint(Vec2 transPos, float maxDis) {
    for (Spot& spot : startInfo) {
      if (spot.isFull || !DistanceCanFall(transPos, spot.pos, maxDis)) continue;
      spot.isFull = true;
      return spot.pos;
    }
    IDebug::Log("当前无合适点");
    return {};
  }

  /// Frees the spot that the icon lies on.
  void RemoveStar(const Node& star) {
    for (Spot& spot : startInfo) {
      if (DistanceCanFall(star.Position(), spot.pos, kSamePlace)) spot.isFull = false;
    }
  }

  void SetCanFall(const Node& node, bool isFull) {
    const auto spot = std::ranges::find(startInfo, &node, &Spot::node);
    if (spot != startInfo.end()) spot->isFull = isFull;
  }

 protected:
  int FullCount() const { return static_cast<int>(std::ranges::count(startInfo, true, &Spot::isFull)); }

 private:
  static constexpr float kSamePlace = 1e-3f;

  struct Spot {
    const Node* node;
    Vec2 pos;
    bool isFull = false;
  };

  void Start() override { Init(); }

  std::vector<Spot> startInfo;
};

}  // namespace simmer
