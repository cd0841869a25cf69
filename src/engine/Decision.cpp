#include "engine/Decision.h"

namespace fiverow {

Decision Decide(const TBoardCells& cells, char own, const DecisionSettings& settings) {
    platform::RandomSource& random = settings.Random ? *settings.Random : platform::DefaultRandom();
    const cJudge judge(cells, own, OtherSymbol(own), random, settings.Observer);
    if (!settings.LookAhead) return {judge.Best, judge.Best};
    const MoveRecord answer =
        judge.ChooseMove(DecisionDepth, {settings.Clock, settings.BudgetMs, settings.Observer});
    return {answer, judge.Best};
}

} // namespace fiverow
