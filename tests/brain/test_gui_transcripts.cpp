// The brain inside the analysis GUI Yixin-Board: whole conversations as the
// GUI sends them, replayed, with every reply checked against the form the GUI
// expects (or no reply where it expects none).
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "Fixtures.h"
#include "analysis/Balance.h"
#include "analysis/Judgement.h"
#include "analysis/SoosorvChoice.h"
#include "analysis/Swap2Choice.h"
#include "brain/Brain.h"
#include "engine/Decision.h"
#include "platform/Parallel.h"
#include "play/PlayLimits.h"
#include "play/StrongLevel.h"

namespace {
// Every reply of a session over the input lines, as the GUI sends them.
std::vector<std::string> Replies(const std::vector<std::string>& input) {
    // Each command gets a plain newline, and since no caller here ends its list with END, it is
    // the end of this text that has to stop the brain.
    std::string text;
    for (const std::string& line : input) text += line + "\n";
    std::istringstream in(text);
    std::ostringstream out;
    // The same kinds of clock and random source serve here and in Answer, so a move computed there
    // can be compared text for text with the one the brain sends in a session.
    platform::FrozenClock clock;
    platform::FixedRandom random;
    Brain brain(in, out, clock, random);
    // Run returning 0 is part of every transcript's check. EXPECT rather than ASSERT is needed
    // here, because gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_EQ(brain.Run(), 0);
    std::vector<std::string> replies;
    std::istringstream lines(out.str());
    // getline drops the newline, so replies are compared without it. An empty line in the output
    // still becomes an entry and shifts the indices the tests rely on, so an unexpected blank
    // reply is caught by their size checks.
    for (std::string line; std::getline(lines, line);) replies.push_back(line);
    return replies;
}

// The engine's answer for the brain's stones (mine) and the GUI's (theirs),
// 0-based points on a size by size board.
// blocked (0-based) left out of the answer's choice.
std::string Answer(const std::vector<BoardPoint>& mine, const std::vector<BoardPoint>& theirs,
                   int32_t size = 15, const std::vector<BoardPoint>& blocked = {}) {
    // x moves first, so equal counts mean that x is to move, and one more stone of the GUI's means
    // that the brain is o. With no stones at all the brain is x; with none of its own against one
    // of the GUI's it is o. The callers pass only boards on which the brain is to move.
    const Side own = mine.size() == theirs.size() ? Side::X : Side::O;
    TBoardCells cells = EmptyCells(size);
    // The protocol counts points from 0 and the cells from 1, so the point 7,7 of a transcript is
    // the cell 8,8 here. The blocked points below need the same shift.
    for (BoardPoint p : mine) cells.At(p.X + 1, p.Y + 1) = Symbol(own);
    for (BoardPoint p : theirs) cells.At(p.X + 1, p.Y + 1) = Symbol(~own);
    platform::FrozenClock clock;
    platform::FixedRandom random;
    // The empty braces start the set with no point in it, so a call without blocked points asks
    // for the unrestricted choice.
    CandidateRows excluded{};
    for (BoardPoint p : blocked) AddPoint(excluded, {p.X + 1, p.Y + 1});
    // The answer comes back as the 0-based text "x,y" of a move line, so the tests can compare it
    // with a reply as it stands or feed it into a command such as yxblock.
    return FormatAnswer(
        Decide(cells, own, {.Clock = &clock, .Random = &random, .Excluded = excluded}).Answer);
}

// The lines of a board block: own stones field 1, the GUI's field 2, in the
// order given.
std::vector<std::string> Block(const std::string& word, const std::vector<BoardPoint>& mine,
                               const std::vector<BoardPoint>& theirs) {
    std::vector<std::string> lines = {word};
    // The lists may differ in length, so the loop runs to the longer one and each side is tested
    // on its own. The GUI's stone goes first in each pair: mine {7,7} {8,8} and theirs {7,8} {9,9}
    // give 7,8,2 then 7,7,1 then 9,9,2 then 8,8,1.
    for (size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
        if (i < theirs.size())
            lines.push_back(std::to_string(theirs[i].X) + "," + std::to_string(theirs[i].Y) + ",2");
        if (i < mine.size())
            lines.push_back(std::to_string(mine[i].X) + "," + std::to_string(mine[i].Y) + ",1");
    }
    // The closing word ends the block. With two empty lists the result is just the word and
    // "done", which is how an empty board is sent.
    lines.push_back("done");
    return lines;
}

// Joins two lists of lines, so that a session reads as a sum of its parts. A braced list cannot be
// an operand of +, which is why the tests spell out std::vector<std::string>{...} in these sums.
// The left side is taken by value, so appending to it leaves shared lists such as StartUp as they
// are.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A reply matches its expected form: the same text, or, for a form ending in
// '*', the same beginning.
bool Matches(const std::string& form, const std::string& reply) {
    // The test for an empty form must come first, as back() is undefined on an empty string. The
    // search from position 0 can match only at the start: "MESSAGE *" accepts "MESSAGE depth 3"
    // but not "MESSAGE", because the space before the star belongs to the form.
    if (!form.empty() && form.back() == '*')
        return reply.rfind(form.substr(0, form.size() - 1), 0) == 0;
    return form == reply;
}

// "c,r" with two decimal numbers.
bool IsPoint(const std::string& text) {
    // The first comma splits the text, and a second one then falls into the right half and fails
    // the digit test: "1,2,3" leaves "2,3". Signs, spaces and empty halves fail in the same way.
    // The size of the board plays no part, so "99,99" passes.
    const size_t comma = text.find(',');
    auto digits = [](const std::string& t) {
        return !t.empty() &&
               std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return comma != std::string::npos && digits(text.substr(0, comma)) &&
           digits(text.substr(comma + 1));
}

// The GUI's own words after MESSAGE that it acts on, with what must follow
// each: a point "r,c", a number, or any text.
bool RealtimeLine(const std::string& reply) {
    // CheckForms calls this once it has seen the word REALTIME, so the prefix is cut off by its
    // length and not compared again.
    std::istringstream words(reply.substr(std::string("MESSAGE REALTIME ").size()));
    std::string kind, rest;
    words >> kind;
    // Skipping the white space first leaves the argument alone in rest. For a line that ends after
    // its kind, such as REFRESH, the read fails and rest stays empty, which the last test below
    // depends on.
    std::getline(words >> std::ws, rest);
    if (kind == "BEST" || kind == "POS" || kind == "DONE" || kind == "LOSE") return IsPoint(rest);
    // The value may be negative, so the minus sign is let through with the digits; a decimal point
    // or a word after the number fails.
    if (kind == "VAL")
        return !rest.empty() && rest.find_first_not_of("-0123456789") == std::string::npos;
    if (kind == "PV") return !rest.empty();
    // REFRESH has to stand alone, and a kind not named above is refused, so a new REALTIME word
    // sent by the brain fails the tests until it is added here.
    return kind == "REFRESH" && rest.empty();
}

// The GUI's swap2 lines: a stone as "MOVEn r c" (two numbers and a space),
// or a choice of side.
bool Swap2Line(const std::string& reply) {
    const std::string rest = reply.substr(std::string("MESSAGE SWAP2 ").size());
    for (const char* choice : {"SWAP1 YES", "SWAP1 NO", "SWAP2 YES", "SWAP2 NO"})
        if (rest == choice) return true;
    // The shortest stone line, "MOVE1 7 7", has 9 characters. The length is tested first, which
    // makes the reads of rest[4] and rest[5] valid.
    if (rest.size() < 9 || rest.rfind("MOVE", 0) != 0 || rest[4] < '1' || rest[4] > '5' ||
        rest[5] != ' ')
        return false;
    std::string point = rest.substr(6);
    // Turning the first space into a comma lets IsPoint do the rest: "7 8" becomes "7,8" and
    // passes, while "7 8 9" becomes "7,8 9" and fails on the space that is left.
    const size_t space = point.find(' ');
    if (space == std::string::npos) return false;
    point[space] = ',';
    return IsPoint(point);
}

// Two numbers with a space between them, as the GUI's swap lines give a point.
bool SpacedPoint(std::string text) {
    // The text is a copy of its own because it is rewritten. Only the first space is replaced, so
    // a third number or a doubled space is still refused by IsPoint.
    const size_t space = text.find(' ');
    if (space == std::string::npos) return false;
    text[space] = ',';
    return IsPoint(text);
}

// The GUI's Soosorv lines: MOVE1 to MOVE3 "r c", MOVE4 "r c N", SWAP1 and
// SWAP2 Y or N, MOVE5 REFRESH, "r c" or DONE, and MOVE5C "r c" (no space
// before the C, as the GUI reads it).
bool SoosorvLine(const std::string& reply) {
    const std::string rest = reply.substr(std::string("MESSAGE SOOSORV ").size());
    for (const char* choice :
         {"SWAP1 Y", "SWAP1 N", "SWAP2 Y", "SWAP2 N", "MOVE5 REFRESH", "MOVE5 DONE"})
        if (rest == choice) return true;
    // This has to come before the general MOVE test, which wants a space at rest[5] and would
    // refuse the C there.
    if (rest.rfind("MOVE5C ", 0) == 0) return SpacedPoint(rest.substr(7));
    // Six characters of "MOVEn " and at least one more must be there before the digit and the
    // space are read by index. The point itself is judged further down.
    if (rest.size() < 7 || rest.rfind("MOVE", 0) != 0 || rest[4] < '1' || rest[4] > '5' ||
        rest[5] != ' ')
        return false;
    std::string point = rest.substr(6);
    // MOVE4 carries the count of fifth moves after its point. For "8 8 2" the last space splits
    // off "2" and leaves "8 8" for SpacedPoint. With "8 8" the first and the last space are the
    // same one, so the missing count is noticed.
    if (rest[4] == '4') {
        const size_t last = point.rfind(' ');
        if (last == std::string::npos || point.find(' ') == last) return false;
        const std::string count = point.substr(last + 1);
        if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
            return false;
        point = point.substr(0, last);
    }
    return SpacedPoint(point);
}

// What the GUI would misread: a line it takes for a move (any line not
// beginning with a word it knows) that is not the move, a MESSAGE beginning
// with a word it parses that is not in that word's form, an UNKNOWN.
void CheckForms(const std::vector<std::string>& replies, const std::vector<std::string>& moves) {
    // Walks the replies once and pairs each line that would be read as a move with the next entry
    // of moves, so both the number and the order of the moves are checked. Callers pass an empty
    // list when no bare point may appear, as in the swap2 and Soosorv steps.
    size_t move = 0;
    for (const std::string& reply : replies) {
        // The keywords are compared in upper case, so a reply beginning with "ok" or "message"
        // also counts as a known word. The forms below are still checked on the reply as it was
        // sent.
        std::string upper = reply;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool known = false;
        for (const char* word : {"OK", "MESSAGE", "DETAIL", "DEBUG", "ERROR", "UNKNOWN", "FORBID"})
            known = known || upper.rfind(word, 0) == 0;
        if (!known) {
            // The ASSERT keeps the index below inside the list. It leaves only this function, so
            // the calling test goes on with its next check.
            ASSERT_LT(move, moves.size()) << "a line read as a move: " << reply;
            EXPECT_EQ(reply, moves[move++]);
        }
        if (upper.rfind("MESSAGE ", 0) == 0) {
            // The word runs from character 8 to the next space: in "MESSAGE REALTIME REFRESH" the
            // space is at 16, which gives 8 characters. When no space follows, the count becomes
            // huge and substr stops at the end of the line, so a single word is taken whole.
            const std::string word = upper.substr(8, upper.find(' ', 8) - 8);
            if (word == "REALTIME")
                EXPECT_TRUE(RealtimeLine(reply)) << reply;
            else if (word.rfind("INFO", 0) == 0)
                EXPECT_TRUE(Matches("MESSAGE INFO MAX_THREAD_NUM *", reply)) << reply;
            else if (word == "SWAP2")
                EXPECT_TRUE(Swap2Line(reply)) << reply;
            else if (word == "SOOSORV")
                EXPECT_TRUE(SoosorvLine(reply)) << reply;
            else
                for (const char* parsed : {"DATABASE", "SWAP2", "SOOSORV"})
                    EXPECT_NE(word.rfind(parsed, 0), 0u) << reply;
        }
        // An UNKNOWN fails here wherever it stands, so a transcript that provokes one on purpose
        // has to do without CheckForms, as UnknownCommandsAreNamed does.
        EXPECT_NE(upper.rfind("UNKNOWN", 0), 0u) << reply;
    }
    // Too many moves are caught in the loop; this catches too few, for instance a board that got
    // only a MESSAGE.
    EXPECT_EQ(move, moves.size()) << "every move answered";
}

// The database query the GUI sends after each change of the board: the
// moves in the order played, as "r,c" lines.
std::vector<std::string> Query(const std::vector<BoardPoint>& played) {
    // The query is expected to stay silent: the transcripts that contain it list no reply for it,
    // so a line sent in answer would upset their count.
    std::vector<std::string> lines = {"yxquerydatabaseall"};
    for (const BoardPoint& p : played)
        lines.push_back(std::to_string(p.X) + "," + std::to_string(p.Y));
    lines.push_back("done");
    return lines;
}

// The GUI's start-up at its default level (no time limit), in its order and case.
const std::vector<std::string> StartUp = {"info show_detail 1",
                                          "yxshowinfo",
                                          "START 15 15",
                                          "INFO max_node -1",
                                          "INFO timeout_match 100000000",
                                          "INFO time_left 100000000",
                                          "INFO timeout_turn 2000000",
                                          "INFO max_depth 225",
                                          "INFO time_increment 0",
                                          "INFO caution_factor 1",
                                          "INFO thread_num 1",
                                          "INFO hash_size 524288",
                                          "INFO pondering 0",
                                          "INFO vcthread 0",
                                          "yxquerydatabaseall",
                                          "done"};

// What the GUI reads back from its start-up: the brain's name and threads, and the start.
std::vector<std::string> StartUpReplies() {
    // The GUI sends yxshowinfo before START, so these lines stand ahead of the OK. The INFO
    // settings and the query that follow add nothing to the list.
    std::vector<std::string> replies = {"MESSAGE fiverow *", "MESSAGE INFO MAX_THREAD_NUM *"};
    // The remark on threads is expected only where the machine has more than one core, so the
    // length of the start-up replies depends on where the test runs. Tests should build on this
    // list and not count its lines.
    if (platform::MachineCores() > 1)
        replies.push_back("MESSAGE the threads are the strong level's*");
    replies.push_back("OK");
    return replies;
}

// The GUI asks for the engine's move: the time left, then the whole board.
std::vector<std::string> AskMove(const std::vector<BoardPoint>& mine,
                                 const std::vector<BoardPoint>& theirs) {
    // In the expected replies each use of this adds an OK for the start, a MESSAGE and the move.
    // The board is fixed at 15 by 15, so tests on other sizes build their own lines.
    return std::vector<std::string>{"INFO time_left 100000000", "start 15 15"} +
           Block("board", mine, theirs);
}

// The GUI sends the position on its own before a request of the menu.
std::vector<std::string> Position(const std::vector<BoardPoint>& mine,
                                  const std::vector<BoardPoint>& theirs) {
    // Unlike "board", yxboard sets the stones without asking for a move, so the only reply
    // expected is the OK of the start.
    return std::vector<std::string>{"start 15 15"} + Block("yxboard", mine, theirs);
}
} // namespace

// Each conversation runs in a brain of its own and is checked twice: line by line against the
// expected forms, then by CheckForms for what the GUI would take for a move. The expected moves
// are not written down but computed by Answer, so a change in the engine's play does not by itself
// break the transcripts.
TEST(GuiTranscripts, ConversationsAsTheGuiSendsThem) {
    const std::vector<BoardPoint> g1 = {{7, 7}}, b1 = {};
    const std::string w1 = Answer(b1, g1);
    // stoi stops at the comma, so the first call reads x from the whole text and the second reads
    // y from behind the comma.
    const BoardPoint w1p{std::stoi(w1), std::stoi(w1.substr(w1.find(',') + 1))};
    const std::vector<BoardPoint> g2 = {{7, 7}, {8, 8}};
    // The second position holds the brain's own first answer, so the expected reply to "turn 8,8"
    // follows from w1 in the same way as in the real session.
    const std::string w2 = Answer({w1p}, g2);
    const std::vector<BoardPoint> mine = {{7, 7}, {8, 8}}, theirs = {{7, 8}, {9, 9}};
    const std::string afterUndo = Answer(mine, theirs);
    const std::string black = Answer({}, {});
    // The same four stones in the order in which Block interleaves them: theirs, mine, theirs,
    // mine.
    const std::vector<BoardPoint> played = {{7, 8}, {7, 7}, {9, 9}, {8, 8}};
    // Blocks: the answer's point blocked, then the next answer's too.
    const auto pointOf = [](const std::string& a) {
        return BoardPoint{std::stoi(a), std::stoi(a.substr(a.find(',') + 1))};
    };
    const BoardPoint firstChoice = pointOf(afterUndo);
    const std::string secondChoice = Answer(mine, theirs, 15, {firstChoice});
    // The excluded set grows by one point each time, just as the second yxblock adds to the first:
    // with firstChoice and secondChoice out, the engine has to settle on a third point.
    const std::string thirdChoice = Answer(mine, theirs, 15, {firstChoice, pointOf(secondChoice)});
    // If two of these were the same, the block transcripts below could pass without a block having
    // had an effect, so the test stops here instead.
    ASSERT_NE(secondChoice, afterUndo);
    ASSERT_NE(thirdChoice, afterUndo);
    ASSERT_NE(thirdChoice, secondChoice);
    const std::vector<std::string> blockFirst = {"yxblock", afterUndo, "done"};
    // A 5 by 5 board with one stone of the GUI's, each other point blocked.
    std::vector<std::string> blockAll = {"yxblock"};
    // This lists the 25 points from 0,0 to 4,4, the centre included. The transcript sends the
    // block while the board is still empty and places the stone at 2,2 afterwards.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            blockAll.push_back(std::to_string(x) + "," + std::to_string(y));
    blockAll.push_back("done");
    // Computed with nothing excluded: when no free point is left to choose from, the brain is
    // expected to ignore the block and play its ordinary best.
    const std::string smallBest = Answer({}, {{2, 2}}, 5);
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::string> replies;
        std::vector<std::string> moves; // the moves among the replies, in order
    };
    // The start-up's replies come first in each case that begins with StartUp. The other cases
    // open with a start of their own, so their first reply is that start's OK, except where a
    // block is sent before a game exists.
    const std::vector<std::string> up = StartUpReplies();
    // A command that must stay silent has no entry in replies, and the comparison of the counts is
    // what proves its silence. In the case on blocks kept through a start, the input yields ten
    // lines: the block adds none, the repeated start 15 15 keeps the block and so secondChoice is
    // played, and going to 20 20 and back drops it, so afterUndo returns.
    const std::vector<Case> cases = {
        {"start-up with its settings", StartUp, up, {}},
        {"the brain plays white: a board, then a turn",
         StartUp + AskMove(b1, g1) + Query(g1) +
             std::vector<std::string>{"INFO time_left 99999000", "turn 8,8"} +
             Query({{7, 7}, w1p, {8, 8}}),
         up + std::vector<std::string>{"OK", "MESSAGE depth*", w1, "MESSAGE depth*", w2},
         {w1, w2}},
        {"the brain plays black on an empty board",
         StartUp + AskMove({}, {}) + Query({}),
         up + std::vector<std::string>{"OK", "MESSAGE *", black},
         {black}},
        {"an undo: the position, its forbidden points, a stop, then a move asked for",
         Position(mine, theirs) + std::vector<std::string>{"yxshowforbid"} + Query(played) +
             std::vector<std::string>{"yxstop"} + Query(played) + AskMove(mine, theirs),
         {"OK", "FORBID .", "OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"silent commands leave the board as it was",
         Position(mine, theirs) +
             std::vector<std::string>{"yxstop", "stop", "yxhashclear", "yxblockreset",
                                      "yxblockpathreset", "info usedatabase 0", "info nbestsym 1",
                                      "info start_depth 3", "INFO thread_split_depth 7"} +
             Query(played) + Block("yxquerydatabaseone", {}, {}) +
             std::vector<std::string>{"start 15 15"} + Block("board", mine, theirs),
         {"OK", "OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"refused commands of the menu, one error each and the board kept",
         Position(mine, theirs) +
             std::vector<std::string>{"yxblockpath",
                                      "7,8",
                                      "7,7",
                                      "9,9",
                                      "8,8",
                                      "6,6",
                                      "done",
                                      "yxblockpathundo",
                                      "7,8",
                                      "6,6",
                                      "done",
                                      "yxforbid add 7 6 0",
                                      "yxhashdump",
                                      "C:\\hash.dat",
                                      "yxhashload",
                                      "C:\\hash.dat",
                                      "yxshowhashusage",
                                      "yxsetdatabase",
                                      "C:\\db.dat",
                                      "yxdbtotxt",
                                      "C:\\db.txt",
                                      "yxdeletedatabaseall nonwl",
                                      "7,8",
                                      "done",
                                      "yxprintfeature",
                                      "yxdraw",
                                      "yxresign"} +
             AskMove(mine, theirs),
         {"OK", "ERROR YXBLOCKPATH *", "ERROR YXBLOCKPATHUNDO *", "ERROR YXFORBID *",
          "ERROR YXHASHDUMP *", "ERROR YXHASHLOAD *", "ERROR YXSHOWHASHUSAGE *",
          "ERROR YXSETDATABASE *", "ERROR YXDBTOTXT *", "ERROR YXDELETEDATABASEALL *",
          "ERROR YXPRINTFEATURE *", "MESSAGE the brain declines the draw*",
          "MESSAGE the brain takes note of the resignation", "OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"a blocked point is never the move; undone, then reset, it is again",
         Position(mine, theirs) + blockFirst + AskMove(mine, theirs) +
             std::vector<std::string>{"yxblock", secondChoice, afterUndo, "done"} +
             AskMove(mine, theirs) + std::vector<std::string>{"yxblockundo", secondChoice, "done"} +
             AskMove(mine, theirs) + std::vector<std::string>{"yxblockreset"} +
             AskMove(mine, theirs),
         {"OK", "OK", "MESSAGE *", secondChoice, "OK", "MESSAGE *", thirdChoice, "OK", "MESSAGE *",
          secondChoice, "OK", "MESSAGE *", afterUndo},
         {secondChoice, thirdChoice, secondChoice, afterUndo}},
        {"blocks stay through the start the GUI sends before each board, not a new size",
         Position(mine, theirs) + blockFirst + std::vector<std::string>{"start 15 15"} +
             AskMove(mine, theirs) + std::vector<std::string>{"start 20 20", "start 15 15"} +
             AskMove(mine, theirs),
         {"OK", "OK", "OK", "MESSAGE *", secondChoice, "OK", "OK", "OK", "MESSAGE *", afterUndo},
         {secondChoice, afterUndo}},
        {"a bad block line is answered and changes nothing; the GUI's board is needed",
         std::vector<std::string>{"yxblock", "1,1", "done"} + Position(mine, theirs) +
             std::vector<std::string>{"yxblock", afterUndo, "15,3", "done", "yxblock", "4", "done",
                                      "yxblockundo", "a,b", "done"} +
             AskMove(mine, theirs),
         {"ERROR no game started*", "OK",
          "ERROR a YXBLOCK point is off the board; nothing is changed",
          "ERROR a YXBLOCK line must be x,y; nothing is changed",
          "ERROR a YXBLOCKUNDO line must be x,y; nothing is changed", "OK", "MESSAGE *", afterUndo},
         {afterUndo}},
        {"every free point blocked: said, and the best point played",
         std::vector<std::string>{"start 5 5"} + blockAll +
             std::vector<std::string>{"board", "2,2,2", "done"},
         {"OK", "MESSAGE every free point is blocked*", "MESSAGE *", smallBest},
         {smallBest}},
        {"a rule not played is refused at each move command",
         std::vector<std::string>{"start 15 15", "info rule 8"} + Block("board", {}, {{7, 7}}) +
             std::vector<std::string>{"info nbestsym 0", "yxnbest 2"},
         {"OK", "ERROR rule 8 *", "ERROR rule 8 *"},
         {}},
        {"renju's forbidden points for black, as the GUI asks for them",
         std::vector<std::string>{"start 15 15", "INFO rule 2", "yxshowforbid"} +
             Position({{5, 7}, {6, 7}, {7, 5}, {7, 6}}, {{0, 0}, {0, 2}, {0, 4}, {0, 6}}) +
             std::vector<std::string>{"yxshowforbid", "INFO rule 0", "yxshowforbid"},
         {"OK", "FORBID .", "OK", "FORBID 0707.", "FORBID ."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> replies = Replies(c.input);
        // Equal sizes are required before the two lists are read by one index. A difference here
        // ends the whole test and prints the replies, while a wrong text in the loop is only
        // recorded.
        ASSERT_EQ(replies.size(), c.replies.size()) << ::testing::PrintToString(replies);
        for (size_t i = 0; i < replies.size(); ++i)
            EXPECT_TRUE(Matches(c.replies[i], replies[i]))
                << "reply " << i + 1 << ": " << replies[i];
        // Matches lets a starred form hide the rest of a line; this pass looks at the full text of
        // the MESSAGE lines that the GUI parses.
        CheckForms(replies, c.moves);
    }
}

TEST(GuiTranscripts, NBestMarksRankedPointsThenTheMove) {
    const std::vector<BoardPoint> mine = {{7, 7}, {8, 8}}, theirs = {{7, 8}, {9, 9}};
    const std::string answer = Answer(mine, theirs);
    // The three counts cover a single candidate, a number below the limit of five, and one above
    // it that has to be cut down to five.
    for (const int wanted : {1, 3, 9}) {
        SCOPED_TRACE("yxnbest " + std::to_string(wanted));
        // The empty board asked for at the end shows that the session goes on as usual after
        // yxnbest: its three replies must follow in the normal form.
        const std::vector<std::string> replies = Replies(
            std::vector<std::string>{"info nbestsym 0"} + Position(mine, theirs) +
            std::vector<std::string>{"yxnbest " + std::to_string(wanted)} + AskMove({}, {}));
        // k is 1, 3 and 5 for the three requests, which makes 14, 20 and 26 replies. The fixed
        // indices below hold only once this total is right.
        const size_t k = std::min(wanted, 5);
        // OK, the decision's MESSAGE, a refresh, k candidates of three lines,
        // the best point with its value and line, the MESSAGE on what they
        // are, the move; then the empty board's OK, MESSAGE and move.
        ASSERT_EQ(replies.size(), 1 + 1 + 1 + 3 * k + 3 + 1 + 1 + 3)
            << ::testing::PrintToString(replies);
        EXPECT_EQ(replies[2], "MESSAGE REALTIME REFRESH");
        // Starting from the largest value lets the first candidate pass whatever its value; from
        // then on equal values are allowed but no rise.
        long long previous = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < k; ++i) {
            const std::string& pos = replies[3 + 3 * i];
            ASSERT_TRUE(Matches("MESSAGE REALTIME POS *", pos));
            // Only the first candidate's point is known beforehand. For the others the point is
            // read from POS and has to come back unchanged in DONE and in the words.
            const std::string point = pos.substr(std::string("MESSAGE REALTIME POS ").size());
            EXPECT_EQ(replies[4 + 3 * i], "MESSAGE REALTIME DONE " + point);
            const std::string& words = replies[5 + 3 * i];
            EXPECT_TRUE(Matches("MESSAGE candidate " + std::to_string(i + 1) + " of " +
                                    std::to_string(k) + ": " + point + ", value *",
                                words))
                << words;
            // ", value " has 8 characters, so this is where the number starts; stoll stops at the
            // first character that does not belong to it.
            const size_t at = words.find(", value ") + 8;
            const long long value = std::stoll(words.substr(at));
            EXPECT_LE(value, previous) << "ranked, best first";
            previous = value;
            if (i == 0) {
                EXPECT_EQ(point, answer);
            }
        }
        EXPECT_EQ(replies[3 + 3 * k], "MESSAGE REALTIME BEST " + answer);
        EXPECT_TRUE(Matches("MESSAGE REALTIME VAL *", replies[4 + 3 * k]));
        EXPECT_TRUE(Matches("MESSAGE REALTIME PV " + answer + " *", replies[5 + 3 * k]))
            << replies[5 + 3 * k];
        EXPECT_TRUE(
            Matches("MESSAGE these are the engine's five greedy candidates*", replies[6 + 3 * k]));
        EXPECT_EQ(replies[7 + 3 * k], answer);
        // The second move, on the empty board, is taken from the replies themselves. This checks
        // that there are exactly two moves and that the other one is the last line, not which
        // point it is.
        CheckForms(replies, {answer, replies.back()});
    }
    // Without look-ahead: one candidate, the greedy point valued by its total.
    const std::vector<std::string> greedy =
        Replies(std::vector<std::string>{"start 15 15", "info timeout_turn 0"} +
                Block("yxboard", mine, theirs) + std::vector<std::string>{"yxnbest 3"});
    // One candidate gives the layout above without the empty board's three lines: 8 + 3 = 11, with
    // the words at 5, VAL at 7, the remark at 9 and the move at 10.
    ASSERT_EQ(greedy.size(), 11u) << ::testing::PrintToString(greedy);
    EXPECT_TRUE(Matches("MESSAGE candidate 1 of 1: *", greedy[5])) << greedy[5];
    EXPECT_NE(greedy[5].find(" at depth 0, line "), std::string::npos) << greedy[5];
    // The number is cut out between ", value " and " at depth", so VAL must repeat the very text
    // of the candidate's line. A value of 120 in the words asks for "VAL 120".
    EXPECT_EQ(greedy[7],
              "MESSAGE REALTIME VAL " +
                  greedy[5].substr(greedy[5].find(", value ") + 8,
                                   greedy[5].find(" at depth") - greedy[5].find(", value ") - 8));
    // Without this, a VAL of 0 beside a 0 in the words would pass the comparison above.
    EXPECT_NE(greedy[7], "MESSAGE REALTIME VAL 0");
    EXPECT_TRUE(Matches("MESSAGE this is the engine's greedy best point alone*", greedy[9]));
    CheckForms(greedy, {greedy.back()});
    // Under renju the strong level plays: one candidate, its own line, its move first.
    const std::vector<std::string> strong =
        Replies(std::vector<std::string>{"start 15 15", "INFO rule 2", "info timeout_turn 0"} +
                Block("yxboard", mine, theirs) + std::vector<std::string>{"yxnbest 3"});
    // The layout is that of the greedy case. Answer passes no rule to Decide, so it cannot supply
    // the move expected under renju; the lines are checked for agreement with the brain's own last
    // reply instead.
    ASSERT_EQ(strong.size(), 11u) << ::testing::PrintToString(strong);
    EXPECT_EQ(strong[3], "MESSAGE REALTIME POS " + strong[10]);
    EXPECT_EQ(strong[6], "MESSAGE REALTIME BEST " + strong[10]);
    EXPECT_TRUE(Matches("MESSAGE REALTIME PV " + strong[10] + "*", strong[8])) << strong[8];
    EXPECT_TRUE(Matches("MESSAGE this is the strong level's move*", strong[9]));
    CheckForms(strong, {strong[10]});
}

TEST(GuiTranscripts, ShowInfoTellsTheThreadsOfTheLevelsThatPlay) {
    // The GUI asks once, at start-up under freestyle; the strong level plays
    // its other rules on the machine's cores unless a level was asked for.
    const std::string cores =
        std::to_string(std::min<unsigned>(platform::MachineCores(), MaxThreads));
    // The same number is expected under both rules, although different levels play them, because
    // the GUI does not ask again after changing the rule. The expected count is the machine's
    // cores, cut at MaxThreads.
    for (const char* rule : {"INFO rule 0", "INFO rule 2"}) {
        SCOPED_TRACE(rule);
        const std::vector<std::string> replies = Replies({rule, "yxshowinfo"});
        ASSERT_GE(replies.size(), 2u);
        EXPECT_EQ(replies[1], "MESSAGE INFO MAX_THREAD_NUM " + cores);
    }
}

TEST(GuiTranscripts, UnknownCommandsAreNamed) {
    const std::vector<std::string> replies =
        Replies({"start 15", "yxfoo 1", "\x01\x02zz", "yxnbest 0"});
    ASSERT_EQ(replies.size(), 4u);
    // Only the command word is named, in upper case and without its argument 1.
    EXPECT_EQ(replies[1], "UNKNOWN YXFOO is not a command of this brain");
    // Bytes that cannot be printed come back as question marks, one for each, so the reply stays
    // plain text whatever the GUI sent.
    EXPECT_EQ(replies[2], "UNKNOWN ??ZZ is not a command of this brain");
    // yxnbest is a known command, so a count of 0 is an ERROR about its argument and not an
    // UNKNOWN.
    EXPECT_TRUE(Matches("ERROR YXNBEST needs*", replies[3]));
}

TEST(GuiTranscripts, StartKeepsTheInfoSettings) {
    // The GUI sends start before each board block: the settings told before it hold.
    const std::vector<std::string> replies = Replies(
        std::vector<std::string>{"info timeout_turn 0", "info message 1", "start 15", "start 15"} +
        Block("board", {}, {{7, 7}}));
    // Two OKs, one for each start, then the decision's MESSAGE and the move; the two info lines
    // are silent.
    ASSERT_EQ(replies.size(), 4u);
    // timeout_turn was set before both starts, so finding it named in the decision shows that
    // neither start put it back to a default.
    EXPECT_NE(replies[2].find("without look-ahead (timeout_turn 0)"), std::string::npos)
        << replies[2];
    CheckForms(replies, {replies[3]});
}

TEST(GuiTranscripts, DefendMarksEveryMoveProvenToLoseThenPlaysAnother) {
    // 9 by 9: the GUI's four on the edge's row 4 has one free end, 4,4; every
    // other move of the brain loses to the five.
    const std::vector<BoardPoint> theirs = {{0, 4}, {1, 4}, {2, 4}, {3, 4}};
    // Four stones against four make the brain x, to move, and the GUI o. These stones stand away
    // from 4,4, the one point that stops the five.
    const std::vector<BoardPoint> mine = {{8, 0}, {8, 2}, {6, 8}, {8, 8}};
    const std::vector<std::string> replies =
        Replies(std::vector<std::string>{"start 9 9"} + Block("yxboard", mine, theirs) +
                std::vector<std::string>{"yxsearchdefend"});
    std::set<std::string> lost;
    size_t searched = 0;
    for (const std::string& r : replies) {
        // "MESSAGE REALTIME LOSE " has 22 characters, so the rest is the point. A set is used so
        // that a point marked twice would count once and show up as a missing one below.
        if (Matches("MESSAGE REALTIME LOSE *", r)) lost.insert(r.substr(22));
        // DONE is sent once for each move searched, losing or not, so it counts the search itself.
        if (Matches("MESSAGE REALTIME DONE *", r)) ++searched;
    }
    // 81 points less 8 stones leave 73 moves to search. Taking 4,4 away leaves the 72 that must be
    // marked, and the next check makes sure it is not among them.
    EXPECT_EQ(searched, 81u - 8u);
    EXPECT_EQ(lost.size(), 81u - 8u - 1u);
    EXPECT_EQ(lost.count("4,4"), 0u);
    ASSERT_GE(replies.size(), 4u);
    // The closing lines are read from the end, because the number of lines before them depends on
    // how many moves are searched and marked.
    EXPECT_TRUE(Matches("MESSAGE 72 of the 73 moves searched lose by force: o then wins*",
                        replies[replies.size() - 4]))
        << replies[replies.size() - 4];
    EXPECT_NE(replies[replies.size() - 4].find("the other 1 leave o no win within the limits "
                                               "(searched, not proven to hold)"),
              std::string::npos);
    EXPECT_EQ(replies[replies.size() - 2], "MESSAGE REALTIME BEST 4,4");
    EXPECT_EQ(replies.back(), "4,4");
    CheckForms(replies, {"4,4"});

    // No win for the GUI even were the brain to pass: nothing is marked, and
    // the move is the level's own.
    const std::vector<BoardPoint> m2 = {{7, 7}, {8, 8}}, t2 = {{7, 8}, {9, 9}};
    const std::string answer = Answer(m2, t2);
    const std::vector<std::string> quiet =
        Replies(Position(m2, t2) + std::vector<std::string>{"yxsearchdefend"});
    // Six lines are the whole answer, so neither LOSE nor DONE lines can have been sent for single
    // moves; only the refresh, the explanation and the ordinary decision remain.
    ASSERT_EQ(quiet.size(), 6u) << ::testing::PrintToString(quiet);
    EXPECT_EQ(quiet[1], "MESSAGE REALTIME REFRESH");
    EXPECT_TRUE(Matches("MESSAGE o has no win within the limits even were x to pass*", quiet[2]))
        << quiet[2];
    EXPECT_EQ(quiet[4], "MESSAGE REALTIME BEST " + answer);
    EXPECT_EQ(quiet[5], answer);
    CheckForms(quiet, {answer});
}

TEST(GuiTranscripts, BalanceSaysTheJudgedChanceOfTheStonesItPlaces) {
    // The chance the words give for the stones, from the side to move's
    // side, as the judgement gives it for the position they leave.
    const auto chanceOf = [](const std::string& words) {
        // "judged chance of " has 17 characters. stod reads the number behind it and stops where
        // the number ends.
        const size_t at = words.find("judged chance of ") + 17;
        return std::stod(words.substr(at));
    };
    const auto pointOf = [](const std::string& a) {
        // Unlike the helper of the same name in the first test, this one adds 1 and so gives a
        // point of the cells, ready for At below.
        return BoardPoint{std::stoi(a) + 1, std::stoi(a.substr(a.find(',') + 1)) + 1};
    };
    // One stone against two makes the brain o. After its balancing stone there are two of each,
    // and x is to move.
    const std::vector<BoardPoint> mine = {{4, 4}}, theirs = {{4, 3}, {5, 5}};
    std::map<int, double> chances;
    // One position is balanced three times, each in a new session, so the results differ only
    // through the bias and can be compared after the loop.
    for (const int bias : {-40, 0, 40}) {
        SCOPED_TRACE(bias);
        const std::vector<std::string> replies =
            Replies(std::vector<std::string>{"start 9 9"} + Block("yxboard", mine, theirs) +
                    std::vector<std::string>{"yxbalanceone " + std::to_string(bias)});
        ASSERT_EQ(replies.size(), 3u) << ::testing::PrintToString(replies);
        EXPECT_TRUE(Matches(
            "MESSAGE balance: o at " + replies[2] + " leaves o a judged chance of *", replies[1]))
            << replies[1];
        CheckForms(replies, {replies[2]});
        // The position the stone leaves, x to move, judged as the brain judged it.
        TBoardCells after = EmptyCells(9);
        for (BoardPoint p : mine) after.At(p.X + 1, p.Y + 1) = 'o';
        for (BoardPoint p : theirs) after.At(p.X + 1, p.Y + 1) = 'x';
        const BoardPoint placed = pointOf(replies[2]);
        // Checked before the stone is set, as writing over an occupied cell would make the
        // judgement below one of another position.
        ASSERT_EQ(after.At(placed.X, placed.Y), ' ');
        after.At(placed.X, placed.Y) = 'o';
        StrongPlayer judge;
        // XChance is x's chance in thousandths, and the words speak for o, so it is turned round:
        // 480 for x gives 520 for o, which the line shows as 52.0. The judge uses the BalanceNodes
        // limit on the position with the stone placed.
        const int32_t o =
            1000 - JudgePosition(judge, after, Side::X, Rule::Freestyle, BalanceNodes).XChance;
        // One thousandth is 0.1 in the words, so a tolerance of 0.05 forgives the rounding of
        // decimal fractions but not a judgement that is off by a single step.
        EXPECT_NEAR(chanceOf(replies[1]), o / 10.0, 0.05) << replies[1];
        chances[bias] = chanceOf(replies[1]);
    }
    // A higher bias must not lower the chance left to o. Equal chances are accepted, since two
    // biases may lead to the same stone.
    EXPECT_LE(chances[-40], chances[0]);
    EXPECT_LE(chances[0], chances[40]);

    // Two stones: the side to move's, then the other's, two free points.
    const std::vector<std::string> two =
        Replies(std::vector<std::string>{"start 9 9"} + Block("yxboard", mine, theirs) +
                std::vector<std::string>{"yxbalancetwo 0"});
    // The OK, one MESSAGE for the pair, and then the two stones as separate move lines, in the
    // order in which the words name them.
    ASSERT_EQ(two.size(), 4u) << ::testing::PrintToString(two);
    EXPECT_TRUE(
        Matches("MESSAGE balance: o at " + two[2] + " and x at " + two[3] + " leave o *", two[1]))
        << two[1];
    EXPECT_NE(two[2], two[3]);
    CheckForms(two, {two[2], two[3]});
}

TEST(GuiTranscripts, BalanceRefusesWhatItCannotPlace) {
    // A 5 by 5 board with one free point and no five on it.
    const std::vector<std::string> rows = {"xxoox", "ooxxo", "xxoox", "ooxxo", "xxoo."};
    std::vector<BoardPoint> mine, theirs;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // The rows hold 12 x and 12 o, so the side given as mine, x, is to move. The first
            // index is the row, y, and the second the column, x, which puts the free point at 4,4.
            if (rows[y][x] == 'x') mine.push_back({x, y});
            if (rows[y][x] == 'o') theirs.push_back({x, y});
        }
    // Two refusals come before the request that can be met, so the last one also shows that they
    // left the position as it was.
    const std::vector<std::string> replies =
        Replies(std::vector<std::string>{"start 5 5"} + Block("yxboard", mine, theirs) +
                std::vector<std::string>{"yxbalancetwo 0", "yxbalanceone many", "yxbalanceone 0"});
    ASSERT_EQ(replies.size(), 5u) << ::testing::PrintToString(replies);
    // The count is checked against the free points before a stone is placed: two are asked for and
    // one is there.
    EXPECT_EQ(replies[1], "ERROR YXBALANCETWO places 2 stones, and the board has 1 free point");
    EXPECT_TRUE(Matches("ERROR YXBALANCEONE takes a bias in points of chance*", replies[2]));
    EXPECT_TRUE(Matches("MESSAGE balance: x at 4,4 leaves x*", replies[3])) << replies[3];
    EXPECT_EQ(replies[4], "4,4");
}

TEST(GuiTranscripts, Swap2StepsAnswerInTheGuisLinesAsTheJudgementChooses) {
    // The GUI opens swap2 under its rule 1 (standard), where the strong level plays.
    const std::vector<std::string> one =
        Replies(std::vector<std::string>{"INFO rule 1"} + Position({}, {}) +
                std::vector<std::string>{"yxswap2step1"});
    // The OK of the start, the sentence naming the opening, and one line for each of the three
    // stones.
    ASSERT_EQ(one.size(), 5u) << ::testing::PrintToString(one);
    EXPECT_TRUE(Matches("MESSAGE the opening is one of *", one[1])) << one[1];
    // The three stones are an opening of the file, centred on the board.
    std::vector<std::string> stones;
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(Matches("MESSAGE SWAP2 MOVE" + std::to_string(i + 1) + " *", one[2 + i]));
        // "MESSAGE SWAP2 MOVE1 " has 20 characters; what follows is the point as "r c".
        stones.push_back(one[2 + i].substr(20));
    }
    bool listed = false;
    // The opening is not fixed in advance, so the test looks for it among those listed. The stones
    // have to agree in their order too, and OpeningStones counts from 1 while the lines count from
    // 0.
    for (const Swap2Opening& o : Swap2Openings()) {
        const auto at = OpeningStones(o, 15);
        bool same = true;
        for (size_t i = 0; i < 3; ++i)
            same = same &&
                   stones[i] == std::to_string(at[i].X - 1) + " " + std::to_string(at[i].Y - 1);
        listed = listed || same;
    }
    EXPECT_TRUE(listed) << ::testing::PrintToString(stones);
    CheckForms(one, {});

    // Steps 2 and 3 on positions of three and five stones, o (the brain) to
    // move: the answer is the judgement's choice, in the GUI's words.
    struct Case {
        const char* name;
        std::vector<BoardPoint> o, x; // 0-based
        // The step is given beside the stones because it decides both the command sent and the
        // words expected: step 2 goes with three stones and step 3 with five.
        int32_t step;
    } cases[] = {
        {"three stones in a diagonal", {{7, 8}}, {{7, 7}, {8, 8}}, 2},
        {"three stones apart", {{4, 4}}, {{7, 7}, {10, 10}}, 2},
        {"five stones", {{7, 8}, {6, 6}}, {{7, 7}, {8, 8}, {9, 9}}, 3},
        {"five stones, x's three in a row", {{0, 0}, {14, 14}}, {{7, 7}, {7, 8}, {7, 9}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardCells cells = EmptyCells(15);
        for (BoardPoint p : c.o) cells.At(p.X + 1, p.Y + 1) = 'o';
        for (BoardPoint p : c.x) cells.At(p.X + 1, p.Y + 1) = 'x';
        // The choice is worked out here on the same board and under the same rule, so the test
        // follows the judgement whichever answer it gives and checks how the brain puts it into
        // words.
        const Swap2Choice choice = ChooseSwap2(cells, Rule::Standard);
        const std::vector<std::string> replies =
            Replies(std::vector<std::string>{"INFO rule 1"} + Position(c.o, c.x) +
                    std::vector<std::string>{"yxswap2step" + std::to_string(c.step)});
        // The OK, the sentence on the chance and at least one line of answer; the comparison of
        // the tail below starts at the third.
        ASSERT_GE(replies.size(), 3u) << ::testing::PrintToString(replies);
        EXPECT_TRUE(Matches("MESSAGE x's judged chance is " + ChanceWords(choice.XChance) + " *",
                            replies[1]))
            << replies[1];
        std::vector<std::string> expected;
        // Taking x is the YES of the swap and staying with o the NO. The number after SWAP is one
        // less than the step's: step 2 is answered with SWAP1 and step 3 with SWAP2.
        if (choice.Answer == Swap2Answer::TakeX)
            expected = {c.step == 2 ? "MESSAGE SWAP2 SWAP1 YES" : "MESSAGE SWAP2 SWAP2 YES"};
        else if (choice.Answer == Swap2Answer::PlayO)
            expected = {c.step == 2 ? "MESSAGE SWAP2 SWAP1 NO" : "MESSAGE SWAP2 SWAP2 NO"};
        else
            expected = {"MESSAGE SWAP2 MOVE4 " + std::to_string(choice.Stones[0].X - 1) + " " +
                            std::to_string(choice.Stones[0].Y - 1),
                        "MESSAGE SWAP2 MOVE5 " + std::to_string(choice.Stones[1].X - 1) + " " +
                            std::to_string(choice.Stones[1].Y - 1)};
        // The whole remainder is compared at once, so an extra line after the answer fails as well
        // as a wrong one.
        EXPECT_EQ(std::vector<std::string>(replies.begin() + 2, replies.end()), expected);
        CheckForms(replies, {});
    }
    // A step on a board of another count of stones is refused in one line.
    const std::vector<std::string> wrong =
        Replies(std::vector<std::string>{"INFO rule 1"} + Position({{7, 8}}, {{7, 7}}) +
                std::vector<std::string>{"yxswap2step2"});
    ASSERT_EQ(wrong.size(), 2u);
    // The refusal names the count needed and the count found, here 2 against 3, and no SWAP2 line
    // follows it.
    EXPECT_EQ(wrong[1], "ERROR YXSWAP2STEP2 is asked on a board of 3 stones; this one has 2");
}

TEST(GuiTranscripts, SoosorvStepsAnswerInTheGuisLines) {
    // The six steps as the GUI sends them under its rule 2 (renju), the
    // points of each block in the order played.
    const std::vector<std::string> four = {"7,7", "6,7", "5,7", "8,8"};
    // All six steps run in one session. Each step from the second on brings its own stones in a
    // block, so it does not depend on what the steps before it answered.
    const std::vector<std::string> replies = Replies(
        std::vector<std::string>{"start 15 15", "INFO rule 2", "yxsoosorvstep1", "yxsoosorvstep2"} +
        std::vector<std::string>{"7,7", "6,7", "5,7", "done", "yxsoosorvstep3", "7,7", "6,7", "5,7",
                                 "done", "yxsoosorvstep4 2"} +
        four + std::vector<std::string>{"done", "yxsoosorvstep5 3"} + four +
        std::vector<std::string>{"done", "yxsoosorvstep6"} + four +
        std::vector<std::string>{"4,7", "9,9", "done"});
    CheckForms(replies, {});
    // 19 lines: the OK, then for each step one MESSAGE in words followed by the lines the GUI
    // parses. So step 1 fills 1 to 4, step 2 ends at 6, step 3 at 8, step 4 at 10, step 5 at 16
    // and step 6 at 18.
    ASSERT_EQ(replies.size(), 1u + 4 + 2 + 2 + 2 + 6 + 2) << ::testing::PrintToString(replies);
    // Step 1: the centre first, then two stones within the centre 5 by 5.
    EXPECT_EQ(replies[2], "MESSAGE SOOSORV MOVE1 7 7");
    for (size_t i = 3; i <= 4; ++i) {
        // "MESSAGE SOOSORV MOVE2 " has 22 characters. The centre is 7,7, so both numbers of the
        // point must lie between 5 and 9.
        const std::string p = replies[i].substr(22);
        const int a = std::stoi(p), b = std::stoi(p.substr(p.find(' ') + 1));
        EXPECT_LE(std::abs(a - 7), 2) << replies[i];
        EXPECT_LE(std::abs(b - 7), 2) << replies[i];
    }
    EXPECT_TRUE(Matches("MESSAGE SOOSORV SWAP1 *", replies[6]));
    EXPECT_TRUE(Matches("MESSAGE SOOSORV MOVE4 *", replies[8]));
    EXPECT_TRUE(Matches("MESSAGE SOOSORV SWAP2 *", replies[10]));
    // Step 5: three fifth moves, free, and no two symmetric on the position.
    EXPECT_EQ(replies[12], "MESSAGE SOOSORV MOVE5 REFRESH");
    EXPECT_EQ(replies[16], "MESSAGE SOOSORV MOVE5 DONE");
    TBoardCells cells = EmptyCells(15);
    const std::vector<BoardPoint> stones = {{7, 7}, {6, 7}, {5, 7}, {8, 8}};
    // The block is in the order played and x begins, so even positions are x: 7,7 and 5,7 are x,
    // 6,7 and 8,8 are o.
    for (size_t i = 0; i < stones.size(); ++i)
        cells.At(stones[i].X + 1, stones[i].Y + 1) = i % 2 == 0 ? 'x' : 'o';
    std::vector<BoardPoint> fifths;
    for (size_t i = 13; i <= 15; ++i) {
        const std::string p = replies[i].substr(22);
        // The line counts from 0 and the cells from 1, so both numbers are raised before the point
        // is looked up.
        fifths.push_back({std::stoi(p) + 1, std::stoi(p.substr(p.find(' ') + 1)) + 1});
        EXPECT_EQ(cells.At(fifths.back().X, fifths.back().Y), ' ') << replies[i];
    }
    // Each pair is tested once: with three points these are (1,0), (2,0) and (2,1). Symmetry is
    // judged on the four stones alone, as the fifths are not set on the board.
    for (size_t i = 0; i < fifths.size(); ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(SymmetricOnBoard(cells, fifths[i], fifths[j]));
    // Step 6: one of the two offered.
    EXPECT_TRUE(replies.back() == "MESSAGE SOOSORV MOVE5C 4 7" ||
                replies.back() == "MESSAGE SOOSORV MOVE5C 9 9")
        << replies.back();

    // Refused in one line each: another rule, a count of stones or of fifth moves amiss.
    const std::vector<std::string> refused = Replies(std::vector<std::string>{"start 15 15",
                                                                              "INFO rule 0",
                                                                              "yxsoosorvstep1",
                                                                              "INFO rule 2",
                                                                              "yxsoosorvstep2",
                                                                              "7,7",
                                                                              "done",
                                                                              "yxsoosorvstep4",
                                                                              "7,7",
                                                                              "6,7",
                                                                              "5,7",
                                                                              "8,8",
                                                                              "done",
                                                                              "yxsoosorvstep5 9",
                                                                              "7,7",
                                                                              "6,7",
                                                                              "5,7",
                                                                              "8,8",
                                                                              "done",
                                                                              "yxsoosorvstep6",
                                                                              "7,7",
                                                                              "6,7",
                                                                              "5,7",
                                                                              "8,8",
                                                                              "done"});
    // One OK and five errors. The points of a refused step must be taken in with it up to "done",
    // or they would bring replies of their own and raise this count.
    ASSERT_EQ(refused.size(), 6u) << ::testing::PrintToString(refused);
    EXPECT_EQ(refused[1],
              "ERROR YXSOOSORVSTEP1 is played under renju (INFO rule 2 or 4), as the GUI does");
    EXPECT_EQ(refused[2], "ERROR YXSOOSORVSTEP2 is asked on 3 stones; the block has 1 point");
    EXPECT_TRUE(Matches("ERROR YXSOOSORVSTEP4 needs the count of fifth moves*", refused[3]));
    // A missing count and a count of 9 are refused with the same words, so the number is checked
    // for its range as well as for being there.
    EXPECT_TRUE(Matches("ERROR YXSOOSORVSTEP5 needs the count of fifth moves*", refused[4]));
    EXPECT_EQ(refused[5], "ERROR YXSOOSORVSTEP6 is asked on 4 stones and the fifth moves offered; "
                          "the block has 4 points");
}
