#include "protocol/Brain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "engine/Decision.h"
#include "engine/TimeControl.h"
#include "protocol/ExitStatus.h"
#include "protocol/MoveMessage.h"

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

const std::string Sizes = "boards from " + std::to_string(MinBoardSize) + " by " +
                          std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) +
                          " by " + std::to_string(MaxBoardSize) + " are played";

constexpr const char* About =
    "name=\"fiverow\", version=\"" FIVEROW_VERSION "\", author=\"fiverow developers\", "
    "country=\"-\"";
} // namespace

Brain::Brain(std::istream& in, std::ostream& out, platform::Clock& clock,
             platform::RandomSource& random)
    : In(in), Out(out), Clock(clock), Random(random) {}

bool Brain::ReadBlock(std::vector<std::string>& items) {
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong)) {
        std::string item = tooLong ? "?" : Trim(line); // a line too long is malformed
        if (item.empty()) continue;
        if (Upper(item) == "DONE") return true;
        // No block has more lines than the largest board has points: one more
        // is kept as a malformed line, and the rest are read and dropped.
        constexpr size_t Limit = MaxBoardSize * MaxBoardSize;
        if (items.size() < Limit)
            items.push_back(std::move(item));
        else if (items.size() == Limit)
            items.emplace_back("?");
    }
    return false;
}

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
    if (command == "SWAP2BOARD") return Swap2Board();
    if (command == "INFO") return Info(args);
    if (command == "TAKEBACK") return TakeBack(args);
    if (command == "PLAY") return Play(args);
    if (command == "ABOUT") return Reply(About);
    if (command == "END") {
        Ended = true;
        return;
    }
    if (const Handler handler = GuiHandler(command)) return (this->*handler)(command, args);
    // The command as it came, in printable characters, cut short when long.
    std::string shown;
    for (const char c : command.substr(0, 40))
        shown +=
            static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127 ? c : '?';
    Reply("UNKNOWN " + shown + " is not a command of this brain");
}

void Brain::ClearBoard() {
    std::fill(&Cells[0][0], &Cells[0][0] + MaxBoardSize * MaxBoardSize, Cell::Empty);
}

void Brain::StartGame(int64_t width, int64_t height, const std::string& form) {
    if (width != height || width < MinBoardSize || width > MaxBoardSize)
        return Reply("ERROR square " + Sizes + ", as in " + form);
    Started = true;
    Size = static_cast<int32_t>(width);
    ClearBoard();
    Reply("OK");
}

void Brain::Start(const std::string& args) {
    const std::string form = "START 20 or START 15";
    const auto size = Numbers(args, 1);
    if (!size) return Reply("ERROR START takes one board size: " + Sizes + ", as in " + form);
    StartGame((*size)[0], (*size)[0], form);
}

void Brain::RectStart(const std::string& args) {
    const std::string form = "RECTSTART 20,20";
    const auto size = Numbers(args, 2);
    if (!size)
        return Reply("ERROR RECTSTART takes a width and a height: square " + Sizes + ", as in " +
                     form);
    StartGame((*size)[0], (*size)[1], form);
}

std::optional<std::string> Brain::CannotMove() const {
    if (!Started) return "ERROR no game started: send START 20 first";
    if (Rule != 0)
        return "ERROR rule " + std::to_string(Rule) +
               " is not supported: only freestyle (rule 0) is played";
    return std::nullopt;
}

TBoardCells Brain::CellsFor(Side own) const {
    TBoardCells cells = EmptyCells(Size);
    for (int32_t x = 1; x <= Size; ++x)
        for (int32_t y = 1; y <= Size; ++y) {
            const Cell c = Cells[x - 1][y - 1];
            if (c != Cell::Empty) cells.At(x, y) = Symbol(c == Cell::Mine ? own : ~own);
        }
    return cells;
}

MoveRecord Brain::DecideFor(Side own, SearchObserver* extra) {
    MoveMessage message;
    ObserverPair observers(Messages ? &message : nullptr, extra);
    // INFO timeout_turn 0 asks for an answer at once: the greedy best point.
    const bool lookAhead = TimeoutTurn != 0;
    const int64_t start = Clock.NowUs();
    const MoveRecord answer = Decide(CellsFor(own), own,
                                     {.Clock = &Clock,
                                      .Random = &Random,
                                      .BudgetMs = DecisionBudgetMs({TimeoutTurn, TimeLeft}),
                                      .Observer = &observers,
                                      .LookAhead = lookAhead})
                                  .Answer;
    if (Messages) {
        const double ms = static_cast<double>(Clock.NowUs() - start) / 1000.0;
        Reply("MESSAGE " + message.Text(answer, lookAhead, ms));
    }
    return answer;
}

