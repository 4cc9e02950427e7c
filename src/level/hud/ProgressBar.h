#pragma once

#include "level/hud/ProgressStar.h"

namespace simmer {

/// The score bar with its three stars.
class ProgressBar : public Component {
 public:
  /// Empties the bar and places the stars at their scores; the third fills it.
  void Fill(int score1, int score2, int score3);
  void UpdateProgressBar(int score);

  Ref<Image> progressBarImage;
  /// Anchored at the bar's left end.
  std::vector<Ref<ProgressStar>> stars;

  SIMMER_BIND(Component, progressBarImage, stars)

 private:
  /// The part of the bar that a score fills, in whole percent.
  float Share(int score) const;

  std::array<int, 3> thresholds_{1, 1, 1};
};

}  // namespace simmer
