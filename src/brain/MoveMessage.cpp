/*
 * Gathers what a decision reports through the observer calls and words it as one line. Each report
 * overwrites the one before, so Text is to be called once the decision has ended, and an object
 * used for a second decision would still hold values of the first.
 */
#include "brain/MoveMessage.h"

#include <cstdio>

#include "engine/UJudge.h"

namespace fiverow {

std::string SpacedAnswer(BoardPoint point) {
    std::string text = FormatAnswer(point);
    text[text.find(',')] = ' ';
    return text;
}

void MoveMessage::Gate(const MoveRecord& best, bool decided) {
    Best = best;
    GateDecided = decided;
}

void MoveMessage::Depth(int32_t, int32_t depth) {
    LineDepth = depth;
}

void MoveMessage::Examined(int32_t slot, const MoveRecord&, int32_t difference, bool bestSoFar) {
    // The last slot reported serves as the count: slot 5 reads "5 lines examined".
    Lines = slot;
    if (bestSoFar) BestDifference = difference;
}

void MoveMessage::Stopped(StopReason reason) {
    Stop = reason;
}

void MoveMessage::Answered(const MoveRecord&, AnswerReason reason) {
    Reason = reason;
}

std::string MoveMessage::Text(const MoveRecord& answer, bool lookAhead, double milliseconds) const {
    char time[32];
    std::snprintf(time, sizeof time, ", %.2f ms", milliseconds);
    const std::string point = FormatAnswer(answer);
    // The order of the tests matters: an opening is told without its time, and without look-ahead
    // the search fields may hold only their defaults.
    if (Reason == AnswerReason::Opening)
        return "opening: a random point of the middle of the board, " + point;
    if (!lookAhead) return "greedy point " + point + " without look-ahead (timeout_turn 0)" + time;
    if (GateDecided)
        return "greedy point " + point + " (total " + std::to_string(Best.Total) +
               "), answered by " + AnswerSentence(AnswerReason::StrengthGate) + time;
    std::string text = "depth " + std::to_string(LineDepth) + ", " + std::to_string(Lines) +
                       (Lines == 1 ? " line" : " lines") +
                       " examined, stopped by: " + StopSentence(Stop) + "; answer " + point + ": " +
                       AnswerSentence(Reason);
    // The difference belongs to the best line, so an answer given for another reason leaves it
    // out.
    if (Reason == AnswerReason::BestLine) text += ", difference " + std::to_string(BestDifference);
    return text + time;
}

} // namespace fiverow
