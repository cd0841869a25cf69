// The review of whole games: for every move of the chosen side, the position
// before it, the engine's answer there (exactly the answer of the decision,
// but for the opening point of an empty board, drawn from a fixed seed), the
// move played, the greedy totals of both, where the played point stood among
// the examined candidates, and the facts the threat solver proves: the
// mover's forced win before the move, a win missed, a move that lost, a
// position already lost, a five missed, a four left open that could have
// been stopped; per game the turning points, and per game and over a file a
// summary of each side with its worst moves; and the engine's answer, with
// its reasons, after the last move of a game not over.
//
// A game is judged under its rule: the one its record names, else the one
// the review is given (freestyle unless told). The engine is a freestyle
// engine, so under standard and renju its answers and greedy totals are not
// asked: the moves are judged by the solver's facts under the rule, and
// under renju a move of black's on a forbidden point is the move that lost,
// with its reason.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/Judgement.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "formats/GameRecord.h"
#include "formats/RecordsRead.h"
#include "solver/ProvenWin.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

// The seed of the opening points that a review draws.
constexpr uint32_t ReviewSeed = 1;

struct ReviewOptions {
    std::optional<fiverow::Side> Side{}; // that side alone; none: both sides
    unsigned Jobs = 1;                   // threads for the decisions and the solver
    bool Facts = true;                   // false: no threat solver (for measuring it)
    std::optional<size_t> Game{};        // that game of the file alone, by its place from 1
    Rule Unnamed = Rule::Freestyle;      // the rule of a game whose record names none
    // The nodes of the strong level's judgement of each position; 0: no judgement.
    uint64_t Nodes = JudgeNodes;
    // With the judgement: ask the deeper layer (DeepProofLimits) where the
    // review's answer is no win and a win is likely.
    bool Deep = true;
    // Called, from any of the review's threads, one at a time, with the
    // work done and all of it, as each position is proved and judged.
    std::function<void(size_t done, size_t all)> Progress{};
};

// The limits of the solver in a review: the one answer's (ProvenWin.h),
// which each position's win is. A win by threats searched in full grows too
// fast with its length for every position of every game to be decided (at
// 8 moves and this budget, a sixth of the moves of self-play games are left
// undecided). The defences of one game (the moves that hold, the wins
// missed) share a table of this size.
constexpr ThreatLimits ReviewLimits = ProofLimits;
constexpr size_t ReviewTableBytes = size_t{2} << 20;

// The deeper layer of a judged review. Where the review's answer on a
// position is no win (or undecided), it is asked again at DeepProofLimits
// (ProvenWin.h) where a win is likely: the judgement puts the side to move
// at DeepAskFrom or more (tenths of a percent), the strong level's own
// solver proved a win there (its line is taken as it is), or the side
// follows a win proven two moves before. A deeper win replaces the answer;
// a deeper search that stops on its budget leaves it, and the review says
// both. A move's claims (its losing move, the move that would have kept
// the opponent from winning, already lost, a missed win) come from one
// layer: in a review with the deeper layer, the deeper one (DeepDefences);
// else the review's.
constexpr int32_t DeepAskFrom = 950;
// The deeper layer's search of a move that keeps the opponent from
// winning: each move within these limits, all of them within DefenceNodes.
constexpr ThreatLimits DeepDefenceLimits{.Fours = DeepProofLimits.Fours,
                                         .Threats = DeepProofLimits.Threats,
                                         .Nodes = 50000,
                                         .DefenceNodes = 400000};
// The check of the strong level's move advised instead of a judged
// inaccuracy, mistake or blunder: the opponent's win after it is sought
// within these limits (the deeper layer's threats, with the deeper proof's
// budget); where one is found, a move that holds is sought within
// DeepDefenceLimits.
constexpr ThreatLimits AdviceCheckLimits{.Fours = DeepProofLimits.Fours,
                                         .Threats = DeepProofLimits.Threats,
                                         .Nodes = DeepProofLimits.Nodes};

