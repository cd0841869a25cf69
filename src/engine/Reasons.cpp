/*
 * Maps each reason to a fixed name for tools and a sentence for people. A new reason needs a case
 * in both functions of its kind, or its text comes out empty.
 */
#include "engine/Reasons.h"

#include "engine/UJudge.h"

namespace fiverow {

// The views point at string literals, so they stay valid for the whole run and callers need not
// copy them.
std::string_view StopName(StopReason reason) {
    switch (reason) {
    case StopReason::FiveExamined:
        return "five_examined";
    case StopReason::ClearWin:
        return "clear_win";
    case StopReason::TimeBudget:
        return "time_budget";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new one is not handled.
    return "";
}

std::string StopSentence(StopReason reason) {
    switch (reason) {
    case StopReason::FiveExamined:
        return "five candidates examined";
    case StopReason::ClearWin:
        // The number comes from the constant itself, so the sentence follows when the threshold
        // changes; this is why sentences are returned as strings, not views.
        return "a clear win (Attack above " + std::to_string(ClearWinAttack) +
               " with a positive difference)";
    case StopReason::TimeBudget:
        return "the time budget";
    }
    return "";
}

std::string_view AnswerName(AnswerReason reason) {
    switch (reason) {
    case AnswerReason::StrengthGate:
        return "strength_gate";
    case AnswerReason::BestLine:
        return "best_line";
    case AnswerReason::FallBack:
        return "fall_back";
    case AnswerReason::GreedyOnly:
        return "greedy_only";
    case AnswerReason::Opening:
        return "opening";
    }
    return "";
}

std::string AnswerSentence(AnswerReason reason) {
    switch (reason) {
    case AnswerReason::StrengthGate:
        // Built from the StrengthGate constant for the same reason as the clear win sentence.
        return "the strength gate: the greedy best point's Total is above " +
               std::to_string(StrengthGate);
    case AnswerReason::BestLine:
        return "the best line";
    case AnswerReason::FallBack:
        return "fall-back to the greedy best point: no examined line named a point";
    case AnswerReason::GreedyOnly:
        return "the greedy best point, with no look-ahead asked for";
    case AnswerReason::Opening:
        return "the opening: a random point of the middle of the board";
    }
    return "";
}

} // namespace fiverow
