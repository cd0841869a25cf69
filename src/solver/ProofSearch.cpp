#include "solver/ProofSearch.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/Checks.h"
#include "solver/Zobrist.h"

namespace fiverow {

namespace {
using Points = ThreatBoard::Points;

// What a node's hash is told apart by besides its stones: the attacker (2),
// the question (2) and the kind of node (2).
constexpr std::array<uint64_t, 8> NodeSalts = [] {
    std::array<uint64_t, 8> salts{};
    for (uint64_t i = 0; i < salts.size(); ++i) salts[i] = zobrist::Mix(0x5eed0000 + i);
    return salts;
}();

// And the rule: nothing for freestyle, so that its keys stay as they were.
constexpr std::array<uint64_t, 3> RuleSalts = {0, zobrist::Mix(0x7275'6c65'0001),
                                               zobrist::Mix(0x7275'6c65'0002)};

uint32_t Add(uint32_t a, uint32_t b, uint32_t cap) {
    return a >= cap - b ? cap : a + b;
}

// The threshold of the best child: twice its sibling's number (df-pn's
// "1 + epsilon"), so that the search stays longer in one subtree before it
// turns to the next and comes back to it.
uint32_t Widened(uint32_t second) {
    if (second >= (1u << 29)) return 1u << 30;
    return second * 2 + 1;
}

bool Contains(const std::vector<ThreatBoard::Cell>& cells, ThreatBoard::Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Whether b lies in a row with a (on one of the four lines through it),
// within reach points of it.
bool InRow(ThreatBoard::Cell a, ThreatBoard::Cell b, int32_t reach) {
    const BoardPoint p = ThreatBoard::PointOf(a), q = ThreatBoard::PointOf(b);
    const int32_t dx = std::abs(p.X - q.X), dy = std::abs(p.Y - q.Y);
    return (dx == 0 || dy == 0 || dx == dy) && std::max(dx, dy) <= reach;
}
} // namespace

ProofSearch::ProofSearch(ThreatBoard& board, ProofTable& table, Side attacker, Question question,
                         uint64_t budget, SearchStop* stop)
    : Board(board), Table(table), Attacker(attacker), Defender(~attacker), Asked(question),
      Budget(budget), Stop(stop) {}

bool ProofSearch::Ends() {
    if (Halted) return true;
    ++NodeCount;
    // The stop is asked once in 256 nodes: it may read a clock.
    Halted = NodeCount > Budget || (Stop && NodeCount % 256 == 0 && Stop->Reached());
    return Halted;
}

uint64_t ProofSearch::KeyOf(Kind kind, uint64_t stones) const {
    const size_t salt =
        (static_cast<size_t>(Index(Attacker)) * 2 + static_cast<size_t>(Asked)) * 2 +
        static_cast<size_t>(kind);
    assert(salt < NodeSalts.size());
    return stones ^ NodeSalts[salt] ^ OriginSalt ^ RuleSalts[static_cast<size_t>(Board.RuleOf())];
}

void ProofSearch::Begin() {
    Sequence.clear();
    OriginSalt = Asked == Question::Threats ? zobrist::Mix(Board.SideHash(Attacker)) : 0;
}

bool ProofSearch::BuildsOnSequence(Cell c) const {
    return std::any_of(Sequence.begin(), Sequence.end(), [c](Cell s) { return InRow(s, c, 4); });
}

ProofSearch::Numbers ProofSearch::Lookup(uint64_t key, int32_t depth, Kind kind) const {
    Numbers n;
    if (kind == Kind::Three) n.Pn = 2; // a three has replies, most often several
    const ProofTable::Entry* e = Table.Find(key);
    if (!e) return n;
    if (e->ProofLength <= depth) return {0, Infinite, e->ProofLength, ProofTable::NoDisproof};
    if (e->DisproofDepth >= depth) return {Infinite, 0, ProofTable::NoProof, e->DisproofDepth};
    if (e->Depth == depth) n.Pn = e->Pn, n.Dn = e->Dn;
    return n;
}

void ProofSearch::Store(uint64_t key, int32_t depth, const Numbers& n, uint64_t work) {
    ProofTable::Entry& e = Table.Slot(key);
    if (n.Pn == 0) {
        e.ProofLength = std::min(e.ProofLength, n.Length);
    } else if (n.Dn == 0) {
        e.DisproofDepth = std::max(e.DisproofDepth, n.Disproof);
    } else {
        e.Pn = n.Pn;
        e.Dn = n.Dn;
        e.Depth = static_cast<int8_t>(depth);
    }
    e.Work = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{e.Work} + work, UINT32_MAX));
}

