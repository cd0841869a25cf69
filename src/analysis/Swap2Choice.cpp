/*
 * Chooses the second or first player's answer to a Swap2 opening from a judged chance. The
 * openings are parsed from text and their offsets turned into board points for a given size.
 * ChooseSwap2 judges the position once, compares x's chance with the two thresholds, and starts
 * the further search for two stones only in the band between them.
 */
#include "analysis/Swap2Choice.h"

#include <sstream>

#include "analysis/Balance.h"
#include "analysis/Judgement.h"
#include "play/StrongLevel.h"

namespace fiverow {

const std::vector<Swap2Opening>& Swap2Openings() {
    // Parsed on the first call and kept, so the reference returned stays valid for later callers.
    static const std::vector<Swap2Opening> openings = [] {
        std::vector<Swap2Opening> all;
        std::istringstream lines{std::string(Swap2OpeningsText())};
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') continue;
            Swap2Opening o;
            std::istringstream words(line);
            bool good = true;
            for (BoardPoint& d : o.Offsets) {
                char comma = 0;
                // After the first failure nothing more is read, and the whole line is left out.
                good = good && static_cast<bool>(words >> d.X >> comma >> d.Y) && comma == ',';
            }
            good = good && static_cast<bool>(words >> o.XScore >> o.Games);
            if (good) all.push_back(o);
        }
        return all;
    }();
    return openings;
}

std::array<BoardPoint, 3> OpeningStones(const Swap2Opening& opening, int32_t size) {
    // Points are 1-based: size 15 has its centre at 8, size 20 at 10.
    const int32_t centre = (size + 1) / 2;
    std::array<BoardPoint, 3> stones;
    for (size_t i = 0; i < stones.size(); ++i)
        stones[i] = {centre + opening.Offsets[i].X, centre + opening.Offsets[i].Y};
    return stones;
}

Swap2Choice ChooseSwap2(const TBoardCells& cells, Rule rule, SearchStop* stop) {
    Swap2Choice choice;
    StrongPlayer judge;
    choice.XChance = JudgePosition(judge, cells, Side::O, rule).XChance;
    const bool three = StoneCount(cells) == 3;
    // A chance of exactly 550 is not above the bound, so three stones may still get two more. Five
    // stones at 550 or less keep the default answer, PlayO.
    if (choice.XChance > SwapAbove) {
        choice.Answer = Swap2Answer::TakeX;
    } else if (three && choice.XChance >= EvenFrom &&
               cells.Size * cells.Size - StoneCount(cells) >= 2) {
        // Near even: one stone of each side that leave it nearest to even.
        const BalancedStones b = BalanceStones(cells, Side::O, rule, 2, 500, stop);
        choice.Answer = Swap2Answer::TwoStones;
        choice.Stones = b.Points;
        // The chance returned is that of o, the side to move: 480 for o is 520 for x.
        choice.XChanceAfter = 1000 - b.Chance;
        choice.Stopped = b.Stopped;
    }
    return choice;
}

} // namespace fiverow
