/*
 * Writes a finished explanation as text and decides nothing itself. ReportText draws the board
 * first, then gives the greedy point and the gate, then the examined lines if a search ran, and
 * last the answer with its reason and time. Everything goes through one string stream, so the
 * order of the statements is the order of the report. Cells and moves count from 1, while the text
 * shows them from 0.
 */
#include "ExplainReport.h"

#include <cstdio>
#include <sstream>

namespace {
std::string Side(char symbol) {
    return std::string(1, symbol);
}

std::string Record(const MoveRecord& r) {
    return PointText({r.X, r.Y}) + " (Attack " + std::to_string(r.Attack) + ", Defence " +
           std::to_string(r.Defence) + ")";
}

void Board(std::ostringstream& out, const Explanation& e) {
    out << "Board (columns and rows counted from 0 as in Tah.dat; * marks the answer):\n\n   ";
    // Each column is three characters wide, so numbers from 10 on get one space less; the three
    // spaces before them match the width of the row numbers.
    for (int32_t x = 0; x < BoardSize; ++x) out << (x < 10 ? "  " : " ") << x;
    out << "\n";
    for (int32_t y = 1; y <= BoardSize; ++y) {
        out << (y - 1 < 10 ? "  " : " ") << y - 1;
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const char c = e.Cells.At(x, y);
            const bool answer = x == e.Answer.X && y == e.Answer.Y;
            // The star is chosen before the cell's content is looked at, so it would hide a stone
            // lying there.
            out << "  " << (answer ? '*' : c == ' ' ? '.' : c);
        }
        out << "\n";
    }
    out << "\n";
}
} // namespace

std::string ReportText(const Explanation& e) {
    std::ostringstream out;
    Board(out, e);
    out << "Side to play: " << e.Own << "\n";
    out << "Stones on the board: " << e.Stones << "\n";
    if (e.Searched)
        out << "Look-ahead depth: " << e.Depth << "\n";
    else
        out << "Look-ahead depth: none (no search)\n";
    out << "Greedy best point: ";
    // -1 in both coordinates marks that no point was found; PointText would print it as -2,-2.
    if (e.Best.X == -1 && e.Best.Y == -1)
        out << "none (no free point next to a stone)";
    else
        out << PointText({e.Best.X, e.Best.Y});
    out << ", Attack " << e.Best.Attack << ", Defence " << e.Best.Defence << ", Total "
        << e.Best.Total << "\n";
    out << "Strength gate: "
        << (e.GateDecided ? "decided (Total above 400)" : "did not decide (Total not above 400)")
        << "\n";
    // Without a search there are no lines to show, and Stop holds only its starting value.
    if (e.Searched) {
        out << "\nCandidates examined:\n";
        for (const ExplainedLine& line : e.Lines) {
            out << "  " << line.Slot << ". ";
            if (line.Candidate.X == -1)
                out << "empty slot (no candidate)";
            else
                out << PointText({line.Candidate.X, line.Candidate.Y}) << ", attack value "
                    << line.Candidate.Total;
            out << "\n     line:";
            for (const ExplainedPly& ply : line.Plies) {
                out << " " << ply.Ply << ". " << Side(ply.Side) << " ";
                out << (ply.Placed ? PointText(ply.Point) : "no stone");
                out << ";";
            }
            if (line.Plies.empty()) out << " no ply played;";
            out << "\n     end: ";
            // FinalBest is filled only for a line that ended without a five, so it is printed only
            // in the other branch.
            if (line.EndedInFive)
                out << (line.EndPly == 0 ? "the board already holds five of " : "five of ")
                    << Side(line.FiveSymbol)
                    << (line.EndPly == 0 ? "" : " after ply " + std::to_string(line.EndPly));
            else
                out << "after " << line.EndPly << " plies, the last judge's best point "
                    << Record(line.FinalBest);
            out << "\n     result: Attack " << line.Result.Attack << ", Defence "
                << line.Result.Defence << ", difference " << line.Difference << ", "
                << (line.Taken ? "taken" : "not taken") << "\n";
        }
        out << "Examination stopped by: " << StopText(e.Stop) << "\n";
    }
    out << "\nAnswer: " << PointText({e.Answer.X, e.Answer.Y}) << "\n";
    out << "Reason: " << ReasonText(e.Reason) << "\n";
    // The separate buffer gives three decimals without changing the number format of the stream;
    // snprintf cuts off what does not fit.
    char time[64];
    std::snprintf(time, sizeof time, "%.3f ms", e.Milliseconds);
    out << "Decision time: " << time << "\n";
    return out.str();
}
