// How much a deeper layer of proofs would prove, on the review of record
// files: every position where the review's proof finds no win (at its limits,
// wins by threats within 4 moves) and the judgement puts the side to move at
// 95 % or more, asked again deeper (wins by threats within THREATS moves, in
// NODES nodes a search). Prints, a file a line and for all files, how many
// such positions there are, how many the deep search proves, leaves
// undecided, or finds no win in, the longest win it proves, and the time.
// The wins are the threat solver's, whose lines the tests replay against
// every defence. A figure-making tool, not a test.
//
//   build/fiverow_deep_proofs [--threats N] [--nodes N] [--jobs N] FILE...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/Review.h"
#include "formats/RecordFile.h"
#include "platform/Parallel.h"
#include "solver/ProofTable.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
struct Count {
    size_t Asked = 0, Proven = 0, Undecided = 0, None = 0;
    int32_t Longest = 0;
    double Seconds = 0;
    void Add(const Count& c) {
        Asked += c.Asked;
        Proven += c.Proven;
        Undecided += c.Undecided;
        None += c.None;
        Longest = std::max(Longest, c.Longest);
        Seconds += c.Seconds;
    }
};

void Print(const std::string& name, const Count& c) {
    std::cout << name << ": " << c.Asked
              << " positions judged at 95 % or more with no shallow win; " << c.Proven
              << " proven deeper (longest " << c.Longest << " moves), " << c.Undecided
              << " undecided, " << c.None << " no win; " << c.Seconds << " s of search\n";
}
} // namespace

int main(int argc, char** argv) {
    int32_t threats = 12;
    uint64_t nodes = 20000;
    unsigned jobs = 2;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threats" && i + 1 < argc)
            threats = std::atoi(argv[++i]);
        else if (a == "--nodes" && i + 1 < argc)
            nodes = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (!a.empty() && a[0] != '-')
            files.push_back(a);
        else {
            std::cerr
                << "usage: fiverow_deep_proofs [--threats N] [--nodes N] [--jobs N] FILE...\n";
            return 2;
        }
    }
    if (files.empty() || threats < 1 || nodes == 0 || jobs == 0) {
        std::cerr << "usage: fiverow_deep_proofs [--threats N] [--nodes N] [--jobs N] FILE...\n";
        return 2;
    }
    Count all;
    for (const std::string& file : files) {
        const Result<RecordsRead> read = ReadRecordFile(file, {});
        if (!read) {
            std::cerr << file << ": " << read.Error() << "\n";
            return 2;
        }
        FileReview review = ReviewFile(*read, {.Jobs = jobs});
        std::mutex counted;
        Count here;
        platform::ParallelFor(review.Games.size(), jobs, [&](size_t g) {
            const GameReview& game = review.Games[g];
            if (!game.Judged) return;
            ProofTable table(size_t{16} << 20);
            Count c;
            const size_t end = std::min(game.Wins.size(), game.Judged->XChances.size());
            for (size_t k = 0; k < end; ++k) {
                if (game.Wins[k].Outcome != WinAnswer::Result::None) continue;
                if (game.EndedAt && k >= *game.EndedAt) break;
                const Side mover = SideAfter(game.Game, k);
                const int32_t x = game.Judged->XChances[k];
                const int32_t own = mover == Side::X ? x : 1000 - x;
                if (own < 950 || own == 1000) continue;
                ++c.Asked;
                const auto started = std::chrono::steady_clock::now();
                ThreatSolver solver(BoardAfter(game.Game, k),
                                    {.Fours = 20, .Threats = threats, .Nodes = nodes}, &table,
                                    game.Played);
                const WinAnswer w = solver.Win(mover);
                c.Seconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                        .count();
                if (w.IsWin()) {
                    ++c.Proven;
                    c.Longest = std::max(c.Longest, w.Win->Moves());
                } else if (w.Outcome == WinAnswer::Result::Undecided) {
                    ++c.Undecided;
                } else {
                    ++c.None;
                }
            }
            const std::lock_guard<std::mutex> lock(counted);
            here.Add(c);
        });
        Print(file, here);
        all.Add(here);
    }
    Print("all", all);
    return 0;
}
