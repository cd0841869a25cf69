// The review's deeper layer of proofs: losing moves whose winning line is
// longer than the review's first limits reach, each checked by the plain
// search against every defence, named with the limits they come from, and
// the turning point they move.
#include <gtest/gtest.h>

#include <string>

#include "analysis/Review.h"
#include "analysis/ReviewText.h"
#include "formats/MoveString.h"
#include "solver/ProvenWin.h"
#include "solver/ThreatSolver.h"
#include "support/ThreatsFromScratch.h"

using namespace fiverow;

namespace {

// Games of the strong level's self-play, rows from the top, and a move of
// each that the deeper layer proves losing by a long win.
struct LongLoss {
    const char* Name;
    const char* Moves;
    size_t Move;
};

const LongLoss LongLosses[] = {
    {"self-play, a win by threats in 10",
     "f11j6h10e9h8f7h7h9i8f9g9f8f6e8e6g6d9d8c8e10e11f10g11d11c12d10g7i9c10c11b12h5i4c7b6i6e5d4f5d"
     "7c6d6d5c5e4f3e3e2e7",
     20},
    {"self-play, a win by threats in 8", "k5f11f6k6g7f9j10f12f10e10g6d11g8g9d9g11e11i9h10h9j9e9",
     10},
    {"against a random mover, a win by threats in 10", "e10g11e5g6j6f8g5e6f4h4h6h10i7g9j8", 10},
};

// The first move of the solver's win within moves, at the deeper limits.
std::optional<BoardPoint> SolversMove(const TBoardCells& cells, Side side, int32_t moves) {
    ThreatSolver solver(cells, {.Fours = moves, .Threats = moves, .Nodes = 1000000});
    const WinAnswer win = solver.Win(side);
    if (!win.IsWin()) return std::nullopt;
    return win.Win->Line.front();
}

TEST(DeepProofs, ALongLosingLineWinsAgainstEveryDefenceAndTheRowNamesItsLimits) {
    for (const LongLoss& row : LongLosses) {
        const FileReview review =
            ReviewFile(ReadMoveStrings(row.Moves, {RowOrder::Top, 15}), {.Jobs = 1});
        ASSERT_EQ(review.Games.size(), 1u) << row.Name;
        const GameReview& game = review.Games.front();
        const ReviewedMove& m = game.Moves[row.Move - 1];
        ASSERT_TRUE(m.LosingMove) << row.Name;
        ASSERT_TRUE(m.Losing && m.HeldBy) << row.Name;
        EXPECT_GE(m.Losing->Moves(), 8) << row.Name;
        EXPECT_EQ(m.Within.Threats, DeepProofLimits.Threats) << row.Name;
        const TBoardCells after = BoardAfter(game.Game, row.Move);
        // Beyond the first limits: the review's one answer finds no win there.
        EXPECT_FALSE(ProvenWin(after, ~m.Side).IsWin()) << row.Name;
        // The line's first move wins against every defence, within its
        // length: the plain search, told the solver's move to try first.
        EXPECT_TRUE(WinsWithFromScratch(after, ~m.Side, m.Losing->Line.front(), m.Losing->Moves(),
                                        true, Rule::Freestyle, SolversMove))
            << row.Name;
        // The words name the deeper limits of the move that keeps the opponent from winning.
        const std::string text = ReviewText(review);
        EXPECT_NE(text.find("no win by threats within 12 moves"), std::string::npos) << row.Name;
        // The side's first proven loss is no later than this move.
        const SideSummary& side = m.Side == Side::X ? game.X : game.O;
        ASSERT_TRUE(side.FirstLosingMove) << row.Name;
        EXPECT_LE(*side.FirstLosingMove, row.Move) << row.Name;
    }
}

TEST(DeepProofs, APlayersGameGetsItsTurningPointWhereTheDeepLayerProvesTheLoss) {
    // A game tried on the page: o's chance fell to nothing at move 16, and
    // the first limits proved his loss only at move 22. The deeper layer
    // proves it at move 16 or before.
    const FileReview review = ReviewFile(
        ReadMoveStrings("h8i7i6h7g7f6j8i8j9j7k6k7l7j6l8j5l9l6l10l11i10k8j10k10i9k11k9h9m9",
                        {RowOrder::Bottom, 15}),
        {.Jobs = 1});
    const GameReview& game = review.Games.front();
    ASSERT_TRUE(game.Turn);
    EXPECT_EQ(game.Turn->Loser, Side::O);
    EXPECT_EQ(game.Turn->Found, LoserTurn::By::Proof);
    EXPECT_LE(game.Turn->Move, 16u);
    // The ask before the loss finds x's win after o's move 14, where the
    // judgement put x under the deeper layer's 95 %.
    EXPECT_EQ(game.Turn->Move, 14u);
    const ReviewedMove& turn = game.Moves[game.Turn->Move - 1];
    ASSERT_TRUE(turn.LosingMove || turn.LostAtLatest);
    ASSERT_TRUE(turn.Losing);
    // The row holds x's win after the move, and it wins against every defence.
    EXPECT_TRUE(WinsWithFromScratch(BoardAfter(game.Game, turn.Move), Side::X,
                                    turn.Losing->Line.front(), turn.Losing->Moves(), true,
                                    Rule::Freestyle, SolversMove));
    for (const ReviewedMove& m : game.Moves) {
        ASSERT_TRUE(m.Judged) << "move " << m.Move;
        // No proven losing move is marked as a judged good move.
        if (m.LosingMove) {
            EXPECT_EQ(m.Judged->Is, Mark::LosingMove) << "move " << m.Move;
        }
        // One piece of advice, never the move played.
        const std::optional<BoardPoint> advice = AdviceOf(m);
        if (advice) {
            EXPECT_FALSE(*advice == m.Played) << "move " << m.Move;
        }
    }
}

} // namespace

