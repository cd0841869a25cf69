// The review held against stronger searches than its own, on a record file
// (a figure-making tool, not a test):
//
// - the refuter: every move the review advises instead of a losing move or
//   a judged mistake, played, and the opponent's win then sought by the
//   threat solver at 20 threat moves and REFUTE nodes; an advice after
//   which it finds a win is refuted (the review's words said only that its
//   own limits found none);
// - the referee: the strong level at SECONDS a position over the loser's
//   moves from 6 before to 2 after the review's turning point; the
//   referee's turning point is the first of them after which it puts the
//   loser at 5 % or less. The review's is right when it is within one of
//   the loser's moves of the referee's.
//
// - before the turning point: after each of the loser's two moves before
//   the review's turning point, the winner's win sought by the same threat
//   solver; a win found there is a turning point the review's limits
//   could not reach, and its nodes tell what budget would reach it.
//
// --seconds 0 asks the refuters alone.
//
//   build/fiverow_review_referee [--refute N] [--seconds S] [--jobs N] FILE
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/Review.h"
#include "analysis/WinChance.h"
#include "formats/RecordFile.h"
#include "platform/Parallel.h"
#include "play/StrongLevel.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
constexpr int32_t LostAt = 50; // tenths of a percent of the loser's chance

// The advice of a kind: asked, refuted, left undecided by the refuter.
struct Refuted {
    size_t Asked = 0, Lost = 0, Undecided = 0;
    std::vector<uint64_t> Nodes; // of each win found
    void Add(const Refuted& r) {
        Asked += r.Asked;
        Lost += r.Lost;
        Undecided += r.Undecided;
        Nodes.insert(Nodes.end(), r.Nodes.begin(), r.Nodes.end());
    }
};

// The median, 90th percentile and most of the nodes of wins found.
std::string NodesOfWins(std::vector<uint64_t> nodes) {
    if (nodes.empty()) return "no win";
    std::sort(nodes.begin(), nodes.end());
    const auto at = [&](size_t percent) {
        return nodes[std::min(nodes.size() - 1, nodes.size() * percent / 100)];
    };
    return "nodes of those wins, median " + std::to_string(at(50)) + ", 90th percentile " +
           std::to_string(at(90)) + ", most " + std::to_string(nodes.back());
}

// The referee's turning point by one reading of its judgement.
struct Refereed {
    size_t Games = 0, Agreed = 0, SawNone = 0;
    std::vector<int> Offsets; // the review's turn minus the referee's, in the loser's moves
    void Add(const Refereed& r) {
        Games += r.Games;
        Agreed += r.Agreed;
        SawNone += r.SawNone;
        Offsets.insert(Offsets.end(), r.Offsets.begin(), r.Offsets.end());
    }
};

struct Counts {
    // The advice instead of a losing move (the move that holds within the
    // review's limits), of a move lost by at the latest (the best try), and
    // of a judged mistake.
    Refuted Held, Tried, Judged;
    // The referee's turning point where it puts the loser at 5 % or less,
    // and where it sees his loss to the end (its solver's proof, or its
    // search's forced five).
    Refereed ByChance, ByEnd;
    // Before the turning point, by the loser's moves back from it (1, 2):
    // the positions asked, and the nodes of each win found.
    size_t BeforeAsked[2] = {0, 0};
    std::vector<uint64_t> BeforeWins[2];
};

void Print(const std::string& file, const char* what, const Refuted& r) {
    std::cout << file << ": the refuter, " << what << ": " << r.Lost << " of " << r.Asked
              << " lose by threats within 20 moves (" << r.Undecided << " undecided); "
              << NodesOfWins(r.Nodes) << "\n";
}

void Print(const std::string& file, const char* what, const Refereed& r) {
    size_t later = 0, earlier = 0;
    std::vector<size_t> by(16, 0);
    for (const int o : r.Offsets) {
        later += o > 1;
        earlier += o < -1;
        ++by[static_cast<size_t>(std::clamp(o + 8, 0, 15))];
    }
    std::cout << file << ": the referee, " << what << ": " << r.Agreed << " of " << r.Games
              << " turning points within one of the loser's moves of its own; the review's later "
                 "in "
              << later << ", earlier in " << earlier << "; no loss seen in the window in "
              << r.SawNone << "; the review's minus the referee's, -8 to +7:";
    for (const size_t n : by) std::cout << " " << n;
    std::cout << "\n";
}

void PrintBefore(const std::string& file, const Counts& c) {
    for (int b = 0; b < 2; ++b)
        std::cout << file << ": before the turning point, the loser's move " << b + 1
                  << " before it: the winner wins by threats within 20 moves after "
                  << c.BeforeWins[b].size() << " of " << c.BeforeAsked[b] << "; "
                  << NodesOfWins(c.BeforeWins[b]) << "\n";
}

