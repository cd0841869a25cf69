// The threat solver on known positions of the fixture games and a few made
// by hand: every win it claims is replayed move by move, and each row says
// what the position holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Fixtures.h"
#include "analysis/ThreatWords.h"
#include "engine/Rule.h"
#include "formats/GameRecord.h"
#include "formats/MoveString.h"
#include "formats/RecordFile.h"
#include "solver/ProvenWin.h"
#include "solver/ThreatBoard.h"
#include "solver/ThreatSolver.h"
#include "support/FoursFromScratch.h"
#include "support/RandomStones.h"
#include "support/ThreatsFromScratch.h"

namespace {
using Outcome = WinAnswer::Result;

// The position after move k of game g of a fixture record, and the side to move.
struct Place {
    TBoardCells Cells;
    Side ToMove = Side::X;
};

Place FromFixture(const std::string& file, size_t game, size_t k) {
    const Result<RecordsRead> read =
        ReadRecordFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file, {});
    EXPECT_TRUE(read) << file;
    const GameRecord& g = *read->Games.at(game - 1).Game;
    return {BoardAfter(g, k), SideAfter(g, k)};
}

Place ByHand(int32_t size, const std::vector<Stone>& stones, Side toMove) {
    TBoardCells cells = EmptyCells(size);
    for (const Stone& s : stones) cells.At(s.X, s.Y) = s.Symbol;
    return {cells, toMove};
}

std::string Named(const std::vector<BoardPoint>& line, int32_t size) {
    std::string text;
    for (const BoardPoint& p : line) {
        if (!text.empty()) text += ' ';
        text += MoveText(p, size);
    }
    return text;
}

// Plays a claimed win by fours the literal way: each of the side's moves
// leaves it a five point (or is five), each reply is the opponent's only
// move, and the line ends in five.
void ExpectWinByFours(const Place& place, const ForcedWin& win, const std::string& name) {
    ThreatBoard board(place.Cells);
    const Side own = place.ToMove, other = ~own;
    for (size_t i = 0; i < win.Line.size(); ++i) {
        const ThreatBoard::Cell c = ThreatBoard::CellOf(win.Line[i]);
        ASSERT_TRUE(board.IsEmpty(c)) << name << ": point " << i + 1 << " is taken";
        if (i % 2 == 0) {
            board.Play(c, own);
            if (i + 1 == win.Line.size()) {
                EXPECT_TRUE(board.HasFive(own)) << name << ": the line ends without a five";
                return;
            }
            board.Undo(c);
            // Short of five, the opponent has no five point, or this move takes it.
            ThreatBoard::Points threat;
            board.FivePoints(other, threat);
            ASSERT_LE(threat.Count, 1) << name;
            if (threat.Count == 1) {
                ASSERT_EQ(threat.At[0], c) << name << ": move " << i + 1;
            }
            board.Play(c, own);
            ASSERT_GE(board.FivePointCount(own), 1) << name << ": move " << i + 1 << " is no four";
        } else {
            ThreatBoard::Points five;
            board.FivePoints(own, five);
            if (five.Count == 1) {
                ASSERT_EQ(five.At[0], c) << name << ": reply " << i + 1;
            }
            board.Play(c, other);
            ASSERT_FALSE(board.HasFive(other)) << name << ": the reply makes five";
        }
    }
    FAIL() << name << ": the line is empty";
}

