#include "protocol/Brain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "engine/Decision.h"
#include "protocol/ExitStatus.h"

namespace fiverow {

namespace {
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Integers separated by commas, with optional blanks around each.
std::optional<std::vector<int64_t>> Numbers(const std::string& text, size_t count) {
    std::vector<int64_t> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part = Trim(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

bool OnBoard(int64_t x, int64_t y) {
    return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize;
}

constexpr const char* About =
    "name=\"fiverow\", version=\"" FIVEROW_VERSION "\", author=\"fiverow developers\", "
    "country=\"-\"";
} // namespace

Brain::Brain(std::istream& in, std::ostream& out, platform::Clock& clock,
             platform::RandomSource& random)
    : In(in), Out(out), Clock(clock), Random(random) {}

bool Brain::ReadLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = In.rdbuf();
    while (true) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) return !line.empty() || tooLong;
        if (c == '\n' || c == '\r') return true;
        if (line.size() < MaxLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
}

void Brain::Reply(const std::string& line) {
    Out << line << '\n';
    Out.flush();
}

int Brain::Run() {
    std::string line;
    bool tooLong = false;
    while (!Ended && ReadLine(line, tooLong)) {
        if (tooLong) {
            Reply("ERROR the line is longer than " + std::to_string(MaxLine) + " characters");
            continue;
        }
        if (Trim(line).empty()) continue;
        Handle(line);
    }
    return ExitBrainEnded;
}

void Brain::Handle(const std::string& text) {
    const std::string line = Trim(text);
    const size_t space = line.find_first_of(" \t");
    const std::string command = Upper(line.substr(0, space));
    const std::string args = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    if (command == "START") return Start(args);
    if (command == "RECTSTART") return RectStart(args);
    if (command == "RESTART") {
        if (!Started) return Reply("ERROR no game started: send START 20 first");
        ClearBoard();
        return Reply("OK");
    }
    if (command == "BEGIN") return Begin();
    if (command == "TURN") return Turn(args);
    if (command == "BOARD") return Board();
    if (command == "INFO") return Info(args);
    if (command == "TAKEBACK") return TakeBack(args);
    if (command == "PLAY") return Play(args);
    if (command == "ABOUT") return Reply(About);
    if (command == "END") {
        Ended = true;
        return;
    }
    Reply("UNKNOWN command not supported");
}

void Brain::ClearBoard() {
    std::fill(&Cells[0][0], &Cells[0][0] + BoardSize * BoardSize, Cell::Empty);
}

void Brain::Start(const std::string& args) {
    const auto size = Numbers(args, 1);
    if (!size) return Reply("ERROR START needs a board size, as in START 20");
    if ((*size)[0] != BoardSize) return Reply("ERROR only 20 by 20 boards are supported");
    Started = true;
    ClearBoard();
    Reply("OK");
}

void Brain::RectStart(const std::string& args) {
    const auto size = Numbers(args, 2);
    if (!size) return Reply("ERROR RECTSTART needs a width and a height, as in RECTSTART 20,20");
    if ((*size)[0] != BoardSize || (*size)[1] != BoardSize)
        return Reply("ERROR only 20 by 20 boards are supported");
    Started = true;
    ClearBoard();
    Reply("OK");
}

std::optional<std::string> Brain::CannotMove() const {
    if (!Started) return "ERROR no game started: send START 20 first";
    if (Rule != 0)
        return "ERROR rule " + std::to_string(Rule) +
               " is not supported: only freestyle (rule 0) is played";
    return std::nullopt;
}

int32_t Brain::BudgetMs() const {
    int64_t budget = TimeBudgetMs;
    // 90% of the turn's time, rounded down, without overflow for any value.
    if (TimeoutTurn > 0)
        budget = std::min(budget, TimeoutTurn / 10 * 9 + TimeoutTurn % 10 * 9 / 10);
    if (TimeLeft > 0) budget = std::min(budget, TimeLeft / 5);
    return static_cast<int32_t>(budget);
}

void Brain::Move() {
    int mine = 0, theirs = 0;
    for (const auto& column : Cells)
        for (Cell c : column) {
            mine += c == Cell::Mine;
            theirs += c == Cell::Theirs;
        }
    if (mine + theirs == BoardSize * BoardSize) return Reply("ERROR the board is full");
    // The side that moved first plays 'x': the brain did when the counts are equal.
    const char own = mine == theirs ? 'x' : 'o';
    const char other = OtherSymbol(own);
    TBoardCells cells = cGameArray(own).Cells;
    for (int32_t x = 1; x <= BoardSize; ++x)
        for (int32_t y = 1; y <= BoardSize; ++y) {
            const Cell c = Cells[x - 1][y - 1];
            if (c != Cell::Empty) cells.At(x, y) = c == Cell::Mine ? own : other;
        }
    // INFO timeout_turn 0 asks for an answer at once: the greedy best point.
    const MoveRecord answer = Decide(cells, own,
                                     {.Clock = &Clock,
                                      .Random = &Random,
                                      .BudgetMs = BudgetMs(),
                                      .LookAhead = TimeoutTurn != 0})
                                  .Answer;
    if (!OnBoard(answer.X - 1, answer.Y - 1) || Cells[answer.X - 1][answer.Y - 1] != Cell::Empty)
        return Reply("ERROR no move found");
    Cells[answer.X - 1][answer.Y - 1] = Cell::Mine;
    Reply(FormatAnswer(answer));
}

void Brain::Begin() {
    if (const auto error = CannotMove()) return Reply(*error);
    Move();
}

std::optional<std::pair<int, int>> Brain::FreePoint(const std::string& command,
                                                    const std::string& args) {
    const auto p = Numbers(args, 2);
    if (!p) {
        Reply("ERROR " + command + " needs a point, as in " + command + " 9,10");
        return std::nullopt;
    }
    const int64_t x = (*p)[0], y = (*p)[1];
    if (!OnBoard(x, y)) {
        Reply("ERROR the point is off the board");
        return std::nullopt;
    }
    if (Cells[x][y] != Cell::Empty) {
        Reply("ERROR the point is already taken");
        return std::nullopt;
    }
    return std::pair<int, int>(static_cast<int>(x), static_cast<int>(y));
}

void Brain::Turn(const std::string& args) {
    if (const auto error = CannotMove()) return Reply(*error);
    const auto p = FreePoint("TURN", args);
    if (!p) return;
    Cells[p->first][p->second] = Cell::Theirs;
    Move();
}

void Brain::Board() {
    // The position arrives line by line up to DONE; it replaces the board only
    // when every line was good.
    Cell next[BoardSize][BoardSize] = {};
    std::optional<std::string> error;
    std::string line;
    bool tooLong = false;
    bool done = false;
    while (ReadLine(line, tooLong)) {
        const std::string item = Trim(line);
        if (item.empty() && !tooLong) continue;
        if (!tooLong && Upper(item) == "DONE") {
            done = true;
            break;
        }
        if (error) continue;
        const auto v = tooLong ? std::nullopt : Numbers(item, 3);
        if (!v) {
            error = "ERROR a BOARD line must be x,y,f";
        } else if (!OnBoard((*v)[0], (*v)[1])) {
            error = "ERROR a BOARD point is off the board";
        } else if (next[(*v)[0]][(*v)[1]] != Cell::Empty) {
            error = "ERROR a BOARD point is given twice";
        } else if ((*v)[2] == 3) {
            error = "ERROR stones of field 3 are not supported: only freestyle (rule 0) is played";
        } else if ((*v)[2] != 1 && (*v)[2] != 2) {
            error = "ERROR a BOARD field must be 1 (own) or 2 (opponent)";
        } else {
            next[(*v)[0]][(*v)[1]] = (*v)[2] == 1 ? Cell::Mine : Cell::Theirs;
        }
    }
    if (!done) {
        Ended = true; // the input ended inside BOARD
        return;
    }
    if (const auto cannot = CannotMove()) return Reply(*cannot);
    if (error) return Reply(*error);
    std::copy(&next[0][0], &next[0][0] + BoardSize * BoardSize, &Cells[0][0]);
    Move();
}

void Brain::Info(const std::string& args) {
    const size_t space = args.find_first_of(" \t");
    std::string key = args.substr(0, space);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string value = space == std::string::npos ? "" : Trim(args.substr(space + 1));
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    const bool numeric = !value.empty() && ec == std::errc() && end == value.data() + value.size();
    if (!numeric) return; // values of other keys, and malformed numbers, change nothing
    if (key == "timeout_turn") TimeoutTurn = number;
    if (key == "time_left") TimeLeft = number;
    if (key == "rule") Rule = number;
}

void Brain::TakeBack(const std::string& args) {
    if (!Started) return Reply("ERROR no game started: send START 20 first");
    const auto p = Numbers(args, 2);
    if (!p) return Reply("ERROR TAKEBACK needs a point, as in TAKEBACK 9,10");
    const int64_t x = (*p)[0], y = (*p)[1];
    if (!OnBoard(x, y)) return Reply("ERROR the point is off the board");
    if (Cells[x][y] == Cell::Empty) return Reply("ERROR there is no stone at the point");
    Cells[x][y] = Cell::Empty;
    Reply("OK");
}

void Brain::Play(const std::string& args) {
    if (const auto error = CannotMove()) return Reply(*error);
    const auto p = FreePoint("PLAY", args);
    if (!p) return;
    Cells[p->first][p->second] = Cell::Mine;
    Reply(FormatAnswer(BoardPoint{p->first + 1, p->second + 1}));
}

} // namespace fiverow
