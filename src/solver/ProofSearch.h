// Depth-first proof-number search (df-pn) over the threat space of one
// attacker: whether it wins by fours (VCF, victory by continuous fours) or by
// threats (VCT, fours and threes) within a number of its moves.
//
// The tree has two kinds of node:
// - OR, the attacker to move. Its moves are its fours and, for a win by
//   threats, its threes; where the defender has a five point, the one move
//   that takes it, and only if that is a four or a three. A four that leaves
//   one five point is played with the defender's reply, the only one, so its
//   child is the OR node after both; one that leaves two wins at once.
// - AND, the defender to move after a three: its moves are every point that
//   stops every open four the three threatens, and its own fours.
// Each node has a proof number (how many leaves must still be proven for the
// attacker to win) and a disproof number (for it not to). df-pn expands the
// most-proving node within thresholds that it passes down, and keeps every
// node's numbers in the ProofTable, so that a position reached in another
// order is searched once. The attacker's moves left are the depth: a proof's
// length is the most moves it needs against any defence, and a disproof
// holds at the depth it was found at (see ProofTable.h).
//
// A win by threats searched in full grows too fast with its length, so its
// threes are limited as threat-space search limits them: after the
// attacker's first move, each three it plays lies in a row with one of the
// attacker's moves of the same line, within four points of it (it builds on
// them). Its fours, and a move that takes the defender's five point, are not
// limited. A node's moves then depend on the attacker's stones when the
// search began, which its hash is told apart by, so that every entry holds
// for the search that made it and any other that began alike.
//
// Under renju (the board's rule), black's moves leave out its forbidden
// points: the attacker's fours and threes, the defender's replies. A four of
// white's whose one reply is forbidden wins; so does a three whose every
// stopping point is, and black loses where it must take white's five point
// and may not.
//
// The budget counts nodes expanded; a search it stops is "stopped", never a
// disproof.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Side.h"
#include "solver/ProofTable.h"
#include "solver/RelevanceZone.h"
#include "solver/SearchStop.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

enum class Question : uint8_t { Fours, Threats };

class ProofSearch {
public:
    using Cell = ThreatBoard::Cell;

    enum class Outcome { Proven, Disproven, Stopped };
    struct Answer {
        Outcome Result = Outcome::Stopped;
        int32_t Length = 0; // a proof's length (the attacker's moves, the five included)
        bool Proven() const { return Result == Outcome::Proven; }
    };

    // A search of attacker's wins on board, which it plays on and restores.
    // stop, when given, is asked every few hundred nodes and ends the search
    // as the budget would.
    ProofSearch(ThreatBoard& board, ProofTable& table, Side attacker, Question question,
                uint64_t budget, SearchStop* stop = nullptr);

    // The attacker to move: a win within depth moves.
    Answer Prove(int32_t depth);
    // The attacker to move, its win proven within length moves and within no
    // fewer: the main line, the attacker's moves with the defender's replies
    // between them, ending with the five. At a three, the reply that holds
    // out longest. forced: for each point, whether it is a reply that was
    // the defender's only move (the reply to a four). Empty when the budget
    // stopped the search for the line.
    std::vector<Cell> MainLine(int32_t length, std::vector<bool>* forced = nullptr);
    // The fewest moves within which the attacker to move wins, up to limit;
    // 0 when it does not within them, -1 when the budget stopped a search.
    int32_t Shortest(int32_t limit);

    // The attacker to move, its win proven within depth moves: the proof's
    // relevance zone (RelevanceZone.h), walked through the proof that the
    // table holds; false when the walk ran past its nodes or the budget
    // stopped a search it needed.
    bool Zone(int32_t depth, ZoneCells& zone);

    uint64_t Nodes() const { return NodeCount; }

private:
    enum class Kind : uint8_t { Or, Three };
    static constexpr uint32_t Infinite = 1u << 30;

    struct Numbers {
        uint32_t Pn = 1, Dn = 1;
        int8_t Length = ProofTable::NoProof;      // when Pn is 0
        int8_t Disproof = ProofTable::NoDisproof; // when Dn is 0
    };
    // A move of the node's and the node it leads to: a defender's move (to
    // an OR node), an attacker's four with its reply (to an OR node), or an
    // attacker's three (Reply -1, to an AND node).
    struct Child {
        Cell Move = -1, Reply = -1;
        bool ByDefender = false;
        bool Forced = false; // the attacker's move took the defender's five point
        Numbers N;
    };

    // The key of a node of kind whose stones hash to stones (the board's, by default).
    uint64_t KeyOf(Kind kind) const { return KeyOf(kind, Board.Hash()); }
    uint64_t KeyOf(Kind kind, uint64_t stones) const;
    Numbers Lookup(uint64_t key, int32_t depth, Kind kind) const;
    void Store(uint64_t key, int32_t depth, const Numbers& n, uint64_t work);

