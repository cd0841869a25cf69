// The review of whole games: the engine's answer before every move, the
// totals, the facts, the summaries, and the same review for any number of jobs.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "analysis/JsonText.h"
#include "analysis/Review.h"
#include "analysis/ReviewJson.h"
#include "analysis/ReviewText.h"
#include "engine/Decision.h"
#include "formats/MoveString.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"
#include "platform/TextFile.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
RecordsRead Top15(const std::string& text) {
    return ReadMoveStrings(text, {RowOrder::Top, 15});
}

// x builds four in a row on row 8 (h8 to k8) against o's g8; o answers on
// column a, then leaves the four open (b15), and x does not complete it (n1).
const char* const LeftOpen = "h8g8i8a2j8a3k8b15n1";
} // namespace

TEST(Review, FactsOfEveryMove) {
    const FileReview review = ReviewFile(Top15(LeftOpen), {.Nodes = 0});
    ASSERT_EQ(review.Games.size(), 1u);
    const GameReview& game = review.Games[0];
    const std::vector<ReviewedMove>& moves = game.Moves;
    ASSERT_EQ(moves.size(), 9u);
    struct Row {
        size_t move;
        bool missedFive, leftFour, losing, missedWin;
        int32_t winBefore; // the mover's moves to five before the move; 0: none
    };
    for (const Row& row : std::vector<Row>{{6, false, false, false, false, 0},
                                           {7, false, false, false, false, 0},
                                           {8, false, true, true, false, 0},
                                           {9, true, false, false, true, 1}}) {
        SCOPED_TRACE("move " + std::to_string(row.move));
        const ReviewedMove& m = moves[row.move - 1];
        EXPECT_EQ(m.MissedFive, row.missedFive);
        EXPECT_EQ(m.LeftFour, row.leftFour);
        EXPECT_EQ(m.LosingMove, row.losing);
        EXPECT_EQ(m.MissedWin, row.missedWin);
        EXPECT_FALSE(m.AlreadyLost);
        EXPECT_EQ(m.WinBefore.IsWin() ? m.WinBefore.Win->Moves() : 0, row.winBefore);
    }
    // o's b15 let x complete five at l8; taking l8 would have held.
    const ReviewedMove& lost = moves[7];
    ASSERT_TRUE(lost.Losing);
    EXPECT_EQ(lost.Losing->Line, (std::vector<BoardPoint>{{12, 8}}));
    ASSERT_TRUE(lost.HeldBy);
    EXPECT_EQ(*lost.HeldBy, (BoardPoint{12, 8}));
    // The words say how far the solver looked after the move that holds.
    const std::string held = "l8 leaves x no win by threats within " +
                             std::to_string(ReviewLimits.Threats) + " moves nor by fours within " +
                             std::to_string(ReviewLimits.Fours) + " (searched, not proven to hold)";
    EXPECT_NE(ReviewText(review, Notation::Players).find(held), std::string::npos) << held;
    EXPECT_EQ(game.O.FirstLosingMove, 8u);
    EXPECT_EQ(game.X.FirstMissedWin, 9u);
    ASSERT_FALSE(game.X.Worst.empty());
    EXPECT_EQ(game.X.Worst[0].Why, WorstWhy::MissedWin);
    EXPECT_EQ(game.O.Worst[0].Why, WorstWhy::LosingMove);
    // The engine completes the five itself, and the gap says how far n1 fell.
    const ReviewedMove& missed = moves[8];
    EXPECT_FALSE(missed.Agree);
    EXPECT_TRUE(missed.Engine.X == 7 || missed.Engine.X == 12) << FormatAnswer(missed.Engine);
    EXPECT_FALSE(missed.PlayedTotal) << "n1 is next to no stone";
    EXPECT_FALSE(missed.Gap);
}