// The ask before the loss: after the loser's move before his first proven
// loss, where the judgement puts the winner at TurnAskFrom or more (tenths
// of a percent) and no win of his is proven, his win is sought once more
// within these limits. A win found there moves the loss earlier, and the
// move before the new loss is asked in turn, at most TurnAsks times a
// game; where none is found, the asks end. The attacks that decide strong
// games are often longer than the deeper layer's 12 moves and budget.
constexpr ThreatLimits TurnAskLimits{.Fours = 20, .Threats = 20, .Nodes = 1000000};
constexpr int32_t TurnAskFrom = 800;
constexpr int TurnAsks = 3;

// Whether a record's note marks its move as scripted, as a match tool marks
// the moves of its opening ("opening move").
bool ScriptedNote(const std::string& note);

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
    // The opponent can make five on the next move, and the mover could have
    // stopped it (the opponent had one five point, not two).
    bool LeftFour = false;
    bool Scripted = false; // the record marks it as scripted (a match tool's opening)
    // The engine was asked (the game is freestyle): else Engine, Opening,
    // Agree, Best, the totals, Gap, Examined and Rank are not told.
    bool Compared = true;
    // Under renju, what black's move on a forbidden point made: it lost at
    // once (LosingMove, with Losing of the kind Forbidden).
    ForbiddenKind Forbidden = ForbiddenKind::None;

    // The threat solver's facts (none when the review ran without them).
    WinAnswer WinBefore; // the mover's win on the position before the move
    // The mover had a win, and after the move the opponent is not lost: a
    // move of his leaves the mover no win within the limits.
    bool MissedWin = false;
    // The mover was not lost (a move of his, HeldBy, leaves the opponent no
    // win within the limits), and after the move the opponent has a win,
    // Losing. Told only where such a move was found.
    bool LosingMove = false;
    std::optional<ForcedWin> Losing;
    std::optional<BoardPoint> HeldBy;
    // A side loses once: a later losing move is told only where the opponent
    // missed his win since its last one, at this move.
    std::optional<size_t> LosingAgainAfter;
    bool AlreadyLost = false; // every move of the mover lost: not blamed
    // After the move the opponent has a win, Losing, and the mover was not
    // proven lost before it, but no move of his was found that leaves the
    // opponent no win within the limits (the search ran out): he was lost
    // by this move at the latest. A side loses once, as for LosingMove.
    bool LostAtLatest = false;
    // The limits of the move's claims: the review's, or the deeper layer's
    // (only their moves of fours and threats are told).
    ThreatLimits Within = ReviewLimits;
    // Played after the game had ended (under renju, after black's move on a
    // forbidden point): no facts are told of it.
    bool AfterEnd = false;

    // The strong level's judgement of the move (none when the review ran
    // without it, and for a move after the game's end).
    std::optional<JudgedMove> Judged;
    // The strong level's move, the judged advice instead of an inaccuracy,
    // a mistake or a blunder, checked at the deeper layer's limits: the
    // opponent's win after it, where one was found. Then the advice is
    // CheckedBy, a move after which no win of his was found, or none where
    // the search ran out or found the move played. (Where every move lost,
    // the mover was already lost.) The best try of a move lost by at the
    // latest is checked too: where it loses, none is named.
    std::optional<ForcedWin> StrongLoses;
    std::optional<BoardPoint> CheckedBy;
};

// Why a move is among a side's worst: it lost, it missed a win, or it
// differs from the engine's answer by the greedy valuation's difference.
enum class WorstWhy { LosingMove, MissedWin, Gap };

struct WorstMove {
    size_t Game = 0;
    size_t Move = 0;
    WorstWhy Why = WorstWhy::Gap;
    std::optional<int32_t> Gap;
};

struct SideSummary {
    size_t Reviewed = 0;
    size_t Scripted = 0;
    size_t Compared = 0; // the reviewed moves but the openings and the scripted ones
    size_t Agreed = 0;
    size_t OtherRule = 0; // the reviewed moves of games under another rule than freestyle
    // Up to three: the losing moves and missed wins in the order played, then
    // the moves that differ from the engine's answer, the largest gap first.
    // A move that agrees with the engine, a scripted one and one played when
    // already lost are never among them.
    std::vector<WorstMove> Worst;
    // The turning points of a game: the side's first missed win and first losing move.
    std::optional<size_t> FirstMissedWin;
    std::optional<size_t> FirstLosingMove;
    std::optional<size_t> FirstLostAtLatest; // its first move it was lost by at the latest
    // The judged moves by their mark, in the order of Mark (the scripted
    // moves left out).
    std::array<size_t, MarkCount> Marks{};
};