    Numbers Or(int32_t depth, uint32_t thpn, uint32_t thdn);
    Numbers Three(int32_t depth, uint32_t thpn, uint32_t thdn, Cell near);
    // Searches the node whose children are [begin, end) of the stack until
    // it is decided or its numbers reach the thresholds: an OR node (its
    // children one move deeper; depthCut: its threes were left out at this
    // depth) or an AND node (its children at its own depth). start: the
    // node count when the node was entered.
    Numbers Descend(uint64_t key, int32_t depth, uint32_t thpn, uint32_t thdn, size_t begin,
                    bool orNode, bool depthCut, uint64_t start);
    // A node's numbers from its children's; best: the child to search next,
    // second: the least number but the best's of those the node takes the least of.
    Numbers Summed(size_t begin, int32_t depth, bool orNode, bool depthCut, size_t& best,
                   uint32_t& second) const;

    // The OR node's moves in a fixed order; true when the one move takes the
    // defender's five point.
    bool OrMoves(int32_t depth, std::vector<Cell>& moves, bool& depthCut);
    // What the attacker's move m makes at depth: an open four (two five
    // points or more), a four with the defender's only reply, a three (asked
    // only for wins by threats with three moves left; whether it is one, the
    // AND node tells), or nothing the tree follows (a four whose reply makes
    // five among them).
    // Under renju, ForbiddenReply: a four of white's whose one reply is
    // forbidden for black, which wins as an open four does.
    enum class Threat { None, OpenFour, Four, Three, ForbiddenReply };
    Threat Classify(Cell m, int32_t depth, Cell& reply);
    // The defender's replies to a three, empty when the move was no three
    // (the attacker then has no move that makes an open four). With near,
    // only the open four moves in a row with near are looked for: after a
    // three that was not forced, every open four move is one of its own.
    // NoneAllowed: the move is a three and every point that stops it is
    // forbidden for the defender; replies then holds those points.
    enum class Stopping { NoThree, Replies, NoneAllowed };
    Stopping ThreeReplies(Cell near, std::vector<Cell>& replies);
    void OpenFourMoves(ThreatBoard::Points& out, Cell near);
    // Whether the attacker's stone on the free cell m (which makes no four)
    // gives it an open four move in a row with m, within four points: a
    // three, whose AND node has replies. A move that is no three is no
    // child: its node would be disproven at once.
    bool OpensFour(Cell m) const;
    void Sorted(const ThreatBoard::Points& points, std::vector<Cell>& out) const;

    // Plays a child's stones and searches it.
    Numbers Visit(const Child& c, int32_t depth, uint32_t thpn, uint32_t thdn);
    // Whether the child is proven within depth, searching it if need be.
    bool ChildProven(const Child& c, int32_t depth);
    int32_t ChildShortest(const Child& c, int32_t limit);

    ThreatBoard& Board;
    ProofTable& Table;
    Side Attacker, Defender;
    Question Asked;
    uint64_t Budget;
    SearchStop* Stop;
    uint64_t NodeCount = 0;
    bool Halted = false;
    std::vector<Child> Stack;   // the children of every node on the path
    std::vector<Cell> Sequence; // the attacker's moves on the path
    // Lists of cells for the nodes on the path, kept from node to node so
    // that a node allocates none: one is borrowed for a scope and given back.
    std::deque<std::vector<Cell>> Lists;
    size_t ListsUsed = 0;
    struct Scratch {
        explicit Scratch(ProofSearch& search) : Owner(search), Cells(search.Borrow()) {}
        ~Scratch() { --Owner.ListsUsed; }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        ProofSearch& Owner;
        std::vector<Cell>& Cells;
    };
    std::vector<Cell>& Borrow() {
        if (ListsUsed == Lists.size()) Lists.emplace_back();
        std::vector<Cell>& cells = Lists[ListsUsed++];
        cells.clear();
        return cells;
    }
    uint64_t OriginSalt = 0; // the attacker's stones when the search began

    // Whether the budget or the stop ends the search at the next node.
    bool Ends();
    // Where a search begins: the attacker's stones as they are now.
    void Begin();
    // Whether c is in a row with one of the attacker's moves on the path,
    // within four points of it.
    bool BuildsOnSequence(Cell c) const;

    // The walk of Zone through an OR node and an AND node (after a three,
    // near as Three's); the nodes walked, each once.
    struct ZoneWalk;
    bool ZoneOr(int32_t depth, ZoneWalk& walk);
    bool ZoneThree(int32_t depth, Cell near, ZoneWalk& walk);
    // What a node's proof reads: the free cells of side's rows of five
    // through c that hold no stone of the other side (and, where fives are
    // exact, the cell beyond each end), with the tests of the forbidden
    // points among them; and the defender's rows of two or more.
    void AddRows(Cell c, Side side, ZoneCells& zone) const;
    void AddDefenderRows(ZoneCells& zone) const;
    void AddForbiddenReads(Cell c, ZoneCells& zone) const;
};

} // namespace fiverow