TEST(Review, EveryAnswerIsTheDecisionOnTheBoardBeforeTheMove) {
    const RecordsRead read = ReadSgf("(;GM[4]SZ[20];B[jj];W[kk];B[jk];W[ki];B[jl];W[jm];B[kj])");
    const FileReview review = ReviewFile(read, {.Nodes = 0});
    const GameRecord& game = *read.Games[0].Game;
    ASSERT_EQ(review.Games[0].Moves.size(), game.Moves.size());
    for (const ReviewedMove& m : review.Games[0].Moves) {
        SCOPED_TRACE("move " + std::to_string(m.Move));
        const Decision d = Decide(BoardAfter(game, m.Move - 1), m.Side);
        if (m.Move == 1) {
            EXPECT_TRUE(m.Opening);
            EXPECT_FALSE(m.Agree) << "an opening is never counted as agreeing";
            continue;
        }
        EXPECT_EQ(m.Engine.X, d.Answer.X);
        EXPECT_EQ(m.Engine.Y, d.Answer.Y);
        EXPECT_EQ(m.Best.Total, d.Best.Total);
        EXPECT_EQ(m.Agree, m.Engine.X == m.Played.X && m.Engine.Y == m.Played.Y);
        ASSERT_TRUE(m.PlayedTotal);
        EXPECT_EQ(*m.Gap, m.Best.Total - *m.PlayedTotal);
        EXPECT_GE(*m.Gap, 0);
    }
    const SideSummary& x = review.Games[0].X;
    EXPECT_EQ(x.Reviewed, 4u);
    EXPECT_EQ(x.Compared, 3u);
    ASSERT_TRUE(review.Games[0].Next) << "the game is not over";
    EXPECT_EQ(review.Games[0].Next->Own, Side::O);
}

TEST(Review, SideFilterSummariesAndTheWorstMoves) {
    const FileReview both = ReviewFile(Top15(LeftOpen), {.Nodes = 0});
    const FileReview onlyO = ReviewFile(Top15(LeftOpen), {.Side = Side::O, .Nodes = 0});
    ASSERT_EQ(onlyO.Games[0].Moves.size(), 4u);
    for (const ReviewedMove& m : onlyO.Games[0].Moves) EXPECT_EQ(m.Side, Side::O);
    EXPECT_EQ(onlyO.X.Reviewed, 0u);
    EXPECT_EQ(onlyO.O.Reviewed, both.O.Reviewed);
    for (const FileReview* r : {&both, &onlyO}) {
        const std::vector<WorstMove>& worst = r->O.Worst;
        ASSERT_LE(worst.size(), WorstMovesShown);
        // Losing moves and missed wins first, then the largest gaps; never a
        // move that agrees with the engine.
        bool gaps = false;
        for (size_t i = 0; i < worst.size(); ++i) {
            if (worst[i].Why != WorstWhy::Gap) {
                EXPECT_FALSE(gaps) << "a losing move or missed win after a gap";
                continue;
            }
            gaps = true;
            if (i > 0 && worst[i - 1].Why == WorstWhy::Gap && worst[i - 1].Gap && worst[i].Gap) {
                EXPECT_GE(*worst[i - 1].Gap, *worst[i].Gap);
            }
        }
        for (const WorstMove& w : worst)
            for (const ReviewedMove& m : r->Games[0].Moves)
                if (m.Move == w.Move) {
                    EXPECT_FALSE(m.Agree) << "move " << m.Move;
                }
    }
}

TEST(Review, TheSameForEveryNumberOfJobsAndRefusedGamesCounted) {
    const RecordsRead read = Top15(std::string(LeftOpen) + "\nh8h8\nh8i9j10k11\ng7h8i9\n");
    std::string one, three;
    for (const auto& line : ReviewJson(ReviewFile(read, {.Jobs = 1}))) one += JsonText(line) + "\n";
    for (const auto& line : ReviewJson(ReviewFile(read, {.Jobs = 3})))
        three += JsonText(line) + "\n";
    EXPECT_EQ(three, one);
    const FileReview review = ReviewFile(read, {.Jobs = 2, .Nodes = 0});
    EXPECT_EQ(review.Refused, 1u);
    ASSERT_EQ(review.Games.size(), 3u);
    EXPECT_EQ(review.Games[1].Index, 3u);
    EXPECT_EQ(one.find("\"game\":2"), std::string::npos) << "a refused game has no report";
}

