// The training of the strong level's learned values (LearnedValues.h) on
// games of its self-play (fiverow_selfplay's files): a tool, never needed to
// build or test the program.
//
// Each position of the games where the strong level chose its move (and
// proved nothing), quiet, gives a sample: the position at the end of the
// line a short search expects from it (LEAF nodes, 500 unless told; 0: the
// position itself; the search values by the start: the weights, or the
// values of --start FILE, so that the program's own values built in do not
// change what is fitted), where it is quiet too, with the self-play's search
// value V and the game's result R (a win 1, no five 1/2, a loss 0), both for
// that position's side to move. A position is quiet where neither side has
// a five to make, the side to move has no open four to make and no win by
// fours that the leaf search finds (those are proven, not judged). The
// model of a sample is
//     value = sum over the free points of AsMover[class of the side to move's
//             patterns] + AsOther[class of the other side's patterns] + tempo
//     P(the side to move wins) = 1 / (1 + exp(-K value / 100))
// fitted by log loss to the target LAMBDA R + (1 - LAMBDA) P(V) (LAMBDA 0
// unless told: the values learn the deeper search's), with a pull of L2
// (none unless told) towards the start: the weights' own worths, or --start
// FILE. K is fitted first, by the log loss of the start's values against the
// results, and then held, so that the values keep the scale the search's
// margins are made for. --fit-below T fits only the classes whose stone
// makes less than the PointThreat T for its side (all unless told). Every
// fifth game is held out whole; its positions check the fit: the log loss
// against the results and against the targets, of the start and of the
// fit. Gradient descent (Adam) over every sample each step, summed in a
// fixed order: the same command writes the same file on every build.
//
// Measured by SPRT against the weights (docs/figures.md): the positions of
// the games themselves lost, whatever the blend or the pull; the ends of
// the search's lines won. A search values the positions at its leaves,
// which the games' own positions do not resemble: a side to move with a
// double three to make is a leaf's commonest threat and a game's rarest.
//
// With --order, the order of the search's quiet moves is fitted too, on the
// same positions where no threat of the opponent's limits the moves and the
// strong level's move was quiet (it makes no open three or more and stops
// none): P(the move) is the softmax, over the quiet moves within two of a
// stone, of (OrderMine[class of the side's patterns there] +
// OrderTheirs[class of the other's]) / T, fitted by log loss to the moves
// chosen, T first for the start (the points' worths to both sides, as the
// search orders them without a learned order). The check: the held-out log
// loss and the share of the moves chosen that the order puts first.
//
//   build/fiverow_eval_train [--steps N] [--lambda L] [--l2 R] [--rate R]
//                            [--leaf N] [--fit-below T] [--order] [--jobs N]
//                            [--start FILE] --out FILE GAMES...
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FitMath.h"
#include "engine/UGameArray.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"
#include "play/Evaluation.h"
#include "play/LeafFours.h"
#include "play/LearnedValues.h"
#include "play/StrongLevel.h"
#include "play/Weights.h"
#include "solver/ThreatBoard.h"

using namespace fiverow;

