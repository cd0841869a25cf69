#include "analysis/SoosorvChoice.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/Balance.h"
#include "analysis/Judgement.h"
#include "play/StrongLevel.h"
#include "solver/Forbidden.h"

namespace fiverow {

namespace {
// The reach of a fifth move from the stones.
constexpr int32_t Reach = 2;

TBoardCells With(TBoardCells cells, BoardPoint p, Side side) {
    cells.At(p.X, p.Y) = Symbol(side);
    return cells;
}

// The point under one of the board's eight turns and reflections.
BoardPoint Turned(BoardPoint p, int32_t size, int32_t t) {
    int32_t x = p.X, y = p.Y;
    if (t & 1) x = size + 1 - x;
    if (t & 2) y = size + 1 - y;
    if (t & 4) std::swap(x, y);
    return {x, y};
}

// Whether the turn keeps every stone of cells, each on a stone of its side.
bool Keeps(const TBoardCells& cells, int32_t t) {
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            const BoardPoint q = Turned({x, y}, cells.Size, t);
            if (cells.At(x, y) != cells.At(q.X, q.Y)) return false;
        }
    return true;
}
} // namespace

int32_t RenjuXChance(const TBoardCells& cells, Side toMove) {
    StrongPlayer judge;
    return JudgePosition(judge, cells, toMove, Rule::Renju).XChance;
}

SoosorvOpening ChooseSoosorvOpening(int32_t size, SearchStop* stop) {
    const int32_t c = (size + 1) / 2;
    SoosorvOpening best;
    bool judged = false;
    // The second stone beside the first, straight or diagonal (every other is
    // one of these turned); the third anywhere free in the centre 5 by 5.
    for (const BoardPoint second : {BoardPoint{c, c - 1}, BoardPoint{c + 1, c - 1}})
        for (int32_t y = c - 2; y <= c + 2; ++y)
            for (int32_t x = c - 2; x <= c + 2; ++x) {
                const BoardPoint third{x, y};
                if (third == BoardPoint{c, c} || third == second) continue;
                if (judged && stop && stop->Reached()) return best;
                TBoardCells cells = EmptyCells(size);
                cells.At(c, c) = 'x';
                cells.At(second.X, second.Y) = 'o';
                cells.At(x, y) = 'x';
                const int32_t chance = RenjuXChance(cells, Side::O);
                if (!judged || std::abs(chance - 500) < std::abs(best.XChance - 500)) {
                    best = {{BoardPoint{c, c}, second, third}, chance};
                    judged = true;
                }
            }
    return best;
}

SoosorvFourth ChooseSoosorvFourth(const TBoardCells& cells, SearchStop* stop) {
    SoosorvFourth best;
    bool judged = false;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (cells.At(x, y) != ' ') continue;
            const bool near = StoneWithin(cells, {x, y}, Reach);
            if (!near) continue;
            if (judged && stop && stop->Reached()) break;
            const int32_t chance = RenjuXChance(With(cells, {x, y}, Side::O), Side::X);
            if (!judged || std::abs(chance - 500) < std::abs(best.XChance - 500)) {
                best.Point = {x, y};
                best.XChance = chance;
                judged = true;
            }
        }
    best.Fifths = std::clamp(1 + (best.XChance - 450) / 50, 1, MostFifthMoves);
    return best;
}

bool SymmetricOnBoard(const TBoardCells& cells, BoardPoint p, BoardPoint q) {
    for (int32_t t = 1; t < 8; ++t)
        if (Turned(p, cells.Size, t) == q && Keeps(cells, t)) return true;
    return p == q;
}

std::vector<FifthMove> BestFifthMoves(const TBoardCells& cells, int32_t count, SearchStop* stop) {
    std::vector<FifthMove> all;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (cells.At(x, y) != ' ') continue;
            const bool near = StoneWithin(cells, {x, y}, Reach);
            if (!near || ForbiddenAt(cells, {x, y}) != ForbiddenKind::None) continue;
            // A point symmetric to one judged already has its chance.
            bool twin = false;
            for (const FifthMove& f : all) twin = twin || SymmetricOnBoard(cells, f.Point, {x, y});
            if (twin) continue;
            if (!all.empty() && stop && stop->Reached()) break;
            all.push_back({{x, y}, RenjuXChance(With(cells, {x, y}, Side::X), Side::O)});
        }
    std::stable_sort(all.begin(), all.end(),
                     [](const FifthMove& a, const FifthMove& b) { return a.XChance > b.XChance; });
    if (static_cast<int32_t>(all.size()) > count) all.resize(static_cast<size_t>(count));
    return all;
}

FifthMove ChooseFifthMove(const TBoardCells& cells, const std::vector<BoardPoint>& offered) {
    FifthMove best;
    bool judged = false;
    for (const BoardPoint& p : offered) {
        if (cells.At(p.X, p.Y) != ' ') continue;
        const int32_t chance = RenjuXChance(With(cells, p, Side::X), Side::O);
        if (!judged || chance < best.XChance) {
            best = {p, chance};
            judged = true;
        }
    }
    return best;
}

} // namespace fiverow
