/*
 * Plays one level through a fixed script of seeded games and folds what happens into a single
 * 64-bit number. Random games come first: every third move is taken step by step with its reports
 * hashed, the others are played whole and only the board they leave is hashed, and props are mixed
 * in between. Bot games follow, and each game of either kind closes with the end award. One hash
 * runs through all of it, so the order of calls and of random draws is part of the result.
 */
#include "Fingerprint.h"

#include "board/rules/Blast.h"
#include "board/rules/Bot.h"
#include "board/rules/CombinProp.h"
#include "board/rules/Moves.h"

namespace simmer::levels {
namespace {

using namespace rules;

// These numbers shape the games that are hashed, so fingerprints are comparable only between runs
// that share them.
constexpr int kRandomGames = 20;
constexpr int kRandomMovesPerGame = 60;
constexpr int kBotGames = 2;
constexpr int kBotMovesPerGame = 40;
constexpr int kAwardPieces = 5;

/// FNV-1a over the bytes of each value.
class Hash {
 public:
  // Each value goes in as eight bytes, lowest first, whatever its type, so the result does not
  // depend on the machine's byte order. A negative int widens with its sign: -1 gives eight bytes
  // of 0xff.
  void Add(std::uint64_t value) {
    constexpr std::uint64_t kPrime = 1099511628211u;
    for (int byte = 0; byte < 8; ++byte) {
      state_ ^= (value >> (8 * byte)) & 0xff;
      state_ *= kPrime;
    }
  }
  void Add(const Piece& piece) {
    Add(piece.id);
    for (const auto kind : {static_cast<int>(piece.block), static_cast<int>(piece.booster),
                            static_cast<int>(piece.color), static_cast<int>(piece.shell)})
      Add(kind);
    Add(piece.isBooster);
    Add(piece.hitsLeft);
  }
  void Add(const PieceList& pieces) {
    // The length comes first so that neighbouring lists cannot run together: one piece and then
    // two hash differently from two and then one.
    Add(pieces.size());
    for (const PieceRef piece : pieces) {
      Add(piece.id);
      Add(piece.cell);
    }
  }
  void Add(const Report& report) {
    Add(report.events.size());
    for (const Event& event : report.events) {
      Add(static_cast<int>(event.kind));
      Add(event.piece);
      Add(event.cell);
      Add(event.from);
    }
    Add(report.score);
    Add(report.cell);
  }
  void Add(const Board& board) {
    const Grid& grid = board.Cells();
    for (int cell = 0; cell < grid.Size(); ++cell) {
      Add(grid[cell]);
      Add(grid.HasIce(cell));
    }
    Add(board.State().score);
    for (const int count : board.State().collectedBlocks.values) Add(count);
    for (const int count : board.State().collectedBlockers.values) Add(count);
    Add(board.AreGoalsComplete());
    Add(grid.HasMove());
  }

  std::uint64_t Value() const { return state_; }

 private:
  std::uint64_t state_ = 14695981039346656037u;
};

/// A move step by step, as the scene plays it, with every report.
void StepMove(Board& board, int cell, Hash& hash) {
  if (board.Cells()[cell].isBooster) {
    Blast blast(board, cell);
    hash.Add(blast.Group());
    if (blast.IsCombination()) {
      blast.Combine();
      hash.Add(blast.Conversions());
      for (int i = 0; i < std::ssize(blast.Conversions()); ++i) hash.Add(blast.Convert(i));
      hash.Add(blast.Detonate());
    }
    // A lone booster and a combination both end here. For a combination the targets are read only
    // after `Detonate`.
    hash.Add(blast.Targets());
    for (int i = 0; i < std::ssize(blast.Targets()); ++i) hash.Add(blast.Destroy(i));
    hash.Add(blast.Finish());
  } else {
    const PieceList group = board.Cells().GetMatches(cell);
    hash.Add(group);
    hash.Add(board.ClearGroup(group));
  }
  // A check that collects something is followed by another fall and another check. The loop ends
  // at the first check without events, whose empty report is hashed too.
  for (bool collected = true; collected;) {
    hash.Add(board.ApplyGravity());
    const Report collectables = board.CheckForCollectables();
    hash.Add(collectables);
    collected = !collectables.events.empty();
  }
}

/// Hints, previews and props, each now and then.
void UseProps(Board& board, Chance& chance, int move, Hash& hash) {
  if (move % 7 == 0) {
    hash.Add(board.FindHint());
    for (const GroupPreview& preview : board.Previews()) hash.Add(preview.pieces);
    hash.Add(CombinProp::CombiningBoosters(board.Cells()));
  }
  // From here on the branches fall on different moves of a 60-move game: the hammer on 5, 28 and
  // 51, the reshuffle on 11 and 48, the prop box on 13 and 54, the rocket on 3 and 32. Draws from
  // `chance` here also shift the random moves that follow.
  if (move % 23 == 5) {
    hash.Add(board.Hammer(chance.Below(board.Cells().Size())));
    Settle(board);
  }
  if (move % 37 == 11) hash.Add(board.Reshuffle());
  if (move % 41 == 13) hash.Add(board.OpenPropBox());
  if (move % 29 == 3) hash.Add(board.CreateRocket(chance.Below(board.Cells().Size())));
}

void GiveEndAward(Board& board, Hash& hash) {
  const PieceList award = board.ChooseAwardPieces(kAwardPieces);
  hash.Add(award);
  for (const PieceRef piece : award) {
    const Report lift = board.Lift(piece);
    hash.Add(lift);
    // The rocket goes where the lift reports; a lift that reports `kNoCell` gets none.
    if (lift.cell != kNoCell) hash.Add(board.CreateRocket(lift.cell));
  }
  for (const PieceRef booster : board.Cells().Boosters()) hash.Add(board.DestroyBooster(booster));
  hash.Add(board.RecoverShellState());
  Settle(board);
  hash.Add(board);
}

}  // namespace

std::uint64_t Fingerprint(const Level& level, const GameConfiguration& config, int number) {
  Hash hash;
  // This generator runs on through all the random games, so one draw more or less in an early game
  // alters the later ones. The boards have seeds of their own: level 3 uses 60 to 79, and level 4
  // starts at 80.
  Chance chance(number);
  for (int game = 0; game < kRandomGames; ++game) {
    Board board(level, config, number * kRandomGames + game);
    for (int move = 0; move < kRandomMovesPerGame && board.Cells().HasMove(); ++move) {
      const int cell = RandomMove(board.Cells(), chance);
      hash.Add(cell);
      if (move % 3 == 0) {
        StepMove(board, cell, hash);
      } else {
        PlayMove(board, cell);
      }
      UseProps(board, chance, move, hash);
      hash.Add(board);
    }
    GiveEndAward(board, hash);
  }
  for (int game = 0; game < kBotGames; ++game) {
    // The complement puts these seeds at the top of the 64-bit range, far from the small ones of
    // the random games: level 3 uses ~6 and ~7.
    Board board(level, config, ~std::uint64_t(number * kBotGames + game));
    Bot bot(number);
    // Unlike the random games, these stop once the goals are complete. The dereference below
    // relies on the `HasMove` test here.
    for (int move = 0; move < kBotMovesPerGame && board.Cells().HasMove() && !board.AreGoalsComplete();
         ++move) {
      PlayMove(board, *bot.ChooseCell(board));
      hash.Add(board);
    }
    GiveEndAward(board, hash);
  }
  return hash.Value();
}

}  // namespace simmer::levels
