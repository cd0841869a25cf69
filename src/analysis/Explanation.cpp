/*
 * Runs one decision with an observer that copies each reported step into an Explanation, then adds
 * what the decision returned and the time it took. A candidate event opens a line, and the ply,
 * end and result events after it fill in the newest line, so the order of events alone ties a ply
 * to its candidate.
 */
#include "analysis/Explanation.h"

#include "engine/Decision.h"

namespace fiverow {

namespace {
// Writes straight into the explanation it refers to, which must outlive it.
class Recorder final : public SearchObserver {
public:
    explicit Recorder(Explanation& e) : E(e) {}
    void Valued(BoardPoint point, int32_t attack, int32_t defence) override {
        // Only the sum is kept: attack 30 and defence 12 are stored as 42.
        E.Heat.push_back({point, attack + defence});
    }
    void Gate(const MoveRecord& best, bool decided) override {
        E.Best = best;
        E.GateDecided = decided;
    }
    void Depth(int32_t, int32_t depth) override {
        E.Depth = depth;
        E.Searched = true;
    }
    void Candidate(int32_t slot, const MoveRecord& candidate) override {
        ExplainedLine line;
        line.Slot = slot;
        line.Candidate = candidate;
        E.Lines.push_back(line);
    }
    void Ply(int32_t ply, Side side, BoardPoint point, bool placed) override {
        // Needs a Candidate event first, as back() on an empty vector is undefined; the same holds
        // for the three events below.
        E.Lines.back().Plies.push_back({ply, side, point, placed});
    }
    void Five(int32_t ply, Side side) override {
        // Five and LineEnd both set EndPly. EndedInFive tells a reader whether FiveSide or
        // FinalBest is the field to read.
        E.Lines.back().EndedInFive = true;
        E.Lines.back().EndPly = ply;
        E.Lines.back().FiveSide = side;
    }
    void LineEnd(int32_t ply, const MoveRecord& best) override {
        E.Lines.back().EndPly = ply;
        E.Lines.back().FinalBest = best;
    }
    void Examined(int32_t, const MoveRecord& result, int32_t difference, bool bestSoFar) override {
        E.Lines.back().Result = result;
        E.Lines.back().Difference = difference;
        E.Lines.back().BestSoFar = bestSoFar;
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

Explanation Explain(const TBoardCells& cells, Side own, platform::Clock& clock,
                    platform::RandomSource* random, bool lookAhead) {
    Explanation e;
    e.Own = own;
    e.Cells = cells;
    e.Stones = StoneCount(cells);
    e.FreePoints = cells.Size * cells.Size - e.Stones;
    e.Five = FiveOwner(cells);
    Recorder recorder(e);
    const int64_t start = clock.NowUs();
    const Decision d =
        Decide(cells, own,
               {.Clock = &clock, .Random = random, .Observer = &recorder, .LookAhead = lookAhead});
    // The returned decision has the last word on these two fields, over what the observer stored.
    e.Answer = d.Answer;
    e.Best = d.Best;
    // On an empty board no point has a stone next to it: every examined slot
    // is empty, and the answer is the random opening point. Nothing of the
    // empty slots is worth telling.
    if (e.Reason == AnswerReason::Opening) e.Lines.clear();
    e.Milliseconds = static_cast<double>(clock.NowUs() - start) / 1000.0;
    return e;
}

// The pointer leads into e.Lines, so it holds only while e lives and its lines stay unchanged.
// With BestSoFar true, false, true on three lines, the third is returned.
const ExplainedLine* ChosenLine(const Explanation& e) {
    if (e.Reason != AnswerReason::BestLine) return nullptr;
    const ExplainedLine* chosen = nullptr;
    for (const ExplainedLine& line : e.Lines)
        if (line.BestSoFar) chosen = &line; // the last best so far gave the answer
    return chosen;
}

} // namespace fiverow
