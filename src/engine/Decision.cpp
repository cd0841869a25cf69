#include "engine/Decision.h"

namespace fiverow {

Decision Decide(const TBoardCells& cells, Side own, const DecisionSettings& settings) {
    platform::RandomSource& random = settings.Random ? *settings.Random : platform::DefaultRandom();
    const cJudge judge(cells, own, random, settings.Observer, settings.Excluded);
    if (!settings.LookAhead) {
        if (settings.Observer)
            settings.Observer->Answered(judge.Best, StoneCount(cells) == 0
                                                        ? AnswerReason::Opening
                                                        : AnswerReason::GreedyOnly);
        return {judge.Best, judge.Best, judge.Counts()};
    }
    const MoveRecord answer =
        judge.ChooseMove(DecisionDepth, {settings.Clock, settings.BudgetMs, settings.Observer});
    return {answer, judge.Best, judge.Counts()};
}

} // namespace fiverow
