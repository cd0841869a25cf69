// The brain's protocol session, driven in-process: a table of exchanges.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>

#include "Conformance.h"
#include "Fixtures.h"
#include "analysis/Swap2Choice.h"
#include "brain/Brain.h"
#include "engine/Decision.h"
#include "formats/PositionFile.h"

namespace {
// The whole ABOUT reply of the classic level, compared for equality in Exchanges, so a change in
// the order, spacing or quoting of the fields fails there. The version comes from the build's
// macro, so raising it needs no edit here.
const std::string About = std::string("name=\"fiverow\", version=\"") + FIVEROW_VERSION +
                          "\", author=\"fiverow developers\", country=\"-\"";

// The replies of a session over the given input (lines ended with CR LF);
// the MESSAGE lines before the moves only when asked for; classicAsked: the
// classic level asked for by name, as --level classic does.
std::vector<std::string> Session(const std::vector<std::string>& input,
                                 platform::Clock* clock = nullptr, bool messages = false,
                                 bool classicAsked = false) {
    // The whole input is laid down before the brain starts, so a session can't react to a reply: a
    // test has to know every move it sends in advance.
    std::string text;
    for (const std::string& line : input) text += line + "\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    // Without a clock from the caller, time stands still: no elapsed-time limit ends a search, and
    // the replies don't depend on the speed of the machine.
    ScriptedClock frozen({0});
    FixedDraws draws({0.5, 0.25}); // the opening point (10,7), answered 9,6
    Brain brain(in, out, clock ? *clock : frozen, draws, Level::Classic, classicAsked);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value and
    // so compile only in functions returning void. The replies are still collected after a failure
    // here.
    EXPECT_EQ(brain.Run(), 0);
    std::vector<std::string> replies;
    std::istringstream lines(out.str());
    // Splitting at the line feed alone leaves a carriage return in the reply if the brain writes
    // one, and the exact comparisons would then fail.
    for (std::string line; std::getline(lines, line);)
        if (messages || line.rfind("MESSAGE ", 0) != 0) replies.push_back(line);
    return replies;
}

// The file engine's answer for own stones and opponent stones (0-based points).
std::string EngineAnswer(const std::vector<BoardPoint>& mine, const std::vector<BoardPoint>& theirs,
                         int32_t size = BoardSize) {
    // The side follows from the counts, with x as the first player: equal counts mean the brain is
    // x and to move, otherwise it is o. One opponent stone against none gives o; two against two
    // gives x. Callers must pass equal counts or one own stone fewer, as in a real game.
    const Side own = mine.size() == theirs.size() ? Side::X : Side::O;
    TBoardCells cells = EmptyCells(size);
    // The cells count from 1 and the points from 0, so 9,9 in the protocol is cell (10,10) here.
    for (BoardPoint p : mine) cells.At(p.X + 1, p.Y + 1) = Symbol(own);
    for (BoardPoint p : theirs) cells.At(p.X + 1, p.Y + 1) = Symbol(~own);
    // Decide runs with its default options, look-ahead included. A session with a time limit that
    // cuts the search short may therefore answer differently from this.
    return FormatAnswer(Decide(cells, own).Answer);
}

// The position as a BOARD command (own stones field 1, the opponent's 2);
// false when the board holds characters other than stones and blanks.
bool AppendBoard(const PositionBlock& p, std::vector<std::string>& input) {
    input.push_back("BOARD");
    // An unusual character only clears the flag. Its cell is still sent, as an opponent stone, and
    // the block is still closed with DONE, so a caller has to drop the input when the result is
    // false.
    bool plain = true;
    // The loops cover BoardSize in both directions, so the session must have been started at that
    // size; the callers send START 20 first.
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const char c = p.Cells.At(x, y);
            if (c == ' ') continue;
            if (!IsStone(c)) plain = false;
            // Back from cells to protocol points: an own stone in cell (10,10) becomes "9,9,1",
            // and an opponent's stone there "9,9,2".
            input.push_back(std::to_string(x - 1) + "," + std::to_string(y - 1) + "," +
                            (c == Symbol(p.Own) ? "1" : "2"));
        }
    input.push_back("DONE");
    return plain;
}

bool IsError(const std::string& reply) {
    return reply.rfind("ERROR ", 0) == 0;
}
} // namespace

