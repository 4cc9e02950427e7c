#pragma once

#include <cstdint>
#include <vector>

#include "board/rules/Piece.h"

namespace simmer::rules {

/// One thing that happened to a piece.
struct Event {
  enum class Kind : std::uint8_t {
    IceBroken,    ///< The cover of `cell` broke; `piece` lay under it.
    Broken,       ///< Burst and left the board.
    Damaged,      ///< A box or mushroom took a hit and has `piece.hitsLeft` more to take.
    ShellOpened,  ///< Its next hit breaks it.
    ShellClosed,  ///< The clear after its opening passed it by.
    Fired,        ///< The booster shows its own blast from `cell`; its `Broken` follows.
    Removed,      ///< Left the board without bursting, scoring or counting.
    Collected,    ///< A collectable left at the bottom of its column, worth `Board::kCollectableScore`.
    Earned,       ///< A booster that a group left behind: full size at once, offered no envelope.
    Created,      ///< A booster from a prop, a combination or the award: scales in, offered the envelope.
    Dealt,        ///< A new piece from the reshuffle.
    Fell,         ///< Moved down from the cell `from`.
    Dropped,      ///< A new piece that starts `from` cell steps above the top row.
  };

  Kind kind;
  /// As it is after the event.
  Piece piece;
  int cell = kNoCell;
  int from = 0;
};

/// What a step did, in the order in which it happened.
struct Report {
  void Add(Event::Kind kind, const Piece& piece, int cell, int from = 0) {
    constexpr int kUsualLength = 16;
    if (events.empty()) events.reserve(kUsualLength);
    events.emplace_back(kind, piece, cell, from);
  }

  std::vector<Event> events;
  /// The points of a finished move, to float at `cell`. They are in the board's score already, unless the
  /// step says otherwise.
  int score = 0;
  int cell = kNoCell;
};

}  // namespace simmer::rules
