// What the decision does, step by step, told to an optional observer (the
// explain mode and the brain's message record it). With no observer nothing is
// told and nothing costs.
#pragma once

#include <cstdint>

#include "engine/Reasons.h"
#include "engine/Side.h"
#include "engine/UTypes.h"

namespace fiverow {

class SearchObserver {
public:
    virtual ~SearchObserver() = default;
    // The greedy analysis of the position valued point (a free point next to a
    // stone) with these attack and defence values; told in scan order.
    virtual void Valued(BoardPoint /*point*/, int32_t /*attack*/, int32_t /*defence*/) {}
    // The greedy judge's Best, and whether the strength gate answered with it.
    virtual void Gate(const MoveRecord& /*best*/, bool /*decided*/) {}
    // The stones on the board and the look-ahead depth chosen for them.
    virtual void Depth(int32_t /*stones*/, int32_t /*depth*/) {}
    // Slot (from 1) of the ranked candidates is played out next.
    virtual void Candidate(int32_t /*slot*/, const MoveRecord& /*candidate*/) {}
    // Ply (from 1) of the line: side to move, the point played, whether a stone was placed.
    virtual void Ply(int32_t /*ply*/, Side /*side*/, BoardPoint /*point*/, bool /*placed*/) {}
    // The board after ply plies holds five in a row of side: the line ends.
    virtual void Five(int32_t /*ply*/, Side /*side*/) {}
    // The line ends after ply plies with the Best of the judge built then.
    virtual void LineEnd(int32_t /*ply*/, const MoveRecord& /*best*/) {}
    // The look-ahead result of slot, its Attack minus Defence, and whether it is
    // the best so far (the answer is the last best so far).
    virtual void Examined(int32_t /*slot*/, const MoveRecord& /*result*/, int32_t /*difference*/,
                          bool /*bestSoFar*/) {}
    virtual void Stopped(StopReason /*reason*/) {}
    virtual void Answered(const MoveRecord& /*answer*/, AnswerReason /*reason*/) {}
};

// Tells every event to two observers, either of which may be absent.
class ObserverPair final : public SearchObserver {
public:
    ObserverPair(SearchObserver* first, SearchObserver* second) : A(first), B(second) {}
    void Valued(BoardPoint point, int32_t attack, int32_t defence) override {
        if (A) A->Valued(point, attack, defence);
        if (B) B->Valued(point, attack, defence);
    }
    void Gate(const MoveRecord& best, bool decided) override {
        if (A) A->Gate(best, decided);
        if (B) B->Gate(best, decided);
    }
    void Depth(int32_t stones, int32_t depth) override {
        if (A) A->Depth(stones, depth);
        if (B) B->Depth(stones, depth);
    }
    void Candidate(int32_t slot, const MoveRecord& candidate) override {
        if (A) A->Candidate(slot, candidate);
        if (B) B->Candidate(slot, candidate);
    }
    void Ply(int32_t ply, Side side, BoardPoint point, bool placed) override {
        if (A) A->Ply(ply, side, point, placed);
        if (B) B->Ply(ply, side, point, placed);
    }
    void Five(int32_t ply, Side side) override {
        if (A) A->Five(ply, side);
        if (B) B->Five(ply, side);
    }
    void LineEnd(int32_t ply, const MoveRecord& best) override {
        if (A) A->LineEnd(ply, best);
        if (B) B->LineEnd(ply, best);
    }
    void Examined(int32_t slot, const MoveRecord& result, int32_t difference,
                  bool bestSoFar) override {
        if (A) A->Examined(slot, result, difference, bestSoFar);
        if (B) B->Examined(slot, result, difference, bestSoFar);
    }
    void Stopped(StopReason reason) override {
        if (A) A->Stopped(reason);
        if (B) B->Stopped(reason);
    }
    void Answered(const MoveRecord& answer, AnswerReason reason) override {
        if (A) A->Answered(answer, reason);
        if (B) B->Answered(answer, reason);
    }

private:
    SearchObserver* A;
    SearchObserver* B;
};

} // namespace fiverow