TEST(Brain, Exchanges) {
    const std::string afterTurn = EngineAnswer({}, {{9, 9}});
    const std::string afterBoard = EngineAnswer({{9, 9}, {10, 9}}, {{9, 10}, {11, 11}});
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::string> replies; // "ERROR" / "UNKNOWN": any message after the word
        bool classicAsked = false;
    } cases[] = {
        // clang-format off
        {"start and about", {"START 20", "ABOUT"}, {"OK", About}},
        {"letter case does not matter", {"start 20", "About", "rEsTaRt"}, {"OK", About, "OK"}},
        {"sizes from 5 to 22", {"START 5", "START 15", "START 22", "RECTSTART 20,20", "RECTSTART 6, 6"}, {"OK", "OK", "OK", "OK", "OK"}},
        {"a width and a height that are equal", {"START 15 15", "start 20\t 20", "START 5 5", "START 22 22"}, {"OK", "OK", "OK", "OK"}},
        {"other sizes are refused", {"START 4", "START 23", "START", "START x", "START 20 20 20", "START 20 x", "START 23 23", "RECTSTART 20,15", "RECTSTART 20", "RECTSTART 4,4"}, {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"}},
        {"a width and a height that differ get the words of RECTSTART", {"START 20 15", "RECTSTART 20,15", "START 15 16"}, {"ERROR square boards from 5 by 5 to 22 by 22 are played, as in RECTSTART 20,20", "ERROR square boards from 5 by 5 to 22 by 22 are played, as in RECTSTART 20,20", "ERROR square boards from 5 by 5 to 22 by 22 are played, as in RECTSTART 20,20"}},
        {"START of two sizes starts a game", {"START 15 15", "TURN 14,14", "TURN 15,15"}, {"OK", EngineAnswer({}, {{14, 14}}, 15), "ERROR"}},
        {"a refused size keeps the game", {"START 15", "START 30", "TURN 14,14", "TURN 15,15"}, {"OK", "ERROR", EngineAnswer({}, {{14, 14}}, 15), "ERROR"}},
        {"moves before START", {"BEGIN", "TURN 1,1", "RESTART", "TAKEBACK 1,1", "PLAY 1,1"}, {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR"}},
        {"begin opens with the draws", {"START 20", "BEGIN"}, {"OK", "9,6"}},
        {"begin opens 15 by 15 in its middle half", {"START 15", "BEGIN"}, {"OK", "7,5"}},
        {"begin on a board with stones", {"START 20", "TURN 9,9", "BEGIN", "RESTART", "BEGIN"}, {"OK", afterTurn, "ERROR", "OK", "9,6"}},
        {"turn answers the engine's move", {"START 20", "TURN 9,9"}, {"OK", afterTurn}},
        {"bad turns leave the board", {"START 20", "TURN 20,5", "TURN -1,0", "TURN a,b", "TURN 9", "TURN 9,9"}, {"OK", "ERROR", "ERROR", "ERROR", "ERROR", afterTurn}},
        {"a turn onto a stone", {"START 20", "PLAY 9,9", "TURN 9,9"}, {"OK", "9,9", "ERROR"}},
        {"board replaces the position", {"START 20", "TURN 1,1", "BOARD", "9,9,1", "10,9,1", "9,10,2", "11,11,2", "DONE"}, {"OK", EngineAnswer({}, {{1, 1}}), afterBoard}},
        {"a bad board changes nothing", {"START 20", "BOARD", "9,9,1", "9,9,2", "DONE", "BOARD", "1,1,5", "DONE", "BOARD", "25,1,1", "DONE", "TURN 9,9"}, {"OK", "ERROR", "ERROR", "ERROR", afterTurn}},
        {"field 3 is not supported", {"START 20", "BOARD", "9,9,3", "DONE"}, {"OK", "ERROR"}},
        {"rules not played are refused until one is", {"START 20", "INFO rule 8", "TURN 9,9", "BEGIN", "INFO rule 5", "BEGIN", "INFO rule 0", "TURN 9,9"}, {"OK", "ERROR rule 8 is not supported: the rules played are 0 (freestyle), 1 (standard) and 4 or 2 (renju)", "ERROR", "ERROR rule 5 *", afterTurn}},
        {"standard and renju are played by the strong level", {"START 15", "INFO timeout_turn 0", "INFO rule 1", "BEGIN", "RESTART", "INFO rule 4", "BEGIN", "INFO rule 2", "TURN 6,6"}, {"OK", "7,7", "OK", "7,7", "*"}},
        {"under renju the counts tell black", {"START 15", "INFO timeout_turn 0", "INFO rule 4", "BOARD", "7,7,1", "DONE", "BOARD", "7,7,2", "8,8,2", "DONE"}, {"OK", "ERROR under renju black moves first, so the brain has as many stones as the opponent (it is black) or one fewer (white); it has 1 and the opponent 0", "ERROR"}},
        {"a freestyle level asked for by name refuses another rule", {"START 15", "INFO rule 1", "BEGIN"}, {"OK", "ERROR rule 1 (standard) is not played by the classic level, which plays freestyle (rule 0) only; the strong level plays every rule"}, true},
        {"info has no reply", {"INFO timeout_turn 5000", "INFO max_memory 83886080", "INFO folder /tmp", "INFO unknown_key 7", "INFO", "ABOUT"}, {About}},
        {"takeback", {"START 20", "PLAY 3,4", "TAKEBACK 3,4", "TAKEBACK 3,4", "TAKEBACK 30,4"}, {"OK", "3,4", "OK", "ERROR", "ERROR"}},
        {"play places the own stone", {"START 20", "PLAY 3,4", "PLAY 3,4", "PLAY 3"}, {"OK", "3,4", "ERROR", "ERROR"}},
        {"unknown commands", {"SWAP", "HELLO there", "\x01\x02\xff"}, {"UNKNOWN", "UNKNOWN", "UNKNOWN"}},
        {"empty lines are ignored", {"", "   ", "START 20", ""}, {"OK"}},
        {"end stops the session", {"START 20", "END", "ABOUT"}, {"OK"}},
        {"board cut off by the end of input", {"START 20", "BOARD", "9,9,1"}, {"OK"}},
        {"a very long line", {std::string(10 * 1024 * 1024, 'A'), "ABOUT"}, {"ERROR", About}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const std::vector<std::string> replies = Session(c.input, nullptr, false, c.classicAsked);
        ASSERT_EQ(replies.size(), c.replies.size()) << c.name;
        for (size_t i = 0; i < replies.size(); ++i) {
            if (c.replies[i] == "ERROR" || c.replies[i] == "UNKNOWN")
                EXPECT_EQ(replies[i].rfind(c.replies[i] + " ", 0), 0u)
                    << c.name << ": " << replies[i];
            else if (c.replies[i].ends_with('*')) // the beginning alone
                EXPECT_EQ(replies[i].rfind(c.replies[i].substr(0, c.replies[i].size() - 1), 0), 0u)
                    << c.name << ": " << replies[i];
            else
                EXPECT_EQ(replies[i], c.replies[i]) << c.name << " reply " << i;
        }
    }
}

TEST(Brain, FullBoardIsAnError) {
    std::vector<std::string> input = {"START 20", "BOARD"};
    // The pattern fills the board without a five, so a finished game can't be the cause of the
    // error. Row 0 runs 1,1,2,2 and row 1 runs 2,2,1,1; columns alternate, and both diagonals
    // change after at most two equal stones. Each side gets 200 stones, so the counts are balanced
    // as well.
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            input.push_back(std::to_string(x) + "," + std::to_string(y) + "," +
                            ((x + 2 * y) % 4 < 2 ? "1" : "2"));
    input.push_back("DONE");
    const std::vector<std::string> replies = Session(input);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(IsError(replies[1])) << replies[1];
}

TEST(Brain, TimeLimitsLowerTheBudget) {
    // A position where the search runs: the clock is read at the start and after each candidate.
    const std::vector<std::string> board = {"START 20", "BOARD", "9,9,1", "10,10,2", "DONE"};
    struct Case {
        std::vector<std::string> info;
        // The cases sit on both sides of half the budget: with 4800 ms the search goes on at 2400
        // and stops at 2401, with 900 the edge is 450, and with 2000 it is 1000.
        int64_t afterFirst; // ms elapsed after the first candidate
        // A full search reads the clock 6 times: once at the start and once after each of five
        // candidates. No reads at all means that no search was begun.
        size_t reads;       // 2: the search stopped after it
    } cases[] = {
        {{}, 2400, 6},
        {{}, 2401, 2},
        {{"INFO timeout_turn 1000"}, 450, 6}, // budget 900
        {{"INFO timeout_turn 1000"}, 451, 2},
        {{"INFO time_left 10000"}, 1000, 6}, // budget 2000
        {{"INFO time_left 10000"}, 1001, 2},
        {{"INFO time_left 0", "INFO timeout_turn 0"}, 0, 0},  // no search at all
        {{"INFO timeout_turn 9223372036854775807"}, 2400, 6}, // no overflow: the budget stays 4800
        {{"INFO time_left 9223372036854775807"}, 2400, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.info, "; ") + " then " + std::to_string(c.afterFirst) + " ms");
        // The INFO lines go in ahead of START, so the limits must also survive the start of a
        // game.
        std::vector<std::string> input = c.info;
        input.insert(input.end(), board.begin(), board.end());
        // The first read gives 0 and the second the elapsed time under test. The cases with 6
        // reads rely on the clock staying at its last value after that.
        ScriptedClock clock({0, c.afterFirst});
        const std::vector<std::string> replies = Session(input, &clock);
        // OK and the move: INFO has no reply, and Session drops the MESSAGE lines.
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(clock.Reads(), c.reads) << c.afterFirst;
    }
}

// Looks for the first position where the greedy move differs from the expected answer, since only
// there can a reply tell whether the look-ahead was really skipped. One such position is enough.
TEST(Brain, TimeoutTurnZeroAnswersTheGreedyBest) {
    const auto& read = ConformancePositions();
    ASSERT_TRUE(read) << read.Error();
    for (const PositionBlock& p : read.Value()) {
        const MoveRecord best = Decide(p.Cells, p.Own, {.LookAhead = false}).Best;
        if (FormatAnswer(best) == *p.Expected) continue;
        std::vector<std::string> input = {"INFO timeout_turn 0", "START 20"};
        // A position that can't be sent in full fails the test here instead of being passed over,
        // so the first differing one must hold only stones and blanks.
        ASSERT_TRUE(AppendBoard(p, input));
        const std::vector<std::string> replies = Session(input);
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[1], FormatAnswer(best));
        return;
    }
    // Without a differing position nothing was compared, and the test must not pass on that.
    FAIL() << "no position where the search changes the greedy answer";
}

TEST(Brain, ConformancePositionsThroughBoard) {
    const auto& read = ConformancePositions();
    ASSERT_TRUE(read) << read.Error();
    // Counts the positions really played, so that the test can't pass when every block was skipped
    // or the list was empty.
    size_t checked = 0;
    for (const PositionBlock& p : read.Value()) {
        std::vector<std::string> input = {"START 20"};
        if (!AppendBoard(p, input)) continue; // only stones and empty cells can be sent
        const std::vector<std::string> replies = Session(input);
        ASSERT_EQ(replies.size(), 2u) << p.Line;
        EXPECT_EQ(replies[1], *p.Expected) << "block at line " << p.Line;
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

namespace {
// Reads "9,6" as the 0-based point (9,6): std::stoi stops at the comma, and the second call starts
// just after it. Text that doesn't begin with a number, such as an error reply, makes std::stoi
// throw.
BoardPoint Parse(const std::string& answer) {
    return {std::stoi(answer), std::stoi(answer.substr(answer.find(',') + 1))};
}
} // namespace

TEST(Brain, TheGuisCapsEndTheStrongSearchWithinTheTime) {
    // A frozen clock never ends the turn: the cap alone ends the search.
    struct Case {
        const char* cap;
        const char* words; // in the move's MESSAGE
    } cases[] = {{"INFO max_depth 3", "strong level: depth 3, "},
                 {"INFO max_depth 1", "strong level: depth 1, "},
                 {"INFO max_node 1500", "strong level: depth "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        const std::vector<std::string> replies =
            Session({"INFO rule 4", c.cap, "START 15", "BOARD", "7,7,2", "8,8,1", "7,8,2", "DONE"},
                    nullptr, true);
        ASSERT_EQ(replies.size(), 3u) << ::testing::PrintToString(replies);
        EXPECT_EQ(replies[1].rfind(std::string("MESSAGE ") + c.words, 0), 0u) << replies[1];
    }
    // The GUI's -1 (and 0) is no cap: a cap of one node told before it is gone,
    // and the depth's cap alone ends the search.
    for (const char* none : {"INFO max_node -1", "INFO max_node 0"}) {
        SCOPED_TRACE(none);
        const std::vector<std::string> replies =
            Session({"INFO rule 4", "INFO max_node 1", none, "INFO max_depth 4", "START 15",
                     "BOARD", "7,7,2", "8,8,1", "7,8,2", "DONE"},
                    nullptr, true);
        ASSERT_EQ(replies.size(), 3u);
        EXPECT_EQ(replies[1].rfind("MESSAGE strong level: depth 4, ", 0), 0u) << replies[1];
    }
}

TEST(Brain, TheStrongLevelTakesATurnOfAnyLength) {
    // A clock whose every read is a step further, the step doubling: any
    // turn passes within a few reads, so the search ends.
    class Stepping final : public platform::Clock {
    public:
        int64_t NowMs() override {
            Now = Step > (int64_t{1} << 61) - Now ? int64_t{1} << 61 : Now + Step;
            Step = std::min<int64_t>(Step * 2, int64_t{1} << 60);
            return Now;
        }
        int64_t NowUs() override { return 0; }

    private:
        int64_t Now = 0, Step = 1;
    };
    for (const char* turn :
         {"INFO timeout_turn 9000000000000000000", "INFO timeout_turn 9223372036854775807",
          "INFO time_left 9223372036854775807"}) {
        SCOPED_TRACE(turn);
        Stepping clock;
        const std::vector<std::string> replies =
            Session({"INFO rule 4", turn, "START 15", "BOARD", "7,7,2", "DONE"}, &clock);
        ASSERT_EQ(replies.size(), 2u) << ::testing::PrintToString(replies);
        const BoardPoint move = Parse(replies[1]);
        EXPECT_TRUE(move.X >= 0 && move.X < 15 && move.Y >= 0 && move.Y < 15) << replies[1];
    }
}

TEST(Brain, Swap2BoardWithNoStonesOpensWithThreeAndKeepsTheFirstSide) {
    // Each stone is the engine's answer for its own side to the stones before
    // it, the first player's x and the second's o: the opening point from the
    // draws, then the answer for o to it, then for x. The first stone at 4,4
    // is one whose answer for o differs from the one for x.
    struct Case {
        std::vector<double> draws;
        BoardPoint first; // the draws' opening point, 0-based
    } cases[] = {{{0.5, 0.25}, {9, 6}},
                 {{0.0, 0.0}, {4, 4}},
                 {{0.95, 0.1}, {13, 5}},
                 {{0.3, 0.8}, {7, 12}},
                 {{0.6, 0.6}, {10, 10}}};
    for (const Case& c : cases) {
        const std::string name = FormatAnswer(c.first);
        std::istringstream in("START 20\r\nSWAP2BOARD\r\nDONE\r\nTURN 0,0\r\n");
        std::ostringstream out;
        ScriptedClock frozen({0});
        FixedDraws draws(c.draws);
        Brain brain(in, out, frozen, draws);
        EXPECT_EQ(brain.Run(), 0);
        std::vector<std::string> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("MESSAGE ", 0) != 0) replies.push_back(line);
        ASSERT_EQ(replies.size(), 3u) << name;
        const BoardPoint second = Parse(EngineAnswer({}, {c.first}));
        const BoardPoint third = Parse(EngineAnswer({c.first}, {second}));
        EXPECT_EQ(replies[1], FormatAnswer(BoardPoint{c.first.X + 1, c.first.Y + 1}) + " " +
                                  FormatAnswer(BoardPoint{second.X + 1, second.Y + 1}) + " " +
                                  FormatAnswer(BoardPoint{third.X + 1, third.Y + 1}))
            << name;
        // The brain plays on as the first player: its stones are the first and third.
        EXPECT_EQ(replies[2], EngineAnswer({c.first, third}, {second, {0, 0}})) << name;
    }
}

TEST(Brain, Swap2BoardWithThreeOrFiveStonesPlaysTheSecondSide) {
    const std::string afterTurn = EngineAnswer({}, {{9, 9}});
    // Stones alternate in the order given, so the brain owns the second and fourth. For 9,9 then
    // 10,10 then 9,10 it holds only 10,10 and moves next as o. Unlike BOARD, a block cut off by
    // the end of input is answered with an error.
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::string> replies; // "ERROR": any message after the word
    } cases[] = {
        // clang-format off
        {"three stones", {"START 20", "SWAP2BOARD", "9,9", "10,10", "9,10", "DONE"}, {"OK", EngineAnswer({{10, 10}}, {{9, 9}, {9, 10}})}},
        {"five stones", {"START 15", "SWAP2BOARD", "7,7", "8,8", "7,8", "6,6", " 7 , 9 ", "DONE"}, {"OK", EngineAnswer({{8, 8}, {6, 6}}, {{7, 7}, {7, 8}, {7, 9}}, 15)}},
        {"the game goes on", {"START 20", "SWAP2BOARD", "9,9", "10,10", "9,10", "DONE", "TAKEBACK 9,9", "TAKEBACK 9,9"}, {"OK", EngineAnswer({{10, 10}}, {{9, 9}, {9, 10}}), "OK", "ERROR"}},
        {"two stones", {"START 20", "SWAP2BOARD", "9,9", "10,10", "DONE", "TURN 9,9"}, {"OK", "ERROR", afterTurn}},
        {"a bad line", {"START 20", "SWAP2BOARD", "9,9", "10;10", "9,10", "DONE", "TURN 9,9"}, {"OK", "ERROR", afterTurn}},
        {"off the board", {"START 15", "SWAP2BOARD", "9,9", "15,1", "9,10", "DONE"}, {"OK", "ERROR"}},
        {"a point twice", {"START 20", "SWAP2BOARD", "9,9", "10,10", "9,9", "DONE", "TURN 9,9"}, {"OK", "ERROR", afterTurn}},
        {"a bad block keeps the board", {"START 20", "TURN 9,9", "SWAP2BOARD", "1,1", "DONE", "TAKEBACK 9,9"}, {"OK", afterTurn, "ERROR", "OK"}},
        {"before START", {"SWAP2BOARD", "DONE"}, {"ERROR"}},
        {"cut off by the end of input", {"START 20", "SWAP2BOARD", "9,9"}, {"OK", "ERROR"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const std::vector<std::string> replies = Session(c.input);
        ASSERT_EQ(replies.size(), c.replies.size()) << c.name;
        for (size_t i = 0; i < replies.size(); ++i) {
            if (c.replies[i] == "ERROR")
                EXPECT_EQ(replies[i].rfind("ERROR ", 0), 0u) << c.name << ": " << replies[i];
            else
                EXPECT_EQ(replies[i], c.replies[i]) << c.name << " reply " << i;
        }
    }
}

TEST(Brain, Swap2BoardAtTheStrongLevelChoosesByTheJudgement) {
    // The replies of a strong session, the MESSAGE lines left in.
    const auto strong = [](const std::vector<std::string>& input) {
        std::string text;
        for (const std::string& line : input) text += line + "\n";
        // The machine's clock: the strong level's moves end with the turn's time.
        std::istringstream in("INFO timeout_turn 100\n" + text);
        std::ostringstream out;
        FixedDraws draws({0.6});
        Brain brain(in, out, platform::DefaultClock(), draws, Level::Strong, true);
        EXPECT_EQ(brain.Run(), 0);
        std::vector<std::string> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) replies.push_back(line);
        return replies;
    };
    // Empty: an opening of the file, drawn (0.6 of the way through it).
    const std::vector<std::string> open = strong({"START 15", "SWAP2BOARD", "DONE"});
    ASSERT_EQ(open.size(), 3u) << ::testing::PrintToString(open);
    const Swap2Opening& drawn = Swap2Openings()[static_cast<size_t>(0.6 * Swap2Openings().size())];
    const auto at = OpeningStones(drawn, 15);
    EXPECT_EQ(open[2], FormatAnswer(at[0]) + " " + FormatAnswer(at[1]) + " " + FormatAnswer(at[2]));
    EXPECT_NE(open[1].find(ChanceWords(drawn.XScore) + " in " + std::to_string(drawn.Games)),
              std::string::npos)
        << open[1];
    // Three or five stones: SWAP, two stones or a move, as the choice is.
    struct Case {
        std::vector<BoardPoint> stones; // 0-based, x first
    } cases[] = {{{{7, 7}, {7, 8}, {9, 9}}},
                 {{{7, 7}, {7, 8}, {8, 8}}},
                 {{{7, 7}, {7, 8}, {8, 8}, {6, 6}, {9, 9}}},
                 {{{7, 7}, {0, 0}, {7, 8}, {14, 14}, {7, 9}}}};
    for (const Case& c : cases) {
        std::vector<std::string> input = {"START 15", "SWAP2BOARD"};
        TBoardCells cells = EmptyCells(15);
        for (size_t i = 0; i < c.stones.size(); ++i) {
            input.push_back(std::to_string(c.stones[i].X) + "," + std::to_string(c.stones[i].Y));
            cells.At(c.stones[i].X + 1, c.stones[i].Y + 1) = i % 2 == 0 ? 'x' : 'o';
        }
        input.push_back("DONE");
        const Swap2Choice choice = ChooseSwap2(cells, Rule::Freestyle);
        // Two stones are judged within the turn: a turn long enough for
        // every point, however slow the build, to compare them with the
        // choice judged without a clock (no move follows them).
        if (choice.Answer == Swap2Answer::TwoStones)
            input.insert(input.begin(), "INFO timeout_turn 3600000");
        const std::vector<std::string> replies = strong(input);
        const std::string name = ::testing::PrintToString(input);
        ASSERT_GE(replies.size(), 3u) << name;
        EXPECT_EQ(
            replies[1].rfind("MESSAGE x's judged chance is " + ChanceWords(choice.XChance), 0), 0u)
            << ::testing::PrintToString(replies);
        if (choice.Answer == Swap2Answer::TakeX) {
            EXPECT_EQ(replies.back(), "SWAP") << name;
        } else if (choice.Answer == Swap2Answer::TwoStones) {
            EXPECT_EQ(replies.back(),
                      FormatAnswer(choice.Stones[0]) + " " + FormatAnswer(choice.Stones[1]))
                << name;
        } else {
            const BoardPoint move = Parse(replies.back());
            EXPECT_EQ(cells.At(move.X + 1, move.Y + 1), ' ') << name;
        }
    }
    // After SWAP the brain is x: given o's move far away, it plays x's open three to a win.
    const std::vector<std::string> swapped =
        strong({"START 15", "SWAP2BOARD", "7,7", "0,0", "7,8", "14,14", "7,9", "DONE", "TURN 3,3"});
    ASSERT_EQ(swapped.size(), 5u) << ::testing::PrintToString(swapped);
    EXPECT_EQ(swapped[2], "SWAP");
    EXPECT_EQ(swapped[3].rfind("MESSAGE strong level: x wins by fours", 0), 0u) << swapped[3];
}

TEST(Brain, Swap2ChoicesEndWithTheTurnsTime) {
    // The two stones that leave the choice are judged within the turn: on a
    // clock that runs a millisecond a read, a turn of 20 ms ends the
    // judgement early, and the words say so.
    std::optional<std::array<BoardPoint, 3>> even;
    for (size_t i = 0; i < Swap2Openings().size() && i < 10 && !even; ++i) {
        const auto stones = OpeningStones(Swap2Openings()[i], 15);
        TBoardCells cells = EmptyCells(15);
        for (size_t k = 0; k < stones.size(); ++k)
            cells.At(stones[k].X, stones[k].Y) = k % 2 == 0 ? 'x' : 'o';
        if (ChooseSwap2(cells, Rule::Freestyle).Answer == Swap2Answer::TwoStones) even = stones;
    }
    ASSERT_TRUE(even) << "no opening of the first ten is judged near even";
    std::string text = "INFO timeout_turn 20\nSTART 15\nSWAP2BOARD\n";
    for (const BoardPoint p : *even) text += FormatAnswer(BoardPoint{p.X - 1, p.Y - 1}) + "\n";
    std::istringstream in(text + "DONE\n");
    std::ostringstream out;
    RunningClock clock;
    FixedDraws draws({0.5});
    Brain brain(in, out, clock, draws, Level::Strong, true);
    EXPECT_EQ(brain.Run(), 0);
    const std::string said = out.str();
    EXPECT_NE(said.find("(the turn's time ended before every point was judged)"), std::string::npos)
        << said;
    EXPECT_LT(clock.Now, 1000) << "the judgement went on past the turn";
}

TEST(Brain, MessageLineBeforeEachMove) {
    // x has an open four: the greedy point is decisive.
    const std::vector<std::string> four = {"START 20", "BOARD", "7,9,1", "8,9,1", "9,9,1",
                                           "10,9,1",   "2,2,2", "3,3,2", "4,4,2", "DONE"};
    // The explain example: two lines, the second a clear win.
    const std::vector<std::string> example = {"START 20", "BOARD",  "9,9,2",  "9,8,1",
                                              "8,8,1",    "7,8,2",  "10,7,1", "8,10,2",
                                              "11,6,2",   "10,9,1", "8,9,2",  "DONE"};
    // The head is taken by value and extended, so the shared lists stay unchanged for the other
    // cases. Nesting the calls puts INFO lines both before START and after DONE.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        const char* name;
        std::vector<std::string> input;
        // "..." alone accepts any reply; it stands where the move itself is not the point of the
        // case.
        std::vector<std::string> replies; // a reply ending in "..." is a prefix
    } cases[] = {
        {"the gate decides", four, {"OK", "MESSAGE greedy point 11,9 (total ...", "11,9"}},
        {"a search to a clear win",
         example,
         {"OK",
          "MESSAGE depth 8, 2 lines examined, stopped by: a clear win (Attack above 800 with a "
          "positive difference); answer 8,7: the best line, difference 2001, 0.00 ms",
          "8,7"}},
        {"no look-ahead",
         with({"INFO timeout_turn 0"}, four),
         {"OK", "MESSAGE greedy point 11,9 without look-ahead (timeout_turn 0), 0.00 ms", "11,9"}},
        {"turned off and on",
         with({"INFO message 0"}, with(four, {"INFO message 1", "TURN 0,0"})),
         {"OK", "11,9", "MESSAGE ...", "..."}},
        {"the opening, told as what it is",
         {"START 15", "BEGIN"},
         {"OK", "MESSAGE opening: a random point of the middle of the board, ...", "..."}},
        {"the opening without look-ahead",
         {"START 20", "INFO timeout_turn 0", "BEGIN"},
         {"OK", "MESSAGE opening: a random point of the middle of the board, ...", "..."}},
        {"none for an error",
         {"START 20", "TURN 20,20", "INFO message 7", "TURN 9,9"},
         {"OK", "ERROR ...",
          "MESSAGE depth 8, 5 lines examined, stopped by: five candidates examined; answer ...",
          "..."}},
    };
    for (const Case& c : cases) {
        // With the default frozen clock, the times in the messages are exactly 0.00 ms, which lets
        // whole lines be compared.
        const std::vector<std::string> replies = Session(c.input, nullptr, true);
        ASSERT_EQ(replies.size(), c.replies.size()) << c.name;
        for (size_t i = 0; i < replies.size(); ++i) {
            const std::string& want = c.replies[i];
            // The length check must come first: for "OK" the subtraction would wrap around to a
            // huge position, and compare would throw std::out_of_range.
            if (want.size() >= 3 && want.compare(want.size() - 3, 3, "...") == 0)
                EXPECT_EQ(replies[i].rfind(want.substr(0, want.size() - 3), 0), 0u)
                    << c.name << ": " << replies[i];
            else
                EXPECT_EQ(replies[i], want) << c.name << " reply " << i;
        }
    }
    // The time rule: the first line takes the whole budget.
    ScriptedClock slow({0, 5000});
    // The second read, after the first line, already shows 5000 ms, past the default budget of
    // 4800, so the search ends with one line examined.
    const std::vector<std::string> timed = Session(example, &slow, true);
    ASSERT_EQ(timed.size(), 3u);
    EXPECT_EQ(timed[1].rfind("MESSAGE depth 8, 1 line examined, stopped by: the time budget; "
                             "answer ",
                             0),
              0u)
        << timed[1];
}

namespace {
// The replies, MESSAGE lines too, of a session of the level over input.
std::vector<std::string> LevelSession(Level level, const std::string& input) {
    // The input is used as it stands, so callers write their own line ends; a bare line feed is
    // used here where Session sends CR LF.
    std::istringstream in(input);
    std::ostringstream out;
    ScriptedClock frozen({0}); // a clock that stands still: only a stop ends a search
    FixedDraws draws({0.5, 0.25});
    Brain brain(in, out, frozen, draws, level);
    EXPECT_EQ(brain.Run(), 0);
    std::vector<std::string> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) replies.push_back(line);
    return replies;
}
} // namespace

TEST(Brain, StrongAnswersAtOnceOnAStopWhileItThinks) {
    // The clock stands still and the turn is an hour: the search ends only
    // because YXSTOP (or STOP) came while it thought.
    for (const char* stop : {"YXSTOP", "stop"}) {
        const std::vector<std::string> replies = LevelSession(
            Level::Strong,
            std::string("INFO timeout_turn 3600000\nSTART 15\nBEGIN\nTURN 8,8\n") + stop + "\n");
        // OK, then a MESSAGE line and a move for BEGIN, and the same pair for TURN. The stop
        // itself adds no reply, and neither does INFO.
        ASSERT_EQ(replies.size(), 5u) << stop;
        EXPECT_EQ(replies[0], "OK");
        EXPECT_EQ(replies[2], "7,7");
        EXPECT_EQ(replies[3].rfind("MESSAGE strong level: depth ", 0), 0u) << replies[3];
        // The answer must be a real move even when the search is cut short: not on the brain's own
        // stone at 7,7 nor on the opponent's at 8,8, and with a comma as a point has.
        EXPECT_NE(replies[4], "7,7");
        EXPECT_NE(replies[4], "8,8");
        EXPECT_NE(replies[4].find(','), std::string::npos) << replies[4];
    }
}

TEST(Brain, TheLevelIsNamedInAbout) {
    // The closing quote is part of each prefix; without it, the classic name would also match
    // "fiverow strong" and "fiverow sharp".
    const struct {
        Level Plays;
        const char* Name;
    } cases[] = {{Level::Classic, "name=\"fiverow\""},
                 {Level::Strong, "name=\"fiverow strong\""},
                 {Level::Sharp, "name=\"fiverow sharp\""}};
    for (const auto& c : cases) {
        const std::vector<std::string> replies = LevelSession(c.Plays, "ABOUT\n");
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].rfind(c.Name, 0), 0u) << replies[0];
    }
}
