// The maker of the golden corpus: positions of many kinds with the full
// decision's answer and the greedy judge's Best. tests/data/golden.txt was
// written by this program built on the first, straightforward engine (the one
// that valued every point on a board copy and built every look-ahead judge
// from scratch); it is never written again from a later engine, whose answers
// the corpus exists to check. Run on today's engine, this program only shows
// how the positions were drawn.
// Usage: fiverow_golden_maker OUTPUT [COUNT]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Decision.h"

using namespace fiverow;

namespace {
struct Sample {
    TBoardCells cells;
    char own;
};

std::mt19937 rng(20261215);

int Uniform(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
double Real() {
    return std::uniform_real_distribution<double>(0, 1)(rng);
}
char Stray() {
    return "XOy.#0A*_z"[Uniform(0, 9)];
}

TBoardCells Empty() {
    return cGameArray(Side::X).Cells;
}

// A game of greedy moves with noise, every position recorded.
void SelfPlay(std::vector<Sample>& out) {
    TBoardCells cells = Empty();
    char toMove = Real() < 0.5 ? 'x' : 'o';
    cells.At(Uniform(7, 14), Uniform(7, 14)) = toMove == 'x' ? 'o' : 'x';
    const int limit = Uniform(40, 220);
    for (int ply = 0; ply < limit; ++ply) {
        out.push_back({cells, toMove});
        cGameArray board = cGameArray::CreateFrom(cells, *SideOfSymbol(toMove));
        if (board.Winner() != 'n') break;
        const double r = Real();
        BoardPoint move{-1, -1};
        if (r < 0.7) {
            const MoveRecord best = Decide(cells, *SideOfSymbol(toMove), {.LookAhead = false}).Best;
            move = {best.X, best.Y};
        } else {
            for (int tries = 0; tries < 400; ++tries) {
                const BoardPoint p{Uniform(1, 20), Uniform(1, 20)};
                if (board.IsFree(p) && (r > 0.9 || board.HasStoneNear(p, 1))) {
                    move = p;
                    break;
                }
            }
        }
        if (!board.IsFree(move)) break;
        cells.At(move.X, move.Y) = toMove;
        if (Real() < 0.02) {
            const BoardPoint p{Uniform(1, 20), Uniform(1, 20)};
            if (board.IsFree(p) && !(p == move)) cells.At(p.X, p.Y) = Stray();
        }
        toMove = toMove == 'x' ? 'o' : 'x';
    }
}

// Stones scattered at random, some boards with stray characters.
Sample Scatter() {
    TBoardCells cells = Empty();
    const int n = Uniform(1, 260);
    for (int i = 0; i < n; ++i) cells.At(Uniform(1, 20), Uniform(1, 20)) = Real() < 0.5 ? 'x' : 'o';
    if (Real() < 0.3)
        for (int i = Uniform(1, 12); i > 0; --i) cells.At(Uniform(1, 20), Uniform(1, 20)) = Stray();
    return {cells, Real() < 0.5 ? 'x' : 'o'};
}

// Stones far apart: many more than 250 candidates.
Sample Spread() {
    TBoardCells cells = Empty();
    for (int y = 1; y <= 20; y += 3)
        for (int x = 1; x <= 20; x += 3) {
            if (Real() < 0.15) continue;
            const int cx = std::min(20, x + Uniform(0, 1)), cy = std::min(20, y + Uniform(0, 1));
            cells.At(cx, cy) = Real() < 0.5 ? 'x' : 'o';
        }
    return {cells, Real() < 0.5 ? 'x' : 'o'};
}

// A five of either symbol on a scattered board.
Sample WithFive() {
    Sample s = Scatter();
    const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    const int* d = steps[Uniform(0, 3)];
    const int x = Uniform(1, 16), y = d[1] < 0 ? Uniform(5, 20) : Uniform(1, 16);
    const char c = Real() < 0.5 ? 'x' : 'o';
    for (int m = 0; m < 5; ++m) s.cells.At(x + m * d[0], y + m * d[1]) = c;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fiverow_golden_maker OUTPUT [COUNT]\n";
        return 2;
    }
    const size_t count = argc > 2 ? std::stoul(argv[2]) : 5200;
    std::vector<Sample> samples;
    while (samples.size() < count * 6 / 10) SelfPlay(samples);
    while (samples.size() < count * 8 / 10) samples.push_back(Scatter());
    while (samples.size() < count * 9 / 10) samples.push_back(Spread());
    while (samples.size() < count) samples.push_back(WithFive());

    std::ofstream out(argv[1], std::ios::binary);
    platform::FrozenClock clock;
    size_t written = 0;
    for (const Sample& s : samples) {
        const Side own = *SideOfSymbol(s.own);
        if (cGameArray::CreateFrom(s.cells, own).IsEmpty()) continue; // the opening is random
        const Decision d = Decide(s.cells, own, {.Clock = &clock});
        const MoveRecord& answer = d.Answer;
        const MoveRecord& b = d.Best;
        out << s.own << ' ' << FormatAnswer(answer) << " best=" << b.X << ',' << b.Y << ','
            << b.Total << ',' << b.Attack << ',' << b.Defence << ','
            << (b.Symbol == ' ' ? '_' : b.Symbol) << '\n';
        for (const std::string& row : BoardRows(s.cells)) out << row << '\n';
        ++written;
    }
    std::cerr << written << " positions written\n";
    return 0;
}
