// The strong level's judgement of every move of a game, beside the review's
// proofs: x's win chance on every position (WinChance.h) from the strong
// level's value at a fixed number of nodes, on one thread, its tables
// emptied for each position, so that a judgement repeats on every build; a
// position the proofs decide is 100 % or 0 % whatever the search says. Each
// move gets the mover's chance before and after it and a mark by the chance
// it lost; the strong level's own choice is never marked below good. Only
// a proof (of the review, or the game's end) gives 0 % or 100 %; a judged
// chance stays within LeastJudged and MostJudged. A decisive game gets a
// judged turning point (TurnOf).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Rule.h"
#include "engine/UTypes.h"
#include "formats/GameRecord.h"
#include "play/StrongLevel.h"

namespace fiverow {

// The nodes of each position's search.
constexpr uint64_t JudgeNodes = 10000;

// The chance a move lost, in tenths of a percent of the mover's, from which
// it is an inaccuracy, a mistake, a blunder; below the first it is good.
constexpr int32_t InaccuracyLoss = 50;
constexpr int32_t MistakeLoss = 100;
constexpr int32_t BlunderLoss = 200;

// A move's mark: judged by the chance it lost (best to blunder), or proven
// (a losing move, a missed win), which a judgement never overrides.
enum class Mark { Best, Good, Inaccuracy, Mistake, Blunder, LosingMove, MissedWin };
constexpr size_t MarkCount = 7;
const char* MarkName(Mark mark);

// A judged chance that no proof gives stays strictly between a loss and a
// win: from 1 % to 99 %, in tenths of a percent.
constexpr int32_t LeastJudged = 10;
constexpr int32_t MostJudged = 990;

struct JudgedMove {
    int32_t Before = 0; // the mover's chance before the move, in tenths of a percent
    int32_t After = 0;  // and after it
    Mark Is = Mark::Good;
    BoardPoint Strong;   // the strong level's move on the position before
    bool Proven = false; // the chance before or after is a proof's, not a judgement
};

struct GameJudgement {
    // x's chance on the position after each number of moves, 0 to all of them.
    std::vector<int32_t> XChances;
    std::vector<JudgedMove> Moves; // one a move, in order
    // In a decisive game: the loser's judged turning point (its index in
    // Moves), or LostFromOpening.
    std::optional<size_t> TurningPoint;
    bool LostFromOpening = false;
    // The turning point left him at 50 % or more, and the opponent's reply
    // to it took him under (TurnOf).
    bool TurnFellWithReply = false;
};

// A proof of the side to move's win on a position, or of its loss.
enum class Proof { None, MoverWins, MoverLoses };

// One position judged: x's chance, the strong level's move there (none on
// a position that is over), whether the chance is certain (the game is
// over, or a proof decides it), and whether the game is over.
struct JudgedPosition {
    int32_t XChance = 500;
    BoardPoint Strong{0, 0};
    bool Proven = false;
    bool Over = false;
    // The search's value for the side to move, where the chance is mapped
    // from it (none where the game is over, a proof decides, or the search
    // found the end): what the fit of the mapping fits.
    std::optional<int32_t> Value{};
    // The win of the side to move that the strong level's own solver proved
    // there, with its line: a proof as sound as the review's (its search's
    // values and its filter of moves are not).
    std::optional<ForcedWin> Win{};
};

// The judgement of the position cells with mover to move, under rule, by
// the player judge at nodes; proof is what the review proved there.
JudgedPosition JudgePosition(StrongPlayer& judge, const TBoardCells& cells, Side mover, Rule rule,
                             uint64_t nodes = JudgeNodes, Proof proof = Proof::None);

// The marks and the turning point of game from its judged positions, one
// for each number of moves from 0 to all of them; when there are fewer
// (the game ended early, on a forbidden point), the moves after the last
// position are left out, and that position is the game's end.
GameJudgement MarkGame(const GameRecord& game, const std::vector<JudgedPosition>& positions);

// Every position of game under rule judged by one player, from 0 moves to
// all of them, up to endedAt; the arguments as JudgeGame's.
std::vector<JudgedPosition> JudgePositions(const GameRecord& game, Rule rule,
                                           uint64_t nodes = JudgeNodes,
                                           const std::vector<Proof>* proofs = nullptr,
                                           std::optional<size_t> endedAt = std::nullopt,
                                           const std::function<void()>& judged = {});

// The judgement of game under rule: every position by one player; proofs,
// where given, tell for each number of moves from 0 what the review proved
// on that position; endedAt, the move that ended the game before its record
// ends (under renju, black's forbidden point): its position is black's loss.
// judged, where given, is called after each position.
GameJudgement JudgeGame(const GameRecord& game, Rule rule, uint64_t nodes = JudgeNodes,
                        const std::vector<Proof>* proofs = nullptr,
                        std::optional<size_t> endedAt = std::nullopt,
                        const std::function<void()>& judged = {});

// The chance (tenths of a percent) at or under which a loser judged before
// his first move of his own was lost from the opening.
constexpr int32_t LostFromOpeningAt = 250;

// The loser's judged turning point among moves, own his moves (their indices,
// in order, the scripted ones left out): of his moves after which his chance
// stays under 50 % to the end, the one that lost him the most chance (the
// first among equals). Where his chance before his first move was a quarter
// or less, he was lost from the opening. Where no move of his is in that
// tail, his chance fell under 50 % with an opponent's move: the turning
// point is then his last move before it, the one whose reply took him under,
// which the search judged too kindly (FellWithReply).
struct JudgedTurn {
    std::optional<size_t> At;
    bool FromOpening = false;
    bool FellWithReply = false;
};
JudgedTurn TurnOf(const std::vector<JudgedMove>& moves, const std::vector<size_t>& own);

// The mark of a move that took the mover's chance from before to after,
// strongChoice where it is the strong level's own move.
Mark MarkOf(int32_t before, int32_t after, bool strongChoice);

} // namespace fiverow
