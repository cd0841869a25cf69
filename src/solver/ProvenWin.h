// The one answer to "does the side to move win by force?": its win by
// fours, else by threats, within one set of limits and one budget, searched
// on a table emptied for the question, so that a position gets the same
// answer, with the same line and length, wherever it is asked: the review,
// the explanations, the web module and the page.
#pragma once

#include <cstddef>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "solver/SearchStop.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

// Wins by fours of up to 20 of the side's moves, by threats of up to 4, in
// 2,000 nodes a search. A position that the search does not decide within
// them is "undecided".
constexpr ThreatLimits ProofLimits{.Fours = 20, .Threats = 4, .Nodes = 2000};

// The table of one question: large enough for every node of its budget.
constexpr size_t ProofTableBytes = size_t{256} << 10;

// The side's win on cells under rule, side to move. With stop, a search it
// ends early is undecided (a caller that must answer sooner says "not yet
// decided"); it never gives a result the full question would not give.
WinAnswer ProvenWin(const TBoardCells& cells, Side side, Rule rule = Rule::Freestyle,
                    SearchStop* stop = nullptr);

// The deeper question, asked where the one answer finds no win but a win is
// likely: wins by threats of up to 12 of the side's moves, in 200,000 nodes.
// Its wins are as sound as the one answer's; it too is searched on a table
// emptied for the question, so that it repeats wherever it is asked.
constexpr ThreatLimits DeepProofLimits{.Fours = 20, .Threats = 12, .Nodes = 200000};
constexpr size_t DeepProofTableBytes = size_t{8} << 20;

WinAnswer DeepProvenWin(const TBoardCells& cells, Side side, Rule rule = Rule::Freestyle);

} // namespace fiverow
