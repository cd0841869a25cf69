#include "formats/GameRecord.h"

namespace fiverow {

namespace {
std::string Label(const std::vector<std::string>& labels, size_t i, const RecordMove& move) {
    if (i < labels.size()) return labels[i];
    return std::string(1, Symbol(move.Side)) + " " + FormatAnswer(move.Point);
}
} // namespace

Result<void> CheckGame(const GameRecord& game, const std::vector<std::string>& labels,
                       const std::vector<std::string>& setupLabels) {
    const int32_t n = game.Size;
    if (n < MinBoardSize || n > MaxBoardSize)
        return Result<void>::Failure("the board size " + std::to_string(n) + " is outside " +
                                     std::to_string(MinBoardSize) + " to " +
                                     std::to_string(MaxBoardSize));
    cGameArray board(Side::X, n);
    const std::string sizeText = std::to_string(n) + " by " + std::to_string(n);
    for (size_t i = 0; i < game.Setup.size(); ++i) {
        const RecordMove& stone = game.Setup[i];
        const std::string name = "setup stone " + Label(setupLabels, i, stone);
        if (!board.InBounds(stone.Point.X, stone.Point.Y))
            return Result<void>::Failure(name + " is off the " + sizeText + " board");
        if (!board.IsFree(stone.Point)) return Result<void>::Failure(name + " is on a stone");
        board.Cells.At(stone.Point.X, stone.Point.Y) = Symbol(stone.Side);
    }
    const Rule rule = game.Played();
    bool five = WinnerUnder(board.Cells, rule).has_value();
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        const RecordMove& move = game.Moves[i];
        const std::string name =
            "move " + std::to_string(i + 1) + " (" + Label(labels, i, move) + ")";
        if (!board.InBounds(move.Point.X, move.Point.Y))
            return Result<void>::Failure(name + " is off the " + sizeText + " board");
        if (five) return Result<void>::Failure(name + " comes after a five");
        if (!board.IsFree(move.Point)) return Result<void>::Failure(name + " is on a stone");
        board.Cells.At(move.Point.X, move.Point.Y) = Symbol(move.Side);
        five = WinsThrough(board.Cells, move.Point, rule);
    }
    return Result<void>::Success();
}

TBoardCells BoardAfter(const GameRecord& game, size_t count) {
    TBoardCells cells = EmptyCells(game.Size);
    for (const RecordMove& stone : game.Setup)
        cells.At(stone.Point.X, stone.Point.Y) = Symbol(stone.Side);
    for (size_t i = 0; i < count && i < game.Moves.size(); ++i)
        cells.At(game.Moves[i].Point.X, game.Moves[i].Point.Y) = Symbol(game.Moves[i].Side);
    return cells;
}

Side SideAfter(const GameRecord& game, size_t count) {
    if (count == 0 || game.Moves.empty()) return Side::X;
    return ~game.Moves[std::min(count, game.Moves.size()) - 1].Side;
}

bool GameIsOver(const GameRecord& game) {
    const TBoardCells cells = BoardAfter(game, game.Moves.size());
    return WinnerUnder(cells, game.Played()) || StoneCount(cells) == game.Size * game.Size;
}

} // namespace fiverow
