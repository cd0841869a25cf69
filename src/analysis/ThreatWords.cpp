#include "analysis/ThreatWords.h"

#include "formats/MoveString.h"

namespace fiverow {

std::string PointName(BoardPoint point, int32_t size, Notation notation) {
    return notation == Notation::Protocol ? FormatAnswer(point) : MoveText(point, size);
}

std::string LineText(const std::vector<BoardPoint>& line, int32_t size, Notation notation) {
    std::string text;
    for (const BoardPoint& p : line) {
        if (!text.empty()) text += ' ';
        text += PointName(p, size, notation);
    }
    return text;
}

std::string WinSentence(Side side, const ForcedWin& win, int32_t size, Notation notation) {
    return std::string(1, Symbol(side)) +
           (win.Kind == WinKind::Fours ? " wins by fours in " : " wins by threats in ") +
           std::to_string(win.Moves()) + ": " + LineText(win.Line, size, notation);
}

} // namespace fiverow
