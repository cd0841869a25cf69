// The fit of the strong level's evaluation to the results of its own games
// (logistic regression of the result on the value, "Texel" tuning): plays
// games of the strong level against itself in this process at a fixed
// number of nodes a move, from random openings of a fixed seed, takes their
// quiet positions, and fits the weights of Weights.h so that
//     P(the side to move wins) = 1 / (1 + exp(-K (value + tempo) / 100))
// matches the games' results (a win 1, a draw 1/2, a loss 0) by log loss.
// K is fitted first with the weights given (the defaults), then the
// weights and the side to move's term (tempo) with K fixed, so that the
// weights keep their scale; they are rounded to integers, so that every
// build values alike. Every fifth game is held out whole, and its positions
// check the fit: the log loss and the Brier score of the weights given and
// of the fitted ones, beside those of always saying the share of wins, and
// a table of ten bins of the fitted chance against the share of wins.
//
// A position is quiet where neither side has a five to make, the side to
// move has no open four to make and no win by fours that the leaf search
// finds (those are proven, not judged). The same command prints the same
// numbers on every build.
//
// With --judge N, the same games fit the review's win chance instead: every
// position after the opening is judged as the review judges it (the strong
// level's search at N nodes, its tables emptied), and
//     P(the side to move wins) = 1 / (1 + exp(-K (value + tempo) / 100))
// is fitted to the results, K and the tempo, leaving out the positions the
// search finds won or lost; then the calibration of x's chance through it
// (WinChance.h). The check holds out each fifth of the games in turn, whole,
// and judges its positions by the mapping fitted on the other four: x's
// chance against x's share of wins in ten bins, and the log loss and the
// Brier score beside those of always saying x's share of wins.
//
//   fiverow_texel_fit [--games N] [--nodes N] [--size N] [--jobs N]
//                     [--steps N] [--seed N] [--judge N] [mover=P] [line.K=W]
//                     [threat.K=W]
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FitMath.h"
#include "WeightArgs.h"
#include "analysis/Judgement.h"
#include "analysis/WinChance.h"
#include "engine/UGameArray.h"
#include "play/Evaluation.h"
#include "play/LeafFours.h"
#include "play/StrongLevel.h"
#include "solver/ThreatBoard.h"

