// A game as a record holds it: the board size, optional setup stones, the
// moves in order (x moves first and is drawn black), the players, the result,
// the date and a note per move. Points are the engine's: column X and row Y from 1,
// rows counted from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Rule.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "platform/Result.h"

namespace fiverow {

// The size of a record that names none (move strings, SGF without SZ).
constexpr int32_t DefaultRecordSize = 15;

struct RecordMove {
    BoardPoint Point;
    fiverow::Side Side = Side::X; // x is black, o white
    std::string Note;
    std::optional<int64_t> TimeMs{}; // the time the move took, where the record gives it
    bool operator==(const RecordMove&) const = default;
};

struct GameRecord {
    int32_t Size = DefaultRecordSize;
    std::vector<RecordMove> Setup; // stones on the board before the first move
    std::vector<RecordMove> Moves;
    std::string Black; // the player of x
    std::string White; // the player of o
    std::string Result;
    std::string Date;                       // as the record gives it (SGF's DT), or empty
    std::optional<fiverow::Rule> NamedRule; // the rule the record names (SGF's RU), or none
    // A .psq record's first line and the lines after its moves, kept as read
    // so that it is written back alike (empty for the other forms).
    std::string PsqHeader;
    std::vector<std::string> PsqTrailer;
    bool operator==(const GameRecord&) const = default;
    // The rule the game is judged by: the record's, else freestyle.
    fiverow::Rule Played() const { return NamedRule.value_or(fiverow::Rule::Freestyle); }
};

// Whether a game can be played as recorded, or what is wrong: a size outside
// 5 to 22, a stone off the board or on a stone, a move after a win (a row
// that wins under the game's rule). labels
// name the moves (and setupLabels the setup stones) in the record's own
// notation; without them a move is named by its point.
Result<void> CheckGame(const GameRecord& game, const std::vector<std::string>& labels = {},
                       const std::vector<std::string>& setupLabels = {});

// The board after the setup stones and the first count moves of a game that
// CheckGame accepts.
TBoardCells BoardAfter(const GameRecord& game, size_t count);

// The side to move after the first count moves: the other side of the last
// of them, x when none was played.
Side SideAfter(const GameRecord& game, size_t count);

// Whether nothing can follow the last move: the board holds a winning row
// under the game's rule, or is full.
bool GameIsOver(const GameRecord& game);

} // namespace fiverow