int Usage() {
    std::cerr << "usage: fiverow_review_referee [--refute N] [--seconds S] [--jobs N] FILE\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    uint64_t refute = 10000000;
    double seconds = 10;
    unsigned jobs = 2;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--refute" && i + 1 < argc)
            refute = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (!a.empty() && a[0] != '-' && file.empty())
            file = a;
        else
            return Usage();
    }
    if (file.empty() || refute == 0 || seconds < 0 || jobs == 0) return Usage();
    const Result<RecordsRead> read = ReadRecordFile(file, {});
    if (!read) {
        std::cerr << file << ": " << read.Error() << "\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const FileReview review = ReviewFile(*read, {.Jobs = jobs});
    std::cerr << "reviewed in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
    std::mutex counted;
    Counts all;
    platform::ParallelFor(review.Games.size(), jobs, [&](size_t g) {
        const GameReview& game = review.Games[g];
        Counts c;
        // The refuter.
        for (const ReviewedMove& m : game.Moves) {
            if (m.MissedWin || !m.Judged) continue;
            const std::optional<BoardPoint> advice = AdviceOf(m);
            if (!advice) continue;
            TBoardCells cells = BoardAfter(game.Game, m.Move - 1);
            cells.At(advice->X, advice->Y) = Symbol(m.Side);
            ThreatSolver solver(cells, {.Fours = 20, .Threats = 20, .Nodes = refute}, nullptr,
                                game.Played);
            const WinAnswer w = solver.Win(~m.Side);
            Refuted& kind = m.LosingMove ? c.Held : m.LostAtLatest ? c.Tried : c.Judged;
            ++kind.Asked;
            kind.Lost += w.IsWin();
            if (w.IsWin()) kind.Nodes.push_back(solver.Nodes());
            kind.Undecided += w.Outcome == WinAnswer::Result::Undecided;
        }
        // Before the turning point: the loser's last two moves before it.
        if (game.Turn && game.Turn->Move > 0) {
            const Side loser = game.Turn->Loser;
            int back = 0;
            for (size_t k = game.Turn->Move - 1; k >= 1 && back < 2; --k) {
                if (game.Game.Moves[k - 1].Side != loser) continue;
                const TBoardCells cells = BoardAfter(game.Game, k);
                ThreatSolver solver(cells, {.Fours = 20, .Threats = 20, .Nodes = refute}, nullptr,
                                    game.Played);
                const WinAnswer w = solver.Win(~loser);
                ++c.BeforeAsked[back];
                if (w.IsWin()) c.BeforeWins[back].push_back(solver.Nodes());
                ++back;
            }
        }
        // The referee, if asked.
        if (seconds > 0 && game.Turn && game.Turn->Move > 0) {
            const Side loser = game.Turn->Loser;
            const size_t turn = game.Turn->Move;
            std::vector<size_t> own; // the loser's moves of the window, in order
            for (size_t k = turn > 12 ? turn - 12 : 1;
                 k <= std::min(turn + 4, game.Game.Moves.size()); ++k)
                if (game.Game.Moves[k - 1].Side == loser) own.push_back(k);
            StrongPlayer referee;
            std::optional<size_t> byChance, byEnd;
            for (const size_t k : own) {
                const TBoardCells cells = BoardAfter(game.Game, k);
                int32_t chance = 0; // the loser's
                bool end = true;
                if (!WinnerUnder(cells, game.Played)) {
                    const LevelAnswer a = referee.Decide(
                        cells, ~loser,
                        {.ThinkMs = static_cast<int64_t>(seconds * 1000), .Played = game.Played});
                    end = a.Known == LevelAnswer::Outcome::Win;
                    if (a.Known == LevelAnswer::Outcome::Win)
                        chance = 0;
                    else if (a.Known == LevelAnswer::Outcome::Loss)
                        chance = 1000;
                    else if (const int32_t x = XChance(a.Score, ~loser); loser == Side::X)
                        chance = x;
                    else
                        chance = 1000 - x;
                }
                if (!byChance && chance <= LostAt) byChance = k;
                if (!byEnd && end) byEnd = k;
                if (byChance && byEnd) break;
            }
            const auto at = [&](size_t k) {
                return static_cast<int>(std::find(own.begin(), own.end(), k) - own.begin());
            };
            for (auto [seen, r] : {std::pair{byChance, &c.ByChance}, std::pair{byEnd, &c.ByEnd}}) {
                ++r->Games;
                if (!seen) {
                    ++r->SawNone;
                    continue;
                }
                const int offset = at(turn) - at(*seen);
                r->Offsets.push_back(offset);
                r->Agreed += std::abs(offset) <= 1;
            }
        }
        const std::lock_guard<std::mutex> lock(counted);
        all.Held.Add(c.Held);
        all.Tried.Add(c.Tried);
        all.Judged.Add(c.Judged);
        all.ByChance.Add(c.ByChance);
        all.ByEnd.Add(c.ByEnd);
        for (int b = 0; b < 2; ++b) {
            all.BeforeAsked[b] += c.BeforeAsked[b];
            all.BeforeWins[b].insert(all.BeforeWins[b].end(), c.BeforeWins[b].begin(),
                                     c.BeforeWins[b].end());
        }
    });
    Print(file, "the move that holds instead of a losing move", all.Held);
    Print(file, "the best try instead of a move lost by at the latest", all.Tried);
    Print(file, "the strong level's move instead of a judged mistake", all.Judged);
    PrintBefore(file, all);
    if (seconds > 0) {
        Print(file, "at 5 % or less", all.ByChance);
        Print(file, "where it sees the end", all.ByEnd);
    }
    return 0;
}