TEST(ThreatSolver, KnownPositions) {
    struct Case {
        const char* name;
        Place place;
        Outcome fours;    // the win by fours
        int32_t moves;    // its moves, when a win
        const char* line; // its line, when given
        Outcome threats;  // the win by threats (a win by fours is one too)
        bool lost;        // the side to move is lost by fours
    };
    const std::vector<Case> cases = {
        {"a four with two five points", FromFixture("match-self15.sgf", 1, 21), Outcome::Win, 2,
         "c8 b8 g8", Outcome::Win, false},
        {"five at once", FromFixture("match-self15.sgf", 2, 22), Outcome::Win, 1, "f14",
         Outcome::Win, false},
        {"a win through the opponent's forced four", FromFixture("match-self20.sgf", 1, 17),
         Outcome::Win, 6, "e14 d15 e11 d11 e10 d9 e13 e12 g13 d13 i13", Outcome::Win, false},
        {"a win by threats and none by fours", FromFixture("match-rand15.sgf", 3, 8), Outcome::None,
         0, nullptr, Outcome::Win, false},
        {"lost: every move leaves a win by fours", FromFixture("match-self15.sgf", 1, 22),
         Outcome::None, 0, nullptr, Outcome::None, true},
        {"an opening with nothing to win", FromFixture("match-self15.sgf", 1, 4), Outcome::None, 0,
         nullptr, Outcome::None, false},
        // x's four at e8 would leave two five points, but o's five point f8
        // comes first: x must take it, and f8 is a four whose five point o
        // then takes, after which x has no four left; x still wins by threats.
        {"the line fails where the block makes five",
         ByHand(15,
                {{2, 8, 'x'},
                 {3, 8, 'x'},
                 {4, 8, 'x'},
                 {1, 8, 'o'},
                 {5, 5, 'x'},
                 {5, 6, 'x'},
                 {5, 7, 'x'},
                 {5, 4, 'o'},
                 {6, 4, 'o'},
                 {6, 5, 'o'},
                 {6, 6, 'o'},
                 {6, 7, 'o'},
                 {6, 3, 'x'},
                 {12, 12, 'o'}},
                Side::X),
         Outcome::None, 0, nullptr, Outcome::Win, false},
    };
    for (const Case& c : cases) {
        ThreatSolver solver(c.place.Cells);
        const WinAnswer fours = solver.WinByFours(c.place.ToMove);
        EXPECT_EQ(fours.Outcome, c.fours) << c.name;
        if (fours.IsWin()) {
            EXPECT_EQ(fours.Win->Kind, WinKind::Fours) << c.name;
            EXPECT_EQ(fours.Win->Moves(), c.moves) << c.name;
            if (c.line) {
                EXPECT_EQ(Named(fours.Win->Line, c.place.Cells.Size), c.line) << c.name;
            }
            ExpectWinByFours(c.place, *fours.Win, c.name);
        }
        EXPECT_EQ(solver.WinByThreats(c.place.ToMove).Outcome, c.threats) << c.name;
        EXPECT_EQ(solver.LostByFours(c.place.ToMove), c.lost) << c.name;
    }
}

TEST(ThreatSolver, EveryFixturePositionAsThePlainSearchFindsIt) {
    // The shortest win by fours of up to 4 moves, on every position of every
    // fixture game, against the plain search; each claimed line replayed.
    for (const char* file :
         {"match-self15.sgf", "match-rand15.sgf", "match-self20.sgf", "match-rand20.sgf"}) {
        const Result<RecordsRead> read =
            ReadRecordFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file, {});
        ASSERT_TRUE(read) << file;
        for (const GameRead& g : read->Games)
            for (size_t k = 0; k <= g.Game->Moves.size(); ++k) {
                const TBoardCells cells = BoardAfter(*g.Game, k);
                const Side side = SideAfter(*g.Game, k);
                const std::string name = std::string(file) + " game " + std::to_string(g.Index) +
                                         " after " + std::to_string(k);
                ThreatSolver solver(cells, {.Fours = 4, .Threats = 0, .Nodes = 10000000});
                const WinAnswer fours = solver.WinByFours(side);
                ASSERT_NE(fours.Outcome, Outcome::Undecided) << name;
                EXPECT_EQ(fours.IsWin() ? fours.Win->Moves() : 0,
                          ShortestWinByFoursFromScratch(cells, side, 4))
                    << name;
                if (fours.IsWin()) {
                    EXPECT_EQ(WhyLineFails(cells, side, fours.Win->Line), "") << name;
                }
            }
    }
}

// Positions of small boards for the plain search: a few stones of each side
// near the middle, either side to move, none with five.
std::vector<Place> SmallPlaces(int32_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Place> places;
    while (static_cast<int32_t>(places.size()) < count) {
        const int32_t size = 7 + static_cast<int32_t>(random() % 3);
        TBoardCells cells = EmptyCells(size);
        const int32_t stones = 6 + static_cast<int32_t>(random() % 8);
        for (int32_t i = 0; i < stones; ++i) {
            const int32_t x = 2 + static_cast<int32_t>(random() % (size - 2));
            const int32_t y = 2 + static_cast<int32_t>(random() % (size - 2));
            cells.At(x, y) = i % 2 ? 'o' : 'x';
        }
        if (HoldsFiveFromScratch(cells)) continue;
        places.push_back({cells, random() % 2 ? Side::O : Side::X});
    }
    return places;
}

