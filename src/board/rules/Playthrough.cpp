/*
 * Plays a level with the bot until the goals are met, the moves run out or the resting board
 * offers no move, then records how it ended.
 */
#include "board/rules/Playthrough.h"

#include "board/rules/Bot.h"
#include "board/rules/Moves.h"

namespace simmer::rules {

int MovesAllowed(const Level& level) {
  if (level.limitType == LimitType::Moves) return level.limit;
  // Rounds down: 50 seconds at 1.5 a tap give 33 moves.
  return static_cast<int>(static_cast<float>(level.limit) / kSecondsPerTap);
}

Playthrough PlayLevel(const Level& level, const GameConfiguration& config, std::uint64_t seed,
                      int movesAllowed) {
  Board board(level, config, seed);
  // The inverted seed always differs from the board's, while one number still sets up both.
  Bot bot(~seed);
  Playthrough game;
  while (game.moves < movesAllowed && !board.AreGoalsComplete() && board.Cells().HasMove()) {
    // Dereferencing the choice relies on the `HasMove` test just made in the loop condition.
    PlayMove(board, *bot.ChooseCell(board));
    ++game.moves;
  }
  game.score = board.State().score;
  if (!board.Cells().HasMove()) game.end = Playthrough::End::NoMoveOnBoard;
  // Comes last so that a win prevails when the winning move also leaves no move on the board. If
  // neither test holds, the default `OutOfMoves` stands.
  if (board.AreGoalsComplete()) game.end = Playthrough::End::Won;
  return game;
}

}  // namespace simmer::rules
