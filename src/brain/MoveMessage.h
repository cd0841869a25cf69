// The brain's message line before each move: how the move was decided, in a
// few words, from what the decision tells its observer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/SearchObserver.h"

namespace fiverow {

// A point as the analysis GUI's swap and Soosorv lines give it: the two
// numbers of "r,c" with a space between them.
std::string SpacedAnswer(BoardPoint point);

class MoveMessage final : public SearchObserver {
public:
    void Gate(const MoveRecord& best, bool decided) override;
    void Depth(int32_t stones, int32_t depth) override;
    void Examined(int32_t slot, const MoveRecord& result, int32_t difference,
                  bool bestSoFar) override;
    void Stopped(StopReason reason) override;
    void Answered(const MoveRecord& answer, AnswerReason reason) override;

    // The text after "MESSAGE ", for a decision that took milliseconds; a
    // decision without look-ahead tells the observer nothing but its points.
    // The opening on an empty board is told as what it is, without numbers.
    std::string Text(const MoveRecord& answer, bool lookAhead, double milliseconds) const;

private:
    MoveRecord Best;
    bool GateDecided = false;
    int32_t LineDepth = 0;
    int32_t Lines = 0;
    int32_t BestDifference = 0;
    StopReason Stop = StopReason::FiveExamined;
    AnswerReason Reason = AnswerReason::StrengthGate;
};

} // namespace fiverow
