// The openings of the strong level's matches (bench/strong-match --sprt):
// COUNT openings of two to five stones near the centre of a 15 by 15 board,
// x first and the sides in turn, drawn from a fixed seed, each kept only
// where the threat solver proves no win for either side at the review's
// limits, and where neither side has a win it could not decide. One opening
// a line, as a move string with spaces ("h8 i9 g7"). The file it makes is
// committed; a test checks it again.
//
// With --judge NODES, an opening is kept only where the strong level, after
// a long think of NODES nodes (ten million take some seven seconds), judges
// x's chance between 40 and 60 %, on 15 by 15 and with the same stones
// about the centre of 20 by 20: of random openings, many that no proof
// decides are still won for one side, and a pair of games from one ends
// 1-1 whoever plays better. The candidates are judged JOBS at a time; on
// the standard error it tells how many it judged, and how many of the first
// COUNT candidates (the file without --judge) it kept.
//
//   build/fiverow_openings [COUNT] [--judge NODES [--jobs JOBS]] > bench/openings.txt
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/Review.h"
#include "analysis/WinChance.h"
#include "engine/UGameArray.h"
#include "formats/MoveString.h"
#include "platform/Parallel.h"
#include "play/StrongLevel.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
constexpr int32_t Size = 15;
constexpr int32_t Spread = 3; // the stones lie within this many points of the centre
constexpr int32_t LargeSize = 20;
// x's chance that keeps a judged opening, in tenths of a percent.
constexpr int32_t FewestChance = 400, MostChance = 600;

struct Candidate {
    std::string Text;
    std::vector<BoardPoint> Stones; // about the centre of 15 by 15, x first
    bool Kept = false;
};

// Whether neither side wins by the solver at the review's limits, whoever
// is to move: each side's search decided, and no win.
bool Balanced(const TBoardCells& cells) {
    ThreatSolver solver(cells, ReviewLimits);
    for (const Side side : {Side::X, Side::O})
        if (solver.Win(side).Outcome != WinAnswer::Result::None) return false;
    return true;
}
// x's chance after the stones, on a board of size with them about its
// centre, as the strong level judges it after nodes nodes.
int32_t JudgedChance(const std::vector<BoardPoint>& stones, int32_t size, uint64_t nodes) {
    const int32_t shift = (size + 1) / 2 - (Size + 1) / 2;
    TBoardCells cells = EmptyCells(size);
    for (size_t i = 0; i < stones.size(); ++i)
        cells.At(stones[i].X + shift, stones[i].Y + shift) = i % 2 == 0 ? 'x' : 'o';
    const Side toMove = stones.size() % 2 == 0 ? Side::X : Side::O;
    StrongPlayer judge;
    const LevelAnswer a = judge.Decide(cells, toMove, {.Nodes = nodes});
    if (a.Known != LevelAnswer::Outcome::Unknown)
        return (a.Known == LevelAnswer::Outcome::Win) == (toMove == Side::X) ? 1000 : 0;
    return XChance(a.Score, toMove);
}

int Usage() {
    std::cerr << "usage: fiverow_openings [COUNT] [--judge NODES [--jobs JOBS]]  (COUNT from 1 to "
                 "10000, default 240)\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    long count = 240;
    uint64_t judgeNodes = 0;
    unsigned jobs = 1;
    bool counted = false, judging = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--judge" && i + 1 < argc) {
            judgeNodes = std::strtoull(argv[++i], nullptr, 10);
            judging = true;
        } else if (a == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (!counted && !a.empty() && a[0] != '-') {
            count = std::strtol(a.c_str(), nullptr, 10);
            counted = true;
        } else
            return Usage();
    }
    if (count < 1 || count > 10000 || jobs < 1 || (judging && judgeNodes == 0)) return Usage();
    std::mt19937 draw(20270101);
    std::set<std::string> seen;
    std::vector<Candidate> judged; // every candidate judged, in the order drawn
    size_t kept = 0;
    const int32_t centre = (Size + 1) / 2;
    while (judgeNodes == 0 ? static_cast<long>(seen.size()) < count
                           : static_cast<long>(kept) < count) {
        const int stones = 2 + static_cast<int>(draw() % 4);
        TBoardCells cells = EmptyCells(Size);
        std::string text;
        std::vector<BoardPoint> placed;
        for (int i = 0; i < stones;) {
            const BoardPoint p{centre - Spread + static_cast<int32_t>(draw() % (2 * Spread + 1)),
                               centre - Spread + static_cast<int32_t>(draw() % (2 * Spread + 1))};
            if (cells.At(p.X, p.Y) != ' ') continue;
            cells.At(p.X, p.Y) = i % 2 == 0 ? 'x' : 'o';
            placed.push_back(p);
            if (i > 0) text += ' ';
            text += MoveText(p, Size);
            ++i;
        }
        if (seen.count(text) || !Balanced(cells)) continue;
        seen.insert(text);
        if (judgeNodes == 0) {
            std::cout << text << "\n";
            continue;
        }
        // Judged a batch at a time, kept in the order drawn.
        judged.push_back({text, placed});
        if (judged.size() % (4 * jobs) != 0) continue;
        const size_t from = judged.size() - 4 * jobs;
        platform::ParallelFor(4 * jobs, jobs, [&](size_t i) {
            Candidate& c = judged[from + i];
            for (const int32_t size : {Size, LargeSize}) {
                const int32_t x = JudgedChance(c.Stones, size, judgeNodes);
                if (x < FewestChance || x > MostChance) return;
            }
            c.Kept = true;
        });
        for (size_t i = from; i < judged.size() && static_cast<long>(kept) < count; ++i)
            if (judged[i].Kept) {
                std::cout << judged[i].Text << "\n" << std::flush;
                ++kept;
            }
    }
    if (judgeNodes > 0) {
        size_t first = 0;
        for (size_t i = 0; i < judged.size() && static_cast<long>(i) < count; ++i)
            first += judged[i].Kept;
        std::cerr << "fiverow_openings: judged " << judged.size() << " candidates, kept " << kept
                  << "; of the first " << std::min<size_t>(judged.size(), count) << ", " << first
                  << " kept\n";
    }
    return 0;
}