namespace {
constexpr int Params = 2 * ValueClasses + 1; // AsMover, AsOther, the tempo

struct Sample {
    // The classes of the free points, with how many points are of each:
    // the side to move's, then the other's (offset by ValueClasses).
    std::vector<std::pair<uint16_t, uint16_t>> Counts;
    double Searched = 0; // the search's value for the side to move
    double Result = 0.5;
    bool HeldOut = false;
};

// A position of the order's fit: each quiet move's classes (the side's, the
// other's) and which of them was chosen.
struct Choice {
    std::vector<std::pair<uint16_t, uint16_t>> Moves;
    size_t Played = 0;
    bool HeldOut = false;
};

struct Options {
    bool Order = false;
    uint64_t Leaf = 500; // --leaf: the nodes of the search whose line ends at the position valued
    // The classes fitted: those whose stone makes less than this (PointThreat) for its side.
    int FitBelow = PointThreatCount;
    int Steps = 300;
    double Lambda = 0;
    double L2 = 0;
    double Rate = 2;
    unsigned Jobs = 1;
    std::string Start, Out;
    std::vector<std::string> Games;
};

double Sigmoid(double x) {
    return 1 / (1 + std::exp(-x));
}

double LogLoss(double p, double target) {
    constexpr double Low = 1e-9;
    p = std::clamp(p, Low, 1 - Low);
    return -(target * std::log(p) + (1 - target) * std::log(1 - p));
}

double ValueOf(const std::array<double, Params>& w, const Sample& s) {
    double v = w[Params - 1];
    for (const auto& [k, n] : s.Counts) v += w[k] * n;
    return v;
}

// The samples of one game's line; false where the line cannot be read.
// The sample of the position cells, mover to play, where it is quiet.
std::optional<Sample> SampleOf(const TBoardCells& cells, Rule rule, Side mover) {
    const auto board = std::make_unique<ThreatBoard>(cells, rule, mover);
    const Side opp = ~mover;
    const bool quiet =
        board->Count(mover, PointThreat::Five) == 0 && board->Count(opp, PointThreat::Five) == 0 &&
        board->Count(mover, PointThreat::OpenFour) == 0 && WinByFoursAtLeaf(*board, {}) == 0;
    if (!quiet) return std::nullopt;
    Sample s;
    std::array<uint16_t, 2 * ValueClasses> n{};
    for (const ThreatBoard::Cell c : board->BoardCells()) {
        if (!board->IsEmpty(c)) continue;
        for (int side = 0; side < 2; ++side) {
            const Side of = side == 0 ? mover : opp;
            ++n[static_cast<size_t>(side * ValueClasses + ValueClassOf(board->CodeAt(c, of)))];
        }
    }
    for (size_t k = 0; k < n.size(); ++k)
        if (n[k] > 0) s.Counts.emplace_back(static_cast<uint16_t>(k), n[k]);
    return s;
}

// start: the values the short search values by (none: the weights).
bool ReadGame(const std::string& line, bool heldOut, uint64_t leafNodes, const LearnedValues* start,
              std::vector<Sample>& out, std::vector<Choice>& choices) {
    std::istringstream in(line);
    int32_t size = 0;
    std::string ruleName, winner;
    size_t stones = 0;
    if (!(in >> size >> ruleName >> winner >> stones)) return false;
    const std::optional<Rule> rule = RuleNamed(ruleName);
    if (!rule || size < MinBoardSize || size > MaxBoardSize) return false;
    TBoardCells cells = EmptyCells(size);
    Side mover = Side::X;
    std::string move;
    for (size_t ply = 0; in >> move; ++ply) {
        int32_t x = 0, y = 0;
        char comma = 0;
        std::istringstream m(move);
        if (!(m >> x >> comma >> y) || comma != ',' || x < 1 || y < 1 || x > size || y > size ||
            cells.At(x, y) != ' ')
            return false;
        std::string value;
        if (m.peek() == '=') {
            m.get();
            m >> value;
        }
        if (ply >= stones && !value.empty() && value != "W" && value != "L") {
            const auto board = std::make_unique<ThreatBoard>(cells, *rule, mover);
            const Side opp = ~mover;
            const bool quiet = board->Count(mover, PointThreat::Five) == 0 &&
                               board->Count(opp, PointThreat::Five) == 0 &&
                               board->Count(mover, PointThreat::OpenFour) == 0 &&
                               WinByFoursAtLeaf(*board, {}) == 0;
            // The position valued: this one, or with --leaf the end of
            // the line a short search expects from it, where a search
            // values positions.
            TBoardCells at = cells;
            Side atMover = mover;
            bool known = false;
            if (leafNodes > 0) {
                thread_local StrongPlayer searcher;
                const LevelAnswer a = searcher.Decide(cells, mover,
                                                      {.Nodes = leafNodes,
                                                       .Played = *rule,
                                                       .Values = start,
                                                       .WeightsOnly = start == nullptr});
                known = a.Known != LevelAnswer::Outcome::Unknown;
                for (const BoardPoint& p : a.Line) {
                    if (at.At(p.X, p.Y) != ' ') break;
                    at.At(p.X, p.Y) = Symbol(atMover);
                    atMover = ~atMover;
                }
            }
            std::optional<Sample> s = known ? std::nullopt : SampleOf(at, *rule, atMover);
            if (quiet && s) {
                const double sign = atMover == mover ? 1 : -1;
                s->Searched = sign * std::atof(value.c_str());
                s->Result = winner == "-" ? 0.5 : (winner[0] == Symbol(atMover) ? 1.0 : 0.0);
                s->HeldOut = heldOut;
                out.push_back(std::move(*s));
            }
            const ThreatBoard::Cell played = ThreatBoard::CellOf({x, y});
            const auto quietAt = [&](ThreatBoard::Cell c) {
                return board->ThreatAt(c, mover) < PointThreat::OpenThree &&
                       board->ThreatAt(c, opp) < PointThreat::OpenThree;
            };
            if (quiet && board->Count(opp, PointThreat::OpenFour) == 0 && quietAt(played)) {
                Choice choice;
                choice.HeldOut = heldOut;
                bool found = false;
                for (const ThreatBoard::Cell c : board->BoardCells()) {
                    if (!board->IsCandidate(c) || board->ForbiddenFor(mover, c) || !quietAt(c))
                        continue;
                    if (c == played) {
                        choice.Played = choice.Moves.size();
                        found = true;
                    }
                    choice.Moves.emplace_back(
                        static_cast<uint16_t>(ValueClassOf(board->CodeAt(c, mover))),
                        static_cast<uint16_t>(ValueClassOf(board->CodeAt(c, opp))));
                }
                if (found && choice.Moves.size() > 1) choices.push_back(std::move(choice));
            }
        }
        cells.At(x, y) = Symbol(mover);
        mover = ~mover;
    }
    return true;
}

struct Losses {
    double Result = 0, Target = 0;
    size_t N = 0;
};

Losses Measure(const std::vector<Sample>& samples, bool heldOut,
               const std::array<double, Params>& w, double k, double lambda) {
    Losses l;
    for (const Sample& s : samples) {
        if (s.HeldOut != heldOut) continue;
        const double p = Sigmoid(k * ValueOf(w, s) / 100);
        const double target = lambda * s.Result + (1 - lambda) * Sigmoid(k * s.Searched / 100);
        l.Result += LogLoss(p, s.Result);
        l.Target += LogLoss(p, target);
        ++l.N;
    }
    if (l.N > 0) {
        l.Result /= static_cast<double>(l.N);
        l.Target /= static_cast<double>(l.N);
    }
    return l;
}

// The weights' own worth of a point of the class.
double HandWorth(int valueClass) {
    const Weights weights;
    const std::array<Pattern, 4> p = PatternsOfClass(valueClass);
    const Pattern lines[4] = {p[0], p[1], p[2], p[3]};
    return PointWorth(weights, lines, ThreatsByCode()[LinesCode(p[0], p[1], p[2], p[3])]);
}

// The start's parameters: a values file's, or the weights' own worths (the
// side to move's counted by its percent, the other's against it).
std::array<double, Params> StartOf(const LearnedValues* file) {
    std::array<double, Params> w{};
    if (file) {
        for (int k = 0; k < ValueClasses; ++k) {
            w[k] = static_cast<double>(file->AsMover[k]) / ValueScale;
            w[ValueClasses + k] = static_cast<double>(file->AsOther[k]) / ValueScale;
        }
        w[Params - 1] = static_cast<double>(file->Tempo) / ValueScale;
        return w;
    }
    const Weights weights;
    const auto& threats = ThreatsByCode();
    for (int k = 0; k < ValueClasses; ++k) {
        const std::array<Pattern, 4> p = PatternsOfClass(k);
        const Pattern lines[4] = {p[0], p[1], p[2], p[3]};
        const int code = LinesCode(p[0], p[1], p[2], p[3]);
        const double worth = PointWorth(weights, lines, threats[code]);
        w[k] = worth * weights.MoverPercent / 100.0;
        w[ValueClasses + k] = -worth;
    }
    return w;
}

// Whether the class's values are fitted: a stone there makes less than
// --fit-below for its side (the stronger threats keep the start's values).
bool Fitted(int valueClass, const Options& o) {
    const std::array<Pattern, 4> p = PatternsOfClass(valueClass);
    return static_cast<int>(ThreatsByCode()[LinesCode(p[0], p[1], p[2], p[3])]) < o.FitBelow;
}

std::array<double, Params> Fit(const std::vector<Sample>& samples,
                               const std::array<double, Params>& start, double k,
                               const Options& o) {
    std::array<double, Params> w = start;
    Adam adam(Params);
    std::vector<const Sample*> train;
    for (const Sample& s : samples)
        if (!s.HeldOut) train.push_back(&s);
    if (train.empty()) return w;
    // The gradient summed in fixed chunks, and the chunks in order.
    constexpr size_t Chunks = 64;
    std::vector<std::array<double, Params>> partial(Chunks);
    for (int step = 1; step <= o.Steps; ++step) {
        platform::ParallelFor(Chunks, o.Jobs, [&](size_t c) {
            std::array<double, Params>& g = partial[c];
            g.fill(0);
            for (size_t i = c; i < train.size(); i += Chunks) {
                const Sample& s = *train[i];
                const double p = Sigmoid(k * ValueOf(w, s) / 100);
                const double target =
                    o.Lambda * s.Result + (1 - o.Lambda) * Sigmoid(k * s.Searched / 100);
                const double d = (p - target) * k / 100; // d loss / d value
                for (const auto& [cls, n] : s.Counts) g[cls] += d * n;
                g[Params - 1] += d;
            }
        });
        std::array<double, Params> grad{};
        for (const auto& g : partial)
            for (int i = 0; i < Params; ++i) grad[i] += g[i];
        const double n = static_cast<double>(train.size());
        for (int i = 0; i < Params; ++i) {
            if (i < 2 * ValueClasses && !Fitted(i % ValueClasses, o)) continue;
            adam.Step(step, static_cast<size_t>(i), grad[i] / n + 2 * o.L2 * (w[i] - start[i]),
                      o.Rate, w[i]);
        }
        if (step % 50 == 0 || step == o.Steps) {
            const Losses l = Measure(samples, true, w, k, o.Lambda);
            std::fprintf(stderr,
                         "step %d: held-out log loss %.5f against the results, %.5f "
                         "against the targets\n",
                         step, l.Result, l.Target);
        }
    }
    return w;
}

using OrderParams = std::array<double, 2 * ValueClasses>; // OrderMine, then OrderTheirs

struct OrderScore {
    double Loss = 0, First = 0; // the log loss, the share of choices put first
    size_t N = 0;
};

// The softmax's probabilities of a choice's moves, into p.
void Probabilities(const OrderParams& w, const Choice& c, double t, std::vector<double>& p) {
    p.resize(c.Moves.size());
    double most = -1e300;
    for (size_t i = 0; i < c.Moves.size(); ++i) {
        p[i] = (w[c.Moves[i].first] + w[ValueClasses + c.Moves[i].second]) / t;
        most = std::max(most, p[i]);
    }
    double sum = 0;
    for (double& x : p) sum += (x = std::exp(x - most));
    for (double& x : p) x /= sum;
}

OrderScore MeasureOrder(const std::vector<Choice>& choices, bool heldOut, const OrderParams& w,
                        double t) {
    OrderScore s;
    std::vector<double> p;
    for (const Choice& c : choices) {
        if (c.HeldOut != heldOut) continue;
        Probabilities(w, c, t, p);
        s.Loss -= std::log(std::max(p[c.Played], 1e-300));
        // First: no other move above it (a tie with k others counts 1/(k+1),
        // as the board's order then decides).
        const double chosen =
            w[c.Moves[c.Played].first] + w[ValueClasses + c.Moves[c.Played].second];
        size_t above = 0, level = 0;
        for (const auto& [m, o] : c.Moves) {
            const double v = w[m] + w[ValueClasses + o];
            above += v > chosen;
            level += v == chosen;
        }
        if (above == 0) s.First += 1.0 / static_cast<double>(level);
        ++s.N;
    }
    if (s.N > 0) {
        s.Loss /= static_cast<double>(s.N);
        s.First /= static_cast<double>(s.N);
    }
    return s;
}

OrderParams FitOrder(const std::vector<Choice>& choices, const OrderParams& start, double t,
                     const Options& o) {
    OrderParams w = start;
    Adam adam(w.size());
    std::vector<const Choice*> train;
    for (const Choice& c : choices)
        if (!c.HeldOut) train.push_back(&c);
    if (train.empty()) return w;
    constexpr size_t Chunks = 64;
    std::vector<OrderParams> partial(Chunks);
    for (int step = 1; step <= o.Steps; ++step) {
        platform::ParallelFor(Chunks, o.Jobs, [&](size_t k) {
            OrderParams& g = partial[k];
            g.fill(0);
            std::vector<double> p;
            for (size_t i = k; i < train.size(); i += Chunks) {
                const Choice& c = *train[i];
                Probabilities(w, c, t, p);
                for (size_t j = 0; j < c.Moves.size(); ++j) {
                    const double d = (p[j] - (j == c.Played ? 1.0 : 0.0)) / t;
                    g[c.Moves[j].first] += d;
                    g[ValueClasses + c.Moves[j].second] += d;
                }
            }
        });
        OrderParams grad{};
        for (const auto& g : partial)
            for (size_t i = 0; i < grad.size(); ++i) grad[i] += g[i];
        const double n = static_cast<double>(train.size());
        for (size_t i = 0; i < grad.size(); ++i)
            adam.Step(step, i, grad[i] / n + 2 * o.L2 * (w[i] - start[i]), o.Rate, w[i]);
        if (step % 50 == 0 || step == o.Steps) {
            const OrderScore s = MeasureOrder(choices, true, w, t);
            std::fprintf(stderr, "order step %d: held-out log loss %.5f, chosen first %.4f\n", step,
                         s.Loss, s.First);
        }
    }
    return w;
}

int Usage() {
    std::cerr << "usage: fiverow_eval_train [--steps N] [--lambda L] [--l2 R] [--rate R] "
                 "[--leaf N] [--fit-below T] [--order] [--jobs N] [--start FILE] --out FILE "
                 "GAMES...\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--order")
            o.Order = true;
        else if (a == "--leaf" && more)
            o.Leaf = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--fit-below" && more)
            o.FitBelow = std::atoi(argv[++i]);
        else if (a == "--steps" && more)
            o.Steps = std::atoi(argv[++i]);
        else if (a == "--lambda" && more)
            o.Lambda = std::atof(argv[++i]);
        else if (a == "--l2" && more)
            o.L2 = std::atof(argv[++i]);
        else if (a == "--rate" && more)
            o.Rate = std::atof(argv[++i]);
        else if (a == "--jobs" && more)
            o.Jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--start" && more)
            o.Start = argv[++i];
        else if (a == "--out" && more)
            o.Out = argv[++i];
        else if (!a.empty() && a[0] != '-')
            o.Games.push_back(a);
        else
            return Usage();
    }
    if (o.Out.empty() || o.Games.empty() || o.Steps < 0 || o.Lambda < 0 || o.Lambda > 1 ||
        o.L2 < 0 || o.Rate <= 0 || o.Jobs < 1)
        return Usage();
    std::optional<LearnedValues> startFile;
    if (!o.Start.empty()) {
        const Result<std::string> text = platform::ReadWholeFile(o.Start);
        Result<LearnedValues> read =
            text ? ReadLearnedValues(*text, o.Start)
                 : Result<LearnedValues>::Failure(o.Start + ": " + text.Error());
        if (!read) {
            std::cerr << "fiverow_eval_train: " << read.Error() << "\n";
            return 2;
        }
        startFile = *read;
    }
    // The games, every fifth held out.
    std::vector<std::string> lines;
    std::optional<Rule> rule;
    for (const std::string& file : o.Games) {
        const Result<std::vector<std::string>> read = platform::ReadTextLines(file);
        if (!read) {
            std::cerr << "fiverow_eval_train: " << read.Error() << "\n";
            return 2;
        }
        for (const std::string& line : *read) {
            if (line.empty()) continue;
            std::istringstream in(line);
            std::string size, name;
            in >> size >> name;
            const std::optional<Rule> r = RuleNamed(name);
            if (r && !rule) rule = r;
            if (r && r != rule) {
                std::cerr << "fiverow_eval_train: " << file
                          << ": games of two rules: one file of values is for one rule\n";
                return 2;
            }
            lines.push_back(line);
        }
    }
    std::vector<std::vector<Sample>> perGame(lines.size());
    std::vector<std::vector<Choice>> choicesPerGame(lines.size());
    std::vector<char> bad(lines.size(), 0);
    platform::ParallelFor(lines.size(), o.Jobs, [&](size_t g) {
        bad[g] = !ReadGame(lines[g], g % 5 == 4, o.Leaf, startFile ? &*startFile : nullptr,
                           perGame[g], choicesPerGame[g]);
    });
    std::vector<Sample> samples;
    std::vector<Choice> choices;
    for (size_t g = 0; g < lines.size(); ++g) {
        if (bad[g]) {
            std::cerr << "fiverow_eval_train: game " << g + 1 << " cannot be read\n";
            return 2;
        }
        for (Sample& s : perGame[g]) samples.push_back(std::move(s));
        for (Choice& c : choicesPerGame[g]) choices.push_back(std::move(c));
    }
    size_t heldOut = 0;
    for (const Sample& s : samples) heldOut += s.HeldOut;
    std::printf("%zu games, %zu quiet positions: %zu to fit, %zu held out\n", lines.size(),
                samples.size(), samples.size() - heldOut, heldOut);
    if (samples.size() == heldOut) {
        std::cerr << "fiverow_eval_train: no position to fit\n";
        return 2;
    }
    const std::array<double, Params> start = StartOf(startFile ? &*startFile : nullptr);
    const double k = Golden(
        0.001, 10, [&](double kk) { return Measure(samples, false, start, kk, o.Lambda).Result; });
    std::printf("K = %.5f\n", k);
    const std::array<double, Params> fitted = Fit(samples, start, k, o);
    LearnedValues values;
    values.Played = rule.value_or(Rule::Freestyle);
    // In the file's finer unit, and back, as the program reads them.
    const auto whole = [](double v) {
        return static_cast<int16_t>(std::clamp(std::round(v * ValueScale), -32768.0, 32767.0));
    };
    std::array<double, Params> rounded{};
    for (int c = 0; c < ValueClasses; ++c) {
        values.AsMover[c] = whole(fitted[c]);
        values.AsOther[c] = whole(fitted[ValueClasses + c]);
        rounded[c] = static_cast<double>(values.AsMover[c]) / ValueScale;
        rounded[ValueClasses + c] = static_cast<double>(values.AsOther[c]) / ValueScale;
    }
    values.Tempo = whole(fitted[Params - 1]);
    rounded[Params - 1] = static_cast<double>(values.Tempo) / ValueScale;
    // The order: the start's, or fitted.
    OrderParams orderStart{};
    for (int c = 0; c < ValueClasses; ++c) {
        orderStart[c] = startFile ? startFile->OrderMine[c] : HandWorth(c);
        orderStart[ValueClasses + c] = startFile ? startFile->OrderTheirs[c] : HandWorth(c);
    }
    OrderParams order = orderStart;
    if (o.Order) {
        const double t = Golden(0.01, 1000, [&](double tt) {
            return MeasureOrder(choices, false, orderStart, tt).Loss;
        });
        std::printf("order: %zu choices, T = %.3f\n", choices.size(), t);
        order = FitOrder(choices, orderStart, t, o);
        for (double& x : order) x = std::clamp(std::round(x), -32768.0, 32767.0);
        const OrderScore before = MeasureOrder(choices, true, orderStart, t);
        const OrderScore after = MeasureOrder(choices, true, order, t);
        std::printf("held-out order: log loss start %.5f, fitted %.5f; chosen first start "
                    "%.4f, fitted %.4f\n",
                    before.Loss, after.Loss, before.First, after.First);
    }
    for (int c = 0; c < ValueClasses; ++c) {
        values.OrderMine[c] = static_cast<int16_t>(order[c]);
        values.OrderTheirs[c] = static_cast<int16_t>(order[ValueClasses + c]);
    }
    const Losses trainedBefore = Measure(samples, false, start, k, o.Lambda);
    const Losses trainedAfter = Measure(samples, false, rounded, k, o.Lambda);
    std::printf("fitted log loss against the targets: start %.5f, fitted %.5f\n",
                trainedBefore.Target, trainedAfter.Target);
    const Losses before = Measure(samples, true, start, k, o.Lambda);
    const Losses after = Measure(samples, true, rounded, k, o.Lambda);
    std::printf("held-out log loss against the results: start %.5f, fitted %.5f\n", before.Result,
                after.Result);
    std::printf("held-out log loss against the targets: start %.5f, fitted %.5f\n", before.Target,
                after.Target);
    const Result<void> written = platform::ReplaceFileAtomically(o.Out, WriteLearnedValues(values));
    if (!written) {
        std::cerr << "fiverow_eval_train: " << written.Error() << "\n";
        return 2;
    }
    std::printf("wrote %s\n", o.Out.c_str());
    return 0;
}
