/*
 * Turns a finished Explanation into a plain text report without deciding anything itself. The
 * board and basic facts come first, then one of three endings: a full board, an opening on an
 * empty board, or the ordinary account of greedy point, gate, examined lines and answer. The
 * helpers append to one shared stream, so the order of calls is the order of the report.
 */
#include "analysis/ExplanationText.h"

#include <cstdio>
#include <sstream>

#include "analysis/ThreatWords.h"

namespace fiverow {

namespace {
std::string Named(Side side) {
    return std::string(1, Symbol(side));
}

std::string Record(const MoveRecord& r) {
    return FormatAnswer(r) + " (Attack " + std::to_string(r.Attack) + ", Defence " +
           std::to_string(r.Defence) + ")";
}

// The board file's rows, spaced out, with '.' for a blank and '*' for the answer.
void Board(std::ostringstream& out, const Explanation& e) {
    out << "Board (columns and rows counted from 0 as in Tah.dat; * marks the answer):\n\n   ";
    const int32_t n = e.Cells.Size;
    // Each column is three characters wide, so numbers from 10 up take one leading space instead
    // of two. The row labels and cells below use the same width, which keeps the digits aligned.
    for (int32_t x = 0; x < n; ++x) out << (x < 10 ? "  " : " ") << x;
    out << "\n";
    const std::vector<std::string> rows = BoardRows(e.Cells);
    for (int32_t y = 1; y <= n; ++y) {
        out << (y - 1 < 10 ? "  " : " ") << y - 1;
        for (int32_t x = 1; x <= n; ++x) {
            const char c = rows[y - 1][x - 1];
            // Answer is 1-based like x and y, while the printed labels are 0-based: an answer at X
            // 10, Y 8 is starred under column 9 in row 7.
            const bool answer = x == e.Answer.X && y == e.Answer.Y;
            out << "  " << (answer ? '*' : c == '-' ? '.' : c);
        }
        out << "\n";
    }
    out << "\n";
}

void Lines(std::ostringstream& out, const Explanation& e) {
    out << "\nCandidates examined:\n";
    for (const ExplainedLine& line : e.Lines) {
        out << "  " << line.Slot << ". ";
        // An X of -1 marks a slot that no candidate filled; it is still listed, with its line and
        // result.
        if (line.Candidate.X == -1)
            out << "empty slot (no candidate)";
        else
            out << FormatAnswer(line.Candidate) << ", attack value " << line.Candidate.Total;
        out << "\n     line:";
        for (const ExplainedPly& ply : line.Plies)
            out << " " << ply.Ply << ". " << Named(ply.Side) << " "
                << (ply.Placed ? FormatAnswer(ply.Point) : "no stone") << ";";
        if (line.Plies.empty()) out << " no ply played;";
        out << "\n     end: ";
        // EndPly 0 together with a five means the five stood on the board before any ply, so no
        // ply number is printed.
        if (line.EndedInFive)
            out << (line.EndPly == 0 ? "the board already holds five of " : "five of ")
                << Named(line.FiveSide)
                << (line.EndPly == 0 ? "" : " after ply " + std::to_string(line.EndPly));
        else
            out << "after " << line.EndPly << " plies, the last judge's best point "
                << Record(line.FinalBest);
        out << "\n     result: Attack " << line.Result.Attack << ", Defence " << line.Result.Defence
            << ", difference " << line.Difference << ", "
            << (line.BestSoFar ? "best so far" : "below the best so far") << "\n";
    }
    out << "Examination stopped by: " << StopSentence(e.Stop) << "\n";
}
} // namespace

// Leave withTime false where the text must be the same on every run, as the measured time varies.
// With players set, the answer is also given in players' notation, but only in the ordinary
// ending.
std::string ExplanationText(const Explanation& e, bool withTime, bool players) {
    std::ostringstream out;
    Board(out, e);
    out << "Side to play: " << Symbol(e.Own) << "\n";
    out << "Stones on the board: " << e.Stones << "\n";
    if (e.Five) out << "The board already holds five in a row of " << Symbol(*e.Five) << ".\n";
    // A full board is tested before the opening reason, and both endings skip the greedy, gate and
    // search sections.
    if (e.FreePoints == 0) {
        out << "\nThe board is full: no point is free, so the answer is " << FormatAnswer(e.Answer)
            << ".\n";
    } else if (e.Reason == AnswerReason::Opening) {
        out << "\nThe board is empty: the engine opens at a random point of the middle of the "
               "board, "
            << FormatAnswer(e.Answer) << ".\n";
    } else {
        if (e.Searched)
            out << "Look-ahead depth: " << e.Depth << "\n";
        else
            out << "Look-ahead depth: none (no search)\n";
        out << "Greedy best point: ";
        // Both coordinates at -1 mean the greedy analysis found no point; its values are still
        // printed after the words.
        if (e.Best.X == -1 && e.Best.Y == -1)
            out << "none (no free point next to a stone)";
        else
            out << FormatAnswer(e.Best);
        out << ", Attack " << e.Best.Attack << ", Defence " << e.Best.Defence << ", Total "
            << e.Best.Total << "\n";
        // The gate reads as strict: a Total equal to StrengthGate is reported as not above it.
        out << "Strength gate: "
            << (e.GateDecided ? "decided (Total above " : "did not decide (Total not above ")
            << StrengthGate << ")\n";
        if (e.Searched) Lines(out, e);
        out << "\nAnswer: " << FormatAnswer(e.Answer);
        // Board coordinates start at 1, so this test keeps an answer without a real point from
        // being given a name.
        if (players && e.Answer.X > 0)
            out << " (" << PointName({e.Answer.X, e.Answer.Y}, e.Cells.Size)
                << " as players write it)";
        out << "\n";
        out << "Reason: " << AnswerSentence(e.Reason) << "\n";
    }
    if (withTime) {
        // Three decimals show microseconds, so 12.3456 prints as 12.346 ms; snprintf cuts off text
        // that would outgrow the buffer.
        char time[64];
        std::snprintf(time, sizeof time, "%.3f ms", e.Milliseconds);
        out << "Decision time: " << time << "\n";
    }
    return out.str();
}

} // namespace fiverow
