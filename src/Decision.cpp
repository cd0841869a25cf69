/*
 * Turns a position into one move, searched by a judge built for both symbols, and writes it as
 * 0-based text.
 */
#include "Decision.h"

char OtherSymbol(char own) {
    return own == 'x' ? 'o' : 'x';
}

MoveRecord Decide(const TBoardCells& cells, char own, const SearchSettings& settings) {
    const cJudge judge(cells, own, OtherSymbol(own));
    return judge.ChooseMove(DecisionDepth, settings);
}

std::string FormatAnswer(const MoveRecord& move) {
    return std::to_string(move.X - 1) + "," + std::to_string(move.Y - 1);
}
