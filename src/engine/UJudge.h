// The reply judge: the greedy model of one side on one position, with the
// line look-ahead and the candidate search that make the engine's decision.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Candidates.h"
#include "engine/PackedLines.h"
#include "engine/SearchBoard.h"
#include "engine/SearchCounts.h"
#include "engine/SearchObserver.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace fiverow {

constexpr int32_t MaxCandidates = 250;
constexpr int32_t StrengthGate = 400; // a greedy Total above it is the answer at once
constexpr int32_t TimeBudgetMs = 4800;
constexpr int32_t WinMarker = 10000;
constexpr int32_t ExaminedCandidates = 5;
// A line whose end has Attack above this and a positive difference ends the examination.
constexpr int32_t ClearWinAttack = 800;
// Crowded boards are looked ahead less deeply: above CrowdedStones stones to
// CrowdedDepth plies, above VeryCrowdedStones to VeryCrowdedDepth.
constexpr int32_t CrowdedStones = 60;
constexpr int32_t CrowdedDepth = 6;
constexpr int32_t VeryCrowdedStones = 100;
constexpr int32_t VeryCrowdedDepth = 4;

using CandidateTable = std::array<MoveRecord, MaxCandidates>;

// How the candidate search is run: which clock it reads, its time budget, and
// who is told what it does.
struct SearchSettings {
    platform::Clock* Clock = nullptr; // nullptr: the system clock
    int32_t BudgetMs = TimeBudgetMs;
    SearchObserver* Observer = nullptr;
};

class cJudge {
public:
    Side Own;
    Side Other; // ~Own
    MoveRecord Best;

    // Runs the greedy analysis; random draws the opening point on an empty
    // board; observer, when given, is told every point valued; the points of
    // excluded (1-based) are never the judge's own move, though the lines
    // it looks ahead may play them later.
    cJudge(const TBoardCells& cells, Side own,
           platform::RandomSource& random = platform::DefaultRandom(),
           SearchObserver* observer = nullptr, const CandidateRows& excluded = {});

    // The engine's decision with the look-ahead depth for uncrowded boards.
    // Front ends call it through Decide (Decision.h).
    MoveRecord ChooseMove(int32_t depth, const SearchSettings& settings = {}) const;

    // The steps of the decision, public for tests and tools:
    // the value of point for Own as an attacker alone;
    int32_t AttackValue(BoardPoint point) const;
    // point played, then greedy replies for depth plies: how the line ends,
    // each ply told to observer when there is one;
    MoveRecord LookAhead(BoardPoint point, int32_t depth, SearchObserver* observer = nullptr) const;
    // the candidates ranked by attack value, largest first, equal values in
    // scan order; with more than 250 candidates the 250 highest are kept;
    CandidateTable FillCandidates() const;
    // the look-ahead depth for this board given the depth asked for.
    int32_t DepthFor(int32_t depth) const;

    // The judge's board (between lines, the position it was made for).
    const cGameArray& Board() const { return Search.Board(); }
    // The work done so far: the points valued, the plies played.
    const SearchCounts& Counts() const { return Work; }

private:
    // The look-ahead from ply plies already played, side to move with best
    // its greedy best point, point the stone it plays.
    MoveRecord Line(Side side, const MoveRecord& best, BoardPoint point, int32_t depth, int32_t ply,
                    SearchObserver* observer) const;
    platform::RandomSource* Random;
    CandidateRows Excluded;
    bool Excludes; // any point is excluded
    // A line plays its stones on this board and takes them back: after every
    // line it is the judge's position again.
    mutable SearchBoard Search;
    mutable SearchCounts Work;
};

// The first column (and row) of the opening's range on a size by size board,
// 1-based: the opening draws each coordinate from size / 2 values starting
// there, the middle half centred on the board (4 to 10, 0-based, on 15 by 15);
// on 20 by 20 the columns and rows 5 to 14.
int32_t OpeningFirst(int32_t size);

// The greedy analysis of side to move on board: the free point next to a
// stone with the largest total (attack + defence; a later point wins a tie),
// or on an empty board a random point of the middle half. Every point valued
// is told to observer, when given, and counted in counts. The points of
// excluded, when given, are left out: an excluded opening point gives way to the next free
// point in scan order, and where every point next to a stone is excluded the
// answer is the first other free point in scan order (no value).
MoveRecord Analyse(const SearchBoard& board, Side side, platform::RandomSource& random,
                   SearchObserver* observer, SearchCounts& counts,
                   const CandidateRows* excluded = nullptr);

// The examination of the ranked candidates: up to five lines played out with
// lookAhead(point, depth), within the time budget counted from startMs; falls
// back to best, which the observer is told with fallBack as its reason.
// lookAhead is any callable, called directly: nothing is stored or allocated
// for it.
template <typename LookAhead>
MoveRecord ExamineCandidates(const CandidateTable& table, int32_t depth, const MoveRecord& best,
                             int64_t startMs, platform::Clock& clock, int32_t budgetMs,
                             LookAhead&& lookAhead, SearchObserver* observer = nullptr,
                             AnswerReason fallBack = AnswerReason::FallBack) {
    MoveRecord result;
    int32_t bestDifference = -WinMarker;
    StopReason stop = StopReason::FiveExamined;
    for (int32_t i = 1; i <= ExaminedCandidates; ++i) {
        const MoveRecord& slot = table[i - 1];
        if (observer) observer->Candidate(i, slot);
        const MoveRecord work = lookAhead(BoardPoint{slot.X, slot.Y}, depth);
        const int32_t difference = work.Attack - work.Defence;
        const bool bestSoFar = difference >= bestDifference;
        if (bestSoFar) {
            bestDifference = difference;
            result.X = slot.X;
            result.Y = slot.Y;
        }
        if (observer) observer->Examined(i, work, difference, bestSoFar);
        if (work.Attack > ClearWinAttack && difference > 0) {
            stop = StopReason::ClearWin;
            break;
        }
        const int64_t elapsed = clock.NowMs() - startMs;
        if ((elapsed / i) * (i + 1) > budgetMs) {
            stop = StopReason::TimeBudget;
            break;
        }
    }
    const bool fellBack = result.X <= 0;
    if (fellBack) result = best;
    if (observer) {
        observer->Stopped(stop);
        observer->Answered(result, fellBack ? fallBack : AnswerReason::BestLine);
    }
    return result;
}

} // namespace fiverow
