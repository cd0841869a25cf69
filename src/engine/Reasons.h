// Why an examination of the candidates stopped, and why the answer is the
// point it is: each with the name tools read (the JSON documents, the page)
// and the sentence people read (the reports, the brain's message). Every
// front end takes them from here.
#pragma once

#include <string>
#include <string_view>

namespace fiverow {

enum class StopReason { FiveExamined, ClearWin, TimeBudget };
// Opening: the board is empty, and the answer is the random point of its
// middle that the greedy analysis drew.
enum class AnswerReason { StrengthGate, BestLine, FallBack, GreedyOnly, Opening };

// "five_examined", "clear_win", "time_budget".
std::string_view StopName(StopReason reason);
// "five candidates examined", "a clear win (Attack above 800 with a positive
// difference)", "the time budget".
std::string StopSentence(StopReason reason);

// "strength_gate", "best_line", "fall_back", "greedy_only", "opening".
std::string_view AnswerName(AnswerReason reason);
// "the strength gate: ...", "the best line", "fall-back to the greedy best
// point: ...", "the opening: a random point of the middle of the board".
std::string AnswerSentence(AnswerReason reason);

} // namespace fiverow
