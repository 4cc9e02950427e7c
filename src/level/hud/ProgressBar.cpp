/*
 * Turns scores into a filled part of the bar, with the third threshold as the full width. Fill
 * sets the thresholds that the stars' places and their lighting share.
 */
#include "level/hud/ProgressBar.h"

namespace simmer {

SIMMER_COMPONENT(ProgressBar);

namespace {

constexpr float kStarInset = 10;

}  // namespace

void ProgressBar::Fill(int score1, int score2, int score3) {
  // Share divides by the last threshold, so it is kept at 1 or more.
  thresholds_ = {score1, score2, std::max(score3, 1)};
  const float width = progressBarImage->GetNode().Size().x;
  for (size_t i = 0; i < stars.size(); ++i) {
    const bool isLast = i + 1 == stars.size();
    // With a width of 400 and scores 100, 200 and 400, the stars stand at 90, 190 and 400; the
    // last has no inset.
    stars[i]->GetNode().SetAnchoredPosition({isLast ? width : width * Share(thresholds_[i]) - kStarInset, 0});
  }
  UpdateProgressBar(0);
}

void ProgressBar::UpdateProgressBar(int score) {
  progressBarImage->fillAmount = Share(score);
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetLit(score >= thresholds_[i]);
}

float ProgressBar::Share(int score) const {
  constexpr int kPercent = 100;
  // Wide enough for any score of a level file, and never below an empty bar.
  const std::int64_t reached = std::clamp(score, 0, thresholds_.back());
  // The division drops fractions: 1 of 3 gives 33 percent, so the bar is full only once the last
  // threshold is reached.
  const std::int64_t percent = reached * kPercent / thresholds_.back();
  return static_cast<float>(percent) / kPercent;
}

}  // namespace simmer