TEST(ThreatSolver, WinsAsThePlainSearchFindsThemOnSmallBoards) {
    // Win, no win within the limits, and the fewest moves, by fours and by
    // threats, against the plain AND/OR search; every claimed win's first
    // move checked by it against every defence, up to the claimed length.
    int32_t wins = 0;
    const std::vector<Place> places = SmallPlaces(300, 7);
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        const std::string name = "small board " + std::to_string(i);
        ThreatSolver solver(p.Cells, {.Fours = 6, .Threats = 4, .Nodes = 100000000});
        for (const bool threats : {false, true}) {
            const WinAnswer win =
                threats ? solver.WinByThreats(p.ToMove) : solver.WinByFours(p.ToMove);
            ASSERT_NE(win.Outcome, Outcome::Undecided) << name;
            const int32_t literal =
                ShortestWinFromScratch(p.Cells, p.ToMove, threats ? 4 : 6, threats);
            EXPECT_EQ(win.IsWin() ? win.Win->Moves() : 0, literal)
                << name << (threats ? ", by threats" : ", by fours");
            if (!win.IsWin()) continue;
            ++wins;
            EXPECT_TRUE(WinsWithFromScratch(p.Cells, p.ToMove, win.Win->Line.front(),
                                            win.Win->Moves(), threats))
                << name << ": the first move " << MoveText(win.Win->Line.front(), p.Cells.Size)
                << " does not win against every defence";
            if (!threats) {
                EXPECT_EQ(WhyLineFails(p.Cells, p.ToMove, win.Win->Line), "") << name;
            }
        }
    }
    EXPECT_GT(wins, 20) << "too few wins among the positions to check anything";
}

// Positions for the rules: small boards, most stones black and near the
// middle, so that exact fives, overlines and forbidden points are many;
// none holds a row that wins under the rule.
std::vector<Place> RulePlaces(int32_t count, uint32_t seed, Rule rule) {
    std::mt19937 random(seed);
    std::vector<Place> places;
    while (static_cast<int32_t>(places.size()) < count) {
        const int32_t size = 8 + static_cast<int32_t>(random() % 2);
        TBoardCells cells = EmptyCells(size);
        const int32_t stones = 12 + static_cast<int32_t>(random() % 14);
        ScatterStones(cells, random, stones, 2, size - 2, Side::X);
        if (HoldsFiveFromScratch(cells, rule)) continue;
        places.push_back({cells, random() % 2 ? Side::O : Side::X});
    }
    return places;
}

TEST(ThreatSolver, UnderStandardAndRenjuWinsAreThePlainOnes) {
    // As on the small boards above, under each rule against the plain search
    // that plays by it (fives of the rule, black's forbidden points under
    // renju): the fewest moves, by fours and by threats, and each claimed
    // win's first move against every defence. The rule must have changed
    // answers, so that the comparison compared the rule.
    for (const Rule rule : {Rule::Standard, Rule::Renju}) {
        int32_t wins = 0, changed = 0;
        const std::vector<Place> places =
            RulePlaces(rule == Rule::Renju ? 700 : 300, 37 + static_cast<uint32_t>(rule), rule);
        for (size_t i = 0; i < places.size(); ++i) {
            const Place& p = places[i];
            const std::string name = std::string(RuleName(rule)) + " board " + std::to_string(i);
            const ThreatLimits limits{.Fours = 5, .Threats = 4, .Nodes = 100000000};
            ThreatSolver solver(p.Cells, limits, nullptr, rule), freestyle(p.Cells, limits);
            for (const bool threats : {false, true}) {
                const WinAnswer win =
                    threats ? solver.WinByThreats(p.ToMove) : solver.WinByFours(p.ToMove);
                ASSERT_NE(win.Outcome, Outcome::Undecided) << name;
                const int32_t moves = win.IsWin() ? win.Win->Moves() : 0;
                EXPECT_EQ(moves,
                          ShortestWinFromScratch(p.Cells, p.ToMove, threats ? 4 : 5, threats, rule))
                    << name << (threats ? ", by threats" : ", by fours");
                const WinAnswer free =
                    threats ? freestyle.WinByThreats(p.ToMove) : freestyle.WinByFours(p.ToMove);
                changed += moves != (free.IsWin() ? free.Win->Moves() : 0);
                if (!win.IsWin()) continue;
                ++wins;
                EXPECT_TRUE(WinsWithFromScratch(p.Cells, p.ToMove, win.Win->Line.front(),
                                                win.Win->Moves(), threats, rule))
                    << name << ": the first move " << MoveText(win.Win->Line.front(), p.Cells.Size)
                    << " does not win against every defence";
                if (!threats) {
                    EXPECT_EQ(WhyLineFails(p.Cells, p.ToMove, win.Win->Line, rule), "") << name;
                }
            }
        }
        EXPECT_GT(wins, 20) << RuleName(rule) << ": too few wins to check anything";
        EXPECT_GT(changed, 5) << RuleName(rule) << ": the rule changed almost no answer";
    }
}

