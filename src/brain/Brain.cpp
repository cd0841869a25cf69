/*
 * Speaks the line protocol between a GUI and the engine. Run reads lines and Handle turns each
 * into a Request, collects the lines that belong to it, checks what the command needs and runs it.
 * The commands share the board in Stones and the settings that INFO stores; those asking for a
 * move end in Move, which lets DecideFor consult a player, then places the stone and answers. A
 * game has to be started before commands that depend on one, and the block of a command has to be
 * read before the command can be refused.
 */
#include "brain/Brain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

#include "analysis/LevelWords.h"
#include "brain/BrainUsage.h"
#include "brain/MoveMessage.h"
#include "engine/Decision.h"
#include "play/EngineLevels.h"
#include "solver/ProvenWin.h"

namespace fiverow {

namespace {
std::string Upper(std::string s) {
    // The cast keeps a byte above 127 from reaching toupper as a negative value, which is
    // undefined.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Text made up of blanks alone gives an empty string, since the first loop stops where a meets b.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

const std::string RectStartForm = "RECTSTART 20,20";

// Built from the same constants that StartGame checks, so the error text follows them when they
// change.
const std::string Sizes = "boards from " + std::to_string(MinBoardSize) + " by " +
                          std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) +
                          " by " + std::to_string(MaxBoardSize) + " are played";
} // namespace

// Splits at commas and takes exactly count whole numbers, with blanks allowed around each. For a
// count of 2, "9, 10" gives 9 and 10, while "9,10," fails on its empty last part and "9,10x" on
// the character left over. A number too large for 64 bits fails as well.
std::optional<std::vector<int64_t>> Brain::Numbers(const std::string& text, size_t count) {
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

// The thread count is brought into range here just as INFO thread_num does it later, so the engine
// gets at least one thread from either source.
Brain::Brain(std::istream& in, std::ostream& out, platform::Clock& clock,
             platform::RandomSource& random, fiverow::Level level, bool levelAsked, int32_t threads)
    : In(in), Out(out), Clock(clock), Random(random), Moves(level), LevelAsked(levelAsked),
      Threads(std::clamp(threads, 1, MaxThreads)) {}

// INFO stores any rule number unchecked; this is where it is interpreted. No value means the rule
// is not played, which Unmet turns into an error before a move is sought.
std::optional<fiverow::Rule> Brain::Played() const {
    switch (RuleCode) {
    case 0:
        return fiverow::Rule::Freestyle;
    case 1:
        return fiverow::Rule::Standard;
    case 2:
    case 4:
        return fiverow::Rule::Renju;
    default:
        return std::nullopt;
    }
}

// The second player exists only once Playing has needed it. Both are cleared, as either may have
// played in the game that ends.
void Brain::Forget() {
    Moves.Forget();
    if (OtherRules) OtherRules->Forget();
}

// Under another rule than freestyle, a level other than strong gives way to a strong player, made
// on first need and kept. Where the level was asked for, Unmet refuses the move before it gets
// here.
Player& Brain::Playing() {
    if (Played() == fiverow::Rule::Freestyle || Moves.Plays() == Level::Strong) return Moves;
    if (!OtherRules) OtherRules = std::make_unique<Player>(Level::Strong);
    return *OtherRules;
}

// The board knows owners, not colours, so under renju the colour follows from the counts: 3
// against 3 makes the brain black, 3 against 4 white. Where the counts fit neither, the error is
// already sent and the caller just returns.
std::optional<Side> Brain::OwnSide() {
    if (Played() != fiverow::Rule::Renju) return Stones.OwnSide();
    const int32_t mine = Stones.Count(Owner::Mine), theirs = Stones.Count(Owner::Theirs);
    if (mine == theirs) return Side::X;
    if (mine + 1 == theirs) return Side::O;
    Reply("ERROR under renju black moves first, so the brain has as many stones as the opponent "
          "(it is black) or one fewer (white); it has " +
          std::to_string(mine) + " and the opponent " + std::to_string(theirs));
    return std::nullopt;
}

// Collects lines up to DONE, in upper or lower case, and skips empty ones. The "?" kept for a bad
// line can be read as no number, so the command's own parsing rejects it. False means the input
// ended first, with items holding what came before.
bool Brain::ReadBlock(std::vector<std::string>& items) {
    std::string line;
    bool tooLong = false;
    while (Input->Next(line, tooLong)) {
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

// Flushed line by line, because a GUI at the other end of a pipe waits for the answer before it
// sends more.
void Brain::Reply(const std::string& line) {
    Out << line << '\n';
    Out.flush();
}

int Brain::Run() {
    // Made before any command runs, since ReadBlock reads from it and DecideFor hands it to the
    // search as its stop.
    Input = std::make_unique<BrainInput>(In, MaxLine);
    std::string line;
    bool tooLong = false;
    // Ended is tested first, so that no further line is read once a command has ended the session.
    while (!Ended && Input->Next(line, tooLong)) {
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
    Request request;
    // Without a blank, space is npos and substr takes the whole line as the name.
    request.Name = Upper(line.substr(0, space));
    request.Args = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    const Command* command = FindCommand(request.Name);
    if (!command) {
        // The command as it came, in printable characters, cut short when long.
        std::string shown;
        for (const char c : request.Name.substr(0, 40))
            shown += static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127
                         ? c
                         : '?';
        return Reply("UNKNOWN " + shown + " is not a command of this brain");
    }
    // The block is read even if the command is then refused; otherwise its lines would be taken
    // for commands of their own.
    if (command->Then == Follows::Block) {
        request.BlockComplete = ReadBlock(request.Block);
        if (!request.BlockComplete) Ended = true;
    }
    // Unlike in a block, an empty line counts here as the line awaited.
    if (command->Then == Follows::Line) {
        std::string next;
        bool tooLong = false;
        request.BlockComplete = Input->Next(next, tooLong);
        if (!request.BlockComplete)
            Ended = true;
        else
            request.Block.push_back(tooLong ? "?" : Trim(next));
    }
    // A block the input cut short leaves the command to say what it can.
    if (request.BlockComplete)
        if (const auto error = Unmet(command->Required)) return Reply(*error);
    command->Run(*this, request);
}

// Gives the error as text, or nothing when the command may run. The checks go from the general to
// the particular: a started game first, then, for commands that seek a move, a rule that is played
// and a level that plays it.
std::optional<std::string> Brain::Unmet(Needs needs) const {
    if (needs == Needs::Nothing) return std::nullopt;
    if (!Started) return "ERROR no game started: send START 20 first";
    if (needs != Needs::Move) return std::nullopt;
    const std::optional<fiverow::Rule> rule = Played();
    if (!rule)
        return "ERROR rule " + std::to_string(RuleCode) +
               " is not supported: the rules played are 0 (freestyle), 1 (standard) and 4 or 2 "
               "(renju)";
    // Applies only to a level that was asked for; otherwise Playing puts the strong level in its
    // place.
    if (*rule != fiverow::Rule::Freestyle && LevelAsked && Moves.Plays() != Level::Strong)
        return "ERROR rule " + std::to_string(RuleCode) + " (" + RuleName(*rule) +
               ") is not played by the " + LevelName(Moves.Plays()) +
               " level, which plays freestyle (rule 0) only; the strong level plays every rule";
    return std::nullopt;
}

// The form is the example quoted in the error. A refused size returns before anything is changed,
// so a game already running goes on.
void Brain::StartGame(int64_t width, int64_t height, const std::string& form) {
    if (width != height || width < MinBoardSize || width > MaxBoardSize)
        return Reply("ERROR square " + Sizes + ", as in " + form);
    Started = true;
    // The GUI starts again before every board it sends: its blocks stay
    // while the size does.
    if (width != Stones.Size()) Blocked = {};
    Stones = BrainBoard(static_cast<int32_t>(width));
    Forget();
    Reply("OK");
}

void Brain::Start(const std::string& args) {
    const std::string form = "START 20 or START 15";
    // The analysis GUI sends the width and the height, as in START 15 15: a
    // square board is the same game as START 15, another is answered as
    // RECTSTART answers it.
    const std::string trimmed = Trim(args);
    const size_t blank = trimmed.find_first_of(" \t");
    // The first blank is replaced by a comma so that Numbers can read both sizes: "15 15" becomes
    // "15,15". Text with a third number fails here and again as a single size below, and so ends
    // in the error.
    if (blank != std::string::npos)
        if (const auto sizes =
                Numbers(trimmed.substr(0, blank) + "," + trimmed.substr(blank + 1), 2))
            return StartGame((*sizes)[0], (*sizes)[1],
                             (*sizes)[0] == (*sizes)[1] ? form : RectStartForm);
    const auto size = Numbers(args, 1);
    if (!size)
        return Reply("ERROR START takes one board size, or a width and a height that are equal: " +
                     Sizes + ", as in " + form + " or START 15 15");
    StartGame((*size)[0], (*size)[0], form);
}

void Brain::RectStart(const std::string& args) {
    const auto size = Numbers(args, 2);
    if (!size)
        return Reply("ERROR RECTSTART takes a width and a height: square " + Sizes + ", as in " +
                     RectStartForm);
    StartGame((*size)[0], (*size)[1], RectStartForm);
}

// Keeps the size, the blocked points and the INFO settings; the stones and what the players
// remember are dropped.
void Brain::Restart() {
    Stones = BrainBoard(Stones.Size());
    Forget();
    Reply("OK");
}

// Finds the move without placing it: the board stays as it was until Move has checked the answer.
// The full answer is also kept in Last.
MoveRecord Brain::DecideFor(Side own, SearchObserver* extra) {
    MoveMessage message;
    ObserverPair observers(Messages ? &message : nullptr, extra);
    // Where every free point is blocked, the best point is played as if none were.
    CandidateRows blocked = Blocked;
    // Points are tested for both stones and blocks, and both loops end at the first one that is
    // open.
    bool freeLeft = false;
    for (int32_t y = 1; y <= Stones.Size() && !freeLeft; ++y)
        for (int32_t x = 1; x <= Stones.Size() && !freeLeft; ++x)
            freeLeft = Stones.At({x, y}) == Owner::None && !HasPoint(blocked, {x, y});
    if (!freeLeft && !NoPoint(blocked)) {
        Reply(
            "MESSAGE every free point is blocked: the brain plays its best point as if none were");
        // Clears the copy alone; Blocked keeps the player's marks for later moves.
        blocked = {};
    }
    // Put together anew for each decision, so that settings changed by INFO between two moves take
    // effect on the next.
    const PlayLimits limits{.Clock = &Clock,
                            .Random = &Random,
                            .Observer = &observers,
                            .TurnMs = TimeoutTurn,
                            .MatchMs = TimeoutMatch,
                            .TimeLeftMs = TimeLeft,
                            .MemoryBytes = MaxMemory,
                            .MostDepth = MaxDepth,
                            .MostNodes = MaxNodes,
                            .Stop = Input.get(),
                            .Played = Played().value_or(fiverow::Rule::Freestyle),
                            .Threads = Threads,
                            .Values = Values ? &*Values : nullptr,
                            .Blocked = blocked};
    Player& player = Playing();
    // INFO timeout_turn 0 asks for an answer at once: for the engine, the
    // greedy best point.
    const bool lookAhead = EngineLooksAhead(limits, player.Plays() != Level::Beginner);
    const int64_t start = Clock.NowUs();
    const LevelAnswer answer = player.Move(Stones.CellsFor(own), own, limits);
    Last = answer;
    if (Messages) {
        // Measured before the proof below runs, so the time told is that of the move alone: 2500
        // microseconds read as 2.50 ms.
        const double ms = static_cast<double>(Clock.NowUs() - start) / 1000.0;
        char time[32];
        std::snprintf(time, sizeof time, ", %.2f ms", ms);
        // A win the level plays is told as the review proves it (asked only then).
        std::optional<WinAnswer> proven;
        // The stone is not on the board yet, so the proof starts from the same position as the
        // move did.
        if (TellsAWin(answer)) proven = ProvenWin(Stones.CellsFor(own), own, limits.Played);
        const std::string words = LevelWords(player.Plays(), answer, own, Stones.Size(),
                                             Notation::Protocol, proven ? &*proven : nullptr);
        // The observer's text is given the time as an argument, whereas the level's words have it
        // appended.
        Reply("MESSAGE " +
              (words.empty() ? message.Text(answer.Move, lookAhead, ms) : words + time));
    }
    return answer.Move;
}

// The announce callback runs after the answer is checked but before the stone is placed and the
// point is sent, so whatever it writes comes ahead of the move.
void Brain::Move(SearchObserver* extra, const std::function<void(const MoveRecord&)>& announce) {
    if (Stones.IsFull()) return Reply("ERROR the board is full");
    const std::optional<Side> own = OwnSide();
    if (!own) return;
    const MoveRecord answer = DecideFor(*own, extra);
    const BoardPoint point{answer.X, answer.Y};
    // OnBoard comes first, so that At is asked only about a point of the board.
    if (!Stones.OnBoard(point) || Stones.At(point) != Owner::None)
        return Reply("ERROR no move found");
    if (announce) announce(answer);
    Stones.Set(point, Owner::Mine);
    Reply(FormatAnswer(point));
}

void Brain::Begin() {
    if (Stones.Stones() != 0)
        return Reply("ERROR BEGIN opens a game on an empty board; this one holds "
                     "stones (send RESTART first, or TURN for a move)");
    Move();
}

// Reads the point for TURN, PLAY and TAKEBACK and checks whether it must be free or hold a stone.
// On failure it has already replied, so a caller only has to return; a second reply would put the
// GUI out of step.
std::optional<BoardPoint> Brain::PointArgument(const std::string& command, const std::string& args,
                                               PointMust must) {
    const auto p = Numbers(args, 2);
    if (!p) {
        Reply("ERROR " + command + " needs a point, as in " + command + " 9,10");
        return std::nullopt;
    }
    const std::optional<BoardPoint> point = Stones.PointAt((*p)[0], (*p)[1]);
    if (!point) {
        Reply("ERROR the point is off the board");
        return std::nullopt;
    }
    const bool free = Stones.At(*point) == Owner::None;
    if (must == PointMust::BeFree && !free) {
        Reply("ERROR the point is already taken");
        return std::nullopt;
    }
    if (must == PointMust::HoldStone && free) {
        Reply("ERROR there is no stone at the point");
        return std::nullopt;
    }
    return point;
}

void Brain::Turn(const std::string& args) {
    const auto p = PointArgument("TURN", args, PointMust::BeFree);
    if (!p) return;
    // The opponent's stone has to be on the board before Move, which derives the brain's side and
    // the position to search from it.
    Stones.Set(*p, Owner::Theirs);
    Move();
}

// Fills a board of its own and leaves Stones alone, so a bad line halfway through costs nothing.
// Whenever no board is returned, error is set.
std::optional<BrainBoard> Brain::ReadPosition(const Request& request,
                                              std::optional<std::string>& error) const {
    BrainBoard next(Stones.Size());
    for (const std::string& item : request.Block) {
        const auto v = Numbers(item, 3);
        if (!v) {
            error = "ERROR a BOARD line must be x,y,f";
            return std::nullopt;
        }
        const std::optional<BoardPoint> p = next.PointAt((*v)[0], (*v)[1]);
        if (!p)
            error = "ERROR a BOARD point is off the board";
        else if (next.At(*p) != Owner::None)
            error = "ERROR a BOARD point is given twice";
        else if ((*v)[2] == 3)
            error = "ERROR stones of field 3 are not supported: only freestyle (rule 0) is played";
        else if ((*v)[2] != 1 && (*v)[2] != 2)
            error = "ERROR a BOARD field must be 1 (own) or 2 (opponent)";
        if (error) return std::nullopt;
        // The line "7,7,1" gives the brain a stone and "8,7,2" the opponent one; their order does
        // not matter.
        next.Set(*p, (*v)[2] == 1 ? Owner::Mine : Owner::Theirs);
    }
    return next;
}

// Reads all the points before the caller applies any of them. A block without lines gives an empty
// list, which is a success and changes nothing, while no value means the error has been sent.
std::optional<std::vector<BoardPoint>> Brain::BlockPoints(const Request& request) {
    const std::string name = request.Name;
    if (!request.BlockComplete) {
        Reply("ERROR the input ended inside " + name + ", before DONE");
        return std::nullopt;
    }
    std::vector<BoardPoint> points;
    for (const std::string& item : request.Block) {
        const auto v = Numbers(item, 2);
        if (!v) {
            Reply("ERROR a " + name + " line must be x,y; nothing is changed");
            return std::nullopt;
        }
        const std::optional<BoardPoint> p = Stones.PointAt((*v)[0], (*v)[1]);
        if (!p) {
            Reply("ERROR a " + name + " point is off the board; nothing is changed");
            return std::nullopt;
        }
        points.push_back(*p);
    }
    return points;
}

void Brain::Board(const Request& request) {
    // The position arrives line by line up to DONE; it replaces the board only
    // when every line was good.
    if (!request.BlockComplete) return;
    std::optional<std::string> error;
    const std::optional<BrainBoard> next = ReadPosition(request, error);
    // Reading error is valid here because ReadPosition fills it on each of its failures.
    if (!next) return Reply(*error);
    Stones = *next;
    Move();
}

// Stores settings and sends no reply, even for a key it does not know. Keys match in any case.
void Brain::Info(const std::string& args) {
    const size_t space = args.find_first_of(" \t");
    std::string key = args.substr(0, space);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string value = space == std::string::npos ? "" : Trim(args.substr(space + 1));
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value has to be a number: 5000 is taken, 5000ms is ignored and the old setting
    // stays.
    const bool numeric = !value.empty() && ec == std::errc() && end == value.data() + value.size();
    if (!numeric) return; // values of other keys, and malformed numbers, change nothing
    if (key == "timeout_turn") TimeoutTurn = number;
    if (key == "time_left") TimeLeft = number;
    if (key == "timeout_match") TimeoutMatch = number;
    // Zero or less is stored as 0, since a negative number cast to unsigned would turn into a huge
    // limit.
    if (key == "max_memory") MaxMemory = number > 0 ? static_cast<uint64_t>(number) : 0;
    if (key == "rule") RuleCode = number;
    if (key == "message") Messages = number != 0;
    // The analysis GUI's caps of the strong level's search, within the time;
    // 0 or less (its -1) is none.
    if (key == "max_depth")
        MaxDepth = static_cast<int32_t>(std::clamp<int64_t>(number, 0, INT32_MAX));
    if (key == "max_node") MaxNodes = number > 0 ? static_cast<uint64_t>(number) : 0;
    // The analysis GUI's thread setting: 0 or less is one thread.
    if (key == "thread_num")
        Threads = static_cast<int32_t>(std::clamp<int64_t>(number, 1, MaxThreads));
}

void Brain::TakeBack(const std::string& args) {
    const auto p = PointArgument("TAKEBACK", args, PointMust::HoldStone);
    if (!p) return;
    // Any stone may be taken back, of either owner and in any order, not just the last one played.
    Stones.Set(*p, Owner::None);
    Reply("OK");
}

// Places a stone of the brain's own where the GUI says, without a search, and answers with the
// point as a move would.
void Brain::Play(const std::string& args) {
    const auto p = PointArgument("PLAY", args, PointMust::BeFree);
    if (!p) return;
    Stones.Set(*p, Owner::Mine);
    Reply(FormatAnswer(*p));
}

} // namespace fiverow
