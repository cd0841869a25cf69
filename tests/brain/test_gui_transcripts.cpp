// The brain inside the analysis GUI Yixin-Board: whole conversations as the
// GUI sends them, replayed, with every reply checked against the form the GUI
// expects (or no reply where it expects none).
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "Fixtures.h"
#include "brain/Brain.h"
#include "engine/Decision.h"

namespace {
// Every reply of a session over the input lines, as the GUI sends them.
std::vector<std::string> Replies(const std::vector<std::string>& input) {
    std::string text;
    // The session goes in as one text, and its end also ends the run, so no input needs a closing
    // command.
    for (const std::string& line : input) text += line + "\n";
    std::istringstream in(text);
    std::ostringstream out;
    // The clock and the random source are new for each session and of the same kinds as in Answer,
    // so both start from the same state and their moves can be compared as text.
    platform::FrozenClock clock;
    platform::FixedRandom random;
    Brain brain(in, out, clock, random);
    // An ASSERT here would not compile, since it returns nothing from a function that must return
    // a value; a failed run is reported and its replies are still collected.
    EXPECT_EQ(brain.Run(), 0);
    std::vector<std::string> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) replies.push_back(line);
    return replies;
}

// The engine's answer for the brain's stones (mine) and the GUI's (theirs),
// 0-based points on a size by size board.
std::string Answer(const std::vector<BoardPoint>& mine, const std::vector<BoardPoint>& theirs,
                   int32_t size = 15) {
    // The side follows from the counts alone: one GUI stone against none of the brain's gives O,
    // and the empty board or two against two gives X. The lists must therefore be equal in length,
    // or the GUI's one longer.
    const Side own = mine.size() == theirs.size() ? Side::X : Side::O;
    TBoardCells cells = EmptyCells(size);
    // Points count from 0 as in the protocol while the cells count from 1, so 7,7 is set at column
    // 8, row 8.
    for (BoardPoint p : mine) cells.At(p.X + 1, p.Y + 1) = Symbol(own);
    for (BoardPoint p : theirs) cells.At(p.X + 1, p.Y + 1) = Symbol(~own);
    platform::FrozenClock clock;
    platform::FixedRandom random;
    // FormatAnswer gives the text of the move exactly as the brain must print it, so callers
    // compare it with a reply without converting anything.
    return FormatAnswer(Decide(cells, own, {.Clock = &clock, .Random = &random}).Answer);
}

// The lines of a board block: own stones field 1, the GUI's field 2, in the
// order given.
std::vector<std::string> Block(const std::string& word, const std::vector<BoardPoint>& mine,
                               const std::vector<BoardPoint>& theirs) {
    std::vector<std::string> lines = {word};
    // The stones alternate, the GUI's first. One stone of the brain's against 7,7 and 8,8 gives
    // "7,7,2", then the brain's stone with field 1, then "8,8,2" and "done". Running to the longer
    // length keeps the GUI's extra stone.
    for (size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
        if (i < theirs.size())
            lines.push_back(std::to_string(theirs[i].X) + "," + std::to_string(theirs[i].Y) + ",2");
        if (i < mine.size())
            lines.push_back(std::to_string(mine[i].X) + "," + std::to_string(mine[i].Y) + ",1");
    }
    lines.push_back("done");
    return lines;
}

// Joins pieces of a conversation from left to right. A bare braced list cannot be an operand,
// which is why the tests spell out the vector type around their single commands.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A reply matches its expected form: the same text, or, for a form ending in
// '*', the same beginning.
bool Matches(const std::string& form, const std::string& reply) {
    // Only a '*' at the end is special: "MESSAGE depth*" accepts any reply with that beginning,
    // while "FORBID ." must be equal to the last character. Searching backwards from position 0
    // can only find the text at the very start.
    if (!form.empty() && form.back() == '*')
        return reply.rfind(form.substr(0, form.size() - 1), 0) == 0;
    return form == reply;
}