void ProofSearch::Sorted(const Points& points, std::vector<Cell>& out) const {
    const size_t from = out.size();
    for (int i = 0; i < points.Count; ++i) out.push_back(points.At[i]);
    std::sort(out.begin() + static_cast<long>(from), out.end());
}

bool ProofSearch::OrMoves(int32_t depth, std::vector<Cell>& moves, bool& depthCut) {
    moves.clear();
    depthCut = false;
    Points p;
    const int threats = Board.FivePointCount(Defender);
    if (threats >= 2) return false;
    if (threats == 1) {
        // The defender's five point must be taken first; where it is
        // forbidden for the attacker, nothing stops the defender's five.
        Board.FivePoints(Defender, p);
        if (Board.ForbiddenFor(Attacker, p.At[0])) return false;
        moves.push_back(p.At[0]);
        depthCut = Asked == Question::Threats && depth < 3;
        return true;
    }
    Board.FourMoves(Attacker, p);
    Sorted(p, moves);
    std::erase_if(moves, [this](Cell c) { return Board.ForbiddenFor(Attacker, c); });
    if (Asked == Question::Threats) {
        if (depth >= 3) {
            const size_t fours = moves.size();
            Scratch borrowed(*this);
            std::vector<Cell>& twos = borrowed.Cells;
            Board.TwoWindowPoints(Attacker, p);
            Sorted(p, twos);
            for (const Cell c : twos)
                if (!std::binary_search(moves.begin(), moves.begin() + static_cast<long>(fours),
                                        c) &&
                    (Sequence.empty() || BuildsOnSequence(c)) && !Board.ForbiddenFor(Attacker, c))
                    moves.push_back(c);
        } else {
            depthCut = true;
        }
    }
    return false;
}

void ProofSearch::OpenFourMoves(Points& out, Cell near) {
    Points moves;
    Board.FourMoves(Attacker, moves);
    out.Count = 0;
    for (int i = 0; i < moves.Count; ++i) {
        const Cell q = moves.At[i];
        if (near >= 0 && !InRow(near, q, 4)) continue;
        // The attacker has no five point here: q's own lines tell whether
        // its stone makes two.
        if (Board.ThreatAt(q, Attacker) == PointThreat::OpenFour &&
            !Board.ForbiddenFor(Attacker, q))
            out.At[out.Count++] = q;
    }
}

ProofSearch::Stopping ProofSearch::ThreeReplies(Cell near, std::vector<Cell>& replies) {
    replies.clear();
    Points open;
    OpenFourMoves(open, near);
    if (open.Count == 0) return Stopping::NoThree;
    Points p;
    Board.FourMoves(Defender, p);
    Sorted(p, replies);
    std::erase_if(replies, [this](Cell c) { return Board.ForbiddenFor(Defender, c); });
    const size_t fours = replies.size();
    Scratch stopsHeld(*this), barredHeld(*this);
    // barred: stopping points the defender may not play
    std::vector<Cell>&stops = stopsHeld.Cells, &barred = barredHeld.Cells;
    Board.ThreeWindowPoints(Attacker, p);
    Sorted(p, stops);
    for (const Cell c : stops) {
        if (Contains(replies, c)) continue;
        // A stone of the defender makes no new open four move: c stops them
        // all when none of the three's is one any more. It changes only the
        // points within five of it on its lines: one farther keeps its open four.
        bool stopped = true;
        for (int q = 0; q < open.Count && stopped; ++q)
            stopped = open.At[q] == c || InRow(c, open.At[q], ThreatBoard::Pad);
        if (!stopped) continue;
        // Where none of the open four moves may be forbidden for the
        // attacker (the defender's stone cannot make one so), their lines tell.
        bool barrable = false;
        for (int q = 0; q < open.Count && !barrable; ++q)
            barrable = Board.MayBeForbiddenFor(Attacker, open.At[q]);
        if (!barrable) {
            for (int q = 0; q < open.Count && stopped; ++q)
                stopped = open.At[q] == c || Board.ThreatWith(open.At[q], Attacker, c, Defender) !=
                                                 PointThreat::OpenFour;
        } else {
            Board.Play(c, Defender);
            for (int q = 0; q < open.Count && stopped; ++q) {
                if (open.At[q] == c || Board.ForbiddenFor(Attacker, open.At[q])) continue;
                stopped = Board.ThreatAt(open.At[q], Attacker) != PointThreat::OpenFour;
            }
            Board.Undo(c);
        }
        if (stopped) (Board.ForbiddenFor(Defender, c) ? barred : replies).push_back(c);
    }
    // No point stops the open four: any reply loses, these among them.
    if (replies.size() == fours && barred.empty())
        for (const Cell c : stops)
            if (!Contains(replies, c))
                (Board.ForbiddenFor(Defender, c) ? barred : replies).push_back(c);
    if (replies.empty()) {
        replies = barred;
        return Stopping::NoneAllowed;
    }
    std::sort(replies.begin(), replies.end());
    return Stopping::Replies;
}

