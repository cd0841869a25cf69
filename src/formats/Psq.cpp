#include "formats/Psq.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "formats/MoveString.h"

namespace fiverow {

namespace {

constexpr std::string_view Title = "Piskvorky ";
constexpr const char* OpeningNote = "opening move";

// The lines of the text without their ends (CRLF or LF), a byte order mark
// left out.
std::vector<std::string_view> Lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

template <typename Number> bool ParseWhole(std::string_view text, Number& number) {
    text = Trimmed(text);
    if (text.empty() || text.size() > 12) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && end == text.data() + text.size();
}

// Fields separated by commas.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// A move line: three whole numbers.
bool MoveLine(std::string_view line, int32_t& x, int32_t& y, int64_t& time) {
    const std::vector<std::string_view> f = Fields(line);
    return f.size() == 3 && ParseWhole(f[0], x) && ParseWhole(f[1], y) && ParseWhole(f[2], time);
}

// The league of a closing line "N,Name", or empty where it is none.
std::string LeagueOf(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    int32_t number = 0;
    if (f.size() != 2 || !ParseWhole(f[0], number)) return {};
    const std::string_view name = Trimmed(f[1]);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return {};
    return std::string(name);
}

std::string Lower(std::string_view s) {
    std::string lower(s);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The size of the first line "Piskvorky 20x20, ...": false where it is none.
bool HeaderSize(std::string_view header, int32_t& columns, int32_t& rows) {
    if (!StartsWith(header, Title)) return false;
    std::string_view rest = header.substr(Title.size());
    const size_t end = rest.find(',');
    const std::string_view size = rest.substr(0, end);
    const size_t x = size.find('x');
    return x != std::string_view::npos && ParseWhole(size.substr(0, x), columns) &&
           ParseWhole(size.substr(x + 1), rows);
}

// A match tool's note of a move's time, "250ms"; 0 where the note is none.
int64_t NotedTime(std::string_view note) {
    int64_t ms = 0;
    if (note.size() < 3 || note.substr(note.size() - 2) != "ms") return 0;
    return ParseWhole(note.substr(0, note.size() - 2), ms) && ms >= 0 ? ms : 0;
}

} // namespace

bool LooksLikePsq(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text.substr(0, 200));
    return !lines.empty() && StartsWith(Trimmed(lines.front()), Title);
}

RecordsRead ReadPsq(std::string_view text) {
    RecordsRead read;
    auto refuse = [&](const std::string& why) {
        read.Games.push_back({1, Result<GameRecord>::Failure(why)});
        return read;
    };
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty()) return refuse("line 1: the file is empty, not a .psq record");
    GameRecord game;
    game.PsqHeader = std::string(Trimmed(lines.front()));
    int32_t columns = 0, rows = 0;
    if (!HeaderSize(game.PsqHeader, columns, rows))
        return refuse("line 1: \"" + game.PsqHeader.substr(0, 40) +
                      "\" is not a .psq header (\"Piskvorky 20x20, 11:11, 0\")");
    if (columns != rows)
        return refuse("line 1: the board is " + std::to_string(columns) + " by " +
                      std::to_string(rows) + ", not square");
    if (columns < MinBoardSize || columns > MaxBoardSize)
        return refuse("line 1: the board size " + std::to_string(columns) + " is outside " +
                      std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize));
    game.Size = columns;
    std::vector<std::string> labels;
    bool closing = false, timed = false;
    std::vector<std::string> names;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const std::string at = "line " + std::to_string(i + 1);
        int32_t x = 0, y = 0;
        int64_t time = 0;
        if (!closing && MoveLine(line, x, y, time)) {
            if (time < 0)
                return refuse(at + ": the move's time " + std::to_string(time) + " is below 0");
            RecordMove move;
            move.Point = {x, y};
            move.Side = game.Moves.size() % 2 == 0 ? Side::X : Side::O;
            move.TimeMs = time;
            timed = timed || time > 0;
            if (!timed) move.Note = OpeningNote;
            game.Moves.push_back(move);
            std::string label = at + ", \"" + std::string(line) + "\"";
            if (x >= 1 && y >= 1 && x <= game.Size && y <= game.Size)
                label = MoveText(move.Point, game.Size) + ", " + label;
            labels.push_back(label);
            continue;
        }
        if (line.empty()) continue;
        // A line that begins with a number and is no league is a broken move.
        int64_t first = 0;
        if (!closing && Fields(line).size() >= 2 && ParseWhole(Fields(line)[0], first) &&
            LeagueOf(line).empty())
            return refuse(at + ": \"" + std::string(line.substr(0, 40)) +
                          "\" is not a move (column,row,time)");
        closing = true;
        game.PsqTrailer.emplace_back(lines[i]);
        if (MoveLine(line, x, y, time)) return refuse(at + ": a move after the players' lines");
        if (const std::string league = LeagueOf(line); !league.empty()) {
            const std::string lower = Lower(league);
            if (StartsWith(lower, "caro"))
                return refuse(at + ": Caro (the league " + league +
                              ") is a rule not played here: freestyle, standard or renju");
            if (StartsWith(lower, "freestyle") || StartsWith(lower, "fastgame"))
                game.NamedRule = Rule::Freestyle;
            else if (StartsWith(lower, "standard"))
                game.NamedRule = Rule::Standard;
            else if (StartsWith(lower, "renju"))
                game.NamedRule = Rule::Renju;
            else
                read.Warnings.push_back("game 1: " + at + ": the league " + league +
                                        " names no rule known here; the rule is the one given");
            continue;
        }
        int64_t number = 0;
        if (ParseWhole(line, number)) continue; // the "-1" between the players and the league
        names.emplace_back(line);
    }
    // Without a timed move the file keeps no times: no move is taken for
    // the manager's opening.
    if (!timed)
        for (RecordMove& m : game.Moves) m.Note.clear();
    if (!names.empty()) game.Black = names[0];
    if (names.size() > 1) game.White = names[1];
    const Result<void> checked = CheckGame(game, labels);
    if (!checked) return refuse(checked.Error());
    const TBoardCells board = BoardAfter(game, game.Moves.size());
    const std::optional<Side> winner = WinnerUnder(board, game.Played());
    game.Result = winner ? (*winner == Side::X ? "B+" : "W+") : "?";
    read.Games.push_back({1, Result<GameRecord>::Success(std::move(game))});
    return read;
}