TEST(Review, FivePointsFindEveryCompletingPoint) {
    const GameRecord game = *Top15("b2a1c2a3d2a5e2").Games[0].Game;
    const std::vector<BoardPoint> x = FivePoints(BoardAfter(game, 7), Side::X);
    EXPECT_EQ(x, (std::vector<BoardPoint>{{1, 2}, {6, 2}}));
    EXPECT_TRUE(FivePoints(BoardAfter(game, 7), Side::O).empty());
}

TEST(Review, ASideLosesOnceUnlessTheOpponentMissedHisWinBetween) {
    // x's moves 3 and 7 both found losing; o's moves 4 and 6 between.
    struct Row {
        const char* name;
        bool oMissesAt6;
        bool seventhLoses;
    } rows[] = {{"no miss between: the second is no losing move", false, false},
                {"o missed his win at 6: the second is told after it", true, true}};
    for (const Row& row : rows) {
        GameReview game;
        game.Game = Top15("a1b1c1d1e1f1g1").Games.front().Game.Value();
        for (size_t k = 1; k <= 7; ++k) {
            ReviewedMove m;
            m.Move = k;
            m.Side = k % 2 ? Side::X : Side::O;
            m.Played = game.Game.Moves[k - 1].Point;
            m.LosingMove = k == 3 || k == 7;
            if (m.LosingMove) {
                m.Losing = ForcedWin{.Line = {{8, 8}}, .Forced = {false}};
                m.HeldBy = BoardPoint{9, 9};
            }
            m.MissedWin = k == 6 && row.oMissesAt6;
            game.Moves.push_back(m);
        }
        ProofTable table(1 << 16);
        LoseOnceUnlessMissed(game, table);
        EXPECT_TRUE(game.Moves[2].LosingMove) << row.name;
        EXPECT_FALSE(game.Moves[2].LosingAgainAfter) << row.name;
        EXPECT_EQ(game.Moves[6].LosingMove, row.seventhLoses) << row.name;
        EXPECT_EQ(game.Moves[6].HeldBy.has_value(), row.seventhLoses) << row.name;
        EXPECT_EQ(game.Moves[6].LosingAgainAfter,
                  row.seventhLoses ? std::optional<size_t>(6) : std::nullopt)
            << row.name;
    }
}

TEST(Review, EveryClaimOfTheFactsHoldsOnTheFixtureGames) {
    // On every game of the fixture files: a move that would have held is not
    // the move played, and after it the other side has no win; a claimed
    // win's first move, when played, leaves the win standing two moves
    // later; a losing line's side moves are its points at even places.
    for (const char* file :
         {"match-self15.sgf", "match-rand15.sgf", "match-self20.sgf", "match-rand20.sgf"}) {
        const Result<std::string> text = platform::ReadWholeFile(std::string(FIVEROW_SOURCE_DIR) +
                                                                 "/tests/data/records/" + file);
        ASSERT_TRUE(text) << file;
        const FileReview review = ReviewFile(ReadRecords(*text), {.Nodes = 0});
        size_t losing = 0;
        for (const GameReview& game : review.Games) {
            const size_t n = game.Game.Moves.size();
            std::array<std::optional<size_t>, 2> lastLoss;
            for (const ReviewedMove& m : game.Moves) {
                const std::string name = std::string(file) + " game " + std::to_string(game.Index) +
                                         " move " + std::to_string(m.Move);
                if (m.LosingMove) {
                    ++losing;
                    // A side's losing move after its first comes after a miss
                    // of the opponent's, which it names.
                    std::optional<size_t>& last = lastLoss[Index(m.Side)];
                    EXPECT_EQ(m.LosingAgainAfter.has_value(), last.has_value()) << name;
                    if (last && m.LosingAgainAfter) {
                        const size_t j = *m.LosingAgainAfter;
                        EXPECT_TRUE(*last < j && j < m.Move) << name;
                        EXPECT_TRUE(game.Moves[j - 1].MissedWin && game.Moves[j - 1].Side != m.Side)
                            << name;
                    }
                    last = m.Move;
                    ASSERT_TRUE(m.HeldBy) << name;
                    EXPECT_FALSE(*m.HeldBy == m.Played) << name;
                    EXPECT_FALSE(m.AlreadyLost) << name;
                    ThreatSolver solver(BoardAfter(game.Game, m.Move - 1), ReviewLimits);
                    EXPECT_EQ(solver.WinAfter(*m.HeldBy, m.Side).Outcome, WinAnswer::Result::None)
                        << name << ": the move that would have held leaves a win";
                    const std::vector<BoardPoint> own = m.Losing->AttackerMoves();
                    ASSERT_FALSE(own.empty()) << name;
                    EXPECT_EQ(own.front(), m.Losing->Line.front()) << name;
                }
                const size_t k = m.Move - 1; // the position before the move
                if (m.WinBefore.IsWin() && m.WinBefore.Win->Line.front() == m.Played &&
                    k + 2 <= n && FiveOwner(BoardAfter(game.Game, k + 1)) != m.Side &&
                    FiveOwner(BoardAfter(game.Game, k + 2)) != ~m.Side) {
                    EXPECT_NE(game.Wins[k + 2].Outcome, WinAnswer::Result::None)
                        << name << ": the win was played and then lost";
                }
            }
        }
        EXPECT_GT(losing, 0u) << file;
    }
}