ProofSearch::Numbers ProofSearch::Visit(const Child& c, int32_t depth, uint32_t thpn,
                                        uint32_t thdn) {
    Numbers n;
    if (c.ByDefender) {
        Board.Play(c.Move, Defender);
        n = Or(depth, thpn, thdn);
        Board.Undo(c.Move);
    } else if (c.Reply >= 0) {
        Board.Play(c.Move, Attacker);
        Board.Play(c.Reply, Defender);
        Sequence.push_back(c.Move);
        n = Or(depth, thpn, thdn);
        Sequence.pop_back();
        Board.Undo(c.Reply);
        Board.Undo(c.Move);
    } else {
        Board.Play(c.Move, Attacker);
        Sequence.push_back(c.Move);
        n = Three(depth, thpn, thdn, c.Forced ? -1 : c.Move);
        Sequence.pop_back();
        Board.Undo(c.Move);
    }
    return n;
}

bool ProofSearch::OpensFour(Cell m) const {
    // Under renju an open four move of black's found here may be forbidden:
    // then the move is taken for a three, and its AND node finds it none.
    // An open three in a line of m is a three: the point that makes its open
    // four shares both its five points' windows with m.
    std::array<bool, 4> three{};
    bool anyThree = false;
    for (int d = 0; d < 4; ++d) {
        const Pattern p = Board.LineAt(m, d, Attacker);
        if (p == Pattern::OpenThree) return true;
        three[d] = p == Pattern::Three;
        anyThree = anyThree || three[d];
    }
    // A point q in a row with m makes an open four after m's stone where it
    // made one before, or where m's line gives it a four through m (then
    // that line of m holds a three) and q had a four already: in another
    // line, or in that line through a window without m (else m's line
    // would hold an open three).
    const bool openBefore = Board.Count(Attacker, PointThreat::OpenFour) > 0;
    if (!anyThree && !openBefore) return false;
    for (int d = 0; d < 4; ++d) {
        if (!three[d] && !openBefore) continue;
        for (int k = -4; k <= 4; ++k) {
            const Cell q = static_cast<Cell>(m + k * ThreatBoard::Steps[d]);
            if (k == 0 || !Board.IsEmpty(q)) continue;
            const PointThreat made = Board.ThreatAt(q, Attacker);
            if (made == PointThreat::OpenFour) return true;
            if (!three[d] ||
                (made < PointThreat::Four && Board.LineAt(q, d, Attacker) < Pattern::Four))
                continue;
            if (Board.ThreatWith(q, Attacker, m, Attacker) == PointThreat::OpenFour) return true;
        }
    }
    return false;
}

ProofSearch::Threat ProofSearch::Classify(Cell m, int32_t depth, Cell& reply) {
    reply = -1;
    // The attacker has no five point when it moves: m's own lines tell how
    // many its stone makes.
    const PointThreat made = Board.ThreatAt(m, Attacker);
    if (made == PointThreat::OpenFour) return Threat::OpenFour;
    if (made != PointThreat::Four && made != PointThreat::FourThree)
        return Asked == Question::Threats && depth >= 3 ? Threat::Three : Threat::None;
    // One five point: the defender's only reply, which must make no five of
    // his own with the attacker's stone on m.
    reply = Board.FivePointOfFour(m, Attacker);
    if (reply < 0) {
        // A four whose five point its line does not show: the board and its
        // table disagree. The checked builds stop; the others see no four.
        if constexpr (Checks) std::abort();
        return Threat::None;
    }
    // Where the reply may not be forbidden (the attacker's stone cannot make
    // it so), its lines tell.
    if (!Board.MayBeForbiddenFor(Defender, reply)) {
        return Board.ThreatWith(reply, Defender, m, Attacker) == PointThreat::Five ? Threat::None
                                                                                   : Threat::Four;
    }
    Board.Play(m, Attacker);
    const Threat threat = Board.ForbiddenFor(Defender, reply) ? Threat::ForbiddenReply
                          : Board.ThreatAt(reply, Defender) != PointThreat::Five ? Threat::Four
                                                                                 : Threat::None;
    Board.Undo(m);
    return threat;
}

