// The review's judgement beside its proofs: a turning point for the loser of
// every decisive game (proven where the proofs name a losing move, else
// judged, else lost from the opening), a proof never overruled by the
// search, a renju game judged to its forbidden point, the marks counted in
// the summaries, and progress told once for every unit of work.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/JsonText.h"
#include "analysis/Review.h"
#include "analysis/ReviewJson.h"
#include "analysis/ReviewText.h"
#include "formats/MoveString.h"
#include "formats/RecordFile.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"
#include "solver/ThreatSolver.h"
#include "support/ThreatsFromScratch.h"

using namespace fiverow;

namespace {

RecordsRead Fixture(const std::string& file) {
    const Result<std::string> text =
        platform::ReadWholeFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file);
    EXPECT_TRUE(text) << file;
    return ReadRecords(text ? *text : "");
}

// The fixture files, reviewed once with their proofs and once without. A
// lighter judgement than the review's default keeps the sanitizers' run
// short; what these tests check holds at any number of nodes.
constexpr uint64_t LightNodes = 3000;

const std::map<std::string, FileReview>& Reviews(bool facts) {
    static std::map<std::string, FileReview> with, without;
    std::map<std::string, FileReview>& reviews = facts ? with : without;
    if (reviews.empty())
        for (const char* file : {"match-self15.sgf", "match-rand15.sgf", "match-self20.sgf"})
            reviews[file] =
                ReviewFile(Fixture(file),
                           {.Jobs = platform::MachineCores(), .Facts = facts, .Nodes = LightNodes});
    return reviews;
}

std::optional<Side> Winner(const GameReview& game) {
    return WinnerUnder(BoardAfter(game.Game, game.Game.Moves.size()), game.Played);
}

TEST(ReviewJudgement, EveryDecisiveGameHasTheLosersTurningPoint) {
    for (const bool facts : {true, false})
        for (const auto& [file, review] : Reviews(facts))
            for (const GameReview& game : review.Games) {
                const std::string name =
                    file + " game " + std::to_string(game.Index) + (facts ? "" : " without proofs");
                const std::optional<Side> winner = Winner(game);
                ASSERT_TRUE(winner) << name << ": the fixture's games end with a five";
                ASSERT_TRUE(game.Turn) << name;
                const LoserTurn& t = *game.Turn;
                EXPECT_EQ(t.Loser, ~*winner) << name;
                const SideSummary& loser = t.Loser == Side::X ? game.X : game.O;
                switch (t.Found) {
                case LoserTurn::By::Proof: {
                    EXPECT_TRUE(facts) << name << ": a proof without the proofs";
                    // His first losing move, or the move he was lost by at
                    // the latest where that came first.
                    EXPECT_EQ(t.AtTheLatest ? loser.FirstLostAtLatest : loser.FirstLosingMove,
                              t.Move)
                        << name;
                    const std::optional<size_t> other =
                        t.AtTheLatest ? loser.FirstLosingMove : loser.FirstLostAtLatest;
                    EXPECT_TRUE(!other || *other > t.Move) << name;
                    EXPECT_FALSE(ScriptedNote(game.Game.Moves[t.Move - 1].Note)) << name;
                    break;
                }
                case LoserTurn::By::Judgement: {
                    EXPECT_FALSE(loser.FirstLosingMove || loser.FirstLostAtLatest)
                        << name << ": a proven loss was passed over";
                    ASSERT_GE(t.Move, 1u) << name;
                    EXPECT_EQ(game.Game.Moves[t.Move - 1].Side, t.Loser) << name;
                    const std::vector<JudgedMove>& moves = game.Judged->Moves;
                    const JudgedMove& m = moves[t.Move - 1];
                    // The loser's chance after move k (0-based), and whether it
                    // stays under half from there to the end.
                    const auto loserAfter = [&](size_t k) {
                        return game.Game.Moves[k].Side == t.Loser ? moves[k].After
                                                                  : 1000 - moves[k].After;
                    };
                    const auto staysUnder = [&](size_t from) {
                        for (size_t k = from; k < moves.size(); ++k)
                            if (loserAfter(k) >= 500) return false;
                        return true;
                    };
                    if (t.FellWithReply) {
                        // He was at half or more after it, under it after the
                        // reply and to the end, and no move of his was after it.
                        ASSERT_LT(t.Move, moves.size()) << name;
                        EXPECT_GE(m.After, 500) << name;
                        EXPECT_TRUE(staysUnder(t.Move)) << name;
                    } else {
                        // Under half after it to the end, and no move of his
                        // after which it stays so lost him more.
                        EXPECT_TRUE(staysUnder(t.Move - 1)) << name;
                        for (size_t k = t.Move; k < moves.size(); ++k) {
                            if (game.Game.Moves[k].Side != t.Loser) continue;
                            EXPECT_LE(moves[k].Before - moves[k].After, m.Before - m.After)
                                << name << " move " << k + 1;
                        }
                    }
                    break;
                }
                case LoserTurn::By::Opening:
                    // Proven in a move the record scripted, or judged.
                    if (t.Move > 0) {
                        EXPECT_EQ(t.AtTheLatest ? loser.FirstLostAtLatest : loser.FirstLosingMove,
                                  t.Move)
                            << name;
                        EXPECT_TRUE(ScriptedNote(game.Game.Moves[t.Move - 1].Note)) << name;
                    } else {
                        EXPECT_FALSE(loser.FirstLosingMove || loser.FirstLostAtLatest) << name;
                    }
                    break;
                }
            }
}

