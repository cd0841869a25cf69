// The reply judge: the greedy model of one side on one position, with the
// line look-ahead and the candidate search that make the engine's decision.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "Candidates.h"
#include "PackedLines.h"
#include "SearchObserver.h"
#include "UGameArray.h"
#include "UTypes.h"
#include "platform/Clock.h"
#include "platform/Random.h"

constexpr int32_t MaxCandidates = 250;
constexpr int32_t StrengthGate = 400;
constexpr int32_t TimeBudgetMs = 4800;
constexpr int32_t WinMarker = 10000;
constexpr int32_t ExaminedCandidates = 5;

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
    cGameArray Board;
    char Own;
    char Other;
    MoveRecord Best;

    // Runs the greedy analysis; random draws the opening point on an empty board.
    cJudge(const TBoardCells& cells, char own, char other,
           platform::RandomSource& random = platform::DefaultRandom());

    // The value of point for Own as an attacker alone.
    int32_t AttackValue(BoardPoint point) const;
    // Plays point and then greedy replies for depth plies; how the line ends.
    MoveRecord LookAhead(BoardPoint point, int32_t depth) const;
    // The engine's decision with the look-ahead depth for uncrowded boards.
    MoveRecord ChooseMove(int32_t depth, const SearchSettings& settings = {}) const;

    // The candidates ranked by attack value, largest first, equal values in
    // scan order; with more than 250 candidates the 250 highest are kept.
    CandidateTable FillCandidates() const;
    // The look-ahead depth for this board given the depth asked for.
    int32_t DepthFor(int32_t depth) const;

private:
    // The judge of the next ply: the other side to move on this board, with
    // this side's stone placed at point when placed (the board holds no five).
    cJudge(const cJudge& parent, BoardPoint point, bool placed);
    void Analyse();
    // The look-ahead from ply plies already played, told to observer when there is one.
    MoveRecord Line(BoardPoint point, int32_t depth, int32_t ply, SearchObserver* observer) const;
    platform::RandomSource* Random;
    bool Five;            // the board holds five in a row: no trial stone, no further ply
    PackedLines Packed;   // the board's lines seen by Own, for valuing points
    CandidateRows Stones; // the stones of the board, a mask a row
};

// The examination of the ranked candidates: up to five lines played out with
// lookAhead, within the time budget counted from startMs; falls back to best.
MoveRecord ExamineCandidates(const CandidateTable& table, int32_t depth, const MoveRecord& best,
                             int64_t startMs, platform::Clock& clock, int32_t budgetMs,
                             const std::function<MoveRecord(BoardPoint, int32_t)>& lookAhead,
                             SearchObserver* observer = nullptr);
