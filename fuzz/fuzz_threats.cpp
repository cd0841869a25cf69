// The threat solver checked the literal way: on boards of any size, every
// win by fours it claims is replayed move by move on plain cells (each move a
// four, each reply the only one, ending in five); on the small boards (9 by 9
// and less), where a plain search is quick, the fewest moves of its wins by
// fours and by threats are the ones a plain AND/OR search of the same
// definitions finds (no win where it finds none), every claimed win's first
// move wins against every defence, and a lost position (7 by 7 and less) is
// checked as its definition says, as is the relevance zone of the win the
// other side has if the side passes: every move outside it loses. Every check is under the rule the input's
// last byte names (freestyle, standard, renju), the plain searches' too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBoard.h"
#include "solver/ThreatSolver.h"
#include "support/FoursFromScratch.h"
#include "support/ThreatsFromScratch.h"

using namespace fiverow;

namespace {
// Deep enough for real lines, shallow enough for the plain search.
constexpr int32_t Fours = 4, Threats = 3;
constexpr ThreatLimits Limits{.Fours = Fours, .Threats = Threats, .Nodes = 5000000};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzBoard b = BoardFromBytes(data, size);
    const Rule rule = static_cast<Rule>(size > 0 ? data[size - 1] % 3 : 0);
    ThreatSolver solver(b.Cells, Limits, nullptr, rule);
    const WinAnswer fours = solver.WinByFours(b.Own);
    if (fours.Outcome == WinAnswer::Result::Undecided) return 0;
    if (fours.IsWin()) {
        const std::string why = WhyLineFails(b.Cells, b.Own, fours.Win->Line, rule);
        if (!why.empty()) Difference(b, "the claimed win by fours fails: " + why);
    }
    const WinAnswer threats = solver.WinByThreats(b.Own);
    if (fours.IsWin() && fours.Win->Moves() <= Threats && !threats.IsWin())
        Difference(b, "a win by fours but no win by threats");
    if (b.Cells.Size > 9) return 0;
    const int32_t literal = ShortestWinByFoursFromScratch(b.Cells, b.Own, Fours, rule);
    const int32_t found = fours.IsWin() ? fours.Win->Moves() : 0;
    if (found != literal)
        Difference(b, "the shortest win by fours: solver " + std::to_string(found) +
                          " moves, literal " + std::to_string(literal));
    if (threats.Outcome != WinAnswer::Result::Undecided) {
        const int32_t plain = ShortestWinFromScratch(b.Cells, b.Own, Threats, true, rule);
        const int32_t claimed = threats.IsWin() ? threats.Win->Moves() : 0;
        if (claimed != plain)
            Difference(b, "the shortest win by threats: solver " + std::to_string(claimed) +
                              " moves, plain search " + std::to_string(plain));
        if (threats.IsWin() &&
            !WinsWithFromScratch(b.Cells, b.Own, threats.Win->Line.front(), claimed, true, rule))
            Difference(b, "the claimed win by threats' first move loses to a defence");
    }
    // Lost: every move leaves the other side a win by fours.
    if (b.Cells.Size <= 7 && !HoldsFiveFromScratch(b.Cells, rule)) {
        bool lost = false;
        TBoardCells cells = b.Cells;
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x) {
                if (IsStone(cells.At(x, y)) || ForbiddenForFromScratch(cells, b.Own, {x, y}, rule))
                    continue;
                const char kept = cells.At(x, y);
                cells.At(x, y) = Symbol(b.Own);
                lost = !HoldsFiveFromScratch(cells, rule) &&
                       ShortestWinByFoursFromScratch(cells, ~b.Own, Fours, rule) > 0;
                cells.At(x, y) = kept;
                if (!lost) y = x = cells.Size + 1; // a move that holds: stop
            }
        ThreatSolver again(b.Cells, Limits, nullptr, rule);
        if (again.LostByFours(b.Own) != lost)
            Difference(b, lost ? "every move loses, but the solver does not call the side lost"
                               : "the solver calls the side lost, but a move holds");
        uint64_t budget = Limits.Nodes;
        ThreatSolver zoned(b.Cells, Limits, nullptr, rule);
        if (const std::optional<ZoneCells> zone =
                zoned.ZoneIfPassing(b.Own, WinKind::Threats, budget))
            for (int32_t y = 1; y <= cells.Size; ++y)
                for (int32_t x = 1; x <= cells.Size; ++x) {
                    if (IsStone(cells.At(x, y)) ||
                        ForbiddenForFromScratch(cells, b.Own, {x, y}, rule) ||
                        zone->test(static_cast<size_t>(ThreatBoard::CellOf({x, y}))))
                        continue;
                    const char kept = cells.At(x, y);
                    cells.At(x, y) = Symbol(b.Own);
                    const bool holds =
                        !HoldsFiveFromScratch(cells, rule) &&
                        ShortestWinByFoursFromScratch(cells, ~b.Own, Fours, rule) == 0 &&
                        ShortestWinFromScratch(cells, ~b.Own, Threats, true, rule) == 0;
                    cells.At(x, y) = kept;
                    if (holds)
                        Difference(b, "a move outside the relevance zone holds: " +
                                          std::to_string(x) + "," + std::to_string(y));
                }
    }
    return 0;
}