TEST(ReviewJudgement, AFallWithTheReplyIsToldAsSuch) {
    // The text and the JSON say where the judged turning point left the
    // loser at half or more and the reply took him under, and only there.
    for (const bool facts : {true, false})
        for (const auto& [file, review] : Reviews(facts)) {
            size_t withReply = 0;
            std::map<size_t, bool> told;
            for (const GameReview& game : review.Games)
                if (game.Turn && game.Turn->FellWithReply) {
                    EXPECT_EQ(game.Turn->Found, LoserTurn::By::Judgement) << file;
                    ++withReply;
                }
            const std::string text = ReviewText(review);
            size_t said = 0;
            for (size_t at = text.find("'s reply ("); at != std::string::npos;
                 at = text.find("'s reply (", at + 1))
                ++said;
            EXPECT_EQ(said, withReply) << file << (facts ? "" : " without proofs");
            for (const auto& line : ReviewJson(review))
                if (line.contains("turning_point") && line["turning_point"].is_object())
                    told[line["game"].get<size_t>()] =
                        line["turning_point"]["fell_with_reply"].get<bool>();
            for (const GameReview& game : review.Games)
                EXPECT_EQ(told[game.Index], game.Turn && game.Turn->FellWithReply)
                    << file << " game " << game.Index;
        }
}

TEST(ReviewJudgement, AProvenWinIsCertainWhateverTheSearchSays) {
    size_t proven = 0;
    for (const auto& [file, review] : Reviews(true))
        for (const GameReview& game : review.Games) {
            ASSERT_TRUE(game.Judged);
            ASSERT_EQ(game.Judged->XChances.size(), game.Game.Moves.size() + 1);
            for (size_t k = 0; k < game.Wins.size(); ++k) {
                if (!game.Wins[k].IsWin()) continue;
                ++proven;
                const bool xWins = SideAfter(game.Game, k) == Side::X;
                EXPECT_EQ(game.Judged->XChances[k], xWins ? 1000 : 0)
                    << file << " game " << game.Index << " after " << k << " moves";
            }
            // The last position is the five: certain.
            EXPECT_EQ(game.Judged->XChances.back(), Winner(game) == Side::X ? 1000 : 0);
        }
    EXPECT_GT(proven, 0u);
}

