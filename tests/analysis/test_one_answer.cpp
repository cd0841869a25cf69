// One answer everywhere: the review's win on each position of a game, the
// threat map of the web module and the page, --explain's threats and the
// explanation under a rule are one question's answer, the same line and
// length whatever was asked before it.
#include <gtest/gtest.h>

#include <string>

#include "analysis/LevelWords.h"
#include "analysis/Review.h"
#include "analysis/RuleExplanation.h"
#include "analysis/ThreatWords.h"
#include "formats/RecordFile.h"
#include "platform/TextFile.h"
#include "solver/ProvenWin.h"
#include "solver/ThreatMap.h"

using namespace fiverow;

namespace {
bool Same(const WinAnswer& a, const WinAnswer& b) {
    if (a.Outcome != b.Outcome || a.IsWin() != b.IsWin()) return false;
    return !a.IsWin() || (a.Win->Line == b.Win->Line && a.Win->Kind == b.Win->Kind &&
                          a.Win->Moves() == b.Win->Moves());
}
} // namespace

TEST(OneAnswer, TheReviewTheMapAndTheExplanationsAgreeOnEveryPosition) {
    const Result<std::string> text = platform::ReadWholeFile(
        std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/match-self15.sgf");
    ASSERT_TRUE(text);
    const RecordsRead original = ReadRecords(*text);
    for (const Rule rule : {Rule::Freestyle, Rule::Renju}) {
        // The match tool names freestyle: the games under each rule.
        RecordsRead read;
        for (const GameRead& g : original.Games) {
            GameRecord game = *g.Game;
            game.NamedRule = rule;
            read.Games.push_back({g.Index, Result<GameRecord>::Success(game)});
        }
        const FileReview review = ReviewFile(read, {.Nodes = 0}); // the proofs alone
        size_t wins = 0;
        for (const GameReview& game : review.Games)
            for (size_t k = 0; k < game.Wins.size(); ++k) {
                SCOPED_TRACE(std::string(RuleName(rule)) + " game " + std::to_string(game.Index) +
                             " after " + std::to_string(k) + " moves");
                const TBoardCells cells = BoardAfter(game.Game, k);
                const Side side = SideAfter(game.Game, k);
                if (game.EndedAt && k >= *game.EndedAt) continue;
                // Asked again after other questions, the answer is the same.
                EXPECT_TRUE(Same(ProvenWin(cells, side, rule), game.Wins[k]));
                wins += game.Wins[k].IsWin();
                if (rule == Rule::Freestyle) {
                    const ThreatMap map = MapThreats(cells, side);
                    if (!FiveOwner(cells)) {
                        EXPECT_TRUE(Same(map.Win, game.Wins[k]));
                        EXPECT_TRUE(Same(map.Threat, ProvenWin(cells, ~side)));
                    }
                    if (game.Wins[k].IsWin() && !FiveOwner(cells) &&
                        FivePoints(cells, side).empty()) {
                        const std::string sentence = WinSentence(side, *game.Wins[k].Win, 15);
                        EXPECT_NE(ThreatReport(cells, side).find(sentence), std::string::npos)
                            << sentence;
                    }
                } else if (k % 7 == 0) {
                    const RuleExplanation e = ExplainUnderRule(cells, side, rule);
                    if (!WinnerUnder(cells, rule)) {
                        EXPECT_TRUE(Same(e.Win, game.Wins[k]));
                    }
                }
            }
        EXPECT_GT(wins, 0u) << "the games hold wins to compare";
    }
}

// A win a level plays is told as the review proves it; where the review's
// answer is no win, the level's deeper proof is told as its solver's.
TEST(OneAnswer, ALevelsWinIsToldAsTheReviewProvesIt) {
    LevelAnswer answer;
    answer.Why = LevelAnswer::Reason::PlaysWin;
    answer.Proof = ForcedWin{.Kind = WinKind::Threats,
                             .Line = {{3, 3}, {9, 9}, {4, 4}, {9, 10}, {5, 5}, {9, 11}, {6, 6}},
                             .Forced = std::vector<bool>(7, false),
                             .Length = 4};
    const ForcedWin review{.Kind = WinKind::Fours,
                           .Line = {{3, 3}, {9, 9}, {4, 4}},
                           .Forced = {false, true, false},
                           .Length = 2};
    const WinAnswer proven{WinAnswer::Result::Win, review};
    const WinAnswer none{WinAnswer::Result::None, std::nullopt};
    EXPECT_EQ(LevelWords(Level::Strong, answer, Side::X, 15, Notation::Players, &proven),
              "strong level: " + WinSentence(Side::X, review, 15));
    const std::string beyond =
        LevelWords(Level::Strong, answer, Side::X, 15, Notation::Players, &none);
    EXPECT_NE(
        beyond.find("beyond what the review proves: " + WinSentence(Side::X, *answer.Proof, 15)),
        std::string::npos)
        << beyond;
}