TEST(ThreatSolver, AtTheReviewsDeeperLimitsWinsAreThePlainOnes) {
    // The review's deeper layer asks for wins by threats of up to 12 moves:
    // at those limits, under each rule, on small boards, the fewest moves
    // of each win as the plain search finds them, each win's first move
    // checked by it against every defence.
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        int32_t wins = 0, long_ = 0;
        const uint32_t seed = 91 + static_cast<uint32_t>(rule);
        const std::vector<Place> places =
            rule == Rule::Freestyle ? SmallPlaces(60, seed) : RulePlaces(60, seed, rule);
        for (size_t i = 0; i < places.size(); ++i) {
            const Place& p = places[i];
            const std::string name = std::string(RuleName(rule)) + " board " + std::to_string(i);
            ThreatSolver solver(p.Cells,
                                {.Fours = DeepProofLimits.Fours,
                                 .Threats = DeepProofLimits.Threats,
                                 .Nodes = 100000000},
                                nullptr, rule);
            const WinAnswer win = solver.WinByThreats(p.ToMove);
            ASSERT_NE(win.Outcome, Outcome::Undecided) << name;
            const int32_t moves = win.IsWin() ? win.Win->Moves() : 6;
            // The plain search is exhaustive: a search of every line of 12
            // moves would take hours, so it proves no shorter win within 5
            // moves (beyond the first limits still), and checks a claimed
            // win against every defence, told the solver's move to try first.
            EXPECT_EQ(ShortestWinFromScratch(p.Cells, p.ToMove, std::min(moves - 1, 5), true, rule),
                      0)
                << name << ": a shorter win than " << moves;
            if (!win.IsWin()) continue;
            ++wins;
            long_ += moves > ProofLimits.Threats;
            const FirstTry solversMove = [&](const TBoardCells& cells, Side side, int32_t within) {
                ThreatSolver at(cells, {.Fours = within, .Threats = within, .Nodes = 1000000},
                                nullptr, rule);
                const WinAnswer w = at.WinByThreats(side);
                return w.IsWin() ? std::optional<BoardPoint>(w.Win->Line.front()) : std::nullopt;
            };
            EXPECT_TRUE(WinsWithFromScratch(p.Cells, p.ToMove, win.Win->Line.front(), moves, true,
                                            rule, solversMove))
                << name << ": the win in " << moves << " does not hold against every defence";
        }
        EXPECT_GT(wins, 10) << RuleName(rule);
        EXPECT_GT(long_, 0) << RuleName(rule) << ": no win beyond the first limits";
    }
}

