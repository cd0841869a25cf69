// The swap2 openings of the strong level (src/analysis/Swap2Openings.txt):
// three stones, x, o, x, within the centre 5 by 5 of a 15 by 15 board, drawn
// from a fixed seed, each kept only where the strong level's judged chance
// for x (o to move) is within 40 to 60 %, and then its own self-play from
// the stones scores 40 to 60 % for x: GAMES games of the strong level against
// itself under freestyle, at budgets of 2,000 nodes a move and 500 more for
// each further game, so that the games differ. One opening a line: the
// stones as column and row offsets from the centre, x's score in tenths of
// a percent, and the games. A figure-making tool: its file is committed, and
// the program never runs it.
//
//   build/fiverow_swap2_openings [COUNT] [GAMES] [JOBS] > src/analysis/Swap2Openings.txt
//
// The committed file: build/fiverow_swap2_openings 12 40 11 (4 minutes on 11 cores).
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/Judgement.h"
#include "engine/UGameArray.h"
#include "platform/Parallel.h"
#include "play/StrongLevel.h"

using namespace fiverow;

namespace {
constexpr int32_t Size = 15;
constexpr int32_t Centre = 8;

struct Candidate {
    std::vector<BoardPoint> Offsets;
};

TBoardCells Opened(const Candidate& c) {
    TBoardCells cells = EmptyCells(Size);
    Side mover = Side::X;
    for (const BoardPoint& d : c.Offsets) {
        cells.At(Centre + d.X, Centre + d.Y) = Symbol(mover);
        mover = ~mover;
    }
    return cells;
}

// Twice x's score in one game of self-play from the stones: 2 a win, 1 a draw.
int SelfPlay(const Candidate& c, uint64_t nodes) {
    TBoardCells cells = Opened(c);
    Side mover = Side::O;
    StrongPlayer player;
    for (int ply = 3; ply < Size * Size; ++ply) {
        const LevelAnswer a = player.Decide(cells, mover, {.Nodes = nodes});
        if (a.Move.X < 1 || cells.At(a.Move.X, a.Move.Y) != ' ') return mover == Side::X ? 0 : 2;
        cells.At(a.Move.X, a.Move.Y) = Symbol(mover);
        if (const auto five = FiveOwner(cells)) return *five == Side::X ? 2 : 0;
        mover = ~mover;
    }
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 12;
    const long games = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20;
    const long jobs = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 2;
    if (count < 1 || games < 2 || jobs < 1) {
        std::cerr << "usage: fiverow_swap2_openings [COUNT] [GAMES] [JOBS]\n";
        return 2;
    }
    std::mt19937 draw(20270104);
    std::set<std::vector<int>> seen;
    std::vector<Candidate> candidates;
    while (candidates.size() < static_cast<size_t>(count) * 8) {
        Candidate c;
        std::vector<int> key;
        while (c.Offsets.size() < 3) {
            const BoardPoint d{static_cast<int32_t>(draw() % 5) - 2,
                               static_cast<int32_t>(draw() % 5) - 2};
            bool taken = false;
            for (const BoardPoint& q : c.Offsets) taken = taken || q == d;
            if (!taken) {
                c.Offsets.push_back(d);
                key.push_back((d.X + 2) * 5 + d.Y + 2);
            }
        }
        if (seen.insert(key).second) candidates.push_back(c);
    }
    // Every candidate judged and played, then the first COUNT kept in the
    // order drawn, so that the file is the same on every run.
    struct Outcome {
        int32_t Chance = 0;
        int32_t Score = -1; // -1: not played (judged outside 40 to 60 %)
    };
    std::vector<Outcome> outcomes(candidates.size());
    platform::ParallelFor(candidates.size(), static_cast<unsigned>(jobs), [&](size_t i) {
        const Candidate& c = candidates[i];
        StrongPlayer judge;
        outcomes[i].Chance = JudgePosition(judge, Opened(c), Side::O, Rule::Freestyle).XChance;
        if (outcomes[i].Chance < 400 || outcomes[i].Chance > 600) return;
        int twice = 0;
        for (long g = 0; g < games; ++g)
            twice += SelfPlay(c, 2000 + 500 * static_cast<uint64_t>(g));
        outcomes[i].Score = static_cast<int32_t>(twice * 500 / games);
    });
    std::cout << "# swap2 openings: offsets of x, o, x from the centre; x's self-play score "
                 "(tenths of a percent); games\n";
    long kept = 0;
    size_t judgedEven = 0;
    for (size_t i = 0; i < candidates.size() && kept < count; ++i) {
        if (outcomes[i].Score < 0) continue;
        ++judgedEven;
        if (outcomes[i].Score < 400 || outcomes[i].Score > 600) continue;
        ++kept;
        for (const BoardPoint& d : candidates[i].Offsets) std::cout << d.X << ',' << d.Y << ' ';
        std::cout << outcomes[i].Score << ' ' << games << '\n';
    }
    std::cerr << kept << " kept of " << judgedEven << " judged 40 to 60 %, of " << candidates.size()
              << " drawn\n";
    return kept >= count ? 0 : 1;
}