ProofSearch::Numbers ProofSearch::Or(int32_t depth, uint32_t thpn, uint32_t thdn) {
    const uint64_t key = KeyOf(Kind::Or);
    if (Ends()) {
        return Lookup(key, depth, Kind::Or);
    }
    const uint64_t start = NodeCount;
    if (Board.FivePointCount(Attacker) > 0) return {0, Infinite, 1, ProofTable::NoDisproof};
    if (depth < 2) return {Infinite, 0, ProofTable::NoProof, 1};
    const Numbers known = Lookup(key, depth, Kind::Or);
    if (known.Pn == 0 || known.Dn == 0) return known;

    const size_t begin = Stack.size();
    const auto push = [&](Cell m, Cell reply, bool forced) {
        const uint64_t played = Board.Hash() ^ ThreatBoard::KeyOf(m, Attacker);
        if (reply >= 0) {
            const uint64_t after = played ^ ThreatBoard::KeyOf(reply, Defender);
            Stack.push_back(
                {m, reply, false, forced, Lookup(KeyOf(Kind::Or, after), depth - 1, Kind::Or)});
        } else {
            Stack.push_back(
                {m, -1, false, forced, Lookup(KeyOf(Kind::Three, played), depth - 1, Kind::Three)});
        }
    };
    Scratch borrowed(*this);
    std::vector<Cell>& moves = borrowed.Cells;
    bool depthCut = false;
    const bool forced = OrMoves(depth, moves, depthCut);
    for (const Cell m : moves) {
        Cell reply = -1;
        const Threat threat = Classify(m, depth, reply);
        if (threat == Threat::OpenFour || threat == Threat::ForbiddenReply) {
            // The defender cannot take both five points, or may not take the one.
            const Numbers won{0, Infinite, 2, ProofTable::NoDisproof};
            Stack.resize(begin);
            Store(key, depth, won, NodeCount - start);
            return won;
        }
        if (threat == Threat::Four)
            push(m, reply, forced);
        else if (threat == Threat::Three && (forced || OpensFour(m)))
            push(m, -1, forced);
    }
    return Descend(key, depth, thpn, thdn, begin, true, depthCut, start);
}

ProofSearch::Numbers ProofSearch::Summed(size_t begin, int32_t depth, bool orNode, bool depthCut,
                                         size_t& best, uint32_t& second) const {
    // An OR node takes the least proof number of its children and the sum of
    // their disproof numbers, an AND node the other way round.
    uint32_t least = Infinite, sum = 0;
    second = Infinite;
    best = begin;
    int8_t length = orNode ? ProofTable::NoProof : 0;
    int8_t disproof = orNode ? ProofTable::Always : ProofTable::NoDisproof;
    for (size_t i = begin; i < Stack.size(); ++i) {
        const Numbers& c = Stack[i].N;
        const uint32_t taken = orNode ? c.Pn : c.Dn;
        sum = Add(sum, orNode ? c.Dn : c.Pn, Infinite);
        if (taken < least) {
            second = least;
            least = taken;
            best = i;
        } else if (taken < second) {
            second = taken;
        }
        if (orNode) {
            // A proof through a child is one move longer; a disproof holds
            // one move deeper than the child's.
            if (c.Pn == 0) length = std::min<int8_t>(length, static_cast<int8_t>(c.Length + 1));
            if (c.Dn == 0 && c.Disproof != ProofTable::Always)
                disproof = std::min<int8_t>(disproof, static_cast<int8_t>(c.Disproof + 1));
        } else {
            if (c.Pn == 0) length = std::max(length, c.Length);
            if (c.Dn == 0) disproof = std::max(disproof, c.Disproof);
        }
    }
    if (depthCut) disproof = std::min<int8_t>(disproof, static_cast<int8_t>(depth));
    const uint32_t pn = orNode ? least : sum, dn = orNode ? sum : least;
    if (pn == 0) return {0, Infinite, length, ProofTable::NoDisproof};
    if (dn == 0) return {Infinite, 0, ProofTable::NoProof, disproof};
    return {pn, dn, ProofTable::NoProof, ProofTable::NoDisproof};
}