TEST(ThreatSolver, PositionsWhereTheRuleDecides) {
    // Each row: the position, the side to move, the rule, the question, and
    // the moves of the win the rule allows (0: none) beside freestyle's; the
    // plain search agrees with each.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Side toMove;
        Rule rule;
        bool threats;
        int32_t moves, freestyle;
    };
    const std::vector<std::string> six = {
        ".........", ".........", ".........", ".........", "xxxx.x...",
        ".........", "..o......", ".o.......", "o........",
    };
    const std::vector<std::string> forcedOnDoubleFour = {
        ".........", ".........", ".........", ".........", "..xx.x...",
        ".........", "..o.x....", ".o..x....", "o...x....",
    };
    const std::vector<Case> cases = {
        {"a six is no five under standard", six, Side::X, Rule::Standard, false, 0, 1},
        {"nor for black under renju", six, Side::X, Rule::Renju, false, 0, 1},
        {"white's six wins under renju",
         {".........", ".........", ".........", ".........", "oooo.o...", ".........", "..x......",
          ".x.......", "x........"},
         Side::O,
         Rule::Renju,
         false,
         1,
         1},
        {"white's four whose one reply is black's double four", forcedOnDoubleFour, Side::O,
         Rule::Renju, false, 2, 0},
        {"the same four under standard", forcedOnDoubleFour, Side::O, Rule::Standard, false, 0, 0},
        {"white's open four whose two five points are black's overlines",
         {".........", ".x....x..", ".x....x..", ".x....x..", "x.ooo....", ".x....x..", ".x....x..",
          ".........", "........."},
         Side::O,
         Rule::Renju,
         false,
         2,
         0}, // under freestyle black's six answers it
        {"black's threes whose open four points are forbidden",
         {".........", "..o.xx...", "...o.....", ".x...x...", "..ox.....", "...oxo.x.", ".......x.",
          "..x.x....", "........."},
         Side::X,
         Rule::Renju,
         true,
         0,
         4},
        {"black's fours that are forbidden are no defence",
         {".........", ".o...x.o.", "..o..xx..", ".....o...", ".oxx...o.", ".x.....o.", "..o...ox.",
          "..xox....", "........."},
         Side::O,
         Rule::Renju,
         true,
         4,
         0},
    };
    for (const Case& c : cases) {
        const TBoardCells cells = DrawnCells(c.rows);
        const ThreatLimits limits{.Fours = 5, .Threats = 4, .Nodes = 100000000};
        ThreatSolver solver(cells, limits, nullptr, c.rule), freestyle(cells, limits);
        const WinAnswer win =
            c.threats ? solver.WinByThreats(c.toMove) : solver.WinByFours(c.toMove);
        const WinAnswer free =
            c.threats ? freestyle.WinByThreats(c.toMove) : freestyle.WinByFours(c.toMove);
        EXPECT_EQ(win.IsWin() ? win.Win->Moves() : 0, c.moves) << c.name;
        EXPECT_EQ(free.IsWin() ? free.Win->Moves() : 0, c.freestyle) << c.name << ", freestyle";
        EXPECT_EQ(ShortestWinFromScratch(cells, c.toMove, c.threats ? 4 : 5, c.threats, c.rule),
                  c.moves)
            << c.name << ", the plain search";
        if (win.IsWin() && !c.threats) {
            EXPECT_EQ(WhyLineFails(cells, c.toMove, win.Win->Line, c.rule), "") << c.name;
        }
    }
    // After white's four, black must take the five point and may not: lost.
    TBoardCells after = DrawnCells(forcedOnDoubleFour);
    after.At(4, 6) = 'o';
    EXPECT_TRUE(ThreatSolver(after, {}, nullptr, Rule::Renju).LostByFours(Side::X));
    EXPECT_FALSE(ThreatSolver(after, {}, nullptr, Rule::Standard).LostByFours(Side::X));
    const WinAnswer line =
        ThreatSolver(DrawnCells(forcedOnDoubleFour), {}, nullptr, Rule::Renju).WinByFours(Side::O);
    ASSERT_TRUE(line.IsWin());
    EXPECT_TRUE(line.Win->EndsOnForbidden());
    EXPECT_EQ(Named(line.Win->Line, 9), "d4 e5");
}

