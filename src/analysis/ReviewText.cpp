#include "analysis/ReviewText.h"

#include <cstdio>
#include <sstream>

#include "analysis/ExplanationText.h"
#include "analysis/WinChance.h"

namespace fiverow {

namespace {

std::string Padded(const std::string& text, size_t width, bool right = false) {
    if (text.size() >= width) return text;
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
}

std::string Player(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

struct Writer {
    const GameReview* Game = nullptr;
    Notation Points = Notation::Players;

    std::string Name(BoardPoint p) const { return PointName(p, Game->Game.Size, Points); }
    std::string Name(const MoveRecord& r) const { return Name(BoardPoint{r.X, r.Y}); }
    std::string Win(Side side, const ForcedWin& win) const {
        return WinSentence(side, win, Game->Game.Size, Points);
    }

    // What the move advised instead keeps the opponent from, within
    // the review's limits.
    std::string Held(const ReviewedMove& m) const {
        return HoldSentence(*m.HeldBy, ~m.Side, m.Within, Game->Game.Size, Points);
    }

    // The strong level's move, checked, and the opponent's win after it.
    std::string StrongLoses(const ReviewedMove& m) const {
        return "the strong level's " + Name(m.Judged->Strong) + " loses: then " +
               Win(~m.Side, *m.StrongLoses);
    }

    // Where no move was found to keep the opponent from his win.
    std::string NoneHeld(const ReviewedMove& m) const {
        return std::string("no other move was found that leaves ") + Symbol(~m.Side) +
               " no win by threats within " + std::to_string(m.Within.Threats) +
               " moves (the search ran out)";
    }

    // What a losing move let the opponent do: his win, or, for a forbidden
    // point, its reason.
    std::string Loss(const ReviewedMove& m) const {
        if (m.Losing->Kind == WinKind::Forbidden)
            return std::string("forbidden for ") + Symbol(m.Side) + ", a " +
                   ForbiddenName(m.Losing->Barred);
        return "then " + Win(~m.Side, *m.Losing);
    }

    // The facts of a move in words, the most telling first.
    std::string Facts(const ReviewedMove& m) const {
        std::vector<std::string> facts;
        if (m.Scripted) facts.push_back("scripted");
        if (m.AfterEnd)
            facts.push_back("after the end of the game at move " + std::to_string(*Game->EndedAt) +
                            " (a forbidden point): not reviewed");
        if (m.Opening)
            facts.push_back("the engine opens at a random point of the middle of the board");
        if (m.LosingMove && m.Losing->Kind == WinKind::Forbidden) {
            facts.push_back("losing move: " + Loss(m));
        } else if (m.LosingMove) {
            std::string fact = m.LosingAgainAfter
                                   ? "losing move again, after " + std::string(1, Symbol(~m.Side)) +
                                         " missed his win at move " +
                                         std::to_string(*m.LosingAgainAfter) + ": then " +
                                         Win(~m.Side, *m.Losing)
                                   : "losing move: then " + Win(~m.Side, *m.Losing);
            if (m.HeldBy) fact += "; " + Held(m);
            facts.push_back(fact);
        }
        if (m.LostAtLatest) {
            std::string fact = "lost by this move at the latest: " + Loss(m) + "; " + NoneHeld(m);
            if (const std::optional<BoardPoint> tried = AdviceOf(m))
                fact += "; the best try was " + Name(*tried) + " (" + Symbol(m.Side) +
                        "'s chance " + ChanceText(m.Judged->Before) + " %, judged)";
            else if (m.StrongLoses)
                fact += "; " + StrongLoses(m) + " too";
            facts.push_back(fact);
        } else if (m.StrongLoses) {
            // The judged advice checked: it loses, so another move is advised.
            std::string fact = StrongLoses(m) + "; ";
            if (!m.CheckedBy)
                fact += NoneHeld(m);
            else if (*m.CheckedBy == m.Played)
                fact += "the move played: " +
                        HoldSentence(*m.CheckedBy, ~m.Side, m.Within, Game->Game.Size, Points);
            else
                fact += HoldSentence(*m.CheckedBy, ~m.Side, m.Within, Game->Game.Size, Points);
            facts.push_back(fact);
        }
        if (m.MissedWin)
            facts.push_back("missed a win: " + Win(m.Side, *m.WinBefore.Win));
        else if (m.WinBefore.IsWin() && !m.MissedFive)
            facts.push_back(
                (m.WinBefore.Win->Line.front() == m.Played ? "plays its win: " : "had a win: ") +
                Win(m.Side, *m.WinBefore.Win));
        if (m.AlreadyLost) facts.push_back("already lost: every move lost");
        const std::optional<WinAnswer>& deeper =
            m.Move - 1 < Game->Deeper.size() ? Game->Deeper[m.Move - 1] : std::nullopt;
        if (deeper && deeper->Outcome == WinAnswer::Result::Undecided) {
            facts.push_back(
                std::string(m.WinBefore.Outcome == WinAnswer::Result::Undecided ? "undecided for "
                                                                                : "no win for ") +
                Symbol(m.Side) + " by threats within " + std::to_string(ReviewLimits.Threats) +
                " moves; not decided within " + std::to_string(DeepProofLimits.Threats));
        } else if (deeper && deeper->Outcome == WinAnswer::Result::None) {
            facts.push_back(std::string("no win for ") + Symbol(m.Side) + " by threats within " +
                            std::to_string(DeepProofLimits.Threats) + " moves");
        } else if (m.WinBefore.Outcome == WinAnswer::Result::Undecided) {
            facts.push_back(std::string("undecided: the solver's budget ran out before it knew "
                                        "whether ") +
                            Symbol(m.Side) + " has a win");
        }
        if (m.MissedFive) facts.push_back("missed a five");
        if (m.LeftFour) facts.push_back("left a four open");
        std::string text;
        for (const std::string& f : facts) text += (text.empty() ? "" : "; ") + f;
        return text;
    }

    // The mover's chance before and after the move; the review's one
    // advice instead of it (AdviceOf).
    std::string Chance(const ReviewedMove& m) const {
        if (!m.Judged) return "";
        return ChanceText(m.Judged->Before) + " > " + ChanceText(m.Judged->After);
    }
    std::string Instead(const ReviewedMove& m) const {
        const std::optional<BoardPoint> advice = AdviceOf(m);
        return advice ? Name(*advice) : "";
    }

    std::string Worst(const WorstMove& w, bool withGame) const {
        std::string text = (withGame ? "game " + std::to_string(w.Game) + " " : "") + "move " +
                           std::to_string(w.Move);
        if (w.Why == WorstWhy::LosingMove) return text + " (losing move)";
        if (w.Why == WorstWhy::MissedWin) return text + " (missed win)";
        if (w.Gap) return text + " (greedy difference " + std::to_string(*w.Gap) + ")";
        return text + " (next to no stone)";
    }

    std::string SideLine(char side, const SideSummary& s, bool withGame) const {
        std::ostringstream out;
        out << "  " << side << ": " << s.Reviewed << (s.Reviewed == 1 ? " move" : " moves")
            << " reviewed";
        if (s.Scripted) out << " (" << s.Scripted << " scripted)";
        if (s.OtherRule < s.Reviewed)
            out << ", " << s.Agreed << " of " << s.Compared << " agreed with the engine";
        if (s.OtherRule == s.Reviewed && s.Reviewed > 0)
            out << ", not compared with the engine (it plays freestyle)";
        else if (s.OtherRule > 0)
            out << " (" << s.OtherRule << " under another rule, not compared)";
        if (s.Compared > 0) {
            char share[16];
            std::snprintf(share, sizeof share, "%.0f%%", 100.0 * s.Agreed / s.Compared);
            out << " (" << share << ")";
        }
        size_t judged = 0;
        for (const size_t n : s.Marks) judged += n;
        if (judged > 0) {
            out << "; marks:";
            for (size_t i = 0; i < s.Marks.size(); ++i) {
                char share[16];
                std::snprintf(share, sizeof share, "%.0f%%", 100.0 * s.Marks[i] / judged);
                out << (i ? ", " : " ") << MarkName(static_cast<Mark>(i)) << " " << s.Marks[i]
                    << " (" << share << ")";
            }
        }
        if (!s.Worst.empty()) {
            out << "; worst:";
            for (size_t i = 0; i < s.Worst.size(); ++i)
                out << (i ? ", " : " ") << Worst(s.Worst[i], withGame);
        }
        out << "\n";
        return out.str();
    }

    // A side's turning points: its first missed win and its first losing move.
    std::string TurningPoints(Side side, const SideSummary& s) const {
        const auto move = [&](size_t number) -> const ReviewedMove* {
            for (const ReviewedMove& m : Game->Moves)
                if (m.Move == number) return &m;
            return nullptr;
        };
        std::string text = "  " + std::string(1, Symbol(side)) + ": ";
        if (!s.FirstMissedWin && !s.FirstLosingMove && !s.FirstLostAtLatest)
            return text + "no missed win, no losing move\n";
        if (s.FirstMissedWin) {
            const ReviewedMove& m = *move(*s.FirstMissedWin);
            text += "first missed win at move " + std::to_string(m.Move) + " (" + Name(m.Played) +
                    "; " + Win(m.Side, *m.WinBefore.Win) + ")";
        }
        if (s.FirstLosingMove) {
            const ReviewedMove& m = *move(*s.FirstLosingMove);
            if (s.FirstMissedWin) text += "; ";
            text += "first losing move at move " + std::to_string(m.Move) + " (" + Name(m.Played) +
                    "; " + Loss(m) + (m.HeldBy ? "; " + Held(m) : "") + ")";
        }
        if (s.FirstLostAtLatest) {
            const ReviewedMove& m = *move(*s.FirstLostAtLatest);
            if (s.FirstMissedWin || s.FirstLosingMove) text += "; ";
            text += "lost by move " + std::to_string(m.Move) + " at the latest (" + Name(m.Played) +
                    "; " + Loss(m) + "; " + NoneHeld(m) + ")";
        }
        return text + "\n";
    }

    // Where the judgement saw the loser's game lost before the proven move:
    // said beside it, as judged.
    std::string JudgedEarlier(const LoserTurn& t) const {
        if (!Game->Judged || !Game->Judged->TurningPoint) return "";
        const size_t at = *Game->Judged->TurningPoint;
        if (at + 1 >= t.Move) return "";
        const JudgedMove& m = Game->Judged->Moves[at];
        return "; judged by the strong level (not proven), " + std::string(1, Symbol(t.Loser)) +
               "'s chance fell from " + ChanceText(m.Before) + " % to " + ChanceText(m.After) +
               " % at move " + std::to_string(at + 1) + " (" + Name(Game->Game.Moves[at].Point) +
               ")";
    }

    // The loser's turning point: proven, judged, or lost from the opening.
    std::string LoserTurnLine() const {
        if (!Game->Turn) return "";
        const LoserTurn& t = *Game->Turn;
        const std::string loser(1, Symbol(t.Loser));
        if (t.Found == LoserTurn::By::Opening && t.Move > 0 && t.AtTheLatest)
            return "  the turning point: " + loser + " was lost from the opening, by its move " +
                   std::to_string(t.Move) + " (" + Name(Game->Game.Moves[t.Move - 1].Point) +
                   ") at the latest, which the record scripted\n";
        if (t.Found == LoserTurn::By::Opening && t.Move > 0)
            return "  the turning point: " + loser + " was lost from the opening: its move " +
                   std::to_string(t.Move) + " (" + Name(Game->Game.Moves[t.Move - 1].Point) +
                   "), which the record scripted, is the proven losing move\n";
        if (t.Found == LoserTurn::By::Opening)
            return "  the turning point: " + loser +
                   " was lost from the opening (judged by the strong level, not proven)\n";
        const RecordMove& played = Game->Game.Moves[t.Move - 1];
        std::string text = "  the turning point: " + loser + "'s move " + std::to_string(t.Move) +
                           " (" + Name(played.Point) + ")";
        if (t.Found == LoserTurn::By::Proof) {
            if (t.AtTheLatest)
                text = "  the turning point: " + loser + " was lost by its move " +
                       std::to_string(t.Move) + " (" + Name(played.Point) +
                       ") at the latest, as proven";
            else
                text += ", the proven losing move";
            return text + JudgedEarlier(t) + "\n";
        }
        const JudgedMove& m = Game->Judged->Moves[t.Move - 1];
        text += ", judged by the strong level, not proven: " + loser;
        if (t.FellWithReply) {
            const JudgedMove& reply = Game->Judged->Moves[t.Move];
            text += "'s chance was " + ChanceText(m.After) + " % after it and fell to " +
                    ChanceText(1000 - reply.After) + " % with " + Symbol(~t.Loser) + "'s reply (" +
                    Name(Game->Game.Moves[t.Move].Point) + ")";
        } else {
            text += "'s chance fell from " + ChanceText(m.Before) + " % to " + ChanceText(m.After) +
                    " %";
        }
        return text + "; the strong level plays " + Name(m.Strong) + "\n";
    }
};

// The report of the decision after the last move, indented, without the
// time it took: a review reads the same on every run.
std::string NextReport(const Explanation& next) {
    std::istringstream lines(ExplanationText(next, false));
    std::string out, line;
    while (std::getline(lines, line)) out += (line.empty() ? "" : "    ") + line + "\n";
    return out;
}

} // namespace

std::string ReviewText(const FileReview& review, Notation notation) {
    std::ostringstream out;
    Writer w;
    w.Points = notation;
    for (const GameReview& game : review.Games) {
        w.Game = &game;
        const GameRecord& g = game.Game;
        out << "Game " << game.Index;
        if (!game.Source.empty()) out << " (" << game.Source << ")";
        out << ": " << Player(g.Black, "black") << " (x) against " << Player(g.White, "white")
            << " (o), " << g.Size << " by " << g.Size << ", " << g.Moves.size()
            << (g.Moves.size() == 1 ? " move" : " moves");
        // "?": a record that ended without a winning row (a .psq record of a
        // game lost on time, say).
        if (g.Result == "?")
            out << ", ended without a five";
        else if (!g.Result.empty())
            out << ", result " << g.Result;
        if (game.Played != Rule::Freestyle) out << ", rule " << RuleName(game.Played);
        out << "\n\n move  side  played  engine  agrees   greedy difference  chance        mark    "
               "    "
               "instead  facts\n";
        for (const ReviewedMove& m : game.Moves) {
            const bool differs = m.Compared && !m.Agree && !m.Opening;
            std::ostringstream cells;
            cells << Padded(std::to_string(m.Move), 5, true) << "  "
                  << Padded(std::string(1, Symbol(m.Side)), 4) << "  "
                  << Padded(w.Name(m.Played), 6) << "  "
                  << Padded(m.Compared ? w.Name(m.Engine) : "-", 6) << "  "
                  << Padded(!m.Compared ? "-"
                            : m.Opening ? "opening"
                            : m.Agree   ? "yes"
                                        : "no",
                            7)
                  << "  " << Padded(differs ? (m.Gap ? std::to_string(*m.Gap) : "-") : "", 17, true)
                  << "  " << Padded(w.Chance(m), 12) << "  "
                  << Padded(m.Judged ? MarkName(m.Judged->Is) : "", 10) << "  "
                  << Padded(w.Instead(m), 7) << "  " << w.Facts(m);
            std::string row = cells.str();
            while (!row.empty() && row.back() == ' ') row.pop_back();
            out << row << "\n";
        }
        out << "\nTurning points of game " << game.Index << ":\n"
            << w.TurningPoints(Side::X, game.X) << w.TurningPoints(Side::O, game.O)
            << w.LoserTurnLine() << "\nSummary of game " << game.Index << ":\n"
            << w.SideLine('x', game.X, false) << w.SideLine('o', game.O, false);
        if (game.EndedAt) {
            out << "  the game ended at move " << *game.EndedAt
                << ": x played a forbidden point, a " << ForbiddenName(game.EndedBy);
            if (*game.EndedAt < g.Moves.size()) out << "; the moves after it are not reviewed";
            out << "\n";
        } else if (game.Next) {
            const Side next = game.Next->Own;
            out << "  after the last move, " << Symbol(next) << " to play: the engine would play "
                << w.Name(game.Next->Answer);
            const WinAnswer& holds = game.Wins.empty() ? WinAnswer{} : game.Wins.back();
            if (holds.IsWin()) out << "; " << w.Win(next, *holds.Win);
            out << "\n";
            if (notation == Notation::Protocol) out << "\n" << NextReport(*game.Next);
        } else if (!GameIsOver(g)) {
            // Under another rule than freestyle the engine is not asked.
            const Side next = SideAfter(g, g.Moves.size());
            out << "  after the last move, " << Symbol(next) << " to play";
            const WinAnswer& holds = game.Wins.empty() ? WinAnswer{} : game.Wins.back();
            if (holds.IsWin()) out << "; " << w.Win(next, *holds.Win);
            out << "\n";
        } else {
            out << "  after the last move the game is over\n";
        }
        out << "\n";
    }
    out << "Over the file: " << review.Games.size()
        << (review.Games.size() == 1 ? " game" : " games") << " reviewed, " << review.Refused
        << " refused\n";
    if (!review.Games.empty()) w.Game = &review.Games.front();
    out << w.SideLine('x', review.X, true) << w.SideLine('o', review.O, true);
    if (review.X.Compared + review.O.Compared > 0)
        out << "The greedy difference is the engine's greedy valuation of its best point minus\n"
               "that of the point played, shown where the two differ.\n";
    bool judged = false;
    for (const GameReview& game : review.Games) judged = judged || game.Judged.has_value();
    if (judged)
        out << "The chance is the mover's chance to win, in percent, before and after the move,\n"
               "judged by the strong level (not proven), or 0 and 100 where a proof or the\n"
               "game's end decides it. A move that lost 5 points of it is an inaccuracy, 10 a\n"
               "mistake, 20 a blunder; the strong level's own move is best, and instead is\n"
               "its move where the one played lost chance.\n";
    return out.str();
}

} // namespace fiverow
