// One answer everywhere: the review's win on each position of a game, the
// threat map of the web module and the page, --explain's threats and the
// explanation under a rule are one question's answer, the same line and
// length whatever was asked before it.
#include <gtest/gtest.h>

#include <string>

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
        const FileReview review = ReviewFile(read, {});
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