TEST(ThreatSolver, TheTableChangesNoAnswer) {
    // Each position of a game alone, with a table of a few entries, and all
    // of them in order on one shared table: the same outcomes and lengths.
    const Result<RecordsRead> read = ReadRecordFile(
        std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/match-self15.sgf", {});
    ASSERT_TRUE(read);
    const ThreatLimits limits{.Fours = 20, .Threats = 5, .Nodes = 100000000};
    for (const GameRead& g : read->Games) {
        ProofTable shared;
        for (size_t k = 0; k <= g.Game->Moves.size(); ++k) {
            const TBoardCells cells = BoardAfter(*g.Game, k);
            const Side side = SideAfter(*g.Game, k);
            ProofTable tiny(64 * ProofTable::EntryBytes);
            ThreatSolver alone(cells, limits, &tiny), together(cells, limits, &shared);
            const std::string name =
                "game " + std::to_string(g.Index) + " after " + std::to_string(k);
            for (const bool threats : {false, true}) {
                const WinAnswer a = threats ? alone.WinByThreats(side) : alone.WinByFours(side);
                const WinAnswer b =
                    threats ? together.WinByThreats(side) : together.WinByFours(side);
                ASSERT_NE(a.Outcome, Outcome::Undecided) << name;
                EXPECT_EQ(a.Outcome, b.Outcome) << name;
                if (a.IsWin() && b.IsWin()) {
                    EXPECT_EQ(a.Win->Moves(), b.Win->Moves()) << name;
                }
            }
        }
    }
}

TEST(ThreatSolver, ThePositionToldInAPlayersWords) {
    struct Case {
        size_t move;
        const char* words;
    };
    for (const Case& c : std::vector<Case>{
             {20, "unless x stops it, o wins by fours in 2: c10 g6\n"},
             {21, "o wins by fours in 2: c8 g8\n"},
             {22, "o has an open four (c8 and h8): x cannot stop both\n"},
             {23, "o completes five at c8\n"},
             {4, ""},
         }) {
        const Place place = FromFixture("match-self15.sgf", 1, c.move);
        EXPECT_EQ(ThreatReport(place.Cells, place.ToMove), c.words) << "after move " << c.move;
    }
}

TEST(ThreatSolver, ALimitOfNodesGivesNotDecidedNeverNone) {
    const Place place = FromFixture("match-rand15.sgf", 3, 8);
    ThreatSolver bounded(place.Cells, {.Fours = 20, .Threats = 12, .Nodes = 50});
    EXPECT_EQ(bounded.WinByThreats(place.ToMove).Outcome, Outcome::Undecided);
    EXPECT_LE(bounded.Nodes(), 60u);
    ThreatSolver full(place.Cells);
    EXPECT_EQ(full.WinByThreats(place.ToMove).Outcome, Outcome::Win);
}

TEST(ThreatSolver, AStopEndsEverySearchAsTheBudgetWould) {
    // A stop asked every 256 nodes: reached, a search that needs more is
    // not decided within a few hundred nodes; never reached, it is decided.
    struct Stop final : SearchStop {
        bool Now = false;
        int Asked = 0;
        bool Reached() override {
            ++Asked;
            return Now;
        }
    };
    const Place place = FromFixture("match-rand15.sgf", 3, 8);
    Stop reached, never;
    reached.Now = true;
    ThreatSolver stopped(place.Cells,
                         {.Fours = 20, .Threats = 12, .Nodes = 50000, .Stop = &reached});
    EXPECT_EQ(stopped.WinByThreats(place.ToMove).Outcome, Outcome::Undecided);
    EXPECT_LE(stopped.Nodes(), 300u);
    ThreatSolver unstopped(place.Cells,
                           {.Fours = 20, .Threats = 12, .Nodes = 50000, .Stop = &never});
    EXPECT_EQ(unstopped.WinByThreats(place.ToMove).Outcome, Outcome::Win);
    EXPECT_GT(unstopped.Nodes(), 300u);
    EXPECT_GT(never.Asked, 0);
}

TEST(ThreatSolver, TheBoardsWindowsFollowEveryPlayAndUndo) {
    // Five points and fours of a board built at once and of one built stone by stone.
    const Place place = FromFixture("match-self20.sgf", 1, 17);
    ThreatBoard played(EmptyCells(place.Cells.Size));
    for (int32_t y = 1; y <= place.Cells.Size; ++y)
        for (int32_t x = 1; x <= place.Cells.Size; ++x)
            if (const auto side = SideOfSymbol(place.Cells.At(x, y)))
                played.Play(ThreatBoard::CellOf({x, y}), *side);
    const ThreatBoard built(place.Cells);
    for (const Side side : {Side::X, Side::O}) {
        ThreatBoard::Points a, b;
        played.FourMoves(side, a);
        built.FourMoves(side, b);
        std::vector<ThreatBoard::Cell> left(a.At.begin(), a.At.begin() + a.Count),
            right(b.At.begin(), b.At.begin() + b.Count);
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        EXPECT_EQ(left, right);
        EXPECT_EQ(played.FivePointCount(side), built.FivePointCount(side));
    }
    // A stone played and taken back leaves everything as it was.
    const ThreatBoard::Cell c = ThreatBoard::CellOf({1, 1});
    ASSERT_TRUE(played.IsEmpty(c));
    ThreatBoard::Points before, after;
    played.FourMoves(Side::O, before);
    played.Play(c, Side::O);
    played.Undo(c);
    played.FourMoves(Side::O, after);
    EXPECT_EQ(before.Count, after.Count);
    EXPECT_EQ(played.Stones(), built.Stones());
}

// Under each rule the board's five points, four moves and fives are those a
// plain look at every point finds: a five point makes a row that wins for
// the side under the rule; a four move gives the side such a point; a five
// is a winning row on the board. Random boards, dense in one side's stones,
// stone by stone with some taken back.
TEST(ThreatSolver, TheBoardsThreatsUnderEachRuleAreThePlainOnes) {
    std::mt19937 random(1712);
    const auto fivePoint = [](TBoardCells cells, BoardPoint p, Side side, Rule rule) {
        cells.At(p.X, p.Y) = Symbol(side);
        return WinsThrough(cells, p, rule);
    };
    const auto sorted = [](const ThreatBoard::Points& points) {
        std::vector<ThreatBoard::Cell> cells(points.At.begin(), points.At.begin() + points.Count);
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    int32_t exactOnly = 0; // five points that freestyle has and an exact rule has not
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        for (int32_t game = 0; game < 60; ++game) {
            const int32_t size = game % 2 ? 9 : 12;
            TBoardCells cells = EmptyCells(size);
            ThreatBoard board(cells, rule);
            for (int32_t move = 0; move < 40; ++move) {
                const BoardPoint p{1 + static_cast<int32_t>(random() % size),
                                   1 + static_cast<int32_t>(random() % size)};
                if (SideOfSymbol(cells.At(p.X, p.Y))) continue;
                const Side side = random() % 4 == 0 ? Side::O : Side::X;
                cells.At(p.X, p.Y) = Symbol(side);
                board.Play(ThreatBoard::CellOf(p), side);
                if (random() % 5 == 0) {
                    cells.At(p.X, p.Y) = ' ';
                    board.Undo(ThreatBoard::CellOf(p));
                }
                for (const Side s : {Side::X, Side::O}) {
                    std::vector<ThreatBoard::Cell> fives, fours;
                    bool hasFive = false;
                    for (int32_t x = 1; x <= size; ++x)
                        for (int32_t y = 1; y <= size; ++y) {
                            if (SideOfSymbol(cells.At(x, y))) {
                                hasFive = hasFive || (cells.At(x, y) == Symbol(s) &&
                                                      WinsThrough(cells, {x, y}, rule));
                                continue;
                            }
                            if (fivePoint(cells, {x, y}, s, rule))
                                fives.push_back(ThreatBoard::CellOf({x, y}));
                            else if (rule != Rule::Freestyle &&
                                     fivePoint(cells, {x, y}, s, Rule::Freestyle))
                                ++exactOnly;
                            // A four move: with it, a point of its line within four makes a
                            // winning row that holds it.
                            TBoardCells after = cells;
                            after.At(x, y) = Symbol(s);
                            bool four = false;
                            for (const auto& step : LineSteps)
                                for (int32_t k = -4; k <= 4 && !four; ++k) {
                                    const BoardPoint q{x + k * step[0], y + k * step[1]};
                                    if (k == 0 || q.X < 1 || q.Y < 1 || q.X > size || q.Y > size ||
                                        SideOfSymbol(after.At(q.X, q.Y)))
                                        continue;
                                    TBoardCells both = after;
                                    both.At(q.X, q.Y) = Symbol(s);
                                    const int32_t row = RowThrough(both, q, step[0], step[1]);
                                    // The row holds (x, y) when every point between is the side's.
                                    bool holds = true;
                                    for (int32_t j = std::min(0, k) + 1; j < std::max(0, k); ++j)
                                        holds = holds && both.At(x + j * step[0],
                                                                 y + j * step[1]) == Symbol(s);
                                    four = holds && RowWins(rule, s, row);
                                }
                            if (four) fours.push_back(ThreatBoard::CellOf({x, y}));
                        }
                    std::sort(fives.begin(), fives.end());
                    std::sort(fours.begin(), fours.end());
                    ThreatBoard::Points got;
                    board.FivePoints(s, got);
                    ASSERT_EQ(sorted(got), fives)
                        << RuleName(rule) << " game " << game << " move " << move;
                    ASSERT_EQ(board.FivePointCount(s),
                              std::min<int>(2, static_cast<int>(fives.size())));
                    board.FourMoves(s, got);
                    ASSERT_EQ(sorted(got), fours)
                        << RuleName(rule) << " game " << game << " move " << move;
                    ASSERT_EQ(board.HasFive(s), hasFive)
                        << RuleName(rule) << " game " << game << " move " << move;
                }
                if (board.HasFive(Side::X) || board.HasFive(Side::O)) break;
            }
        }
    }
    EXPECT_GT(exactOnly, 0) << "the exact rules had overlines to tell apart";
}

} // namespace
