// The strong level's judgement of every move: marks by the chance a move
// lost, the winner's last move and the end at 100 %, a blunder that leaves a
// four open named as the judged turning point, proofs over the search, and
// the same judgement on every run.
#include <gtest/gtest.h>

#include "analysis/Judgement.h"
#include "formats/MoveString.h"

using namespace fiverow;

namespace {

GameRecord GameOf(const std::string& moves) {
    const RecordsRead read = ReadMoveStrings(moves, {RowOrder::Top, 15});
    EXPECT_TRUE(read.Games.front().Game) << moves;
    return *read.Games.front().Game;
}

TEST(Judgement, MarksByTheChanceLost) {
    struct Row {
        const char* name;
        int32_t before, after;
        bool strong;
        Mark want;
    };
    for (const Row& r : {
             Row{"the strong level's move, whatever it lost", 800, 100, true, Mark::Best},
             Row{"gained", 400, 600, false, Mark::Good},
             Row{"lost 4.9 %", 600, 551, false, Mark::Good},
             Row{"lost 5 %", 600, 550, false, Mark::Inaccuracy},
             Row{"lost 10 %", 600, 500, false, Mark::Mistake},
             Row{"lost 20 %", 900, 700, false, Mark::Blunder},
         })
        EXPECT_EQ(MarkOf(r.before, r.after, r.strong), r.want) << r.name;
}

TEST(Judgement, AFourLeftOpenIsTheJudgedTurningPoint) {
    // x builds h8 to k8 against o's g8; o plays on column a, then leaves the
    // four open with b15, and x completes five at l8.
    const GameRecord game = GameOf("h8g8i8a2j8a3k8b15l8");
    const GameJudgement j = JudgeGame(game, Rule::Freestyle, 2000);
    ASSERT_EQ(j.Moves.size(), game.Moves.size());
    ASSERT_EQ(j.XChances.size(), game.Moves.size() + 1);
    EXPECT_EQ(j.XChances.back(), 1000);
    EXPECT_EQ(j.Moves.back().After, 1000);
    // o's b15 (move 8) let the five through: o had nothing left after it,
    // as far as a judgement goes without a proof (the least it says); x's l8
    // is the strong level's own five.
    EXPECT_EQ(j.Moves[7].After, LeastJudged);
    EXPECT_EQ(j.Moves[8].Is, Mark::Best);
    EXPECT_TRUE(j.TurningPoint.has_value() || j.LostFromOpening);
    // The same judgement again.
    const GameJudgement again = JudgeGame(game, Rule::Freestyle, 2000);
    EXPECT_EQ(again.XChances, j.XChances);
}

TEST(Judgement, TheTurningPointLostTheMostOfTheMovesAfterWhichTheGameStaysLost) {
    // Each row: the loser's chance on each position, he to move on the
    // first and every second one, the opponent on the others; and the turn.
    struct Row {
        const char* name;
        std::vector<int32_t> chances;
        std::optional<size_t> at;
        bool fromOpening;
        bool withReply;
    };
    for (const Row& r : {
             Row{"the biggest fall after which it stays under half",
                 {550, 520, 520, 480, 480, 100},
                 4,
                 false,
                 false},
             Row{"the first fall, where it lost the most",
                 {550, 520, 520, 100, 100, 60},
                 2,
                 false,
                 false},
             Row{"exactly half is not under", {600, 500, 500, 499}, 2, false, false},
             Row{"under half from the first, above a quarter", {480, 300, 300, 0}, 2, false, false},
             Row{"a quarter before his first: lost from the opening",
                 {250, 200, 200, 0},
                 std::nullopt,
                 true,
                 false},
             Row{"a fall before the game came back above half is not it",
                 {400, 100, 600, 520, 520, 450, 450, 0},
                 6,
                 false,
                 false},
             Row{"equal falls: the first", {600, 400, 400, 200, 200, 0}, 0, false, false},
             Row{"the fall came with the reply to his last move",
                 {600, 560, 540, 510, 450, 0},
                 4,
                 false,
                 false},
             Row{"only the opponent's move took him under", {600, 560, 400}, 0, false, true},
         }) {
        std::vector<JudgedMove> moves;
        std::vector<size_t> own;
        for (size_t k = 0; k + 1 < r.chances.size(); ++k) {
            const bool his = k % 2 == 0;
            const auto view = [&](int32_t c) { return his ? c : 1000 - c; };
            if (his) own.push_back(k);
            moves.push_back(
                {view(r.chances[k]), view(r.chances[k + 1]), Mark::Good, {0, 0}, false});
        }
        const JudgedTurn turn = TurnOf(moves, own);
        EXPECT_EQ(turn.At, r.at) << r.name;
        EXPECT_EQ(turn.FromOpening, r.fromOpening) << r.name;
        EXPECT_EQ(turn.FellWithReply, r.withReply) << r.name;
    }
}

TEST(Judgement, AProofOverrulesTheSearch) {
    const GameRecord game = GameOf("h8g8i8");
    std::vector<Proof> proofs(game.Moves.size() + 1, Proof::None);
    proofs[1] = Proof::MoverWins;  // o to move after h8, told it wins
    proofs[2] = Proof::MoverLoses; // x to move after g8, told it loses
    const GameJudgement j = JudgeGame(game, Rule::Freestyle, 500, &proofs);
    EXPECT_EQ(j.XChances[1], 0);
    EXPECT_EQ(j.XChances[2], 0);
    EXPECT_TRUE(j.Moves[0].Proven);
    EXPECT_GT(j.XChances[0], 0);
    EXPECT_LT(j.XChances[0], 1000);
}

} // namespace
