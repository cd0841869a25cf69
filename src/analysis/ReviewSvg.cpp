/*
 * Draws the review of one game as a complete SVG document, and separately collects the marks that
 * explain one move on a board. ReviewChartSvg writes to a single stream from back to front, since
 * later SVG elements cover earlier ones: the final board on the left, then on the right the strip
 * of forced wins, the turning points, the chance curve with its circles, and the legend. The strip
 * and the chart share one horizontal scale, so a move stands at the same place in both.
 * WorstMoveMarks writes no SVG itself but returns points with labels, legends and colours.
 */
#include "analysis/ReviewSvg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "analysis/SvgParts.h"
#include "analysis/ThreatWords.h"
#include "analysis/WinChance.h"

namespace fiverow {

namespace {
// Pixels from one board line to the next; stones are drawn with radius 10, which leaves 4 pixels
// between neighbours.
constexpr int Cell = 24;
// Also the room for the title at y 15 and for the coordinates above and to the left of the board.
constexpr int Margin = 36;
constexpr int ChartWidth = 560;
// One percent of chance is 3 pixels high.
constexpr int ChartHeight = 300;
constexpr int StripHeight = 36; // who holds a win, above the gap chart
// The 44 pixels under the strip hold two rows of turning-point labels, so the chart starts at 36 +
// 36 + 44 = 116.
constexpr int ChartTop = Margin + StripHeight + 44;
} // namespace

// Returns the whole document as text. Positions are whole pixels, and chances are in tenths of a
// percent until they are drawn or printed.
std::string ReviewChartSvg(const GameReview& game) {
    const GameRecord& g = game.Game;
    const int32_t n = g.Size;
    const int grid = Cell * n;
    const int chartLeft = Margin + grid + 70;
    const int width = chartLeft + ChartWidth + 30;
    // The taller of the two halves decides. With 15 lines the board needs 36 + 360 + 60 = 456 and
    // the chart 116 + 300 + 120 = 536, so the chart wins; with 19 lines the board needs 552 and
    // wins.
    const int height = std::max(Margin + grid + 60, ChartTop + ChartHeight + 120);
    std::ostringstream s;
    // Names and result come from the game record and may hold characters such as & or <, which
    // would break the XML, so they are escaped. An empty name falls back to the colour, and an
    // empty result is left out.
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"sans-serif\">\n"
      << "<title>fiverow review of game " << game.Index << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << Margin << "\" y=\"15\" font-size=\"15\" fill=\"#202020\">Game "
      << game.Index << ": " << SvgEscape(g.Black.empty() ? "black" : g.Black)
      << " (x, black) against " << SvgEscape(g.White.empty() ? "white" : g.White) << " (o, white)"
      << (g.Result.empty() ? "" : ", result " + SvgEscape(g.Result)) << "</text>\n";

    // The final board, the stones numbered in the order played.
    s << "<rect x=\"" << Margin << "\" y=\"" << Margin << "\" width=\"" << grid << "\" height=\""
      << grid << "\" fill=\"#e9d8a6\"/>\n<g stroke=\"#8a7a55\" stroke-width=\"1\">\n";
    // Lines run through the middle of the cells, so stones at the edge stay inside the board. With
    // 15 lines the first is at 48 and the last at 384.
    for (int i = 0; i < n; ++i) {
        const int at = Margin + Cell / 2 + i * Cell;
        s << "<line x1=\"" << at << "\" y1=\"" << Margin + Cell / 2 << "\" x2=\"" << at
          << "\" y2=\"" << Margin + grid - Cell / 2 << "\"/>\n"
          << "<line x1=\"" << Margin + Cell / 2 << "\" y1=\"" << at << "\" x2=\""
          << Margin + grid - Cell / 2 << "\" y2=\"" << at << "\"/>\n";
    }
    s << "</g>\n<g class=\"coordinates\" font-size=\"10\" fill=\"#555555\" "
         "text-anchor=\"middle\">\n";
    // Letters run from the left, and numbers fall from n at the top to 1 at the bottom. Without
    // the cast to char the letters would be printed as numbers.
    for (int i = 0; i < n; ++i) {
        const int at = Margin + Cell / 2 + i * Cell;
        s << "<text x=\"" << at << "\" y=\"" << Margin - 6 << "\">" << static_cast<char>('a' + i)
          << "</text><text x=\"" << Margin - 12 << "\" y=\"" << at + 4 << "\">" << n - i
          << "</text>\n";
    }
    s << "</g>\n";
    // Points count from 1 at the top left, so (1, 1) is drawn at 48, 48. Labels of three digits
    // get a smaller font to fit the stone.
    auto stone = [&](const RecordMove& m, const std::string& label) {
        const int cx = Margin + (m.Point.X - 1) * Cell + Cell / 2;
        const int cy = Margin + (m.Point.Y - 1) * Cell + Cell / 2;
        s << "<g class=\"stone\"><circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"10\" fill=\""
          << StoneFill(m.Side) << "\" stroke=\"#202020\"/>";
        if (!label.empty())
            s << "<text x=\"" << cx << "\" y=\"" << cy + 4 << "\" font-size=\""
              << (label.size() > 2 ? 8 : 10) << "\" text-anchor=\"middle\" fill=\""
              << StoneInk(m.Side) << "\">" << label << "</text>";
        s << "</g>\n";
    };
    // Setup stones get no number, so the numbers on the others match the move numbers used in the
    // review.
    for (const RecordMove& m : g.Setup) stone(m, "");
    for (size_t i = 0; i < g.Moves.size(); ++i) stone(g.Moves[i], std::to_string(i + 1));

    // Who holds a win after each move: the side to move, when the solver
    // found one for it; grey where it did not decide.
    const size_t positions = g.Moves.size() + 1;
    // The left edge of slot k. The start counts as a position, so 27 moves make 28 slots of 20
    // pixels, and a game without moves still has one slot and no division by zero. Rounding the
    // edges from the full width, not adding up a rounded slot width, keeps the last edge exactly
    // at the chart's right side.
    auto sx = [&](size_t k) {
        return chartLeft + static_cast<int>(std::lround(ChartWidth * static_cast<double>(k) /
                                                        static_cast<double>(positions)));
    };
    s << "<text x=\"" << chartLeft << "\" y=\"" << Margin - 8
      << "\" font-size=\"13\" fill=\"#202020\">who holds a forced win after each move</text>\n"
      << "<rect class=\"strip\" x=\"" << chartLeft << "\" y=\"" << Margin << "\" width=\""
      << ChartWidth << "\" height=\"" << StripHeight
      << "\" fill=\"#f7f7f7\" stroke=\"#999999\"/>\n";
    // Wins[k] belongs to the position after k moves, with entry 0 for the start. If the list is
    // shorter than the game, the rest of the strip stays empty.
    for (size_t k = 0; k < game.Wins.size(); ++k) {
        const WinAnswer& w = game.Wins[k];
        const Side toMove = SideAfter(g, k);
        // A win takes the stone colour of the side to move and an undecided search is grey. Any
        // other outcome gives no fill, and the slot is skipped so that the background shows.
        const char* fill = w.IsWin()                                   ? StoneFill(toMove)
                           : w.Outcome == WinAnswer::Result::Undecided ? "#cccccc"
                                                                       : nullptr;
        if (!fill) continue;
        // In a game of more than 560 positions two edges can round to the same pixel; the minimum
        // of 1 keeps such a slot visible.
        s << "<rect class=\"holder\" x=\"" << sx(k) << "\" y=\"" << Margin + 4 << "\" width=\""
          << std::max(1, sx(k + 1) - sx(k)) << "\" height=\"" << StripHeight - 8 << "\" fill=\""
          << fill << "\" stroke=\"#202020\" stroke-width=\"0.5\"><title>after move " << k << ": "
          << (w.IsWin() ? std::string(1, Symbol(toMove)) + " holds a win"
                        : std::string("not decided"))
          << "</title></rect>\n";
    }
    // The turning points: each side's first missed win, first losing move
    // and the move it was lost by at the latest.
    int label = 0;
    // Up to six lines are drawn, three a side; an event that did not happen is an empty optional
    // and is skipped.
    for (const auto& [side, summary] : {std::pair{Side::X, &game.X}, std::pair{Side::O, &game.O}})
        for (const auto& [move, what] :
             {std::pair{summary->FirstMissedWin, "missed a win"},
              std::pair{summary->FirstLosingMove, "losing move"},
              std::pair{summary->FirstLostAtLatest, "lost at the latest"}}) {
            if (!move) continue;
            // The left edge of the move's slot is the border between the position before the move
            // and the one after it.
            const int at = sx(*move);
            // The labels alternate between two heights, 86 and 98, so that neighbouring ones
            // overlap less. The counter rises with drawn labels and runs on across both sides.
            s << "<g class=\"turning-point\"><line x1=\"" << at << "\" y1=\"" << Margin
              << "\" x2=\"" << at << "\" y2=\"" << ChartTop + ChartHeight
              << "\" stroke=\"#cc0000\" stroke-dasharray=\"4 3\"/><text x=\"" << at + 3 << "\" y=\""
              << Margin + StripHeight + 14 + 12 * (label++ % 2)
              << "\" font-size=\"11\" fill=\"#cc0000\">" << Symbol(side) << " " << what << ", move "
              << *move << "</text></g>\n";
        }

    // A turning point that rests on judgement starts at the chart instead of the strip and has
    // shorter dashes, which sets it apart from the lines above.
    if (game.Turn && game.Turn->Found == LoserTurn::By::Judgement) {
        const int at = sx(game.Turn->Move);
        s << "<g class=\"turning-point\"><line x1=\"" << at << "\" y1=\"" << ChartTop << "\" x2=\""
          << at << "\" y2=\"" << ChartTop + ChartHeight
          << "\" stroke=\"#cc0000\" stroke-dasharray=\"2 3\"/><text x=\"" << at + 3 << "\" y=\""
          << ChartTop + 14 << "\" font-size=\"11\" fill=\"#cc0000\">" << Symbol(game.Turn->Loser)
          << " judged turning point, move " << game.Turn->Move << "</text></g>\n";
    }

    // The chart: x's chance after each number of moves, from 0 at the left,
    // a mark a judged move at the position it made.
    auto px = [&](size_t k) { return (sx(k) + sx(k + 1)) / 2; };
    // SVG's y grows downwards, so the height is subtracted from the bottom edge: 0 lies at 416,
    // 250 at 341 and 1000 at 116.
    auto py = [&](int32_t tenths) {
        return ChartTop + ChartHeight -
               static_cast<int>(std::lround(ChartHeight * static_cast<double>(tenths) / 1000));
    };
    s << "<rect class=\"chart\" x=\"" << chartLeft << "\" y=\"" << ChartTop << "\" width=\""
      << ChartWidth << "\" height=\"" << ChartHeight
      << "\" fill=\"#f7f7f7\" stroke=\"#999999\"/>\n<g font-size=\"11\" fill=\"#333333\">\n";
    // Ticks are in tenths of a percent, so 250 is printed as 25 %. The line at 500, even chances,
    // is darker.
    for (const int32_t tick : {0, 250, 500, 750, 1000})
        s << "<line x1=\"" << chartLeft << "\" y1=\"" << py(tick) << "\" x2=\""
          << chartLeft + ChartWidth << "\" y2=\"" << py(tick) << "\" stroke=\""
          << (tick == 500 ? "#aaaaaa" : "#dddddd") << "\"/><text x=\"" << chartLeft - 6 << "\" y=\""
          << py(tick) + 4 << "\" text-anchor=\"end\">" << tick / 10 << " %</text>\n";
    s << "<text x=\"" << chartLeft << "\" y=\"" << ChartTop + ChartHeight + 18
      << "\">start</text>\n"
      << "<text x=\"" << chartLeft + ChartWidth << "\" y=\"" << ChartTop + ChartHeight + 18
      << "\" text-anchor=\"end\">move " << g.Moves.size() << "</text>\n</g>\n";
    // Without a judgement of the game the frame stays, but no curve is drawn. Points sit in the
    // middle of their slots, the first being the position before any move.
    if (game.Judged) {
        std::string points;
        for (size_t k = 0; k < game.Judged->XChances.size(); ++k)
            points +=
                std::to_string(px(k)) + "," + std::to_string(py(game.Judged->XChances[k])) + " ";
        s << "<polyline class=\"chance\" points=\"" << points
          << "\" fill=\"none\" stroke=\"#202020\" stroke-width=\"1.5\"/>\n";
    }
    // Drawn after the curve so that the circles lie on top of it. A move without a judgement gets
    // no circle.
    for (const ReviewedMove& m : game.Moves) {
        if (!m.Judged) continue;
        const JudgedMove& j = *m.Judged;
        // This and the sizes below compare marks by order, so the enum must run from mild to
        // severe: whatever comes at or after Blunder is red, and from Inaccuracy on the circle is
        // larger and its ring thicker.
        const char* ring = j.Is >= Mark::Blunder      ? "#cc0000"
                           : j.Is == Mark::Mistake    ? "#e07000"
                           : j.Is == Mark::Inaccuracy ? "#d4b000"
                                                      : "#202020";
        // A class a word: "losing move" is "losing-move".
        std::string kind = MarkName(j.Is);
        std::replace(kind.begin(), kind.end(), ' ', '-');
        const std::optional<BoardPoint> advice = AdviceOf(m);
        // A judged chance is that of the side that moved, while the curve shows x's. A move by o
        // that leaves o 300 is therefore drawn at 700, or y 206; the tooltip keeps the mover's own
        // numbers.
        const int32_t x = m.Side == Side::X ? j.After : 1000 - j.After;
        // The advice is worded by the mark: up to and including Blunder it is called the strong
        // level's move, beyond that it follows "instead". Without advice nothing is added.
        s << "<circle class=\"mark " << kind << "\" data-move=\"" << m.Move << "\" cx=\""
          << px(m.Move) << "\" cy=\"" << py(x) << "\" r=\"" << (j.Is >= Mark::Inaccuracy ? 5 : 3)
          << "\" fill=\"" << StoneFill(m.Side) << "\" stroke=\"" << ring << "\" stroke-width=\""
          << (j.Is >= Mark::Inaccuracy ? 2 : 1) << "\"><title>move " << m.Move << ", "
          << Symbol(m.Side) << " " << PointName(m.Played, n) << ": " << MarkName(j.Is) << ", "
          << Symbol(m.Side) << "'s chance " << ChanceText(j.Before) << " % to "
          << ChanceText(j.After) << " %"
          << (!advice                 ? ""
              : j.Is <= Mark::Blunder ? "; the strong level plays " + PointName(*advice, n)
                                      : "; instead " + PointName(*advice, n))
          << "</title></circle>\n";
    }
    // The last legend line lies 102 pixels below the chart, within the 120 that the height allows
    // for; a longer legend needs more there.
    const int legendY = ChartTop + ChartHeight + 44;
    s << "<g font-size=\"13\" fill=\"#202020\">\n"
      << "<text x=\"" << chartLeft << "\" y=\"" << legendY
      << "\">below: x's chance to win after each move, judged by the strong level</text>\n"
      << "<text x=\"" << chartLeft << "\" y=\"" << legendY + 16
      << "\">(not proven; 0 and 100 % where a proof or the game's end decides)</text>\n"
      << "<circle cx=\"" << chartLeft + 6 << "\" cy=\"" << legendY + 34 << "\" r=\"4\" fill=\""
      << StoneFill(Side::X) << "\" stroke=\"#202020\"/><text x=\"" << chartLeft + 16 << "\" y=\""
      << legendY + 38 << "\">x (black)</text>\n"
      << "<circle cx=\"" << chartLeft + 106 << "\" cy=\"" << legendY + 34 << "\" r=\"4\" fill=\""
      << StoneFill(Side::O) << "\" stroke=\"#202020\"/><text x=\"" << chartLeft + 116 << "\" y=\""
      << legendY + 38 << "\">o (white); grey above: not decided</text>\n"
      << "<text x=\"" << chartLeft << "\" y=\"" << legendY + 58
      << "\">rings: yellow an inaccuracy, orange a mistake, red a blunder</text>\n</g>\n</svg>\n";
    return s.str();
}

// Collects the marks for the reviewed move with the given number: the move played, the winning
// line it allowed or missed, and the move that would have held. The result is empty when no
// reviewed move has that number.
std::vector<SvgMark> WorstMoveMarks(const GameReview& game, size_t move) {
    std::vector<SvgMark> marks;
    const int32_t size = game.Game.Size;
    for (const ReviewedMove& m : game.Moves) {
        if (m.Move != move) continue;
        std::ostringstream played;
        played << "move " << m.Move << ", " << Symbol(m.Side) << " " << PointName(m.Played, size)
               << ": the move played";
        marks.push_back({m.Played, std::to_string(m.Move), played.str()});
        const bool lost = m.LosingMove || m.LostAtLatest;
        // A win given to the opponent takes precedence over a missed one. Both are dereferenced on
        // the strength of the flags, so a lost move needs Losing and a missed win needs
        // WinBefore.Win.
        const ForcedWin* line = lost ? &*m.Losing : m.MissedWin ? &*m.WinBefore.Win : nullptr;
        const Side winner = lost ? ~m.Side : m.Side;
        // Takes every second point, those of the winner, and leaves out the replies between them.
        // Index 4 is thus the winner's third move, labelled x3 or o3. Without a line the loop does
        // not run.
        for (size_t i = 0; line && i < line->Line.size(); i += 2) {
            std::ostringstream label, legend;
            label << Symbol(winner) << i / 2 + 1;
            // The sentence describes the whole line, so it goes with the first mark and the others
            // have an empty legend.
            if (i == 0) legend << (lost ? "then " : "missed: ") << WinSentence(winner, *line, size);
            marks.push_back({line->Line[i], label.str(), legend.str(), "#e07000"});
        }
        // The holding move belongs to the side that played, so the sentence is given the opponent
        // as the one held off, along with the limits of the search.
        if (m.HeldBy) {
            std::ostringstream held;
            held << HoldSentence(*m.HeldBy, ~m.Side, m.Within, size);
            marks.push_back({*m.HeldBy, "held", held.str(), "#008000"});
        }
    }
    return marks;
}

} // namespace fiverow