namespace {
using namespace fiverow;

// What the value of a position counts, per side (the side to move first):
// the free points' lines of each pattern and the free points of each threat.
struct Counts {
    std::array<std::array<double, PatternCount>, 2> Lines{};
    std::array<std::array<double, PointThreatCount>, 2> Threats{};
};

struct Sample {
    Counts Of;
    double Result = 0.5; // for the side to move
    bool HeldOut = false;
};

// The parameters fitted: the weights, the side to move's percent, and the tempo.
struct Model {
    std::array<double, PatternCount> Line{};
    std::array<double, PointThreatCount> Threat{};
    double Mover = 150;
    double Tempo = 0;
};

Model ModelOf(const Weights& w) {
    Model m;
    for (int k = 0; k < PatternCount; ++k) m.Line[k] = w.Line[k];
    for (int k = 0; k < PointThreatCount; ++k) m.Threat[k] = w.Threat[k];
    m.Mover = w.MoverPercent;
    return m;
}

// The weights fitted, of a line pattern or a point threat alike: not
// "none", and not a five (quiet positions have none).
bool Fitted(int k) {
    return k >= 1 && k <= 6;
}

double SideWorth(const Model& m, const Counts& c, int side) {
    double worth = 0;
    for (int k = 0; k < PatternCount; ++k) worth += m.Line[k] * c.Lines[side][k];
    for (int k = 0; k < PointThreatCount; ++k) worth += m.Threat[k] * c.Threats[side][k];
    return worth;
}

double Value(const Model& m, const Counts& c) {
    return m.Mover / 100 * SideWorth(m, c, 0) - SideWorth(m, c, 1) + m.Tempo;
}

double Chance(double k, double value) {
    return 1 / (1 + std::exp(-k * value / 100));
}

double LogLoss(double p, double result) {
    constexpr double Low = 1e-9;
    p = std::fmin(std::fmax(p, Low), 1 - Low);
    return -(result * std::log(p) + (1 - result) * std::log(1 - p));
}

struct Score {
    double Loss = 0, Brier = 0;
    int N = 0;
};

Score Measure(const std::vector<Sample>& samples, bool heldOut, const Model& m, double k) {
    Score s;
    for (const Sample& x : samples) {
        if (x.HeldOut != heldOut) continue;
        const double p = Chance(k, Value(m, x.Of));
        s.Loss += LogLoss(p, x.Result);
        s.Brier += (p - x.Result) * (p - x.Result);
        ++s.N;
    }
    if (s.N > 0) {
        s.Loss /= s.N;
        s.Brier /= s.N;
    }
    return s;
}

// K, by golden-section search of the training loss.
double FitK(const std::vector<Sample>& samples, const Model& m) {
    return Golden(0.001, 10, [&](double k) { return Measure(samples, false, m, k).Loss; });
}

// The weights, the mover's percent and the tempo by gradient descent (Adam)
// on the training loss, K fixed. Deterministic: one pass over the samples
// in their order each step.
Model FitWeights(const std::vector<Sample>& samples, Model m, double k, int steps) {
    constexpr int Params = PatternCount + PointThreatCount + 2;
    std::array<double, Params> mean{}, square{};
    const auto param = [&](int i) -> double& {
        if (i < PatternCount) return m.Line[i];
        if (i < PatternCount + PointThreatCount) return m.Threat[i - PatternCount];
        return i == Params - 2 ? m.Mover : m.Tempo;
    };
    const auto fitted = [](int i) {
        if (i < PatternCount) return Fitted(i);
        if (i < PatternCount + PointThreatCount) return Fitted(i - PatternCount);
        return true;
    };
    constexpr double Rate = 0.5, Beta1 = 0.9, Beta2 = 0.999;
    for (int step = 1; step <= steps; ++step) {
        std::array<double, Params> grad{};
        int n = 0;
        for (const Sample& x : samples) {
            if (x.HeldOut) continue;
            ++n;
            const double own = SideWorth(m, x.Of, 0);
            const double p = Chance(k, Value(m, x.Of));
            // d loss / d value.
            const double g = (p - x.Result) * k / 100;
            for (int j = 0; j < PatternCount; ++j)
                grad[j] += g * (m.Mover / 100 * x.Of.Lines[0][j] - x.Of.Lines[1][j]);
            for (int j = 0; j < PointThreatCount; ++j)
                grad[PatternCount + j] +=
                    g * (m.Mover / 100 * x.Of.Threats[0][j] - x.Of.Threats[1][j]);
            grad[Params - 2] += g * own / 100;
            grad[Params - 1] += g;
        }
        if (n == 0) break;
        for (int i = 0; i < Params; ++i) {
            if (!fitted(i)) continue;
            const double gi = grad[i] / n;
            mean[i] = Beta1 * mean[i] + (1 - Beta1) * gi;
            square[i] = Beta2 * square[i] + (1 - Beta2) * gi * gi;
            const double mh = mean[i] / (1 - std::pow(Beta1, step));
            const double sh = square[i] / (1 - std::pow(Beta2, step));
            param(i) -= Rate * mh / (std::sqrt(sh) + 1e-12);
        }
    }
    return m;
}

Model Rounded(Model m) {
    for (double& w : m.Line) w = std::round(w);
    for (double& w : m.Threat) w = std::round(w);
    m.Mover = std::round(m.Mover);
    m.Tempo = std::round(m.Tempo);
    return m;
}

// Random openings of four stones near the centre, x first, from seed.
std::vector<std::vector<BoardPoint>> Openings(int count, int32_t size, uint32_t seed) {
    std::mt19937 draw(seed);
    std::vector<std::vector<BoardPoint>> result;
    const int32_t low = size / 2 - 2;
    while (static_cast<int>(result.size()) < count) {
        std::vector<BoardPoint> stones;
        while (stones.size() < 4) {
            const BoardPoint p{low + static_cast<int32_t>(draw() % 7),
                               low + static_cast<int32_t>(draw() % 7)};
            bool taken = false;
            for (const BoardPoint& q : stones) taken = taken || q == p;
            if (!taken) stones.push_back(p);
        }
        result.push_back(stones);
    }
    return result;
}

// One game of the strong level against itself; its quiet positions (with
// the result unset) and the winner, if any.
struct Played {
    std::vector<Sample> Positions;
    std::vector<Side> Movers;
    std::optional<Side> Winner;
    // With --judge: every position after the opening and its side to move.
    std::vector<TBoardCells> All;
    std::vector<Side> AllMovers;
};

Counts CountsOf(const ThreatBoard& board, Side mover) {
    Counts c;
    for (const ThreatBoard::Cell cell : board.BoardCells()) {
        if (!board.IsEmpty(cell)) continue;
        for (int s = 0; s < 2; ++s) {
            const Side side = s == 0 ? mover : ~mover;
            for (int d = 0; d < 4; ++d)
                c.Lines[s][static_cast<int>(board.LineAt(cell, d, side))] += 1;
            c.Threats[s][static_cast<int>(board.ThreatAt(cell, side))] += 1;
        }
    }
    return c;
}

Played Game(const std::vector<BoardPoint>& opening, int32_t size, uint64_t nodes) {
    Played g;
    TBoardCells cells = EmptyCells(size);
    Side mover = Side::X;
    for (const BoardPoint& p : opening) {
        cells.At(p.X, p.Y) = Symbol(mover);
        mover = ~mover;
    }
    StrongPlayer player;
    for (int ply = static_cast<int>(opening.size()); ply < size * size; ++ply) {
        g.All.push_back(cells);
        g.AllMovers.push_back(mover);
        {
            const auto board = std::make_unique<ThreatBoard>(cells, Rule::Freestyle, mover);
            const Side opp = ~mover;
            const bool quiet = board->Count(mover, PointThreat::Five) == 0 &&
                               board->Count(opp, PointThreat::Five) == 0 &&
                               board->Count(mover, PointThreat::OpenFour) == 0 &&
                               WinByFoursAtLeaf(*board, {}) == 0;
            if (quiet) {
                g.Positions.push_back({CountsOf(*board, mover), 0.5, false});
                g.Movers.push_back(mover);
            }
        }
        const LevelAnswer a = player.Decide(cells, mover, {.Nodes = nodes});
        if (a.Move.X < 1 || cells.At(a.Move.X, a.Move.Y) != ' ') break;
        cells.At(a.Move.X, a.Move.Y) = Symbol(mover);
        if (FiveOwner(cells)) {
            g.Winner = mover;
            break;
        }
        mover = ~mover;
    }
    return g;
}

void PrintScore(const char* name, const Score& s) {
    std::printf("  %-34s log loss %.4f, Brier %.4f\n", name, s.Loss, s.Brier);
}

// A position judged for the win chance: the search's value for the side to
// move, the result for it, and the fifth of the games it comes from (its
// game's number modulo 5), which the check holds out in turn.
struct Judged {
    double Value = 0;
    double Result = 0.5;
    Side Mover = Side::X;
    int Fold = 0;
    size_t Ply = 0; // the position's place in its game
    // A share of the side to move's, as x's.
    double ForX(double moverShare) const { return Mover == Side::X ? moverShare : 1 - moverShare; }
};

// The review's mapping fitted on every position but those of fold leftOut
// (-1: on all of them): K and the tempo by log loss, then the calibration
// of x's chance. At every 5 % of the logistic chance, x's share of wins
// among the positions near it (each weighed by its nearness, none beyond
// the next knot); the knots then made monotone (pool adjacent violators,
// weighed alike). The review maps its logistic chance through them,
// straight between.
ChanceMapping FitMapping(const std::vector<Judged>& all, int leftOut) {
    const auto loss = [&](double k, double tempo) {
        double sum = 0;
        for (const Judged& j : all)
            if (j.Fold != leftOut) sum += LogLoss(Chance(k, j.Value + tempo), j.Result);
        return sum;
    };
    double k = 0.5, tempo = 0;
    for (int round = 0; round < 4; ++round) {
        k = Golden(0.001, 10, [&](double kk) { return loss(kk, tempo); });
        tempo = Golden(-300, 300, [&](double t) { return loss(k, t); });
    }
    constexpr double Width = 1.0 / (CalibrationKnots - 1);
    std::array<double, CalibrationKnots> wonNear{}, near{};
    for (const Judged& j : all) {
        if (j.Fold == leftOut) continue;
        const double mover = Chance(k, j.Value + tempo);
        const double p = j.ForX(mover), r = j.ForX(j.Result);
        for (int q = 0; q < CalibrationKnots; ++q) {
            const double w = 1 - std::abs(p - q * Width) / Width;
            if (w <= 0) continue;
            wonNear[q] += w * r;
            near[q] += w;
        }
    }
    struct Block {
        double Sum = 0, Weight = 0;
        int Knots = 0;
    };
    std::vector<Block> blocks;
    for (int q = 0; q < CalibrationKnots; ++q) {
        // A knot no position is near keeps the logistic chance.
        blocks.push_back(near[q] > 0 ? Block{wonNear[q], near[q], 1} : Block{q * Width, 1, 1});
        while (blocks.size() >= 2 &&
               blocks[blocks.size() - 2].Sum / blocks[blocks.size() - 2].Weight >=
                   blocks.back().Sum / blocks.back().Weight) {
            const Block last = blocks.back();
            blocks.pop_back();
            blocks.back().Sum += last.Sum;
            blocks.back().Weight += last.Weight;
            blocks.back().Knots += last.Knots;
        }
    }
    Calibration knots{};
    int q = 0;
    for (const Block& block : blocks)
        for (int i = 0; i < block.Knots; ++i)
            knots[q++] = static_cast<int>(std::floor(block.Sum / block.Weight * 1000 + 0.5));
    return {k, tempo, knots, {}};
}

// The review's win chance: the games' positions judged at judgeNodes as the
// review judges them, the mapping fitted on all of them, and its check:
// each fifth of the games held out in turn, judged by the mapping fitted on
// the other four, so that every position is checked by a fit that did not
// see its game.
int FitJudgement(const std::vector<Played>& played, uint64_t judgeNodes, int jobs) {
    std::vector<std::vector<Judged>> perGame(played.size());
    std::atomic<size_t> next{0};
    std::atomic<int> proven{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (size_t g = next++; g < played.size(); g = next++) {
                const Played& p = played[g];
                // The review's own judgement of each position.
                StrongPlayer judge;
                for (size_t i = 0; i < p.All.size(); ++i) {
                    const Side mover = p.AllMovers[i];
                    const JudgedPosition j =
                        JudgePosition(judge, p.All[i], mover, Rule::Freestyle, judgeNodes);
                    if (!j.Value) {
                        ++proven;
                        continue;
                    }
                    const double result = !p.Winner ? 0.5 : (*p.Winner == mover ? 1.0 : 0.0);
                    perGame[g].push_back(
                        {static_cast<double>(*j.Value), result, mover, static_cast<int>(g % 5), i});
                }
            }
        });
    for (std::thread& t : threads) t.join();
    std::vector<Judged> all;
    for (const auto& g : perGame) all.insert(all.end(), g.begin(), g.end());
    const ChanceMapping fitted = FitMapping(all, -1);
    // x's share of wins of the positions, and the scores of the check.
    double xWins = 0;
    for (const Judged& j : all) xWins += j.ForX(j.Result);
    const double xShare = all.empty() ? 0.5 : xWins / static_cast<double>(all.size());
    Score logistic, calibrated, constant;
    std::array<double, 10> wins{}, count{}, chance{};
    // The same bins by the side to move.
    std::array<std::array<double, 10>, 2> sideWins{}, sideCount{}, sideChance{};
    // The mover's chance after his move less before it, over the moves
    // between two judged positions: near 0 where the chance favours
    // neither the side to move nor the other.
    double changeSum = 0, changes = 0;
    for (int fold = 0; fold < 5; ++fold) {
        const ChanceMapping m = FitMapping(all, fold);
        const auto moverChance = [&](const Judged& j, Side mover) {
            const int32_t x = XChance(static_cast<int32_t>(j.Value), j.Mover, m);
            return (mover == Side::X ? x : 1000 - x) / 1000.0;
        };
        for (const auto& game : perGame)
            for (size_t i = 0; i + 1 < game.size(); ++i) {
                const Judged &a = game[i], &b = game[i + 1];
                if (a.Fold != fold || b.Ply != a.Ply + 1) continue;
                const Side mover = a.Mover;
                changeSum += moverChance(b, mover) - moverChance(a, mover);
                changes += 1;
            }
        for (const Judged& j : all) {
            if (j.Fold != fold) continue;
            const double r = j.ForX(j.Result);
            const double mover = Chance(m.K, j.Value + m.Tempo);
            const double plain = std::clamp(j.ForX(mover), 1e-6, 1 - 1e-6);
            // The review's own chance, in whole tenths of a percent.
            const double p = XChance(static_cast<int32_t>(j.Value), j.Mover, m) / 1000.0;
            const double q = std::clamp(p, 1e-6, 1 - 1e-6);
            logistic.Loss += LogLoss(plain, r);
            logistic.Brier += (plain - r) * (plain - r);
            calibrated.Loss += LogLoss(q, r);
            calibrated.Brier += (p - r) * (p - r);
            constant.Loss += LogLoss(xShare, r);
            constant.Brier += (xShare - r) * (xShare - r);
            const int bin = std::min(9, static_cast<int>(p * 10));
            count[bin] += 1;
            wins[bin] += r;
            chance[bin] += p;
            const int side = Index(j.Mover);
            sideCount[side][bin] += 1;
            sideWins[side][bin] += r;
            sideChance[side][bin] += p;
        }
    }
    const double n = std::max<double>(1, static_cast<double>(all.size()));
    for (Score* sc : {&logistic, &calibrated, &constant}) {
        sc->Loss /= n;
        sc->Brier /= n;
    }
    std::printf("judged at %llu nodes: %zu positions judged (%d the search finds won or lost, "
                "left out) of %zu games\n",
                static_cast<unsigned long long>(judgeNodes), all.size(), proven.load(),
                played.size());
    std::printf("fitted on all of them:\nK = %.5f\ntempo = %.1f\ncalibration = {", fitted.K,
                fitted.Tempo);
    for (int q = 0; q < CalibrationKnots; ++q)
        std::printf("%s%d", q ? ", " : "", fitted.Calibrated[q]);
    std::printf("}\neach fifth of the games held out in turn, x's chance:\n");
    PrintScore("x's share of wins, always", constant);
    PrintScore("the logistic chance", logistic);
    PrintScore("the calibrated chance", calibrated);
    const auto printBins = [](const std::array<double, 10>& n, const std::array<double, 10>& p,
                              const std::array<double, 10>& won) {
        for (int b = 0; b < 10; ++b)
            if (n[b] > 0)
                std::printf("  %3d-%3d %%: %6.0f positions, chance %5.1f %%, x won %5.1f %%\n",
                            b * 10, b * 10 + 10, n[b], 100 * p[b] / n[b], 100 * won[b] / n[b]);
    };
    std::printf("calibration of x's chance, held out:\n");
    printBins(count, chance, wins);
    for (const Side side : {Side::X, Side::O}) {
        std::printf("the same, %c to move:\n", Symbol(side));
        printBins(sideCount[Index(side)], sideChance[Index(side)], sideWins[Index(side)]);
    }
    std::printf("the mover's chance after his move less before it, held out, on average over "
                "%.0f moves: %+.2f points\n",
                changes, changes > 0 ? 100 * changeSum / changes : 0.0);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    int games = 1000, jobs = 2, steps = 400;
    uint64_t nodes = 3000, judge = 0;
    int32_t size = 15;
    uint32_t seed = 1;
    Weights given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (arg == "--nodes" && i + 1 < argc)
            nodes = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--jobs" && i + 1 < argc)
            jobs = std::atoi(argv[++i]);
        else if (arg == "--steps" && i + 1 < argc)
            steps = std::atoi(argv[++i]);
        else if (arg == "--judge" && i + 1 < argc)
            judge = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--help") {
            std::printf("usage: fiverow_texel_fit [--games N] [--nodes N] [--size N] [--jobs N] "
                        "[--steps N] [--seed N] [--judge N] [mover=P] [line.K=W] [threat.K=W]\n");
            return 0;
        } else if (!SetWeight(given, arg)) {
            std::fprintf(stderr, "fiverow_texel_fit: not an option or weight: %s\n", arg.c_str());
            return 2;
        }
    }
    if (size < MinBoardSize || size > MaxBoardSize || games < 5 || jobs < 1 || nodes < 1 ||
        steps < 0) {
        std::fprintf(stderr, "fiverow_texel_fit: bad --size, --games (5 or more), --jobs, "
                             "--steps or --nodes\n");
        return 2;
    }
    const auto openings = Openings(games, size, seed);
    std::vector<Played> played(games);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (int g = next++; g < games; g = next++) played[g] = Game(openings[g], size, nodes);
        });
    for (std::thread& t : threads) t.join();
    if (judge > 0) return FitJudgement(played, judge, jobs);

    std::vector<Sample> samples;
    int xWins = 0, oWins = 0;
    for (int g = 0; g < games; ++g) {
        const Played& p = played[g];
        xWins += p.Winner == Side::X;
        oWins += p.Winner == Side::O;
        for (size_t i = 0; i < p.Positions.size(); ++i) {
            Sample s = p.Positions[i];
            s.Result = !p.Winner ? 0.5 : (*p.Winner == p.Movers[i] ? 1.0 : 0.0);
            s.HeldOut = g % 5 == 4;
            samples.push_back(s);
        }
    }
    int train = 0;
    double trainWins = 0;
    for (const Sample& s : samples)
        if (!s.HeldOut) {
            ++train;
            trainWins += s.Result;
        }
    std::printf("%d games of the strong level against itself on %d by %d at %llu nodes a move "
                "(x won %d, o %d); %zu quiet positions, %d to fit, %zu held out\n",
                games, size, size, static_cast<unsigned long long>(nodes), xWins, oWins,
                samples.size(), train, samples.size() - train);

    const Model before = ModelOf(given);
    const double k = FitK(samples, before);
    const Model fitted = Rounded(FitWeights(samples, before, k, steps));
    Model constant; // always the training share of wins
    for (double& w : constant.Line) w = 0;
    for (double& w : constant.Threat) w = 0;
    const double share = train > 0 ? trainWins / train : 0.5;
    constant.Tempo = -100 / k * std::log(1 / share - 1);

    std::printf("K = %.5f\nheld-out positions:\n", k);
    PrintScore("the share of wins, always", Measure(samples, true, constant, k));
    PrintScore("the weights given", Measure(samples, true, before, k));
    PrintScore("the fitted weights", Measure(samples, true, fitted, k));
    std::printf("fitted weights (Weights.h):\n  Line = {");
    for (int i = 0; i < PatternCount; ++i)
        std::printf("%s%d", i ? ", " : "", static_cast<int>(fitted.Line[i]));
    std::printf("}\n  Threat = {");
    for (int i = 0; i < PointThreatCount; ++i)
        std::printf("%s%d", i ? ", " : "", static_cast<int>(fitted.Threat[i]));
    std::printf("}\n  MoverPercent = %d\n  tempo = %d\n", static_cast<int>(fitted.Mover),
                static_cast<int>(fitted.Tempo));

    std::printf("held-out calibration of the fitted chance (the side to move's):\n");
    std::array<double, 10> wins{}, count{}, chance{};
    for (const Sample& s : samples) {
        if (!s.HeldOut) continue;
        const double p = Chance(k, Value(fitted, s.Of));
        const int bin = std::min(9, static_cast<int>(p * 10));
        count[bin] += 1;
        wins[bin] += s.Result;
        chance[bin] += p;
    }
    for (int b = 0; b < 10; ++b)
        if (count[b] > 0)
            std::printf("  %3d-%3d %%: %6.0f positions, chance %5.1f %%, won %5.1f %%\n", b * 10,
                        b * 10 + 10, count[b], 100 * chance[b] / count[b],
                        100 * wins[b] / count[b]);
    return 0;
}
