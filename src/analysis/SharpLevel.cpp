/*
 * Runs the engine's decision first, with an observer of its own paired to the caller's, so that
 * the greedy totals of that run are at hand afterwards. One solver built on the same cells then
 * checks the side's win by fours, and next the opponent's. The totals are needed only in the last
 * case, where they give the order in which stopping moves are tried.
 */
#include "analysis/SharpLevel.h"

#include <algorithm>

#include "analysis/Explanation.h"
#include "analysis/ThreatWords.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

namespace {
// The greedy candidates tried for a move that stops the opponent's wins.
constexpr size_t StopTries = 40;

// The greedy totals of the free points next to a stone, as the engine's
// judge values them.
class Totals final : public SearchObserver {
public:
    void Valued(BoardPoint point, int32_t attack, int32_t defence) override {
        if (Collecting) Points.push_back({point, attack + defence});
    }
    // The first gate ends the collecting for good, so points valued later in the same decision are
    // not added to the list.
    void Gate(const MoveRecord&, bool) override { Collecting = false; }
    std::vector<HeatPoint> Points;

private:
    bool Collecting = true;
};
} // namespace

SharpAnswer SharpDecision(const TBoardCells& cells, Side own, const DecisionSettings& settings) {
    Totals totals;
    ObserverPair observers(&totals, settings.Observer);
    DecisionSettings engine = settings;
    engine.Observer = &observers;
    const MoveRecord answer = Decide(cells, own, engine).Answer;
    SharpAnswer sharp{answer, ""};
    ThreatSolver solver(cells);
    const WinAnswer win = solver.WinByFours(own);
    if (win.IsWin()) {
        const BoardPoint first = win.Win->Line.front();
        // When the engine already plays the win's first move, its own record is kept and Why stays
        // empty.
        if (!(first == BoardPoint{answer.X, answer.Y})) {
            sharp.Answer = MoveRecord{first.X, first.Y};
            sharp.Why = WinSentence(own, *win.Win, cells.Size, Notation::Protocol);
        }
        return sharp;
    }
    // An undecided search counts as no win here, so the engine's answer stands.
    if (!solver.WinByFours(~own).IsWin()) return sharp;
    const BoardPoint engineAnswer{answer.X, answer.Y};
    // Board coordinates start at 1, so this test keeps an answer without a point from being played
    // on the solver's board. Only None proves that the move stops the wins; Undecided does not.
    if (answer.X > 0 &&
        solver.WinByFoursAfter(engineAnswer, own).Outcome == WinAnswer::Result::None)
        return sharp;
    std::vector<HeatPoint> tries = totals.Points;
    // The stable sort leaves points of equal total in the order the engine valued them, which
    // keeps the choice repeatable.
    std::stable_sort(tries.begin(), tries.end(),
                     [](const HeatPoint& a, const HeatPoint& b) { return a.Total > b.Total; });
    for (size_t i = 0; i < tries.size() && i < StopTries; ++i)
        if (solver.WinByFoursAfter(tries[i].Point, own).Outcome == WinAnswer::Result::None) {
            sharp.Answer = MoveRecord{tries[i].Point.X, tries[i].Point.Y, tries[i].Total};
            sharp.Why = "stops every win by fours of " + std::string(1, Symbol(~own)) + " at " +
                        FormatAnswer(tries[i].Point);
            return sharp;
        }
    return sharp;
}

} // namespace fiverow
