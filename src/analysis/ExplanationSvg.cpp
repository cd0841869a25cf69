/*
 * Writes the picture as one SVG text, piece by piece into a string stream. SVG paints in document
 * order, so the order of the blocks is the layering: heat under the grid, stones above it, then
 * the ghost stones, the answer's ring, the marks and the candidate badges. Everything on the board
 * is placed from three constants and 1-based points, while the legend beside it is laid out by a
 * cursor that moves down with each line.
 */
#include "analysis/ExplanationSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "analysis/HeatScale.h"
#include "analysis/SvgParts.h"

namespace fiverow {

namespace {
// SvgWidth and SvgHeight repeat these three values as plain numbers, so a change here needs the
// same change there.
constexpr int Cell = 32;
constexpr int Left = 44; // room for the row numbers
constexpr int Top = 44;  // room for the column numbers

// Takes a column counted from 1: column 1 gives 44 + 0 + 16 = 60, column 20 gives 44 + 608 + 16 =
// 668.
int CentreX(int32_t x) {
    return Left + (x - 1) * Cell + Cell / 2;
}
// Rows grow downwards, as SVG's y axis does, so nothing is flipped.
int CentreY(int32_t y) {
    return Top + (y - 1) * Cell + Cell / 2;
}
} // namespace

std::string ExplanationSvg(const Explanation& e, const std::vector<SvgMark>& marks) {
    const int32_t n = e.Cells.Size;
    const int Grid = Cell * n;
    // With n = 20 the grid is 640 wide and the legend starts at 44 + 640 + 30 = 714, which leaves
    // it 326 of the 1040 pixels.
    const int Panel = Left + Grid + 30; // the legend beside the board
    // Both sizes have a floor that keeps room for the legend: n = 9 would give 688 by 428 and is
    // raised to 720 by 520.
    const int width = SvgWidth(n), height = SvgHeight(n);
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"sans-serif\">\n"
      << "<title>fiverow: " << Symbol(e.Own) << " to play, answer " << FormatAnswer(e.Answer)
      << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << Grid << "\" height=\"" << Grid
      << "\" fill=\"#e9d8a6\"/>\n";

    // Heat map of the greedy totals over the candidate points.
    const HeatScale scale(e.Heat);
    // Kept for the captions under the colour bar. Cells and bar take their colours from the same
    // scale, so they agree.
    const int32_t highest = scale.Highest(), lowest = scale.Lowest();
    // The opacity is set once on the group and lets the board's colour show through the cells.
    s << "<g class=\"heat\" opacity=\"0.75\">\n";
    // A heat cell is placed by its corner, not its centre: X = 3 starts at 44 + 2 * 32 = 108.
    // Browsers show the title inside the rectangle as a tooltip.
    for (const HeatPoint& h : e.Heat)
        s << "<rect class=\"heat-cell\" x=\"" << Left + (h.Point.X - 1) * Cell << "\" y=\""
          << Top + (h.Point.Y - 1) * Cell << "\" width=\"" << Cell << "\" height=\"" << Cell
          << "\" fill=\"" << scale.ColourOf(h.Total) << "\"><title>" << FormatAnswer(h.Point)
          << ": total " << h.Total << "</title></rect>\n";
    s << "</g>\n";

    // Grid lines and coordinates as the exchange file counts them.
    s << "<g stroke=\"#8a7a55\" stroke-width=\"1\">\n";
    // The lines run through the centres of the cells and stop half a cell inside the edge, so the
    // stones stand on the crossings. With n = 20 the first line is at 60 and the last at 668, the
    // same values CentreX gives for columns 1 and 20.
    for (int i = 0; i < n; ++i) {
        s << "<line x1=\"" << Left + Cell / 2 + i * Cell << "\" y1=\"" << Top + Cell / 2
          << "\" x2=\"" << Left + Cell / 2 + i * Cell << "\" y2=\"" << Top + Grid - Cell / 2
          << "\"/>\n";
        s << "<line x1=\"" << Left + Cell / 2 << "\" y1=\"" << Top + Cell / 2 + i * Cell
          << "\" x2=\"" << Left + Grid - Cell / 2 << "\" y2=\"" << Top + Cell / 2 + i * Cell
          << "\"/>\n";
    }
    s << "</g>\n<g font-size=\"12\" fill=\"#333333\" text-anchor=\"middle\">\n";
    // The labels count from 0 and the centre functions from 1, hence i + 1. The y of an SVG text
    // is its baseline, so the 4 added for the row numbers brings the digits to the middle of the
    // row.
    for (int i = 0; i < n; ++i) {
        s << "<text x=\"" << CentreX(i + 1) << "\" y=\"" << Top - 12 << "\">" << i << "</text>\n";
        s << "<text x=\"" << Left - 18 << "\" y=\"" << CentreY(i + 1) + 4 << "\">" << i
          << "</text>\n";
    }
    s << "</g>\n";

    // The stones; other characters of the board file are shown as letters.
    for (int32_t y = 1; y <= n; ++y)
        for (int32_t x = 1; x <= n; ++x) {
            const char c = e.Cells.At(x, y);
            // The test must come first, because the result of SideOfSymbol is dereferenced
            // unchecked. A blank draws nothing, and a stray character goes through SvgEscape since
            // a raw < or & would break the XML.
            if (IsStone(c))
                s << "<circle class=\"stone\" cx=\"" << CentreX(x) << "\" cy=\"" << CentreY(y)
                  << "\" r=\"13\" fill=\"" << StoneFill(*SideOfSymbol(c))
                  << "\" stroke=\"#202020\" stroke-width=\"1.5\"/>\n";
            else if (c != ' ')
                s << "<text class=\"stray\" x=\"" << CentreX(x) << "\" y=\"" << CentreY(y) + 5
                  << "\" font-size=\"14\" text-anchor=\"middle\" fill=\"#555555\">"
                  << SvgEscape(std::string(1, c)) << "</text>\n";
        }

    // The chosen candidate's line as numbered ghost stones.
    if (const ExplainedLine* chosen = ChosenLine(e))
        for (const ExplainedPly& p : chosen->Plies) {
            // A ply without a stone draws nothing and its number is missing from the picture: with
            // ply 3 not placed, the stones read 1, 2, 4.
            if (!p.Placed) continue;
            s << "<g class=\"ghost\"><circle cx=\"" << CentreX(p.Point.X) << "\" cy=\""
              << CentreY(p.Point.Y) << "\" r=\"13\" fill=\"" << StoneFill(p.Side)
              << "\" fill-opacity=\"0.45\" stroke=\"#202020\" stroke-dasharray=\"3 2\"/>"
              << "<text x=\"" << CentreX(p.Point.X) << "\" y=\"" << CentreY(p.Point.Y) + 5
              << "\" font-size=\"13\" text-anchor=\"middle\" fill=\"" << StoneInk(p.Side) << "\">"
              << p.Ply << "</text></g>\n";
        }

    // The answer.
    if (e.Answer.X > 0)
        s << "<circle class=\"answer\" cx=\"" << CentreX(e.Answer.X) << "\" cy=\""
          << CentreY(e.Answer.Y) << "\" r=\"15\" fill=\"none\" stroke=\"#00a000\" "
          << "stroke-width=\"4\"/>\n";

    // The review's marks: a ring and a label each.
    for (const SvgMark& m : marks)
        s << "<g class=\"review-mark\"><circle cx=\"" << CentreX(m.Point.X) << "\" cy=\""
          << CentreY(m.Point.Y) << "\" r=\"12\" fill=\"none\" stroke=\"" << m.Colour
          << "\" stroke-width=\"3\"/><text x=\"" << CentreX(m.Point.X) - 11 << "\" y=\""
          << CentreY(m.Point.Y) - 9 << "\" font-size=\"11\" font-weight=\"bold\" fill=\""
          << m.Colour << "\">" << SvgEscape(m.Label) << "</text></g>\n";

    // The examined candidates, numbered in the order they were played out.
    for (const ExplainedLine& line : e.Lines)
        if (line.Candidate.X > 0)
            s << "<g class=\"candidate-mark\"><circle cx=\"" << CentreX(line.Candidate.X) + 11
              << "\" cy=\"" << CentreY(line.Candidate.Y) - 11
              << "\" r=\"7\" fill=\"#0b5394\"/><text x=\"" << CentreX(line.Candidate.X) + 11
              << "\" y=\"" << CentreY(line.Candidate.Y) - 7
              << "\" font-size=\"11\" font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">"
              << line.Slot << "</text></g>\n";

    // The legend: side, greedy best, the examined candidates, the answer, the scale.
    int y = Top + 10;
    // Writes one legend line at the cursor y and moves the cursor down by size + 8: from 54, a
    // line of size 16 leads to 78. y is captured by reference, so the code between the calls can
    // add a gap by raising it. The text is escaped here, and callers pass it as it is.
    auto line = [&](const std::string& text, const char* cls = nullptr, int size = 14) {
        s << "<text" << (cls ? std::string(" class=\"") + cls + "\"" : "") << " x=\"" << Panel
          << "\" y=\"" << y << "\" font-size=\"" << size << "\" fill=\"#202020\">"
          << SvgEscape(text) << "</text>\n";
        y += size + 8;
    };
    line(std::string(1, Symbol(e.Own)) + " to play, " + std::to_string(e.Stones) + " stones",
         nullptr, 16);
    line("x moves first and is drawn black, o white", nullptr, 13);
    if (e.Five) line(std::string("the board already holds five of ") + Symbol(*e.Five));
    if (e.FreePoints == 0) line("the board is full: no point is free");
    // An opening is a random draw, so the lines on the greedy best, the gate and the reason are
    // left out for it.
    const bool opening = e.Reason == AnswerReason::Opening;
    if (opening) {
        line("the board is empty: the engine opens at a");
        line("random point of the middle of the board");
    } else {
        line("greedy best " + FormatAnswer(e.Best) + ": total " + std::to_string(e.Best.Total));
        line(e.GateDecided
                 ? "strength gate decided (total above " + std::to_string(StrengthGate) + ")"
                 : "look-ahead depth " + std::to_string(e.Depth));
    }
    y += 6;
    for (const ExplainedLine& l : e.Lines) {
        // Board points count from 1, so X above 0 means a real point. An empty slot still gets its
        // legend line, though it has no badge on the board.
        const std::string point = l.Candidate.X > 0 ? FormatAnswer(l.Candidate) : "empty slot";
        line(std::to_string(l.Slot) + ". " + point + "  difference " +
                 std::to_string(l.Difference) + (l.BestSoFar ? "  best so far" : ""),
             "candidate-label");
    }
    y += 6;
    line("answer " + FormatAnswer(e.Answer) + " (green ring)", nullptr, 16);
    const std::string reason = AnswerSentence(e.Reason);
    // Only the part before the first colon is shown, which keeps the line short. Without a colon
    // find returns npos and substr gives the whole sentence.
    if (!opening) line(reason.substr(0, reason.find(':')), nullptr, 13);
    if (!marks.empty()) y += 6;
    for (const SvgMark& m : marks)
        if (!m.Legend.empty()) line(m.Legend, "review-legend", 13);

    // Measured from the bottom edge and not from the cursor, so the length of the legend does not
    // move the bar: a height of 780 puts it at 644. The legend lines have to end above its
    // caption, 10 pixels higher.
    const int barY = height - 96 - 40;
    s << "<defs><linearGradient id=\"heat-scale\" x1=\"0\" x2=\"1\">";
    // The stops lie at 0, 25, 50, 75 and 100 percent and take the scale's colours at 0 to 1; SVG
    // blends between them.
    for (int i = 0; i <= 4; ++i)
        s << "<stop offset=\"" << i * 25 << "%\" stop-color=\"" << HeatScale::ColourAt(i / 4.0)
          << "\"/>";
    s << "</linearGradient></defs>\n"
      << "<text x=\"" << Panel << "\" y=\"" << barY - 10
      << "\" font-size=\"13\" fill=\"#202020\">greedy total (attack + defence), log scale</text>\n"
      << "<rect class=\"scale\" x=\"" << Panel << "\" y=\"" << barY
      << "\" width=\"260\" height=\"16\" "
      << "fill=\"url(#heat-scale)\" stroke=\"#555555\"/>\n"
      << "<text x=\"" << Panel << "\" y=\"" << barY + 32 << "\" font-size=\"12\">" << lowest
      << "</text>\n"
      << "<text x=\"" << Panel + 260 << "\" y=\"" << barY + 32
      << "\" font-size=\"12\" text-anchor=\"end\">" << highest << "</text>\n"
      << "<text x=\"" << Left << "\" y=\"" << height - 66 << "\" font-size=\"12\" fill=\"#555555\">"
      << "blue badges: examined candidates, in the order examined; dashed stones: the chosen line, "
         "numbered by ply"
      << "</text>\n"
      << "</svg>\n";
    return s.str();
}

} // namespace fiverow
