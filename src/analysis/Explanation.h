// The reasoning behind a decision: everything the search did, recorded by an
// observer of the one decision the run makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/SearchObserver.h"
#include "engine/UGameArray.h"
#include "engine/UJudge.h"
#include "engine/UTypes.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace fiverow {

struct ExplainedPly {
    int32_t Ply;
    fiverow::Side Side;
    BoardPoint Point;
    bool Placed;
};

struct ExplainedLine {
    int32_t Slot = 0;
    MoveRecord Candidate;            // X, Y and the attack value in Total
    std::vector<ExplainedPly> Plies; // the line as played
    bool EndedInFive = false;
    int32_t EndPly = 0;      // the ply after which the line ended
    Side FiveSide = Side::X; // whose five, when it ended in one
    MoveRecord FinalBest;    // the last judge's Best, when it ended normally
    MoveRecord Result;       // the look-ahead result
    int32_t Difference = 0;
    bool BestSoFar = false; // the largest difference so far (the answer is the last one)
};

// A candidate point with the greedy judge's total for it (attack + defence).
struct HeatPoint {
    BoardPoint Point;
    int32_t Total;
};

struct Explanation {
    Side Own = Side::X;
    TBoardCells Cells;
    int32_t Stones = 0;
    int32_t FreePoints = 0;   // cells without a stone
    std::optional<Side> Five; // whose five in a row the board holds, if any
    int32_t Depth = 0;        // the look-ahead depth used; 0 when the gate decided
    MoveRecord Best;
    bool GateDecided = false;
    std::vector<HeatPoint> Heat;      // the greedy analysis's totals, in scan order
    std::vector<ExplainedLine> Lines; // none for the opening of an empty board
    bool Searched = false;
    StopReason Stop = StopReason::FiveExamined;
    MoveRecord Answer;
    AnswerReason Reason = AnswerReason::StrengthGate;
    double Milliseconds = 0;
};

// Decides the position as the run does, recording the reasoning; clock is
// read for the search's budget and for the time the decision took, random
// (nullptr: the system's) draws the opening point of an empty board.
// lookAhead false: the greedy best point alone, as the decision gives it
// without look-ahead.
Explanation Explain(const TBoardCells& cells, Side own,
                    platform::Clock& clock = platform::DefaultClock(),
                    platform::RandomSource* random = nullptr, bool lookAhead = true);

// The line whose candidate is the answer, or nullptr (the gate or the fall-back decided).
const ExplainedLine* ChosenLine(const Explanation& e);

} // namespace fiverow
