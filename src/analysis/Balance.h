// Balanced stones: one stone of the side to move, or one of its own and then
// one of the opponent's, that leave the side to move a judged chance nearest
// to an aim. The chance is the strong level's judgement, never a proof.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "solver/SearchStop.h"

namespace fiverow {

// The nodes of each judgement: many positions are judged for one answer.
constexpr uint64_t BalanceNodes = 3000;
// The first stones of two that are tried with every second stone.
constexpr size_t BalanceFirstStones = 4;

// Whether a stone lies within reach of p (1-based) on cells, along columns
// and rows alike (the square of side 2 reach + 1 around it).
bool StoneWithin(const TBoardCells& cells, BoardPoint p, int32_t reach);

struct BalancedStones {
    std::vector<BoardPoint> Points; // the side's stone first (1-based)
    int32_t Chance = 500;           // the side's judged chance after them, in tenths of a percent
    bool Judged = false;            // false: stopped before any was judged (the first free points)
    bool Stopped = false;           // the stop came before every candidate was judged
};

// The stones (1 or 2; the board has at least as many free points) for side
// to move on cells under rule, aimed at the side's chance aim (tenths of a
// percent). The candidates are the free points within two of a stone (of the
// centre on an empty board) that the side may play, or any free point where
// there are none; with two stones, the second is tried after each of the
// BalanceFirstStones first stones nearest to the aim. stop, when given, is
// asked between judgements.
BalancedStones BalanceStones(const TBoardCells& cells, Side side, Rule rule, int32_t stones,
                             int32_t aim, SearchStop* stop = nullptr);

} // namespace fiverow