// The loser's turning point of a decisive game: the proven losing move, else
// the judged one, else he was lost from the opening. A proven losing move
// that the record scripted (a match tool's opening) is the opening's loss.
struct LoserTurn {
    enum class By { Proof, Judgement, Opening };
    fiverow::Side Loser = Side::O;
    By Found = By::Proof;
    // Its number, from 1; from the opening, the scripted move proven to
    // lose, else 0.
    size_t Move = 0;
    // Judged: the move left the loser at 50 % or more, and the opponent's
    // reply took him under.
    bool FellWithReply = false;
    // Proven: the loser was lost by this move at the latest (LostAtLatest),
    // no other move having been found to hold.
    bool AtTheLatest = false;
};

constexpr size_t WorstMovesShown = 3;

struct GameReview {
    size_t Index = 0;   // the game's place in its file, from 1
    std::string Source; // read from a folder of records: the game's file
    GameRecord Game;
    Rule Played = Rule::Freestyle; // the rule the game is judged under
    std::vector<ReviewedMove> Moves;
    SideSummary X, O;
    std::optional<Explanation> Next; // after the last move, when the game is not over
    // Under renju, the move of black's on a forbidden point that ended the
    // game, where the record goes on after it: the moves after it are
    // reviewed without facts, and no win is searched on their positions.
    std::optional<size_t> EndedAt;
    ForbiddenKind EndedBy = ForbiddenKind::None; // what that move made
    // The side to move's win on the position after each number of moves,
    // from 0 to all of them (empty when the review ran without facts); none
    // from EndedAt on.
    std::vector<WinAnswer> Wins;
    // The deeper layer's answer on each position it was asked (none where it
    // was not; empty without the judgement or the layer). Where it is a win,
    // Wins holds that win too.
    std::vector<std::optional<WinAnswer>> Deeper;
    // With the deeper layer, every move's claims are searched at its limits
    // (a move that holds is rarely one where a win of 4 moves was all that
    // was sought).
    bool DeepDefences = false;
    // The strong level's judgement of every position (none when the review
    // ran without it), and the loser's turning point where the game was won.
    std::optional<GameJudgement> Judged;
    std::optional<LoserTurn> Turn;
};

struct FileReview {
    std::vector<GameReview> Games;
    size_t Refused = 0;
    SideSummary X, O;
};

// A side loses once, unless the opponent missed his win since: a later move
// of the side the solver finds losing again, with no missed win of the
// opponent between, is not told as a losing move (his win went on, though
// the solver's limits did not prove it at that move); one after a miss
// names the move that missed (LosingAgainAfter). The review applies it to
// every game; the moves not reviewed are asked of the solver, on table.
void LoseOnceUnlessMissed(GameReview& game, ProofTable& table);

// Reviews every game that was read, and counts the refused ones. The
// decisions run on up to options.Jobs threads; the review is the same for
// every number.
FileReview ReviewFile(const RecordsRead& read, const ReviewOptions& options);

// The explanation of the decision before move (from 1) of game, as the review
// makes it.
Explanation ExplainBefore(const GameRecord& game, size_t move);

// The points where side would complete a row that wins under rule on cells.
std::vector<BoardPoint> FivePoints(const TBoardCells& cells, Side side,
                                   Rule rule = Rule::Freestyle);

// Under rule, the first move of game that ended it before its record ends:
// under renju, black's first move on a forbidden point; none under the
// other rules (a record's moves end with its five).
struct GameEnd {
    size_t Move = 0;
    ForbiddenKind Made = ForbiddenKind::None;
};
std::optional<GameEnd> EndingMove(const GameRecord& game, Rule rule);

// The one move the review advises instead of a move, in every front end:
// for a losing move, the move that leaves the opponent no win within the
// limits (the strong level's own where it does); for a missed win, the
// win's first move; for a move judged an inaccuracy or worse, the strong
// level's move; none for the others.
std::optional<BoardPoint> AdviceOf(const ReviewedMove& move);

// The side that holds a win on the position after the game's first count
// moves: the side to move when it has one; none when neither is known to.
std::optional<fiverow::Side> WinHolder(const GameReview& game, size_t count);

} // namespace fiverow
