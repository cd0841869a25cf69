#include "analysis/ReviewSvg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "analysis/SvgParts.h"

namespace fiverow {

namespace {
constexpr int Cell = 24;
constexpr int Margin = 36;
constexpr int ChartWidth = 560;
constexpr int ChartHeight = 300;
} // namespace

std::string ReviewChartSvg(const GameReview& game) {
    const GameRecord& g = game.Game;
    const int32_t n = g.Size;
    const int grid = Cell * n;
    const int chartLeft = Margin + grid + 70;
    const int width = chartLeft + ChartWidth + 30;
    const int height = std::max(Margin + grid + 60, Margin + ChartHeight + 110);
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"sans-serif\">\n"
      << "<title>fiverow review of game " << game.Index << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << Margin << "\" y=\"22\" font-size=\"15\" fill=\"#202020\">Game "
      << game.Index << ": " << SvgEscape(g.Black.empty() ? "black" : g.Black)
      << " (x, black) against " << SvgEscape(g.White.empty() ? "white" : g.White) << " (o, white)"
      << (g.Result.empty() ? "" : ", result " + SvgEscape(g.Result)) << "</text>\n";

    // The final board, the stones numbered in the order played.
    s << "<rect x=\"" << Margin << "\" y=\"" << Margin << "\" width=\"" << grid << "\" height=\""
      << grid << "\" fill=\"#e9d8a6\"/>\n<g stroke=\"#8a7a55\" stroke-width=\"1\">\n";
    for (int i = 0; i < n; ++i) {
        const int at = Margin + Cell / 2 + i * Cell;
        s << "<line x1=\"" << at << "\" y1=\"" << Margin + Cell / 2 << "\" x2=\"" << at
          << "\" y2=\"" << Margin + grid - Cell / 2 << "\"/>\n"
          << "<line x1=\"" << Margin + Cell / 2 << "\" y1=\"" << at << "\" x2=\""
          << Margin + grid - Cell / 2 << "\" y2=\"" << at << "\"/>\n";
    }
    s << "</g>\n";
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
    for (const RecordMove& m : g.Setup) stone(m, "");
    for (size_t i = 0; i < g.Moves.size(); ++i) stone(g.Moves[i], std::to_string(i + 1));

    // The chart: a mark a reviewed move with a gap, on a logarithmic scale.
    int32_t highest = 1;
    for (const ReviewedMove& m : game.Moves)
        if (m.Gap) highest = std::max(highest, *m.Gap);
    const double top = std::log1p(static_cast<double>(highest));
    const size_t moves = std::max<size_t>(g.Moves.size(), 1);
    auto px = [&](size_t move) {
        return chartLeft + static_cast<int>(std::lround(ChartWidth * (move - 0.5) / moves));
    };
    auto py = [&](int32_t gap) {
        return Margin + ChartHeight -
               static_cast<int>(std::lround(ChartHeight * std::log1p(gap) / top));
    };
    s << "<rect class=\"chart\" x=\"" << chartLeft << "\" y=\"" << Margin << "\" width=\""
      << ChartWidth << "\" height=\"" << ChartHeight
      << "\" fill=\"#f7f7f7\" stroke=\"#999999\"/>\n<g font-size=\"11\" fill=\"#333333\">\n";
    for (const int32_t tick : {0, 10, 100, 1000, 10000, 100000}) {
        if (tick > highest) break;
        s << "<line x1=\"" << chartLeft << "\" y1=\"" << py(tick) << "\" x2=\""
          << chartLeft + ChartWidth << "\" y2=\"" << py(tick) << "\" stroke=\"#dddddd\"/><text x=\""
          << chartLeft - 6 << "\" y=\"" << py(tick) + 4 << "\" text-anchor=\"end\">" << tick
          << "</text>\n";
    }
    s << "<text x=\"" << chartLeft - 6 << "\" y=\"" << py(highest) + 4 << "\" text-anchor=\"end\">"
      << highest << "</text>\n";
    s << "<text x=\"" << chartLeft << "\" y=\"" << Margin + ChartHeight + 18 << "\">move 1</text>\n"
      << "<text x=\"" << chartLeft + ChartWidth << "\" y=\"" << Margin + ChartHeight + 18
      << "\" text-anchor=\"end\">move " << g.Moves.size() << "</text>\n</g>\n";
    for (const Side side : {Side::X, Side::O}) {
        std::string points;
        for (const ReviewedMove& m : game.Moves)
            if (m.Side == side && m.Gap)
                points += std::to_string(px(m.Move)) + "," + std::to_string(py(*m.Gap)) + " ";
        if (!points.empty())
            s << "<polyline class=\"series-" << Symbol(side) << "\" points=\"" << points
              << "\" fill=\"none\" stroke=\"" << (side == Side::X ? "#202020" : "#888888")
              << "\" stroke-width=\"1.5\"/>\n";
    }
    for (const ReviewedMove& m : game.Moves) {
        if (!m.Gap) continue;
        s << "<circle class=\"mark\" data-move=\"" << m.Move << "\" cx=\"" << px(m.Move)
          << "\" cy=\"" << py(*m.Gap) << "\" r=\"4\" fill=\"" << StoneFill(m.Side)
          << "\" stroke=\"#202020\"><title>move " << m.Move << ", " << Symbol(m.Side) << " "
          << FormatAnswer(m.Played) << ": gap " << *m.Gap << (m.Agree ? ", as the engine" : "")
          << "</title></circle>\n";
    }
    const int legendY = Margin + ChartHeight + 44;
    s << "<g font-size=\"13\" fill=\"#202020\">\n"
      << "<text x=\"" << chartLeft << "\" y=\"" << legendY
      << "\">gap: the greedy best total minus the played total (attack + defence), log "
         "scale</text>\n"
      << "<circle cx=\"" << chartLeft + 6 << "\" cy=\"" << legendY + 18 << "\" r=\"4\" fill=\""
      << StoneFill(Side::X) << "\" stroke=\"#202020\"/><text x=\"" << chartLeft + 16 << "\" y=\""
      << legendY + 22 << "\">x (black)</text>\n"
      << "<circle cx=\"" << chartLeft + 106 << "\" cy=\"" << legendY + 18 << "\" r=\"4\" fill=\""
      << StoneFill(Side::O) << "\" stroke=\"#202020\"/><text x=\"" << chartLeft + 116 << "\" y=\""
      << legendY + 22 << "\">o (white)</text>\n"
      << "<text x=\"" << chartLeft << "\" y=\"" << legendY + 44
      << "\">a move next to no stone has no total and no mark</text>\n</g>\n</svg>\n";
    return s.str();
}

} // namespace fiverow
