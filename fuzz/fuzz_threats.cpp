// The threat solver checked the literal way on boards of any size: every win
// by fours it claims is replayed move by move on plain cells (each move a
// four, each reply the only one, ending in five), and the length of its
// shortest win is the one a plain, slow search of the same definition finds.
// A lost position is checked as its definition says, on the small boards (7 by 7 and less).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBoard.h"
#include "solver/ThreatSolver.h"
#include "support/FoursFromScratch.h"

using namespace fiverow;

namespace {
// Deep enough for real lines, shallow enough for the slow search.
constexpr int32_t Moves = 4;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzBoard b = BoardFromBytes(data, size);
    ThreatSolver solver(b.Cells, {.Fours = Moves, .Threats = Moves, .Nodes = 5000000});
    const WinAnswer fours = solver.WinByFours(b.Own);
    if (fours.Outcome == WinAnswer::Result::Undecided) return 0;
    if (fours.IsWin()) {
        const std::string why = WhyLineFails(b.Cells, b.Own, fours.Win->Line);
        if (!why.empty()) Difference(b, "the claimed win by fours fails: " + why);
    }
    const int32_t literal = ShortestWinByFoursFromScratch(b.Cells, b.Own, Moves);
    const int32_t found = fours.IsWin() ? fours.Win->Moves() : 0;
    if (found != literal)
        Difference(b, "the shortest win by fours: solver " + std::to_string(found) +
                          " moves, literal " + std::to_string(literal));
    // Every win by threats begins with a win by fours where the side has one.
    const WinAnswer threats = solver.WinByThreats(b.Own);
    if (literal > 0 && threats.Outcome == WinAnswer::Result::None)
        Difference(b, "a win by fours but no win by threats");
    // Lost: every move leaves the other side a win by fours.
    if (b.Cells.Size <= 7 && !HoldsFiveFromScratch(b.Cells)) {
        bool lost = false;
        TBoardCells cells = b.Cells;
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x) {
                if (IsStone(cells.At(x, y))) continue;
                const char kept = cells.At(x, y);
                cells.At(x, y) = Symbol(b.Own);
                lost = !HoldsFiveFromScratch(cells) &&
                       ShortestWinByFoursFromScratch(cells, ~b.Own, Moves) > 0;
                cells.At(x, y) = kept;
                if (!lost) y = x = cells.Size + 1; // a move that holds: stop
            }
        ThreatSolver again(b.Cells, {.Fours = Moves, .Threats = Moves, .Nodes = 5000000});
        if (again.LostByFours(b.Own) != lost)
            Difference(b, lost ? "every move loses, but the solver does not call the side lost"
                               : "the solver calls the side lost, but a move holds");
    }
    return 0;
}