// "c,r" with two decimal numbers.
bool IsPoint(const std::string& text) {
    const size_t comma = text.find(',');
    // An empty part is not a number, so "7," and ",7" fail, and so does "7,8,1", whose second part
    // is "8,1". The parameter is unsigned because isdigit is undefined for negative char values.
    auto digits = [](const std::string& t) {
        return !t.empty() &&
               std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // The comma must be checked first: without one, both substrings would be the whole text, and a
    // plain "7" would pass as a point.
    return comma != std::string::npos && digits(text.substr(0, comma)) &&
           digits(text.substr(comma + 1));
}

// What the GUI reads as a move: a line beginning with two numbers and a comma.
bool ReadAsMove(const std::string& line) {
    // This is looser than IsPoint on purpose of the check: leading spaces, a minus sign and spaces
    // before the comma are allowed, and what follows the comma is not looked at. " -3 ,x" counts
    // as a move here although IsPoint refuses it.
    size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    if (line[at] == '-') ++at;
    const size_t end = line.find_first_not_of("0123456789", at);
    if (end == at) return false;
    // A line of digits alone leaves end at npos; the search from there finds nothing, so the line
    // is not a move.
    const size_t comma = line.find_first_not_of(' ', end);
    return comma != std::string::npos && line[comma] == ',';
}

// What the GUI would misread: a line beginning with two numbers and a comma
// that is not the move, a MESSAGE beginning with a word it parses, an INFO
// key without a value.
void CheckForms(const std::vector<std::string>& replies, const std::vector<std::string>& moves) {
    size_t move = 0;
    for (const std::string& reply : replies) {
        if (ReadAsMove(reply)) {
            // The index is checked before it is used. A failure leaves only this function, so the
            // calling test goes on.
            ASSERT_LT(move, moves.size()) << "a line read as a move: " << reply;
            EXPECT_EQ(reply, moves[move++]);
        }
        if (reply.rfind("MESSAGE ", 0) == 0) {
            // Takes the first word after "MESSAGE ". Without a further space the length wraps to a
            // huge number, and substr then takes the rest of the line. The word is put in capitals
            // so that the comparison ignores case.
            std::string word = reply.substr(8, reply.find(' ', 8) - 8);
            for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (const char* parsed : {"DATABASE", "INFO", "REALTIME", "SWAP2", "SOOSORV"})
                if (word.rfind(parsed, 0) == 0) {
                    // The test is on the beginning of the word, so even "MESSAGE information"
                    // would fail; the thread count line is the one exception.
                    EXPECT_EQ(reply, "MESSAGE INFO MAX_THREAD_NUM 1");
                }
        }
        if (reply.rfind("INFO ", 0) == 0) {
            std::istringstream words(reply);
            // The empty braces stand for the end iterator, so the line is split at white space.
            // "INFO PV 1" gives three words and passes, "INFO PV" gives two and fails.
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            EXPECT_GE(w.size(), 3u) << "an INFO key needs a value: " << reply;
        }
        // An UNKNOWN reply would mean that the brain did not recognise a command the GUI sends, so
        // no conversation checked here may contain one.
        EXPECT_NE(reply.rfind("UNKNOWN", 0), 0u) << reply;
    }
}

// These lines produce just four replies: OK for START, two MESSAGE lines for yxshowinfo and FORBID
// for yxshowforbid. The sixteen INFO lines between them are silent, including the folder, whose
// value contains a space.
const std::vector<std::string> StartUp = {"START 15",
                                          "INFO timeout_match 180000",
                                          "INFO timeout_turn 5000",
                                          "INFO max_memory 350000000",
                                          "INFO game_type 1",
                                          "INFO rule 0",
                                          "INFO folder C:\\Yixin Board\\",
                                          "INFO show_detail 1",
                                          "INFO max_node -1",
                                          "INFO max_depth 225",
                                          "INFO time_increment 0",
                                          "INFO caution_factor 1",
                                          "INFO thread_num 1",
                                          "INFO hash_size 21",
                                          "INFO pondering 0",
                                          "INFO vcthread 0",
                                          "INFO nbestsym 0",
                                          "yxshowinfo",
                                          "yxshowforbid"};
} // namespace

