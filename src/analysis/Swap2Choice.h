// Swap2, as the strong level plays it: the first player opens with three
// stones (x, o, x) from the openings its own self-play found even; the
// second player, given three stones, takes x where x's judged chance is
// above 55 %, places one stone of each side (leaving the choice) where it is
// near even, and plays o otherwise; the first player, given five stones,
// takes x where x's chance is above 55 %, and plays o otherwise. Every
// chance is the strong level's judgement, never a proof.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/WinChance.h"
#include "engine/Rule.h"
#include "engine/UGameArray.h"
#include "solver/SearchStop.h"

namespace fiverow {

// x's judged chance (tenths of a percent, o to move) above which x is taken.
constexpr int32_t SwapAbove = 550;
// From here up to SwapAbove, three stones get two more of the second player.
constexpr int32_t EvenFrom = 450;

// An opening: the stones as column and row offsets from the centre, and x's
// score in the strong level's self-play from them.
struct Swap2Opening {
    std::array<BoardPoint, 3> Offsets;
    int32_t XScore = 500; // tenths of a percent
    int32_t Games = 0;
};

// The openings' text as the file holds it (generated from Swap2Openings.txt).
std::string_view Swap2OpeningsText();
// The openings read from it.
const std::vector<Swap2Opening>& Swap2Openings();
// The opening's stones (1-based) on a size by size board, centred.
std::array<BoardPoint, 3> OpeningStones(const Swap2Opening& opening, int32_t size);

enum class Swap2Answer { TakeX, PlayO, TwoStones };

struct Swap2Choice {
    Swap2Answer Answer = Swap2Answer::PlayO;
    int32_t XChance = 500;          // x's judged chance on the position given, o to move
    std::vector<BoardPoint> Stones; // TwoStones: o's, then x's (1-based)
    int32_t XChanceAfter = 500;     // TwoStones: x's judged chance after them
    bool Stopped = false;           // TwoStones: the stop came before every point was judged
};

// The choice on cells of three or five stones (o to move) under rule.
Swap2Choice ChooseSwap2(const TBoardCells& cells, Rule rule, SearchStop* stop = nullptr);

} // namespace fiverow