ProofSearch::Numbers ProofSearch::Descend(uint64_t key, int32_t depth, uint32_t thpn, uint32_t thdn,
                                          size_t begin, bool orNode, bool depthCut,
                                          uint64_t start) {
    Numbers n;
    for (;;) {
        size_t best = begin;
        uint32_t second = Infinite;
        n = Summed(begin, depth, orNode, depthCut, best, second);
        if (n.Pn == 0 || n.Dn == 0 || n.Pn >= thpn || n.Dn >= thdn || Halted) break;
        // The best child's thresholds: widened past its sibling's number on
        // the side the node takes the least of, and what is left of the
        // node's own threshold on the side it sums.
        const Numbers& b = Stack[best].N;
        const uint32_t childPn = orNode             ? std::min(thpn, Widened(second))
                                 : thpn >= Infinite ? Infinite
                                                    : thpn - n.Pn + b.Pn;
        const uint32_t childDn = !orNode            ? std::min(thdn, Widened(second))
                                 : thdn >= Infinite ? Infinite
                                                    : thdn - n.Dn + b.Dn;
        const Child c = Stack[best];
        const Numbers r = Visit(c, orNode ? depth - 1 : depth, childPn, childDn);
        Stack[best].N = r;
    }
    Stack.resize(begin);
    Store(key, depth, n, NodeCount - start);
    return n;
}

ProofSearch::Numbers ProofSearch::Three(int32_t depth, uint32_t thpn, uint32_t thdn, Cell near) {
    const uint64_t key = KeyOf(Kind::Three);
    if (Ends()) {
        return Lookup(key, depth, Kind::Three);
    }
    const uint64_t start = NodeCount;
    const Numbers known = Lookup(key, depth, Kind::Three);
    if (known.Pn == 0 || known.Dn == 0) return known;
    Scratch borrowed(*this);
    std::vector<Cell>& replies = borrowed.Cells;
    if (ThreeReplies(near, replies) == Stopping::NoneAllowed) {
        // Every point that stops the open four is forbidden for the
        // defender: the attacker makes it and then five.
        const Numbers won{0, Infinite, 2, ProofTable::NoDisproof};
        Store(key, depth, won, 1);
        return won;
    }
    if (replies.empty()) {
        // No three: the move threatens nothing the defender must answer.
        const Numbers none{Infinite, 0, ProofTable::NoProof, ProofTable::Always};
        Store(key, depth, none, 1);
        return none;
    }
    const size_t begin = Stack.size();
    for (const Cell c : replies) {
        const uint64_t after = Board.Hash() ^ ThreatBoard::KeyOf(c, Defender);
        Stack.push_back({c, -1, true, false, Lookup(KeyOf(Kind::Or, after), depth, Kind::Or)});
        if (Stack.back().N.Dn == 0) break; // refuted: the rest need not be looked at
    }
    return Descend(key, depth, thpn, thdn, begin, false, false, start);
}

ProofSearch::Answer ProofSearch::Prove(int32_t depth) {
    Begin();
    const Numbers n = Or(depth, Infinite, Infinite);
    if (n.Pn == 0) return {Outcome::Proven, n.Length};
    if (n.Dn == 0) return {Outcome::Disproven, 0};
    return {Outcome::Stopped, 0};
}

bool ProofSearch::ChildProven(const Child& c, int32_t depth) {
    return Visit(c, depth, Infinite, Infinite).Pn == 0;
}

int32_t ProofSearch::Shortest(int32_t limit) {
    const Answer a = Prove(limit);
    if (a.Result == Outcome::Stopped) return -1;
    if (a.Result == Outcome::Disproven) return 0;
    for (int32_t e = 1; e < a.Length; ++e) {
        const Answer b = Prove(e);
        if (b.Result == Outcome::Stopped) return -1;
        if (b.Proven()) return e;
    }
    return a.Length;
}

