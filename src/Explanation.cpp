/*
 * Runs one real decision with a recorder attached and gathers what the search reports into a
 * single Explanation. Explain hands the recorder to Decide through the settings; the callbacks
 * fill the explanation while the search runs, and Explain adds the stone count, the time and the
 * heat map. A candidate opens a new line, and the later calls about plies, the end and the result
 * write to the line opened last. The text functions put points and reasons into words.
 */
#include "Explanation.h"

#include <chrono>

#include "Candidates.h"
#include "Decision.h"
#include "PackedLines.h"

namespace {
class Recorder final : public SearchObserver {
public:
    explicit Recorder(Explanation& e) : E(e) {}
    void Gate(const MoveRecord& best, bool decided) override {
        E.Best = best;
        E.GateDecided = decided;
    }
    // Only this call sets Searched; if it never comes, the depth stays 0 and the text report
    // leaves out the lines.
    void Depth(int32_t, int32_t depth) override {
        E.Depth = depth;
        E.Searched = true;
    }
    // Must come before the other calls about a line: they use Lines.back(), which is undefined on
    // an empty vector.
    void Candidate(int32_t slot, const MoveRecord& candidate) override {
        ExplainedLine line;
        line.Slot = slot;
        line.Candidate = candidate;
        E.Lines.push_back(line);
    }
    void Ply(int32_t ply, char side, BoardPoint point, bool placed) override {
        E.Lines.back().Plies.push_back({ply, side, point, placed});
    }
    void Five(int32_t ply, char symbol) override {
        E.Lines.back().EndedInFive = true;
        E.Lines.back().EndPly = ply;
        E.Lines.back().FiveSymbol = symbol;
    }
    // Five and LineEnd both set EndPly; EndedInFive tells whether FiveSymbol or FinalBest goes
    // with it.
    void LineEnd(int32_t ply, const MoveRecord& best) override {
        E.Lines.back().EndPly = ply;
        E.Lines.back().FinalBest = best;
    }
    void Examined(int32_t, const MoveRecord& result, int32_t difference, bool taken) override {
        E.Lines.back().Result = result;
        E.Lines.back().Difference = difference;
        E.Lines.back().Taken = taken;
    }
    void Stopped(StopReason reason) override { E.Stop = reason; }
    void Answered(const MoveRecord& answer, AnswerReason reason) override {
        E.Answer = answer;
        E.Reason = reason;
    }

private:
    Explanation& E;
};
} // namespace

Explanation Explain(const TBoardCells& cells, char own) {
    Explanation e;
    e.Own = own;
    e.Cells = cells;
    const cGameArray board = cGameArray::CreateFrom(cells, own);
    e.Stones = board.CountStones('a');
    Recorder recorder(e);
    SearchSettings settings;
    settings.Observer = &recorder;
    const auto start = std::chrono::steady_clock::now();
    const MoveRecord answer = Decide(cells, own, settings);
    // The clock is read before the heat map is made, so that extra work does not count as decision
    // time.
    e.Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    e.Answer = answer;
    // The heat map: the greedy judge's totals, valued as the judge values them.
    const PackedLines lines(cells, own, OtherSymbol(own));
    const bool five = board.Winner() != 'n';
    ForEachCandidate(FreePointsNearStones(cells), [&](BoardPoint p) {
        const PointValues v = lines.ValuesAt(p, !five);
        e.Heat.push_back({p, v.Attack + v.Defence});
    });
    return e;
}

// The pointer leads into e.Lines, so it is valid only while e lives and its lines stay unchanged.
// Several lines can be marked taken: with slots 1 and 3 taken, slot 3 is returned.
const ExplainedLine* ChosenLine(const Explanation& e) {
    if (e.Reason != AnswerReason::BestLine) return nullptr;
    const ExplainedLine* chosen = nullptr;
    for (const ExplainedLine& line : e.Lines)
        if (line.Taken) chosen = &line; // the last line taken gave the answer
    return chosen;
}

std::string PointText(BoardPoint point) {
    return std::to_string(point.X - 1) + "," + std::to_string(point.Y - 1);
}

const char* StopText(StopReason reason) {
    switch (reason) {
    case StopReason::ClearWin:
        return "a clear win (Attack above 800 with a positive difference)";
    case StopReason::TimeBudget:
        return "the time budget";
    default:
        return "five candidates examined";
    }
}

const char* ReasonText(AnswerReason reason) {
    switch (reason) {
    case AnswerReason::StrengthGate:
        return "the strength gate: the greedy best point's Total is above 400";
    case AnswerReason::BestLine:
        return "the best line";
    default:
        return "fall-back to the greedy best point: no examined line named a point";
    }
}
