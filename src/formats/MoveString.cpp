#include "formats/MoveString.h"

#include <vector>

namespace fiverow {

namespace {

// The highest row number read; anything beyond is off every board.
constexpr int32_t RowNumberCap = 999999;

GameRead ReadLine(std::string_view line, size_t index, const MoveStringOptions& options) {
    auto refuse = [&](const std::string& why) {
        return GameRead{index, Result<GameRecord>::Failure(why)};
    };
    GameRecord game;
    game.Size = options.Size;
    std::vector<std::string> labels;
    size_t at = 0;
    Side side = Side::X;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        const std::string number = std::to_string(game.Moves.size() + 1);
        const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
        if (!lower && !upper) {
            return refuse("move " + number + ": '" + std::string(1, c) +
                          "' is not a column letter (a move is a letter and a row number, as h8)");
        }
        const int32_t column = (lower ? c - 'a' : c - 'A') + 1;
        size_t end = ++at;
        int32_t row = 0;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
            row = std::min(RowNumberCap, row * 10 + (line[end] - '0'));
            ++end;
        }
        std::string label(1, c);
        label += line.substr(at, std::min<size_t>(end - at, 8));
        if (end == at) {
            return refuse("move " + number + ": the column '" + std::string(1, c) +
                          "' needs a row number after it: a move is a column letter and a row "
                          "number, as h8");
        }
        at = end;
        RecordMove move;
        move.Side = side;
        move.Point.X = column;
        // Off the board stays off the board in either convention.
        if (row < 1 || row > game.Size)
            move.Point.Y = 0;
        else
            move.Point.Y = options.Rows == RowOrder::Top ? row : game.Size - row + 1;
        game.Moves.push_back(move);
        labels.push_back(label);
        side = ~side;
    }
    const Result<void> checked = CheckGame(game, labels);
    if (!checked) return refuse(checked.Error());
    return GameRead{index, Result<GameRecord>::Success(std::move(game))};
}

} // namespace

RecordsRead ReadMoveStrings(std::string_view text, const MoveStringOptions& options) {
    RecordsRead read;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        read.Games.push_back(ReadLine(line, read.Games.size() + 1, options));
    }
    return read;
}

std::string MoveText(BoardPoint point, int32_t size, RowOrder rows) {
    const int32_t row = rows == RowOrder::Top ? point.Y : size - point.Y + 1;
    std::string text(1, static_cast<char>('a' + point.X - 1));
    text += std::to_string(row);
    return text;
}

Result<std::string> WriteMoveString(const GameRecord& game, RowOrder rows) {
    using Write = Result<std::string>;
    if (!game.Setup.empty())
        return Write::Failure("it has setup stones, which a move string cannot hold");
    std::string text;
    Side side = Side::X;
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        if (game.Moves[i].Side != side)
            return Write::Failure("move " + std::to_string(i + 1) + " is " +
                                  std::string(1, Symbol(game.Moves[i].Side)) +
                                  "'s, but a move string has x and o in turn from x");
        text += MoveText(game.Moves[i].Point, game.Size, rows);
        side = ~side;
    }
    return Write::Success(std::move(text));
}

} // namespace fiverow