TEST(ReviewJudgement, TheJudgementNeverContradictsAProof) {
    // On every fixture file: a proven losing move or missed win has a mark
    // of its own; a chance of 0 or 100 % is a proof's or the game's end; and
    // each move gets one piece of advice, the same in the text and the JSON.
    size_t losing = 0, missed = 0, certain = 0;
    for (const auto& [file, review] : Reviews(true)) {
        for (const GameReview& game : review.Games) {
            ASSERT_TRUE(game.Judged);
            for (const ReviewedMove& m : game.Moves) {
                const std::string name = file + " game " + std::to_string(game.Index) + " move " +
                                         std::to_string(m.Move);
                if (!m.Judged) continue;
                if (m.LosingMove) {
                    ++losing;
                    EXPECT_EQ(m.Judged->Is, Mark::LosingMove) << name;
                    ASSERT_TRUE(AdviceOf(m)) << name;
                    EXPECT_EQ(*AdviceOf(m), *m.HeldBy) << name;
                } else if (m.MissedWin) {
                    ++missed;
                    EXPECT_EQ(m.Judged->Is, Mark::MissedWin) << name;
                    ASSERT_TRUE(AdviceOf(m)) << name;
                    EXPECT_EQ(*AdviceOf(m), m.WinBefore.Win->Line.front()) << name;
                } else {
                    EXPECT_LE(m.Judged->Is, Mark::Blunder) << name;
                }
                // The one advice is never the move played.
                if (AdviceOf(m)) {
                    EXPECT_FALSE(*AdviceOf(m) == m.Played) << name;
                }
            }
            // Certain: the game is over, or the review proved the side to
            // move's win, or his loss (the last move began a proven win, or
            // every move lost), or he moved from a proven loss.
            std::vector<bool> lost(game.Judged->XChances.size(), false);
            for (size_t k = 0; k < game.Judged->XChances.size(); ++k) {
                const bool began =
                    k >= 1 && game.Wins[k - 1].IsWin() &&
                    game.Wins[k - 1].Win->Line.front() == game.Game.Moves[k - 1].Point;
                const bool everyMoveLost = k < game.Moves.size() && game.Moves[k].Move == k + 1 &&
                                           game.Moves[k].AlreadyLost;
                lost[k] = began || everyMoveLost;
                const bool wins = game.Wins[k].IsWin() || (k >= 1 && lost[k - 1]);
                const int32_t x = game.Judged->XChances[k];
                const std::string at =
                    file + " game " + std::to_string(game.Index) + " after " + std::to_string(k);
                if (x != 0 && x != 1000) {
                    EXPECT_GE(x, LeastJudged) << at;
                    EXPECT_LE(x, MostJudged) << at;
                    continue;
                }
                ++certain;
                const bool over = k == game.Judged->XChances.size() - 1;
                EXPECT_TRUE(over || wins || lost[k]) << at << ": " << x;
            }
        }
        // The JSON gives each move the same advice as AdviceOf.
        std::map<std::pair<size_t, size_t>, const ReviewedMove*> moves;
        for (const GameReview& game : review.Games)
            for (const ReviewedMove& m : game.Moves) moves[{game.Index, m.Move}] = &m;
        for (const auto& line : ReviewJson(review)) {
            if (line["type"] != "move") continue;
            const ReviewedMove* m =
                moves.at({line["game"].get<size_t>(), line["move"].get<size_t>()});
            const std::optional<BoardPoint> advice = AdviceOf(*m);
            EXPECT_EQ(line["advice"].is_null(), !advice) << file;
            if (advice) {
                EXPECT_EQ(line["advice"].get<std::string>(), FormatAnswer(*advice)) << file;
            }
        }
    }
    EXPECT_GT(losing, 0u);
    EXPECT_GT(certain, 0u);
    EXPECT_GT(missed, 0u);
}

TEST(ReviewJudgement, AnAdviceThatTheCheckFindsLosingIsNeverGiven) {
    // The strong level's move advised instead of a judged mistake (or as
    // the best try of a move lost by at the latest) is checked at the
    // deeper layer's limits. Where the check finds the opponent's win
    // after it, that win wins against every defence, the advice is another
    // move, and the words say so; where the advice is the strong level's
    // move, the same check finds no win after it.
    const auto solversMove = [](const TBoardCells& cells, Side side,
                                int32_t moves) -> std::optional<BoardPoint> {
        ThreatSolver solver(cells, {.Fours = moves, .Threats = moves, .Nodes = 1000000});
        const WinAnswer win = solver.Win(side);
        if (!win.IsWin()) return std::nullopt;
        return win.Win->Line.front();
    };
    size_t refuted = 0, checked = 0;
    for (const auto& [file, review] : Reviews(true)) {
        const std::string text = ReviewText(review);
        for (const GameReview& game : review.Games)
            for (const ReviewedMove& m : game.Moves) {
                if (!m.Judged || m.LosingMove || m.MissedWin) continue;
                const std::string name = file + " game " + std::to_string(game.Index) + " move " +
                                         std::to_string(m.Move);
                const std::optional<BoardPoint> advice = AdviceOf(m);
                const TBoardCells before = BoardAfter(game.Game, m.Move - 1);
                if (advice && *advice == m.Judged->Strong) {
                    ++checked;
                    ProofTable table(ReviewTableBytes);
                    ThreatSolver solver(before, AdviceCheckLimits, &table, game.Played);
                    EXPECT_FALSE(solver.WinAfter(*advice, m.Side).IsWin())
                        << name << ": the advice loses";
                }
                if (!m.StrongLoses) continue;
                ++refuted;
                EXPECT_FALSE(advice && *advice == m.Judged->Strong) << name;
                EXPECT_FALSE(advice && *advice == m.Played) << name;
                TBoardCells after = before;
                after.At(m.Judged->Strong.X, m.Judged->Strong.Y) = Symbol(m.Side);
                EXPECT_TRUE(WinsWithFromScratch(after, ~m.Side, m.StrongLoses->Line.front(),
                                                m.StrongLoses->Moves(), true, game.Played,
                                                solversMove))
                    << name << ": the win after the strong level's move";
                const std::string words =
                    "the strong level's " + PointName(m.Judged->Strong, game.Game.Size) + " loses";
                EXPECT_NE(text.find(words), std::string::npos) << name << ": " << words;
            }
    }
    EXPECT_GT(refuted, 0u);
    EXPECT_GT(checked, 0u);
}

