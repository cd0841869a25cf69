// The analysis GUI's Soosõrv opening under renju, in its six steps, each
// answered in its MESSAGE SOOSORV lines by the strong level's judgement
// (analysis/SoosorvChoice.h):
// 1. the three opening stones, as black;
// 2. on three stones, whether to take black (SWAP1 Y) or stay white (N);
// 3. on three stones, white's fourth stone and the fifth moves black must offer;
// 4. on four stones and that count, whether to take white (SWAP2 Y) or stay black;
// 5. on four stones, black's fifth moves to offer, no two symmetric;
// 6. on the four stones and the fifth moves offered, white's choice.
// The points of each block are r,c lines in the order played.
#include <charconv>
#include <string>
#include <vector>

#include "analysis/SoosorvChoice.h"
#include "analysis/Swap2Choice.h"
#include "brain/Brain.h"
#include "brain/MoveMessage.h"

namespace fiverow {

namespace {
const char* const Judged = " (the strong level's judgement, not a proof)";
} // namespace

void Brain::YxSoosorvStep(int32_t step, const Request& request) {
    const std::string name = "YXSOOSORVSTEP" + std::to_string(step);
    if (Played() != fiverow::Rule::Renju)
        return Reply("ERROR " + name +
                     " is played under renju (INFO rule 2 or 4), as the GUI does");
    if (step == 1) {
        Deadline deadline = TurnDeadline();
        const SoosorvOpening o = ChooseSoosorvOpening(Stones.Size(), &deadline);
        Reply("MESSAGE the opening leaves x a judged chance of " + ChanceWords(o.XChance) +
              " with o to move" + Judged + ", the nearest to even of those by the centre");
        Stones = BrainBoard(Stones.Size());
        for (size_t i = 0; i < o.Stones.size(); ++i) {
            Stones.Set(o.Stones[i], i % 2 == 0 ? Owner::Mine : Owner::Theirs);
            Reply("MESSAGE SOOSORV MOVE" + std::to_string(i + 1) + " " + SpacedAnswer(o.Stones[i]));
        }
        return;
    }
    // The stones of the block, and the count asked for (steps 4 and 5).
    const auto points = BlockPoints(request);
    if (!points) return;
    int64_t fifths = 0;
    if (step == 4 || step == 5) {
        const auto [end, ec] =
            std::from_chars(request.Args.data(), request.Args.data() + request.Args.size(), fifths);
        if (ec != std::errc() || end != request.Args.data() + request.Args.size() || fifths < 1 ||
            fifths > MostFifthMoves)
            return Reply("ERROR " + name + " needs the count of fifth moves, 1 to " +
                         std::to_string(MostFifthMoves) + ", as in " + name + " 2");
    }
    const size_t stones = step <= 3 ? 3 : 4;
    if (step < 6 ? points->size() != stones : points->size() <= stones)
        return Reply("ERROR " + name + " is asked on " + std::to_string(stones) + " stones" +
                     (step == 6 ? " and the fifth moves offered" : "") + "; the block has " +
                     std::to_string(points->size()) + (points->size() == 1 ? " point" : " points"));
    TBoardCells cells = EmptyCells(Stones.Size());
    for (size_t i = 0; i < stones; ++i) {
        const BoardPoint p = (*points)[i];
        if (cells.At(p.X, p.Y) != ' ') return Reply("ERROR a " + name + " point is given twice");
        cells.At(p.X, p.Y) = i % 2 == 0 ? 'x' : 'o';
    }
    switch (step) {
    case 2: {
        const int32_t x = RenjuXChance(cells, Side::O);
        const bool take = x > 500;
        Reply("MESSAGE x's judged chance is " + ChanceWords(x) + " with o to move" + Judged +
              (take ? ": the brain takes black" : ": the brain stays white"));
        return Reply(std::string("MESSAGE SOOSORV SWAP1 ") + (take ? "Y" : "N"));
    }
    case 3: {
        Deadline deadline = TurnDeadline();
        const SoosorvFourth f = ChooseSoosorvFourth(cells, &deadline);
        Reply("MESSAGE o at " + FormatAnswer(f.Point) + " leaves x a judged chance of " +
              ChanceWords(f.XChance) + Judged + ", the nearest to even; black is to offer " +
              std::to_string(f.Fifths) + " fifth " + (f.Fifths == 1 ? "move" : "moves") +
              ", one more for each 5 points above 45 %");
        return Reply("MESSAGE SOOSORV MOVE4 " + SpacedAnswer(f.Point) + " " +
                     std::to_string(f.Fifths));
    }
    case 4: {
        // Black offers its best moves; white takes the one worst for black.
        Deadline deadline = TurnDeadline();
        const std::vector<FifthMove> best =
            BestFifthMoves(cells, static_cast<int32_t>(fifths), &deadline);
        const int32_t x = best.empty() ? 500 : best.back().XChance;
        const bool take = x < 500;
        Reply("MESSAGE offering its " + std::to_string(best.size()) +
              " best fifth moves, black keeps a judged chance of " + ChanceWords(x) +
              " after white's choice" + Judged +
              (take ? ": the brain takes white" : ": the brain stays black"));
        return Reply(std::string("MESSAGE SOOSORV SWAP2 ") + (take ? "Y" : "N"));
    }
    case 5: {
        Deadline deadline = TurnDeadline();
        const std::vector<FifthMove> best =
            BestFifthMoves(cells, static_cast<int32_t>(fifths), &deadline);
        Reply(
            "MESSAGE black offers its " + std::to_string(best.size()) +
            " best fifth moves, no two symmetric; the least of them leaves x a judged chance of " +
            (best.empty() ? std::string("-") : ChanceWords(best.back().XChance)) + Judged);
        Reply("MESSAGE SOOSORV MOVE5 REFRESH");
        for (const FifthMove& f : best) Reply("MESSAGE SOOSORV MOVE5 " + SpacedAnswer(f.Point));
        return Reply("MESSAGE SOOSORV MOVE5 DONE");
    }
    default:
        break;
    }
    // Step 6: white chooses among the fifth moves after the four stones.
    const std::vector<BoardPoint> offered(points->begin() + static_cast<std::ptrdiff_t>(stones),
                                          points->end());
    const FifthMove chosen = ChooseFifthMove(cells, offered);
    if (chosen.Point.X < 1)
        return Reply("ERROR " + name + ": every fifth move offered is on a stone");
    Reply("MESSAGE of the " + std::to_string(offered.size()) + " fifth moves, " +
          FormatAnswer(chosen.Point) + " leaves x the lowest judged chance, " +
          ChanceWords(chosen.XChance) + Judged);
    // The GUI reads the choice with no space between MOVE5 and C.
    Reply("MESSAGE SOOSORV MOVE5C " + SpacedAnswer(chosen.Point));
}

} // namespace fiverow
