#include "play/SharpLevel.h"

#include <algorithm>

#include "play/Deadline.h"
#include "play/EngineLevels.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

namespace {
// The greedy candidates tried for a move that stops the opponent's wins.
constexpr size_t StopTries = 40;

struct PointTotal {
    BoardPoint Point;
    int32_t Total = 0;
};

// The greedy totals of the free points next to a stone, as the engine's
// judge values them.
class Totals final : public SearchObserver {
public:
    void Valued(BoardPoint point, int32_t attack, int32_t defence) override {
        if (Collecting) Points.push_back({point, attack + defence});
    }
    void Gate(const MoveRecord&, bool) override { Collecting = false; }
    std::vector<PointTotal> Points;

private:
    bool Collecting = true;
};
} // namespace

LevelAnswer SharpDecision(const TBoardCells& cells, Side own, const PlayLimits& limits) {
    Deadline deadline(limits); // the whole decision's, the engine's time included
    Totals totals;
    ObserverPair observers(&totals, limits.Observer);
    PlayLimits engine = limits;
    engine.Observer = &observers;
    LevelAnswer sharp = EngineDecision(cells, own, engine, true);
    if (!EngineLooksAhead(limits, true)) return sharp;
    const MoveRecord answer = sharp.Move;
    ThreatSolver solver(cells, {.Stop = &deadline});
    // The answer, with the solver's nodes.
    const auto done = [&] {
        sharp.Nodes = solver.Nodes();
        return sharp;
    };
    const WinAnswer win = solver.WinByFours(own);
    if (win.IsWin() && !HasPoint(limits.Blocked, win.Win->Line.front())) {
        const BoardPoint first = win.Win->Line.front();
        sharp.Known = LevelAnswer::Outcome::Win;
        sharp.Proof = win.Win;
        if (!(first == BoardPoint{answer.X, answer.Y})) {
            sharp.Move = MoveRecord{first.X, first.Y};
            sharp.Why = LevelAnswer::Reason::PlaysWin;
        }
        return done();
    }
    const WinAnswer threat = solver.WinByFours(~own);
    if (!threat.IsWin()) return done();
    const BoardPoint engineAnswer{answer.X, answer.Y};
    if (answer.X > 0 &&
        solver.WinByFoursAfter(engineAnswer, own).Outcome == WinAnswer::Result::None)
        return done();
    std::vector<PointTotal> tries = totals.Points;
    std::stable_sort(tries.begin(), tries.end(),
                     [](const PointTotal& a, const PointTotal& b) { return a.Total > b.Total; });
    std::erase_if(tries, [&](const PointTotal& t) { return HasPoint(limits.Blocked, t.Point); });
    for (size_t i = 0; i < tries.size() && i < StopTries && !deadline.Reached(); ++i)
        if (solver.WinByFoursAfter(tries[i].Point, own).Outcome == WinAnswer::Result::None) {
            sharp.Move = MoveRecord{tries[i].Point.X, tries[i].Point.Y, tries[i].Total};
            sharp.Why = LevelAnswer::Reason::StopsWins;
            sharp.Proof = threat.Win;
            return done();
        }
    return done();
}

} // namespace fiverow