Result<std::string> WritePsq(const GameRecord& game) {
    if (!game.Setup.empty())
        return Result<std::string>::Failure(
            "the game has setup stones, which a .psq record cannot hold");
    std::string text;
    const std::string n = std::to_string(game.Size);
    text += (game.PsqHeader.empty() ? "Piskvorky " + n + "x" + n + ", 11:11, 0" : game.PsqHeader) +
            "\r\n";
    bool opening = true;
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        const RecordMove& m = game.Moves[i];
        if (m.Side != (i % 2 == 0 ? Side::X : Side::O))
            return Result<std::string>::Failure(
                "move " + std::to_string(i + 1) +
                " is not the other side's: a .psq record's moves alternate, x first");
        // A scripted move is the opening (time 0). A move's time is its own,
        // or the one a match tool notes in SGF ("250ms"); a move after the
        // opening is written as at least 1 ms, so that it is not read back
        // as part of the opening.
        opening = opening && m.Note == OpeningNote;
        const int64_t time =
            opening ? 0 : std::max<int64_t>(m.TimeMs.value_or(NotedTime(m.Note)), 1);
        text += std::to_string(m.Point.X) + "," + std::to_string(m.Point.Y) + "," +
                std::to_string(time) + "\r\n";
    }
    if (!game.PsqTrailer.empty()) {
        for (const std::string& line : game.PsqTrailer) text += line + "\r\n";
        return Result<std::string>::Success(std::move(text));
    }
    // A player's line reads back as a name: no line end, no comma, not a number.
    const auto name = [](const std::string& player, const char* none) {
        std::string line = player;
        for (char& c : line)
            if (c == '\r' || c == '\n' || c == ',') c = ' ';
        const std::string_view trimmed = Trimmed(line);
        int64_t number = 0;
        return trimmed.empty() || ParseWhole(trimmed, number) ? std::string(none)
                                                              : std::string(trimmed);
    };
    text += name(game.Black, "black") + "\r\n" + name(game.White, "white") + "\r\n-1\r\n";
    const Rule rule = game.Played();
    text += std::string("1,") +
            (rule == Rule::Renju      ? "Renju"
             : rule == Rule::Standard ? "Standard"
                                      : "Freestyle" + n) +
            "\r\n";
    return Result<std::string>::Success(std::move(text));
}

} // namespace fiverow
