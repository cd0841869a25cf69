// The review of whole games: for every move of the chosen side, the position
// before it, the engine's answer there (exactly the answer of the decision,
// but for the opening point of an empty board, drawn from a fixed seed), the
// move played, the greedy totals of both, where the played point stood among
// the examined candidates, and plain facts (a five missed, an opponent's four
// left open); per game and over a file, a summary of each side; and the
// engine's answer, with its reasons, after the last move of a game not over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/Explanation.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "formats/GameRecord.h"
#include "formats/RecordsRead.h"

namespace fiverow {

// The seed of the opening points that a review draws.
constexpr uint32_t ReviewSeed = 1;

struct ReviewOptions {
    std::optional<fiverow::Side> Side; // that side alone; none: both sides
    unsigned Jobs = 1;                 // threads for the decisions
};

// The position it was played on is BoardAfter(game, Move - 1).
struct ReviewedMove {
    size_t Move = 0; // the move's number in the record, from 1
    fiverow::Side Side = Side::X;
    BoardPoint Played;
    MoveRecord Engine;    // the engine's answer on Before
    bool Opening = false; // Before is empty: the engine's answer is its random opening point
    bool Agree = false;   // never for an opening
    MoveRecord Best;      // the greedy best point, with its totals
    std::optional<int32_t> PlayedTotal; // none when the played point is next to no stone
    std::optional<int32_t> Gap;         // Best's total minus the played total
    int32_t Examined = 0;        // candidates the look-ahead played out; 0 when it did not run
    std::optional<int32_t> Rank; // the played point's place among them (1 = examined first)
    bool MissedFive = false;     // the mover could have made five and did not
    bool LeftFour = false;       // the opponent can make five on the next move
};

// A move of a side whose played total fell below the best.
struct WorstMove {
    size_t Game = 0;
    size_t Move = 0;
    int32_t Gap = 0;
};

struct SideSummary {
    size_t Reviewed = 0;
    size_t Compared = 0; // the reviewed moves but the openings
    size_t Agreed = 0;
    std::vector<WorstMove> Worst; // up to three, the largest gap first
};

constexpr size_t WorstMovesShown = 3;

struct GameReview {
    size_t Index = 0; // the game's place in its file, from 1
    GameRecord Game;
    std::vector<ReviewedMove> Moves;
    SideSummary X, O;
    std::optional<Explanation> Next; // after the last move, when the game is not over
};

struct FileReview {
    std::vector<GameReview> Games;
    size_t Refused = 0;
    SideSummary X, O;
};

// Reviews every game that was read, and counts the refused ones. The
// decisions run on up to options.Jobs threads; the review is the same for
// every number.
FileReview ReviewFile(const RecordsRead& read, const ReviewOptions& options);

// The explanation of the decision before move (from 1) of game, as the review
// makes it.
Explanation ExplainBefore(const GameRecord& game, size_t move);

// The points where side would complete five in a row on cells.
std::vector<BoardPoint> FivePoints(const TBoardCells& cells, Side side);

} // namespace fiverow
