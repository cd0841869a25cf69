#include "solver/Forbidden.h"

#include <algorithm>

#include "engine/Rule.h"

namespace fiverow {

namespace {

// Points along a line through p are counted in steps k from p: p + k * (dx, dy).
struct Line {
    BoardPoint P;
    int32_t Dx, Dy;
    BoardPoint At(int32_t k) const { return {P.X + k * Dx, P.Y + k * Dy}; }
};

// The cells of a board with every cell read noted down: what a test read is
// what a change must touch for its answer to change.
struct WatchedCells {
    TBoardCells& Cells;
    CellsRead& Read;
    int32_t Size;
    char& At(int32_t x, int32_t y) {
        Read.Note(x, y);
        return Cells.At(x, y);
    }
};

template <class C> bool OnBoard(const C& cells, BoardPoint q) {
    return q.X >= 1 && q.Y >= 1 && q.X <= cells.Size && q.Y <= cells.Size;
}
template <class C> bool IsBlack(C& cells, BoardPoint q) {
    return OnBoard(cells, q) && cells.At(q.X, q.Y) == 'x';
}
template <class C> bool IsFree(C& cells, BoardPoint q) {
    return OnBoard(cells, q) && !SideOfSymbol(cells.At(q.X, q.Y));
}

// The black row along the line through its step k (black there): its first
// and last steps.
template <class C> std::pair<int32_t, int32_t> RowAround(C& cells, const Line& line, int32_t k) {
    int32_t lo = k, hi = k;
    while (IsBlack(cells, line.At(lo - 1))) --lo;
    while (IsBlack(cells, line.At(hi + 1))) ++hi;
    return {lo, hi};
}

// A black stone at the free step k makes exactly five along the line.
template <class C> bool FivePoint(C& cells, const Line& line, int32_t k) {
    const BoardPoint q = line.At(k);
    if (!IsFree(cells, q)) return false;
    const char kept = cells.At(q.X, q.Y);
    cells.At(q.X, q.Y) = 'x';
    const auto [lo, hi] = RowAround(cells, line, k);
    cells.At(q.X, q.Y) = kept;
    return hi - lo + 1 == 5;
}

// The fours of the line through p (black at p): each the set of its four
// stones, as bits of their steps.
template <class C> int32_t FoursInLine(C& cells, const Line& line) {
    std::vector<uint32_t> fours;
    for (int32_t k = -4; k <= 4; ++k) {
        if (k == 0 || !FivePoint(cells, line, k)) continue;
        const BoardPoint q = line.At(k);
        const char kept = cells.At(q.X, q.Y);
        cells.At(q.X, q.Y) = 'x';
        const auto [lo, hi] = RowAround(cells, line, k);
        cells.At(q.X, q.Y) = kept;
        if (lo > 0 || hi < 0) continue; // a five that leaves p out
        uint32_t stones = 0;
        for (int32_t s = lo; s <= hi; ++s)
            if (s != k) stones |= 1u << (s + 8);
        if (std::find(fours.begin(), fours.end(), stones) == fours.end()) fours.push_back(stones);
    }
    return static_cast<int32_t>(fours.size());
}

// Whether the line through p (black at p) holds a three: a free step q that
// is not forbidden and makes a straight four with p.
template <class C> ForbiddenKind ForbiddenIn(C& cells, BoardPoint p);

template <class C> bool ThreeInLine(C& cells, const Line& line) {
    for (int32_t k = -4; k <= 4; ++k) {
        const BoardPoint q = line.At(k);
        if (k == 0 || !IsFree(cells, q)) continue;
        const char kept = cells.At(q.X, q.Y);
        cells.At(q.X, q.Y) = 'x';
        const auto [lo, hi] = RowAround(cells, line, 0);
        const bool straight = hi - lo + 1 == 4 && lo <= k && k <= hi &&
                              FivePoint(cells, line, lo - 1) && FivePoint(cells, line, hi + 1);
        cells.At(q.X, q.Y) = kept;
        if (straight && ForbiddenIn(cells, q) == ForbiddenKind::None) return true;
    }
    return false;
}

// What black at p makes on cells that hold its stone there; threes counted
// only while asked for (they recurse).
template <class C> BlackMove MakesPlayed(C& played, BoardPoint p, bool threes) {
    BlackMove made;
    for (const auto& step : LineSteps) {
        const Line line{p, step[0], step[1]};
        const auto [lo, hi] = RowAround(played, line, 0);
        made.Five = made.Five || hi - lo + 1 == 5;
        made.LongestRow = std::max(made.LongestRow, hi - lo + 1);
        made.Fours += FoursInLine(played, line);
    }
    if (threes)
        for (const auto& step : LineSteps)
            if (ThreeInLine(played, {p, step[0], step[1]})) ++made.Threes;
    return made;
}

template <class C> ForbiddenKind ForbiddenIn(C& cells, BoardPoint p) {
    if (!IsFree(cells, p)) return ForbiddenKind::None;
    const char kept = cells.At(p.X, p.Y);
    cells.At(p.X, p.Y) = 'x';
    ForbiddenKind kind = ForbiddenKind::None;
    const BlackMove made = MakesPlayed(cells, p, false);
    if (made.Five) {
        kind = ForbiddenKind::None;
    } else if (made.LongestRow >= 6) {
        kind = ForbiddenKind::Overline;
    } else if (made.Fours >= 2) {
        kind = ForbiddenKind::DoubleFour;
    } else {
        // Threes only where the rest allows: the recursion is asked no more than needed.
        int32_t threes = 0;
        for (const auto& step : LineSteps)
            if (ThreeInLine(cells, {p, step[0], step[1]}) && ++threes >= 2) {
                kind = ForbiddenKind::DoubleThree;
                break;
            }
    }
    cells.At(p.X, p.Y) = kept;
    return kind;
}

} // namespace

ForbiddenKind ForbiddenAtInPlace(TBoardCells& cells, BoardPoint p) {
    return ForbiddenIn(cells, p);
}

ForbiddenKind ForbiddenAtWatched(TBoardCells& cells, BoardPoint p, CellsRead& read) {
    read.Begin();
    WatchedCells watched{cells, read, cells.Size};
    return ForbiddenIn(watched, p);
}

const char* ForbiddenName(ForbiddenKind kind) {
    switch (kind) {
    case ForbiddenKind::None:
        return "";
    case ForbiddenKind::Overline:
        return "overline";
    case ForbiddenKind::DoubleFour:
        return "double four";
    case ForbiddenKind::DoubleThree:
        return "double three";
    }
    return "";
}

BlackMove WhatBlackMakes(const TBoardCells& cells, BoardPoint p) {
    if (!IsFree(cells, p)) return {};
    TBoardCells played = cells;
    played.At(p.X, p.Y) = 'x';
    return MakesPlayed(played, p, true);
}

ForbiddenKind ForbiddenAt(const TBoardCells& cells, BoardPoint p) {
    TBoardCells work = cells;
    return ForbiddenAtInPlace(work, p);
}

std::vector<ForbiddenPoint> ForbiddenPoints(const TBoardCells& cells) {
    TBoardCells work = cells;
    std::vector<ForbiddenPoint> points;
    for (int32_t x = 1; x <= cells.Size; ++x)
        for (int32_t y = 1; y <= cells.Size; ++y)
            if (const ForbiddenKind kind = ForbiddenAtInPlace(work, {x, y});
                kind != ForbiddenKind::None)
                points.push_back({{x, y}, kind});
    return points;
}

} // namespace fiverow