TEST(ReviewJudgement, MarksAreCountedForEverySideButTheScriptedMoves) {
    for (const auto& [file, review] : Reviews(true)) {
        std::array<size_t, MarkCount> x{}, o{};
        for (const GameReview& game : review.Games)
            for (const ReviewedMove& m : game.Moves) {
                ASSERT_TRUE(m.Judged) << file;
                if (!m.Scripted) ++(m.Side == Side::X ? x : o)[static_cast<size_t>(m.Judged->Is)];
                // The strong level's own move is never below good, unless
                // a proof shows it lost or missed a win.
                if (m.Played == m.Judged->Strong && !m.LosingMove && !m.MissedWin) {
                    EXPECT_EQ(m.Judged->Is, Mark::Best) << file << " move " << m.Move;
                }
            }
        EXPECT_EQ(review.X.Marks, x) << file;
        EXPECT_EQ(review.O.Marks, o) << file;
    }
}

TEST(ReviewJudgement, UnderRenjuTheForbiddenPointEndsTheJudgement) {
    // x's g10 at move 13 makes two threes; the record goes on after it.
    const RecordsRead read =
        ReadMoveStrings("h8i9h9h7h10h11i8g8j8k8i10j9g10f11j10k10", {RowOrder::Bottom, 15});
    const FileReview review = ReviewFile(read, {.Unnamed = Rule::Renju, .Nodes = LightNodes});
    const GameReview& game = review.Games.front();
    ASSERT_TRUE(game.Judged);
    EXPECT_EQ(game.Judged->XChances.size(), 14u);
    EXPECT_EQ(game.Judged->XChances.back(), 0);
    for (const ReviewedMove& m : game.Moves)
        EXPECT_EQ(m.Judged.has_value(), m.Move <= 13) << m.Move;
    EXPECT_EQ(game.Moves[12].Judged->After, 0);
    ASSERT_TRUE(game.Turn);
    EXPECT_EQ(game.Turn->Loser, Side::X);
    EXPECT_EQ(game.Turn->Found, LoserTurn::By::Proof);
    // The forbidden point lost by itself; the deeper layer proves an earlier
    // loss of x's too (o missed his win since), and the first is the turn.
    EXPECT_TRUE(game.Moves[12].LosingMove);
    ASSERT_TRUE(game.X.FirstLosingMove);
    EXPECT_EQ(game.Turn->Move, *game.X.FirstLosingMove);
    EXPECT_LE(game.Turn->Move, 13u);
}

TEST(ReviewJudgement, ProgressIsToldOnceForEveryUnitAndChangesNothing) {
    const RecordsRead read = ReadMoveStrings("h8g8i8a2j8a3k8b15l8\nh8i9j10", {RowOrder::Top, 15});
    std::vector<std::pair<size_t, size_t>> told;
    ReviewOptions options{.Jobs = 3};
    options.Progress = [&](size_t done, size_t all) { told.push_back({done, all}); };
    const FileReview watched = ReviewFile(read, options);
    ASSERT_FALSE(told.empty());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].first, i + 1);
        EXPECT_EQ(told[i].second, told.size());
    }
    std::string a, b;
    for (const auto& line : ReviewJson(watched)) a += JsonText(line) + "\n";
    for (const auto& line : ReviewJson(ReviewFile(read, {.Jobs = 1}))) b += JsonText(line) + "\n";
    EXPECT_EQ(a, b);
}

} // namespace