// The review judges freestyle games: a standard or renju game is refused
// with the reason, a freestyle one (named so or not) is reviewed.
TEST(Review, GamesAreJudgedUnderTheirRule) {
    // x: f8 g8 and h10 h9, o far away on column a; x's ninth move h8 makes two
    // threes. A record that names renju, and a move string given the rule.
    const std::string moves = "f8a1g8a3h10a5h9a7h8";
    const auto ninth = [](const FileReview& review) {
        EXPECT_EQ(review.Games.size(), 1u);
        return review.Games.front().Moves.at(8);
    };
    const RecordsRead strings = ReadMoveStrings(moves, {});
    const FileReview renju = ReviewFile(strings, {.Unnamed = Rule::Renju, .Nodes = 0});
    const ReviewedMove forbidden = ninth(renju);
    EXPECT_EQ(forbidden.Forbidden, ForbiddenKind::DoubleThree);
    EXPECT_TRUE(forbidden.LosingMove);
    ASSERT_TRUE(forbidden.Losing);
    EXPECT_EQ(forbidden.Losing->Kind, WinKind::Forbidden);
    EXPECT_FALSE(forbidden.Compared);
    EXPECT_EQ(renju.Games.front().X.FirstLosingMove, 9u);
    EXPECT_EQ(renju.X.OtherRule, 5u);
    EXPECT_EQ(renju.X.Compared, 0u);
    EXPECT_FALSE(renju.Games.front().Next) << "the engine is not asked under renju";
    // The same game's SGF names its rule, and the review takes it from there.
    GameRecord game = *strings.Games.front().Game;
    game.NamedRule = Rule::Renju;
    const FileReview fromSgf = ReviewFile(ReadSgf(WriteSgf(game, 1)), {.Nodes = 0});
    EXPECT_EQ(ninth(fromSgf).Forbidden, ForbiddenKind::DoubleThree);
    // Under freestyle and standard it is no forbidden point, and the engine is compared.
    for (const Rule rule : {Rule::Freestyle, Rule::Standard}) {
        const ReviewedMove free = ninth(ReviewFile(strings, {.Unnamed = rule, .Nodes = 0}));
        EXPECT_EQ(free.Forbidden, ForbiddenKind::None) << RuleName(rule);
        EXPECT_EQ(free.Compared, rule == Rule::Freestyle) << RuleName(rule);
        EXPECT_FALSE(free.LosingMove && free.Losing->Kind == WinKind::Forbidden);
    }
    // The words: the forbidden point as the move that lost, with its reason.
    const std::string text = ReviewText(renju, Notation::Players);
    EXPECT_NE(text.find("losing move: forbidden for x, a double three"), std::string::npos) << text;
    EXPECT_NE(text.find("first losing move at move 9 (h8; forbidden for x, a double three)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("rule renju"), std::string::npos);
}

// Under renju black's move on a forbidden point ends the game: the record's
// later moves are told as after the end, no win is searched after it, and no
// earlier move loses to it (a win neither begins with nor passes through a
// point that its side may not play).
TEST(Review, UnderRenjuAForbiddenPointEndsTheGame) {
    // x's g10 at move 13 makes two threes, g10 h10 i10 on row 10 and g10 h9
    // i8 on a diagonal; the record goes on after it.
    const RecordsRead read =
        ReadMoveStrings("h8i9h9h7h10h11i8g8j8k8i10j9g10f11j10k10", {RowOrder::Bottom, 15});
    ASSERT_TRUE(read.Games.front().Game);
    const FileReview review = ReviewFile(read, {.Unnamed = Rule::Renju, .Nodes = 0});
    const GameReview& game = review.Games.front();
    ASSERT_EQ(game.EndedAt, 13u);
    EXPECT_EQ(game.EndedBy, ForbiddenKind::DoubleThree);
    for (const ReviewedMove& m : game.Moves) {
        SCOPED_TRACE("move " + std::to_string(m.Move));
        EXPECT_EQ(m.AfterEnd, m.Move > 13);
        EXPECT_EQ(m.LosingMove, m.Move == 13) << "the forbidden point is the one losing move";
        if (m.Move > 13) {
            EXPECT_FALSE(m.AlreadyLost || m.MissedWin || m.WinBefore.IsWin());
        }
    }
    EXPECT_EQ(game.X.FirstLosingMove, 13u);
    EXPECT_FALSE(game.O.FirstLosingMove) << "o lost nothing: black's g10 is no win for black";
    for (size_t k = 13; k < game.Wins.size(); ++k)
        EXPECT_FALSE(game.Wins[k].IsWin()) << "after " << k << " moves the game is over";
    const std::string text = ReviewText(review, Notation::Players);
    EXPECT_NE(text.find("the game ended at move 13: x played a forbidden point, a double three"),
              std::string::npos)
        << text;
    // Under freestyle the same record goes on to its end, every move judged.
    const FileReview free = ReviewFile(read, {.Unnamed = Rule::Freestyle, .Nodes = 0});
    EXPECT_FALSE(free.Games.front().EndedAt);
    for (const ReviewedMove& m : free.Games.front().Moves) EXPECT_FALSE(m.AfterEnd);
}

// A move whose win before it the solver left undecided on its budget says so.
TEST(Review, AnUndecidedWinIsToldAsUndecided) {
    FileReview review = ReviewFile(Top15(LeftOpen), {.Nodes = 0});
    GameReview& game = review.Games.front();
    ReviewedMove& third = game.Moves.at(2);
    ASSERT_FALSE(third.WinBefore.IsWin());
    const std::string told = "undecided: the solver's budget ran out before it knew whether x";
    EXPECT_EQ(ReviewText(review, Notation::Players).find(told), std::string::npos);
    third.WinBefore = {WinAnswer::Result::Undecided, std::nullopt};
    EXPECT_NE(ReviewText(review, Notation::Players).find(told), std::string::npos);
}

TEST(Review, UnderStandardASixIsNoFiveAndTheGameGoesOn) {
    // x: c8 d8 f8 g8 h8, then e8 for a row of six; o on row 1, apart.
    const RecordsRead read = ReadMoveStrings("c8a1d8c1f8e1g8g1h8i1e8", {});
    ASSERT_TRUE(read.Games.front().Game);
    for (const Rule rule : {Rule::Freestyle, Rule::Standard}) {
        const FileReview review = ReviewFile(read, {.Unnamed = rule, .Nodes = 0});
        const GameReview& game = review.Games.front();
        const bool freestyle = rule == Rule::Freestyle;
        EXPECT_EQ(GameIsOver(game.Game), freestyle) << RuleName(rule) << ": the six ends the game";
        // o's i1 left x's e8, a five point of freestyle's alone.
        EXPECT_EQ(game.Moves.at(9).LeftFour, freestyle) << RuleName(rule);
    }
}
