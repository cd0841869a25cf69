// The reasoning behind a decision: everything the search did, recorded by an
// observer of the one decision the run makes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SearchObserver.h"
#include "UGameArray.h"
#include "UTypes.h"

struct ExplainedPly {
    int32_t Ply;
    char Side;
    BoardPoint Point;
    bool Placed;
};

struct ExplainedLine {
    int32_t Slot = 0;
    MoveRecord Candidate;            // X, Y and the attack value in Total
    std::vector<ExplainedPly> Plies; // the line as played
    bool EndedInFive = false;
    int32_t EndPly = 0;   // the ply after which the line ended
    char FiveSymbol = 0;  // whose five, when it ended in one
    MoveRecord FinalBest; // the last judge's Best, when it ended normally
    MoveRecord Result;    // the look-ahead result
    int32_t Difference = 0;
    bool Taken = false;
};

// A candidate point with the greedy judge's total for it (attack + defence).
struct HeatPoint {
    BoardPoint Point;
    int32_t Total;
};

struct Explanation {
    char Own = 'x';
    TBoardCells Cells;
    int32_t Stones = 0;
    int32_t Depth = 0; // the look-ahead depth used; 0 when the gate decided
    MoveRecord Best;
    bool GateDecided = false;
    std::vector<HeatPoint> Heat;
    std::vector<ExplainedLine> Lines;
    bool Searched = false;
    StopReason Stop = StopReason::FiveExamined;
    MoveRecord Answer;
    AnswerReason Reason = AnswerReason::StrengthGate;
    double Milliseconds = 0;
};

// Decides the position as the run does, recording the reasoning.
Explanation Explain(const TBoardCells& cells, char own);

// The line whose candidate is the answer, or nullptr (the gate or the fall-back decided).
const ExplainedLine* ChosenLine(const Explanation& e);

// A point as the exchange file writes it: 0-based column, ",", 0-based row.
std::string PointText(BoardPoint point);
const char* StopText(StopReason reason);
const char* ReasonText(AnswerReason reason);