Side Brain::OwnSide() const {
    int mine = 0, theirs = 0;
    for (const auto& column : Cells)
        for (Cell c : column) {
            mine += c == Cell::Mine;
            theirs += c == Cell::Theirs;
        }
    return mine == theirs ? Side::X : Side::O;
}

void Brain::Move(SearchObserver* extra, const std::function<void(const MoveRecord&)>& announce) {
    int stones = 0;
    for (const auto& column : Cells)
        for (Cell c : column) stones += c != Cell::Empty;
    if (stones == Size * Size) return Reply("ERROR the board is full");
    const MoveRecord answer = DecideFor(OwnSide(), extra);
    if (!OnBoard(answer.X - 1, answer.Y - 1) || Cells[answer.X - 1][answer.Y - 1] != Cell::Empty)
        return Reply("ERROR no move found");
    if (announce) announce(answer);
    Cells[answer.X - 1][answer.Y - 1] = Cell::Mine;
    Reply(FormatAnswer(answer));
}

void Brain::Begin() {
    if (const auto error = CannotMove()) return Reply(*error);
    for (int32_t x = 0; x < Size; ++x)
        for (int32_t y = 0; y < Size; ++y)
            if (Cells[x][y] != Cell::Empty)
                return Reply("ERROR BEGIN opens a game on an empty board; this one holds "
                             "stones (send RESTART first, or TURN for a move)");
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

bool Brain::ReadPosition(Grid& next, std::optional<std::string>& error) {
    std::vector<std::string> items;
    const bool done = ReadBlock(items);
    for (const std::string& item : items) {
        if (error) break;
        const auto v = Numbers(item, 3);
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
    return done;
}

void Brain::Board() {
    // The position arrives line by line up to DONE; it replaces the board only
    // when every line was good.
    Grid next = {};
    std::optional<std::string> error;
    const bool done = ReadPosition(next, error);
    if (!done) {
        Ended = true; // the input ended inside BOARD
        return;
    }
    if (const auto cannot = CannotMove()) return Reply(*cannot);
    if (error) return Reply(*error);
    std::copy(&next[0][0], &next[0][0] + MaxBoardSize * MaxBoardSize, &Cells[0][0]);
    Move();
}

void Brain::Swap2Board() {
    // The stones placed so far, in order, the first player's first. The brain
    // answers once after DONE; a bad block changes nothing.
    std::vector<std::string> items;
    const bool done = ReadBlock(items);
    if (!done) Ended = true; // the input ended inside SWAP2BOARD: one error, then the end
    if (const auto cannot = CannotMove()) return Reply(*cannot);
    if (!done) return Reply("ERROR the input ended inside SWAP2BOARD, before DONE");
    bool taken[MaxBoardSize][MaxBoardSize] = {};
    std::vector<std::pair<int, int>> stones;
    for (const std::string& item : items) {
        const auto v = Numbers(item, 2);
        if (!v) return Reply("ERROR a SWAP2BOARD line must be x,y");
        if (!OnBoard((*v)[0], (*v)[1])) return Reply("ERROR a SWAP2BOARD point is off the board");
        if (taken[(*v)[0]][(*v)[1]]) return Reply("ERROR a SWAP2BOARD point is given twice");
        taken[(*v)[0]][(*v)[1]] = true;
        stones.emplace_back(static_cast<int>((*v)[0]), static_cast<int>((*v)[1]));
    }
    if (stones.size() != 0 && stones.size() != 3 && stones.size() != 5)
        return Reply("ERROR SWAP2BOARD takes 0, 3 or 5 stones, not " +
                     std::to_string(stones.size()));
    ClearBoard();
    if (stones.empty()) {
        // Three opening stones, the first player's, the second's, the first's;
        // the brain keeps the first player's side for the game that follows.
        std::string reply;
        for (int i = 0; i < 3; ++i) {
            const bool first = i % 2 == 0;
            const MoveRecord m = DecideFor(first ? Side::X : Side::O);
            Cells[m.X - 1][m.Y - 1] = first ? Cell::Mine : Cell::Theirs;
            if (i > 0) reply += ' ';
            reply += FormatAnswer(m);
        }
        return Reply(reply);
    }
    // 3 or 5 stones: the brain takes the second player's side, whose move it is.
    for (size_t i = 0; i < stones.size(); ++i)
        Cells[stones[i].first][stones[i].second] = i % 2 == 0 ? Cell::Theirs : Cell::Mine;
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
    if (key == "message") Messages = number != 0;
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
