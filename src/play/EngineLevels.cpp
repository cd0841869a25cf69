#include "play/EngineLevels.h"

#include "engine/TimeControl.h"

namespace fiverow {

bool EngineLooksAhead(const PlayLimits& limits, bool lookAhead) {
    return lookAhead && limits.TurnMs != 0;
}

DecisionSettings EngineSettings(const PlayLimits& limits, bool lookAhead) {
    return {.Clock = limits.Clock,
            .Random = limits.Random,
            .BudgetMs = DecisionBudgetMs({limits.TurnMs, limits.TimeLeftMs}),
            .Observer = limits.Observer,
            .LookAhead = EngineLooksAhead(limits, lookAhead),
            .Excluded = limits.Blocked};
}

LevelAnswer EngineDecision(const TBoardCells& cells, Side own, const PlayLimits& limits,
                           bool lookAhead) {
    LevelAnswer answer;
    answer.Move = Decide(cells, own, EngineSettings(limits, lookAhead)).Answer;
    return answer;
}

} // namespace fiverow