// The expected moves are computed by Answer and not written down, so a change in the engine's play
// does not break this test; it pins the form of the replies, their number and order, and that the
// brain plays what the engine decides for the same stones.
TEST(GuiTranscripts, ConversationsAsTheGuiSendsThem) {
    const std::vector<BoardPoint> g1 = {{7, 7}}, b1 = {};
    const std::string w1 = Answer(b1, g1);
    // stoi stops at the comma, so it reads the column from the whole text and the row from the
    // part after the comma. The point is needed to put the brain's own first move on the board of
    // the second turn.
    const BoardPoint w1p{std::stoi(w1), std::stoi(w1.substr(w1.find(',') + 1))};
    const std::vector<BoardPoint> g2 = {{7, 7}, {8, 8}};
    // The second turn presumes that the first answer is not 8,8, because the GUI's next stone goes
    // there.
    const std::string w2 = Answer({w1p}, g2);
    // The position before the undos: taking back the last stone of each side, 6,8 and 6,6, leaves
    // the two pairs that afterUndo is computed for.
    const std::vector<BoardPoint> mine3 = {{7, 7}, {8, 8}, {6, 8}},
                                  theirs3 = {{7, 8}, {9, 9}, {6, 6}};
    const std::string afterUndo = Answer({{7, 7}, {8, 8}}, {{7, 8}, {9, 9}});
    const std::string black = Answer({}, {});
    // The replies are forms for Matches and may end in '*'; the moves are exact texts for
    // CheckForms.
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::string> replies;
        std::vector<std::string> moves; // the moves among the replies, in order
    };
    // A yxboard block sets the stones silently, while a board block also asks for a move. "info
    // rule 8" is silent too, and the error comes with each later command that wants a move. In the
    // renju case black has 5,7 and 6,7 in a row and 7,5 and 7,6 in a column; a stone on 7,7 would
    // make two open threes at once, hence "FORBID 0707.". Before the stones, and again after rule
    // 0, the list is empty and only the full stop remains.
    const std::vector<Case> cases = {
        {"start-up with its settings",
         StartUp,
         {"OK", "MESSAGE fiverow *", "MESSAGE INFO MAX_THREAD_NUM 1", "FORBID ."},
         {}},
        {"the brain plays white, then black",
         StartUp + std::vector<std::string>{"start 15"} + Block("board", b1, g1) +
             std::vector<std::string>{"start 15"} + Block("board", {w1p}, g2) +
             std::vector<std::string>{"start 15", "board", "done"},
         {"OK", "MESSAGE fiverow *", "MESSAGE INFO MAX_THREAD_NUM 1", "FORBID .", "OK",
          "MESSAGE depth*", w1, "OK", "MESSAGE depth*", w2, "OK", "MESSAGE *", black},
         {w1, w2, black}},
        {"two undos, then start, yxboard and board",
         std::vector<std::string>{"start 15"} + Block("yxboard", mine3, theirs3) +
             std::vector<std::string>{"start 15"} +
             Block("yxboard", {{7, 7}, {8, 8}}, {{7, 8}, {9, 9}}) +
             Block("board", {{7, 7}, {8, 8}}, {{7, 8}, {9, 9}}),
         {"OK", "OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"silent commands leave the board as it was",
         std::vector<std::string>{"start 15"} +
             Block("yxboard", {{7, 7}, {8, 8}}, {{7, 8}, {9, 9}}) +
             std::vector<std::string>{"yxstop", "stop", "yxhashclear", "yxblockreset"} +
             Block("yxquerydatabaseall", {{1, 1}}, {}) +
             Block("yxquerydatabaseallt", {}, {{2, 2}}) + Block("yxquerydatabaseone", {}, {}) +
             Block("yxquerydatabasetext", {{3, 3}}, {}) +
             Block("board", {{7, 7}, {8, 8}}, {{7, 8}, {9, 9}}),
         {"OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"refused searches and rules, one error each",
         std::vector<std::string>{"start 15", "yxbalanceone 2", "yxbalancetwo 2", "yxsearchdefend",
                                  "yxswap2step1", "yxswap2step2", "yxswap2step3", "yxsoosorvstep1",
                                  "yxsoosorvstep2", "yxsoosorvstep3", "yxsoosorvstep4",
                                  "yxsoosorvstep5", "yxsoosorvstep6"} +
             Block("yxblock", {{1, 1}}, {{2, 2}}) + Block("yxblockundo", {{1, 1}}, {}),
         {"OK", "ERROR YXBALANCEONE *", "ERROR YXBALANCETWO *", "ERROR YXSEARCHDEFEND *",
          "ERROR YXSWAP2STEP1 *", "ERROR YXSWAP2STEP2 *", "ERROR YXSWAP2STEP3 *",
          "ERROR YXSOOSORVSTEP1 *", "ERROR YXSOOSORVSTEP2 *", "ERROR YXSOOSORVSTEP3 *",
          "ERROR YXSOOSORVSTEP4 *", "ERROR YXSOOSORVSTEP5 *", "ERROR YXSOOSORVSTEP6 *",
          "ERROR YXBLOCK *", "ERROR YXBLOCKUNDO *"},
         {}},
        {"a rule not played is refused at each move command",
         std::vector<std::string>{"start 15", "info rule 8"} + Block("board", {}, {{7, 7}}) +
             std::vector<std::string>{"yxnbest 2"},
         {"OK", "ERROR rule 8 *", "ERROR rule 8 *"},
         {}},
        {"renju's forbidden points for black, as the GUI asks for them",
         std::vector<std::string>{"start 15", "info rule 4", "yxshowforbid"} +
             Block("yxboard", {{5, 7}, {6, 7}, {7, 5}, {7, 6}}, {{0, 0}, {0, 2}, {0, 4}, {0, 6}}) +
             std::vector<std::string>{"yxshowforbid", "info rule 0", "yxshowforbid"},
         {"OK", "FORBID .", "FORBID 0707.", "FORBID ."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> replies = Replies(c.input);
        // The count proves that the silent commands stayed silent, since one extra line would fail
        // here. It must stop the test, because the loop below indexes both lists with the same i.
        ASSERT_EQ(replies.size(), c.replies.size()) << ::testing::PrintToString(replies);
        for (size_t i = 0; i < replies.size(); ++i)
            EXPECT_TRUE(Matches(c.replies[i], replies[i]))
                << "reply " << i + 1 << ": " << replies[i];
        CheckForms(replies, c.moves);
    }
}

// Checks the layout of yxnbest replies in three settings: with look-ahead, without it, and under
// renju. The reply index of each line follows from the number of blocks, so the count is asserted
// before any line is read.
TEST(GuiTranscripts, NBestGivesRankedLinesThenTheMove) {
    const std::vector<BoardPoint> mine = {{7, 7}, {8, 8}}, theirs = {{7, 8}, {9, 9}};
    const std::string answer = Answer(mine, theirs);
    // 1 and 3 are given as asked; 9 is more than the five candidates there are and is cut to 5.
    for (const int wanted : {1, 3, 9}) {
        SCOPED_TRACE("yxnbest " + std::to_string(wanted));
        const std::vector<std::string> replies =
            Replies(std::vector<std::string>{"start 15"} + Block("yxboard", mine, theirs) +
                    std::vector<std::string>{"yxnbest " + std::to_string(wanted), "board", "done"});
        const size_t k = std::min(wanted, 5);
        // OK, the decision's MESSAGE, k blocks of six lines, the MESSAGE on
        // what they are, the move; then the empty board's move.
        ASSERT_EQ(replies.size(), 1 + 1 + 6 * k + 1 + 1 + 2);
        // The largest 32-bit value, so that the first block passes the comparison with its
        // predecessor.
        std::string previous = "2147483647";
        for (size_t i = 0; i < k; ++i) {
            // Block i starts at reply 2 + 6i, after OK and the MESSAGE: the second block is
            // replies 8 to 13.
            const std::vector<std::string> block(replies.begin() + 2 + 6 * i,
                                                 replies.begin() + 8 + 6 * i);
            EXPECT_EQ(block[0], "INFO PV " + std::to_string(i + 1));
            EXPECT_EQ(block[1], "INFO NUMPV " + std::to_string(k));
            EXPECT_EQ(block[2], "INFO DEPTH 8");
            // This must hold before the number is cut out at 10, the length of "INFO EVAL "; stoll
            // throws on text that is no number.
            ASSERT_TRUE(Matches("INFO EVAL *", block[3]));
            // Equal values are allowed, as two candidates may be worth the same.
            EXPECT_LE(std::stoll(block[3].substr(10)), std::stoll(previous))
                << "ranked, best first";
            previous = block[3].substr(10);
            ASSERT_EQ(block[4].rfind("INFO BESTLINE ", 0), 0u) << block[4];
            std::istringstream points(block[4].substr(14));
            size_t count = 0;
            for (std::string p; points >> p; ++count) EXPECT_TRUE(IsPoint(p)) << block[4];
            EXPECT_GE(count, 1u) << block[4];
            if (i == 0) {
                // The space after the answer is compared too, so that an answer "7,1" does not
                // match a line beginning with "7,10". It also means that the first line does not
                // end directly after its first point.
                EXPECT_EQ(block[4].substr(14, answer.size() + 1), answer + " ");
            }
            EXPECT_EQ(block[5], "INFO PV DONE");
        }
        EXPECT_TRUE(
            Matches("MESSAGE these are the engine's five greedy candidates*", replies[2 + 6 * k]));
        EXPECT_EQ(replies[3 + 6 * k], answer);
        // The move on the empty board is taken from the replies themselves; what is checked is
        // that no other line, such as a BESTLINE, could be read as a move.
        CheckForms(replies, {answer, replies.back()});
    }
    // Without look-ahead: one block, the greedy point valued by its total.
    const std::vector<std::string> greedy =
        Replies(std::vector<std::string>{"start 15", "info timeout_turn 0"} +
                Block("yxboard", mine, theirs) + std::vector<std::string>{"yxnbest 3"});
    // Although three were asked for, there is one block: OK, MESSAGE, six lines, MESSAGE and the
    // move. DEPTH is thus reply 4, EVAL reply 5 and the explanation reply 8.
    ASSERT_EQ(greedy.size(), 10u);
    EXPECT_EQ(greedy[4], "INFO DEPTH 0");
    EXPECT_NE(greedy[5], "INFO EVAL 0");
    EXPECT_TRUE(Matches("MESSAGE this is the engine's greedy best point alone*", greedy[8]));
    // Under renju the strong level plays: one block, its own line, its move first.
    const std::vector<std::string> strong =
        Replies(std::vector<std::string>{"start 15", "info rule 2", "info timeout_turn 0"} +
                Block("yxboard", mine, theirs) + std::vector<std::string>{"yxnbest 3"});
    // The same ten lines as above. The move is not compared with Answer, which passes no rule to
    // the engine; instead it must be a point and must open the best line.
    ASSERT_EQ(strong.size(), 10u);
    EXPECT_EQ(strong[2], "INFO PV 1");
    EXPECT_EQ(strong[3], "INFO NUMPV 1");
    EXPECT_TRUE(Matches("INFO DEPTH *", strong[4]));
    // The move itself becomes part of the form, so the best line may go on with further points or
    // end there.
    EXPECT_TRUE(Matches("INFO BESTLINE " + strong[9] + "*", strong[6])) << strong[6];
    EXPECT_TRUE(Matches("MESSAGE this is the strong level's move*", strong[8]));
    EXPECT_TRUE(IsPoint(strong[9])) << strong[9];
}

// CheckForms is not used here because it refuses every UNKNOWN line.
TEST(GuiTranscripts, UnknownCommandsAreNamed) {
    const std::vector<std::string> replies =
        Replies({"start 15", "yxfoo 1", "\x01\x02zz", "yxnbest 0"});
    ASSERT_EQ(replies.size(), 4u);
    // The name is given in capitals and without its argument.
    EXPECT_EQ(replies[1], "UNKNOWN YXFOO is not a command of this brain");
    // Each of the two control bytes comes back as a question mark, so the reply stays printable.
    // The escape \x02 ends before the z, which is no hexadecimal digit.
    EXPECT_EQ(replies[2], "UNKNOWN ??ZZ is not a command of this brain");
    // A known command with a bad count is an ERROR and not UNKNOWN.
    EXPECT_TRUE(Matches("ERROR YXNBEST needs*", replies[3]));
}

TEST(GuiTranscripts, StartKeepsTheInfoSettings) {
    // The GUI sends start before each board block: the settings told before it hold.
    const std::vector<std::string> replies = Replies(
        std::vector<std::string>{"info timeout_turn 0", "info message 1", "start 15", "start 15"} +
        Block("board", {}, {{7, 7}}));
    // One OK for each start, then the MESSAGE and the move; the two info lines give no reply.
    ASSERT_EQ(replies.size(), 4u);
    // The MESSAGE shows which setting the decision used. Had either start reset the settings, it
    // would not name timeout_turn 0.
    EXPECT_NE(replies[2].find("without look-ahead (timeout_turn 0)"), std::string::npos)
        << replies[2];
    CheckForms(replies, {replies[3]});
}
