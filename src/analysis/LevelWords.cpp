#include "analysis/LevelWords.h"

#include "play/Evaluation.h"

namespace fiverow {

namespace {
std::string Signed(int32_t value) {
    std::string text(value > 0 ? 1 : 0, '+');
    text += std::to_string(value);
    return text;
}

// "in 5 moves" of a search's win or loss: the plies to the five, the side's moves.
std::string SearchOutcome(const LevelAnswer& answer, Side own) {
    const int32_t plies = WinValue - (answer.Score > 0 ? answer.Score : -answer.Score);
    const int32_t moves = (plies + 1) / 2;
    const Side winner = answer.Score > 0 ? own : ~own;
    return std::string(1, Symbol(winner)) + " wins in " + std::to_string(moves) +
           (moves == 1 ? " move" : " moves") + " whatever " + Symbol(~winner) + " plays";
}
} // namespace

bool TellsAWin(const LevelAnswer& answer) {
    return answer.Why == LevelAnswer::Reason::PlaysWin && answer.Proof.has_value();
}

std::string LevelWords(Level level, const LevelAnswer& answer, Side own, int32_t size,
                       Notation notation, const WinAnswer* proven) {
    const std::string name = std::string(LevelName(level)) + " level: ";
    if (TellsAWin(answer)) {
        if (proven && proven->IsWin()) return name + WinSentence(own, *proven->Win, size, notation);
        if (proven)
            return name + "plays a win that its solver finds beyond what the review proves: " +
                   WinSentence(own, *answer.Proof, size, notation);
        return name + WinSentence(own, *answer.Proof, size, notation);
    }
    if (answer.Why == LevelAnswer::Reason::StopsWins)
        return name + "stops every win by fours of " + std::string(1, Symbol(~own)) + " at " +
               (notation == Notation::Protocol ? FormatAnswer(answer.Move)
                                               : PointName({answer.Move.X, answer.Move.Y}, size));
    if (answer.Why != LevelAnswer::Reason::Search) return "";
    std::string words = name;
    if (answer.Known == LevelAnswer::Outcome::Loss && answer.Proof)
        words +=
            "lost, as its solver sees it: " + WinSentence(~own, *answer.Proof, size, notation) +
            " whatever " + Symbol(own) + " plays; ";
    else if (answer.Score > WinBound || answer.Score < -WinBound)
        words += SearchOutcome(answer, own) + "; ";
    words +=
        "depth " + std::to_string(answer.Depth) + ", " + std::to_string(answer.Nodes) + " nodes";
    if (answer.Threads > 1) words += " on " + std::to_string(answer.Threads) + " threads";
    words += ", value " + Signed(answer.Score);
    if (!answer.Line.empty()) words += ", line " + LineText(answer.Line, size, notation);
    return words;
}

} // namespace fiverow
