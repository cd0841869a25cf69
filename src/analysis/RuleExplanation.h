// A position explained under standard or renju, where the engine's own
// decision and its reasons (Explanation.h) are freestyle's and are not
// asked: black's forbidden points under renju, the side to move's win and
// the other side's were it to pass, as the solver proves them under the
// rule, and the move of the strong level, which plays the rule, at a fixed
// depth so that the explanation is the same on every run. Its words and
// its JSON document.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "play/LevelAnswer.h"
#include "solver/Forbidden.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

// The strong level's depth in the explanation.
constexpr int32_t RuleExplanationDepth = 4;

struct RuleExplanation {
    Rule Played = Rule::Standard;
    Side Own = Side::X; // the side to move
    int32_t Size = 0;
    std::vector<ForbiddenPoint> Forbidden; // black's, under renju
    WinAnswer Win;                         // the side to move's
    WinAnswer Threat;                      // the other side's, were the side to move to pass
    LevelAnswer Strong;
};

RuleExplanation ExplainUnderRule(const TBoardCells& cells, Side own, Rule rule);

// "Under renju, x (black) to move: ..." a sentence a line.
std::string RuleExplanationText(const RuleExplanation& e);

// {"rule", "side", "forbidden": [{"point": "c,r", "name", "kind"}], "win",
// "threat" (each a win's object, null, or "undecided"), "strong": {"answer",
// "answer_name", "depth", "value", "line", "line_names", "proof"}}.
nlohmann::ordered_json RuleExplanationJson(const RuleExplanation& e);

} // namespace fiverow
