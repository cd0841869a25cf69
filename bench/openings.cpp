// The openings of the strong level's matches (bench/strong-match --sprt):
// COUNT openings of two to five stones near the centre of a 15 by 15 board,
// x first and the sides in turn, drawn from a fixed seed, each kept only
// where the threat solver proves no win for either side at the review's
// limits, and where neither side has a win it could not decide. One opening
// a line, as a move string with spaces ("h8 i9 g7"). The file it makes is
// committed; a test checks it again.
//
//   build/fiverow_openings [COUNT] > bench/openings.txt
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/Review.h"
#include "engine/UGameArray.h"
#include "formats/MoveString.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
constexpr int32_t Size = 15;
constexpr int32_t Spread = 3; // the stones lie within this many points of the centre

// Whether neither side wins by the solver at the review's limits, whoever
// is to move: each side's search decided, and no win.
bool Balanced(const TBoardCells& cells) {
    ThreatSolver solver(cells, ReviewLimits);
    for (const Side side : {Side::X, Side::O})
        if (solver.Win(side).Outcome != WinAnswer::Result::None) return false;
    return true;
}
} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 240;
    if (argc > 2 || count < 1 || count > 10000) {
        std::cerr << "usage: fiverow_openings [COUNT]  (COUNT from 1 to 10000, default 240)\n";
        return 2;
    }
    std::mt19937 draw(20270101);
    std::set<std::string> seen;
    const int32_t centre = (Size + 1) / 2;
    while (static_cast<long>(seen.size()) < count) {
        const int stones = 2 + static_cast<int>(draw() % 4);
        TBoardCells cells = EmptyCells(Size);
        std::string text;
        for (int i = 0; i < stones;) {
            const BoardPoint p{centre - Spread + static_cast<int32_t>(draw() % (2 * Spread + 1)),
                               centre - Spread + static_cast<int32_t>(draw() % (2 * Spread + 1))};
            if (cells.At(p.X, p.Y) != ' ') continue;
            cells.At(p.X, p.Y) = i % 2 == 0 ? 'x' : 'o';
            if (i > 0) text += ' ';
            text += MoveText(p, Size);
            ++i;
        }
        if (seen.count(text) || !Balanced(cells)) continue;
        seen.insert(text);
        std::cout << text << "\n";
    }
    return 0;
}