int32_t ProofSearch::ChildShortest(const Child& c, int32_t limit) {
    for (int32_t e = 1; e <= limit; ++e) {
        const Numbers n = Visit(c, e, Infinite, Infinite);
        if (n.Pn == 0) return e;
        if (Halted) return -1;
    }
    return 0;
}

std::vector<ProofSearch::Cell> ProofSearch::MainLine(int32_t length, std::vector<bool>* forced) {
    std::vector<Cell> line;
    std::vector<bool> only;
    std::vector<Cell> played; // the line's stones on the board, taken back at the end
    Begin();
    int32_t depth = length;
    bool ended = false;
    while (!ended && !Halted && depth >= 1) {
        Points five;
        Board.FivePoints(Attacker, five);
        if (five.Count > 0) {
            line.push_back(*std::min_element(five.At.begin(), five.At.begin() + five.Count));
            only.push_back(false);
            ended = true;
            break;
        }
        std::vector<Cell> moves;
        bool depthCut = false;
        const bool isForced = OrMoves(depth, moves, depthCut);
        bool stepped = false;
        for (const Cell m : moves) {
            Cell reply = -1;
            const Threat threat = Classify(m, depth, reply);
            if (threat == Threat::ForbiddenReply && depth >= 2) {
                // The line ends with the defender's only reply, which it may not play.
                line.insert(line.end(), {m, reply});
                only.insert(only.end(), {false, true});
                ended = stepped = true;
                break;
            }
            if (threat == Threat::OpenFour && depth >= 2) {
                Points made;
                Board.Play(m, Attacker);
                Board.FivePoints(Attacker, made);
                std::sort(made.At.begin(), made.At.begin() + made.Count);
                // The defender takes a five point it may play, the attacker the other.
                const bool firstBarred = Board.ForbiddenFor(Defender, made.At[0]);
                if (firstBarred) std::swap(made.At[0], made.At[1]);
                const bool bothBarred = firstBarred && Board.ForbiddenFor(Defender, made.At[0]);
                Board.Undo(m);
                if (bothBarred) {
                    // Under renju black may take neither: the line ends with its
                    // defence, a point it may not play.
                    line.insert(line.end(), {m, made.At[0]});
                    only.insert(only.end(), {false, true});
                } else {
                    line.insert(line.end(), {m, made.At[0], made.At[1]});
                    only.insert(only.end(), {false, false, false});
                }
                ended = stepped = true;
                break;
            }
            if (threat == Threat::Four) {
                if (!ChildProven({m, reply, false, isForced, {}}, depth - 1)) continue;
                line.insert(line.end(), {m, reply});
                only.insert(only.end(), {false, true});
                Board.Play(m, Attacker);
                Board.Play(reply, Defender);
                played.insert(played.end(), {m, reply});
                Sequence.push_back(m);
                --depth;
                stepped = true;
                break;
            }
            if (threat == Threat::Three && (isForced || OpensFour(m))) {
                const Child c{m, -1, false, isForced, {}};
                if (!ChildProven(c, depth - 1)) continue;
                // The defence that holds out longest.
                Board.Play(m, Attacker);
                Sequence.push_back(m);
                std::vector<Cell> replies;
                if (ThreeReplies(isForced ? -1 : m, replies) == Stopping::NoneAllowed) {
                    // The line ends with a stopping point the defender may not play.
                    Sequence.pop_back();
                    Board.Undo(m);
                    line.insert(line.end(), {m, replies.front()});
                    only.insert(only.end(), {false, true});
                    ended = stepped = true;
                    break;
                }
                Cell longest = -1;
                int32_t most = 0;
                for (const Cell defence : replies) {
                    const int32_t n = ChildShortest({defence, -1, true, false, {}}, depth - 1);
                    if (n < 0) break;
                    if (n > most) most = n, longest = defence;
                }
                if (longest < 0 || Halted) {
                    Sequence.pop_back();
                    Board.Undo(m);
                    break;
                }
                line.insert(line.end(), {m, longest});
                only.insert(only.end(), {false, replies.size() == 1});
                Board.Play(longest, Defender);
                played.insert(played.end(), {m, longest});
                depth = most;
                stepped = true;
                break;
            }
        }
        if (!stepped) break;
    }
    for (auto c = played.rbegin(); c != played.rend(); ++c) Board.Undo(*c);
    Sequence.clear();
    if (!ended || Halted) return {};
    if (forced) *forced = only;
    return line;
}

} // namespace fiverow
