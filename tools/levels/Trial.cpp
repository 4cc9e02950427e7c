/*
 * Plays bot games on one level, keeps them, and judges any smaller limit by comparing each game's
 * move count with it, without playing again. Rates divide by the number of games, so `PlayUpTo`
 * must come first.
 */
#include "Trial.h"

#include <algorithm>

namespace simmer::levels {

using rules::Playthrough;

void Trial::PlayUpTo(int games) {
  constexpr std::uint64_t kSeedsPerLevel = 1000;
  // Level 7's thirteenth game has seed 7012, so a larger count only adds games to the same sample.
  while (std::ssize(games_) < games) {
    games_.push_back(
        rules::PlayLevel(level_, config_, level_.id * kSeedsPerLevel + games_.size(), movesAllowed_));
  }
}

float Trial::Rate(Playthrough::End end, int moves) const {
  const auto count = std::ranges::count_if(
      games_, [&](const Playthrough& game) { return game.end == end && game.moves <= moves; });
  return static_cast<float>(count) / static_cast<float>(games_.size());
}

std::vector<Playthrough> Trial::Wins(int moves) const {
  std::vector<Playthrough> wins = games_;
  std::erase_if(
      wins, [&](const Playthrough& game) { return game.end != Playthrough::End::Won || game.moves > moves; });
  return wins;
}

int Trial::MedianMovesLeft(int moves) const {
  std::vector<int> left;
  for (const Playthrough& win : Wins(moves)) left.push_back(moves - win.moves);
  return Percentile(std::move(left), 50);
}

int Percentile(std::vector<int> values, int percent) {
  std::ranges::sort(values);
  // The position rounds down: of ten values, 65 percent picks index 9 * 65 / 100 = 5.
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

}  // namespace simmer::levels
