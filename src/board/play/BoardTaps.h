#pragma once

#include "engine/time/Event.h"

namespace simmer {

class GameScene;
class Node;

/// Looks for a tap on the board in each frame, and hands it to a bought booster, an armed prop or a move.
class BoardTaps {
 public:
  explicit BoardTaps(GameScene& scene) : scene_(scene) {}

  void Update();
  /// Disarms whatever waits for a tap.
  void Reset();
  /// Whether a press would be looked at now.
  bool IsOpen() const;
  /// How many taps on colour blocks and boosters were taken, wrong ones included.
  int ClickBlockIndex() const { return clickBlockIndex_; }
  /// How many presses the board has taken, whatever they met.
  int PressesTaken() const { return pressesTaken_; }

  /// Further reasons to refuse taps: the board takes none, and its hint waits, while one answers true.
  std::vector<std::function<bool()>> bans;
  /// Asked last about the piece of a tap in normal play; false ignores the tap.
  std::function<bool(Node& piece)> filter;

  /// A prop is armed. The next press raises OnPropTap, clears this and fades the overlay out.
  bool isCleanTile = false;
  /// The cell of the pressed piece, whatever it is; `rules::kNoCell` when the press hit none.
  Event<int> OnPropTap;
  /// A purchasable booster waits for its cell.
  bool boosterMode = false;

 private:
  int PressedCell() const;
  void Play(int cell);
  void UseProp(int cell);

  GameScene& scene_;
  int clickBlockIndex_ = 0;
  int pressesTaken_ = 0;
};

}  // namespace simmer
