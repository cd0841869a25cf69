#include "analysis/ReviewText.h"

#include <cstdio>
#include <sstream>

#include "analysis/ExplanationText.h"

namespace fiverow {

namespace {

std::string Padded(const std::string& text, size_t width, bool right = false) {
    if (text.size() >= width) return text;
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
}

std::string Number(const std::optional<int32_t>& value) {
    return value ? std::to_string(*value) : "-";
}

std::string Player(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

std::string SideLine(char side, const SideSummary& s, bool withGame) {
    std::ostringstream out;
    out << "  " << side << ": " << s.Reviewed << (s.Reviewed == 1 ? " move" : " moves")
        << " reviewed, " << s.Agreed << " of " << s.Compared << " agreed with the engine";
    if (s.Compared > 0) {
        char share[16];
        std::snprintf(share, sizeof share, "%.0f%%", 100.0 * s.Agreed / s.Compared);
        out << " (" << share << ")";
    }
    if (!s.Worst.empty()) {
        out << "; furthest below the best:";
        for (size_t i = 0; i < s.Worst.size(); ++i) {
            out << (i ? ", " : " ");
            if (withGame) out << "game " << s.Worst[i].Game << " ";
            out << "move " << s.Worst[i].Move << " (gap " << s.Worst[i].Gap << ")";
        }
    }
    out << "\n";
    return out.str();
}

// The report of the decision after the last move, indented, without the
// time it took: a review reads the same on every run.
std::string NextReport(const Explanation& next) {
    std::istringstream lines(ExplanationText(next, false));
    std::string out, line;
    while (std::getline(lines, line)) out += (line.empty() ? "" : "    ") + line + "\n";
    return out;
}

} // namespace

std::string ReviewText(const FileReview& review) {
    std::ostringstream out;
    for (const GameReview& game : review.Games) {
        const GameRecord& g = game.Game;
        out << "Game " << game.Index << ": " << Player(g.Black, "black") << " (x) against "
            << Player(g.White, "white") << " (o), " << g.Size << " by " << g.Size << ", "
            << g.Moves.size() << (g.Moves.size() == 1 ? " move" : " moves");
        if (!g.Result.empty()) out << ", result " << g.Result;
        out << "\n\n move  side  played  engine   agree    played total  best total   gap  rank  "
               "facts\n";
        for (const ReviewedMove& m : game.Moves) {
            std::string facts;
            if (m.MissedFive) facts += "missed a five";
            if (m.LeftFour) facts += std::string(facts.empty() ? "" : "; ") + "left a four open";
            if (m.Opening) facts = "the engine opens at a random point of the middle of the board";
            std::ostringstream cells;
            cells << Padded(std::to_string(m.Move), 5, true) << "  "
                  << Padded(std::string(1, Symbol(m.Side)), 4) << "  "
                  << Padded(FormatAnswer(m.Played), 6) << "  " << Padded(FormatAnswer(m.Engine), 7)
                  << "  "
                  << Padded(m.Opening ? "opening"
                            : m.Agree ? "yes"
                                      : "no",
                            7)
                  << "  " << Padded(Number(m.PlayedTotal), 12, true) << "  "
                  << Padded(std::to_string(m.Best.Total), 10, true) << "  "
                  << Padded(Number(m.Gap), 4, true) << "  "
                  << Padded(m.Rank ? std::to_string(*m.Rank) + "/" + std::to_string(m.Examined)
                                   : "-",
                            4)
                  << "  " << facts;
            std::string row = cells.str();
            while (!row.empty() && row.back() == ' ') row.pop_back();
            out << row << "\n";
        }
        out << "\nSummary of game " << game.Index << ":\n"
            << SideLine('x', game.X, false) << SideLine('o', game.O, false);
        if (game.Next)
            out << "  after the last move, " << Symbol(game.Next->Own)
                << " to play: the engine would play " << FormatAnswer(game.Next->Answer) << "\n\n"
                << NextReport(*game.Next);
        else
            out << "  after the last move the game is over\n";
        out << "\n";
    }
    out << "Over the file: " << review.Games.size()
        << (review.Games.size() == 1 ? " game" : " games") << " reviewed, " << review.Refused
        << " refused\n"
        << SideLine('x', review.X, true) << SideLine('o', review.O, true);
    return out.str();
}

} // namespace fiverow
