#include <unordered_set>
#include <vector>

#include "solver/ProofSearch.h"
#include "solver/Zobrist.h"

namespace fiverow {

namespace {
using Points = ThreatBoard::Points;

// The most nodes a walk goes through: a proof the table holds is walked in
// far fewer, and a walk past them gives no zone.
constexpr uint64_t ZoneNodeLimit = 20000;

// A node's key at its depth: a node walked at one depth is walked once.
uint64_t AtDepth(uint64_t key, int32_t depth) {
    return key ^ zobrist::Mix(0x2a0e0000 + static_cast<uint64_t>(depth));
}
} // namespace

struct ProofSearch::ZoneWalk {
    ZoneCells& Cells;
    std::unordered_set<uint64_t> Walked;
    uint64_t Nodes = 0;
};

void ProofSearch::AddForbiddenReads(Cell c, ZoneCells& zone) const {
    if (!Board.MayBeForbiddenFor(Side::X, c)) return;
    std::vector<Cell> read;
    Board.ForbiddenReads(c, read);
    for (const Cell r : read) zone.set(static_cast<size_t>(r));
}

void ProofSearch::AddRows(Cell c, Side side, ZoneCells& zone) const {
    const Side other = ~side;
    for (int d = 0; d < 4; ++d) {
        const int step = ThreatBoard::Steps[d];
        for (int from = -4; from <= 0; ++from) {
            bool open = true;
            for (int k = from; k < from + 5 && open; ++k) {
                const Cell q = static_cast<Cell>(c + k * step);
                open = Board.OnBoard(q) && !Board.HoldsStoneOf(q, other);
            }
            if (!open) continue;
            for (int k = from; k < from + 5; ++k) {
                const Cell q = static_cast<Cell>(c + k * step);
                if (!Board.OnBoard(q) || !Board.IsEmpty(q)) continue;
                zone.set(static_cast<size_t>(q));
                AddForbiddenReads(q, zone);
            }
        }
    }
}

void ProofSearch::AddDefenderRows(ZoneCells& zone) const {
    // The free points of the defender's rows of two, three and four stones
    // with none of the attacker's: the board keeps them as lists.
    Points p;
    Board.TwoWindowPoints(Defender, p);
    for (int i = 0; i < p.Count; ++i) zone.set(static_cast<size_t>(p.At[i]));
    Board.FourMoves(Defender, p);
    for (int i = 0; i < p.Count; ++i) zone.set(static_cast<size_t>(p.At[i]));
    Board.FivePoints(Defender, p);
    for (int i = 0; i < p.Count; ++i) zone.set(static_cast<size_t>(p.At[i]));
    if (Board.RuleOf() != Rule::Renju) return;
    // The defender's fours and replies that are forbidden: a stone that
    // frees one gives the defender a move the proof did not answer.
    Board.TwoWindowPoints(Defender, p);
    for (int i = 0; i < p.Count; ++i) AddForbiddenReads(p.At[i], zone);
    Board.FourMoves(Defender, p);
    for (int i = 0; i < p.Count; ++i) AddForbiddenReads(p.At[i], zone);
}

bool ProofSearch::ZoneOr(int32_t depth, ZoneWalk& walk) {
    if (++walk.Nodes > ZoneNodeLimit) return false;
    AddDefenderRows(walk.Cells);
    Points five;
    Board.FivePoints(Attacker, five);
    if (five.Count > 0) {
        AddRows(five.At[0], Attacker, walk.Cells);
        return true;
    }
    if (depth < 2) return false;
    const uint64_t key = AtDepth(KeyOf(Kind::Or), depth);
    if (walk.Walked.contains(key)) return true;
    std::vector<Cell> moves;
    bool depthCut = false;
    const bool forced = OrMoves(depth, moves, depthCut);
    std::vector<Child> children;
    for (const Cell m : moves) {
        Cell reply = -1;
        const Threat threat = Classify(m, depth, reply);
        if (threat == Threat::OpenFour || threat == Threat::ForbiddenReply) {
            AddRows(m, Attacker, walk.Cells);
            if (threat == Threat::ForbiddenReply) {
                Board.Play(m, Attacker);
                AddForbiddenReads(reply, walk.Cells);
                Board.Undo(m);
            }
            walk.Walked.insert(key);
            return true;
        }
        if (threat == Threat::Four)
            children.push_back({m, reply, false, forced, {}});
        else if (threat == Threat::Three && (forced || OpensFour(m)))
            children.push_back({m, -1, false, forced, {}});
    }
    // The proof goes through a child the table proves; where none is
    // stored (a child that wins at once is not), each child is searched.
    for (const bool searched : {false, true})
        for (const Child& c : children) {
            bool proven = false;
            if (!searched) {
                const uint64_t played = Board.Hash() ^ ThreatBoard::KeyOf(c.Move, Attacker);
                proven =
                    c.Reply >= 0
                        ? Lookup(KeyOf(Kind::Or, played ^ ThreatBoard::KeyOf(c.Reply, Defender)),
                                 depth - 1, Kind::Or)
                                  .Pn == 0
                        : Lookup(KeyOf(Kind::Three, played), depth - 1, Kind::Three).Pn == 0;
            } else {
                proven = ChildProven(c, depth - 1);
                if (Halted) return false;
            }
            if (!proven) continue;
            AddRows(c.Move, Attacker, walk.Cells);
            Board.Play(c.Move, Attacker);
            Sequence.push_back(c.Move);
            bool walked = false;
            if (c.Reply >= 0) {
                Board.Play(c.Reply, Defender);
                walked = ZoneOr(depth - 1, walk);
                Board.Undo(c.Reply);
            } else {
                walked = ZoneThree(depth - 1, c.Forced ? -1 : c.Move, walk);
            }
            Sequence.pop_back();
            Board.Undo(c.Move);
            if (walked) {
                walk.Walked.insert(key);
                return true;
            }
            if (walk.Nodes > ZoneNodeLimit || Halted) return false;
        }
    return false;
}

bool ProofSearch::ZoneThree(int32_t depth, Cell near, ZoneWalk& walk) {
    if (++walk.Nodes > ZoneNodeLimit) return false;
    AddDefenderRows(walk.Cells);
    const uint64_t key = AtDepth(KeyOf(Kind::Three), depth);
    if (walk.Walked.contains(key)) return true;
    // The moves that make the open four the three threatens: a stone that
    // spoils none of their rows stops none of them.
    Points open;
    OpenFourMoves(open, near);
    for (int i = 0; i < open.Count; ++i) AddRows(open.At[i], Attacker, walk.Cells);
    std::vector<Cell> replies;
    const Stopping stopping = ThreeReplies(near, replies);
    if (stopping == Stopping::NoThree) return false;
    for (const Cell r : replies) walk.Cells.set(static_cast<size_t>(r));
    if (stopping == Stopping::Replies)
        for (const Cell r : replies) {
            Board.Play(r, Defender);
            const bool walked = ZoneOr(depth, walk);
            Board.Undo(r);
            if (!walked) return false;
        }
    walk.Walked.insert(key);
    return true;
}

bool ProofSearch::Zone(int32_t depth, ZoneCells& zone) {
    Begin();
    ZoneWalk walk{zone, {}, 0};
    const bool walked = ZoneOr(depth, walk);
    Sequence.clear();
    return walked && !Halted;
}

} // namespace fiverow