TEST(DeepProofs, WhereTheCheckOfAnAdviceFindsEveryMoveLostTheLossComesEarlier) {
    // A game of the strong level's self-play: the strong level's move
    // advised at move 14 loses, and so does every other move of o's there.
    // So o was lost already; x's win after o's move joins the proofs, x
    // missed it at move 15, and o's loss at move 18 is told as a loss again.
    const FileReview review = ReviewFile(
        ReadMoveStrings("i5k11k10g7j6h8k5h4j5h5m5l5j4j3l4i7h6j2m3n2m4i9j10f6e5g5i3e7d8f7h7d7c7i4g6"
                        "k2l1m2l2k3m7m6l6",
                        {RowOrder::Bottom, 15}),
        {.Jobs = 1});
    const GameReview& game = review.Games.front();
    const ReviewedMove& fourteenth = game.Moves[13];
    EXPECT_TRUE(fourteenth.AlreadyLost);
    // x's win after o's move 14 wins against every defence.
    ASSERT_TRUE(game.Wins[14].IsWin());
    const ForcedWin& win = *game.Wins[14].Win;
    EXPECT_TRUE(WinsWithFromScratch(BoardAfter(game.Game, 14), Side::X, win.Line.front(),
                                    win.Moves(), true, Rule::Freestyle, SolversMove));
    EXPECT_TRUE(game.Moves[14].MissedWin);
    EXPECT_TRUE(game.Moves[17].LosingMove);
    EXPECT_EQ(game.Moves[17].LosingAgainAfter, std::optional<size_t>{15});
    ASSERT_TRUE(game.Turn);
    EXPECT_EQ(game.Turn->Loser, Side::O);
    EXPECT_EQ(game.Turn->Found, LoserTurn::By::Proof);
    EXPECT_LE(game.Turn->Move, 14u);
}

TEST(DeepProofs, ABestTryCheckedEarlierIsCheckedAgainWhereItsRowNeedsAMoveThatHolds) {
    // A game of the strong level's self-play: o's move 16 is first the best
    // try of a move lost by at the latest, then, once x's win before move
    // 15 is proven, a judged inaccuracy. Its check must then seek a move
    // that holds: every move loses, so o was already lost, and x's move 15,
    // which kept his win, gets no advice.
    const FileReview review =
        ReviewFile(ReadMoveStrings("f11j10e8f9d9e10d11d10c10b11e12f13e6f7c8f5d8b8c9f8f6c11e7b10g5",
                                   {RowOrder::Bottom, 15}),
                   {.Jobs = 1});
    const GameReview& game = review.Games.front();
    EXPECT_TRUE(game.Moves[15].AlreadyLost);
    EXPECT_FALSE(AdviceOf(game.Moves[14]));
    EXPECT_FALSE(game.Moves[14].MissedWin);
}
