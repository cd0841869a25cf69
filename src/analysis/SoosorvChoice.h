// The Soosõrv opening under renju, as the strong level plays it: the first
// player (black, x) places three stones by the centre, the second may take
// black, then places the fourth stone (o) and names how many fifth moves
// black must offer, the first may take white, then black offers that many
// fifth moves, no two of them symmetric, and white chooses one. Each choice
// is by the strong level's judged chance, never a proof.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/UGameArray.h"
#include "solver/SearchStop.h"

namespace fiverow {

// The most fifth moves black may be asked for.
constexpr int32_t MostFifthMoves = 8;

// x's judged chance (tenths of a percent) on cells with toMove to move, under renju.
int32_t RenjuXChance(const TBoardCells& cells, Side toMove);

// The three opening stones (1-based) on an empty size by size board: the
// first at the centre, the second beside it, the third within the centre 5
// by 5, those that leave x's judged chance nearest to 50 % (o to move).
struct SoosorvOpening {
    std::array<BoardPoint, 3> Stones;
    int32_t XChance = 500;
};
SoosorvOpening ChooseSoosorvOpening(int32_t size, SearchStop* stop = nullptr);

// The fourth stone (o's) on cells of three stones that leaves x's judged
// chance (x to move) nearest to 50 %, and the fifth moves asked for: one,
// and one more for each 5 points of that chance above 45 %, up to
// MostFifthMoves (the more black is judged to have, the more white may
// choose from).
struct SoosorvFourth {
    BoardPoint Point;
    int32_t Fifths = 1;
    int32_t XChance = 500; // after it, x to move
};
SoosorvFourth ChooseSoosorvFourth(const TBoardCells& cells, SearchStop* stop = nullptr);

// Black's count best fifth moves on cells of four stones, best first, no two
// symmetric to each other on the position (under the board's turns and
// reflections that keep its stones): each with x's judged chance after it
// (o to move). Fewer where fewer points may be played.
struct FifthMove {
    BoardPoint Point;
    int32_t XChance = 500;
};
std::vector<FifthMove> BestFifthMoves(const TBoardCells& cells, int32_t count,
                                      SearchStop* stop = nullptr);

// Whether a turn or reflection of the board that keeps every stone of cells
// takes p to q.
bool SymmetricOnBoard(const TBoardCells& cells, BoardPoint p, BoardPoint q);

// White's choice among the fifth moves offered on cells of four stones: the
// one that leaves x's judged chance lowest.
FifthMove ChooseFifthMove(const TBoardCells& cells, const std::vector<BoardPoint>& offered);

} // namespace fiverow
