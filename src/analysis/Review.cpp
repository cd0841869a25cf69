#include "analysis/Review.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/Parallel.h"
#include "platform/Random.h"
#include "play/RuleThreats.h"
#include "solver/Forbidden.h"

namespace fiverow {

namespace {

bool NextToStone(const cGameArray& board, BoardPoint point, char symbol) {
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t x = point.X + dx, y = point.Y + dy;
            if ((dx || dy) && board.InBounds(x, y) && board.CellAt(x, y) == symbol) return true;
        }
    return false;
}

Explanation ExplainSeeded(const TBoardCells& cells, Side side) {
    platform::SeededRandom random(ReviewSeed);
    return Explain(cells, side, platform::DefaultClock(), &random);
}

// A five missed, and a four of the opponent's left open that one stone
// could still have stopped, under the rule.
void FiveFacts(ReviewedMove& r, const TBoardCells& before, Rule rule) {
    const std::vector<BoardPoint> own = FivePoints(before, r.Side, rule);
    const bool madeFive = std::find(own.begin(), own.end(), r.Played) != own.end();
    r.MissedFive = !own.empty() && !madeFive;
    if (madeFive) return;
    TBoardCells after = before;
    after.At(r.Played.X, r.Played.Y) = Symbol(r.Side);
    r.LeftFour =
        !FivePoints(after, ~r.Side, rule).empty() && FivePoints(before, ~r.Side, rule).size() == 1;
}

// Black's move on a forbidden point: it lost by itself.
void ForbiddenLoss(ReviewedMove& r) {
    r.LosingMove = true;
    r.Losing = ForcedWin{
        .Kind = WinKind::Forbidden, .Line = {r.Played}, .Forced = {false}, .Barred = r.Forbidden};
}

// One reviewed move: the decision on the position before it (under
// freestyle, the engine's rule), and the facts of the five points under the
// rule, and of a forbidden point under renju.
ReviewedMove ReviewMove(const GameRecord& game, size_t move, Rule rule,
                        std::optional<size_t> ended) {
    const RecordMove& played = game.Moves[move - 1];
    ReviewedMove r;
    r.Move = move;
    r.Side = played.Side;
    r.Played = played.Point;
    const TBoardCells before = BoardAfter(game, move - 1);
    r.Scripted = ScriptedNote(played.Note);
    if (rule != Rule::Freestyle) {
        r.Compared = false;
        if (ended && move > *ended) {
            r.AfterEnd = true;
            return r;
        }
        if (rule == Rule::Renju && played.Side == Side::X)
            r.Forbidden = ForbiddenAt(before, played.Point);
        if (r.Forbidden != ForbiddenKind::None) ForbiddenLoss(r);
        FiveFacts(r, before, rule);
        return r;
    }
    const Explanation e = ExplainSeeded(before, played.Side);
    r.Engine = e.Answer;
    r.Opening = e.Stones == 0;
    r.Agree = !r.Opening && r.Engine.X == played.Point.X && r.Engine.Y == played.Point.Y;
    r.Best = e.Best;
    for (const HeatPoint& h : e.Heat)
        if (h.Point == played.Point) r.PlayedTotal = h.Total;
    if (r.PlayedTotal) r.Gap = r.Best.Total - *r.PlayedTotal;
    if (e.Searched)
        for (const ExplainedLine& line : e.Lines) {
            if (line.Candidate.X <= 0) continue;
            ++r.Examined;
            if (line.Candidate.X == played.Point.X && line.Candidate.Y == played.Point.Y)
                r.Rank = line.Slot;
        }
    FiveFacts(r, before, rule);
    return r;
}

// A move of side on cells after which the other side has no win (none
// within the limits, not merely undecided), other than played (the move
// the game shows losing), from the solver's search of every move, those of
// first tried first; Lost when every move loses (played by the game, the
// others to the solver's wins).
DefenceAnswer Holding(const TBoardCells& cells, Side side, const std::vector<BoardPoint>& first,
                      std::optional<BoardPoint> played, ProofTable& table, Rule rule,
                      const ThreatLimits& limits) {
    ThreatSolver solver(cells, limits, &table, rule);
    // Lost by fours is quick to tell: every move leaves the same line, most often.
    if (solver.LostByFours(side)) return {DefenceAnswer::Result::Lost, std::nullopt};
    return solver.Defend(side, WinKind::Threats, first, played);
}

// The limits of every move's claims: the deeper layer's in a review with
// it, else the review's.
const ThreatLimits& ClaimLimits(const GameReview& game) {
    return game.DeepDefences ? DeepDefenceLimits : ReviewLimits;
}

// The defences of a game searched so far, where its facts are solved more
// than once over the same positions: each search by the position's number
// of moves, the side, the excluded move and the moves tried first.
using DefenceMemo = std::map<std::vector<int32_t>, DefenceAnswer>;

// Holding on the position after at moves, at the limits of the game's
// claims, kept in memo where one is given.
DefenceAnswer HoldingAt(const GameReview& game, size_t at, Side side,
                        const std::vector<BoardPoint>& first, std::optional<BoardPoint> excluded,
                        ProofTable& table, DefenceMemo* memo) {
    std::vector<int32_t> key{static_cast<int32_t>(at), static_cast<int32_t>(Index(side)),
                             excluded ? excluded->X : -1, excluded ? excluded->Y : -1};
    for (const BoardPoint p : first) {
        key.push_back(p.X);
        key.push_back(p.Y);
    }
    if (memo)
        if (const auto found = memo->find(key); found != memo->end()) return found->second;
    const DefenceAnswer d = Holding(BoardAfter(game.Game, at), side, first, excluded, table,
                                    game.Played, ClaimLimits(game));
    if (memo) memo->emplace(std::move(key), d);
    return d;
}

// Whether the position after k moves is known to leave its side to move no
// win within the limits of a row, deep or not.
bool NoWinKnown(const GameReview& game, size_t k, bool deep) {
    if (!deep) return game.Wins[k].Outcome == WinAnswer::Result::None;
    return k < game.Deeper.size() && game.Deeper[k] &&
           game.Deeper[k]->Outcome == WinAnswer::Result::None;
}

// Whether the mover of move k missed a win: he had one before it and, after
// it, the opponent is not lost (his reply in the game left the mover no
// win, or another move does; or he even wins).
bool MissedWin(const GameReview& game, size_t k, ProofTable& table, DefenceMemo* memo) {
    const size_t moves = game.Game.Moves.size();
    const RecordMove& played = game.Game.Moves[k - 1];
    const WinAnswer& before = game.Wins[k - 1];
    const TBoardCells after = BoardAfter(game.Game, k);
    const std::optional<Side> winner =
        game.Played == Rule::Freestyle ? FiveOwner(after) : WinnerUnder(after, game.Played);
    if (!before.IsWin() || winner == played.Side || before.Win->Line.front() == played.Point)
        return false;
    if (game.EndedAt && k == *game.EndedAt) return true; // a forbidden point instead of the win
    // The opponent's reply in the game tells only where the game went on
    // after it (under renju it may be a forbidden point that ended it).
    const bool replied = k < moves && !(game.EndedAt && k + 1 >= *game.EndedAt);
    if (replied && NoWinKnown(game, k + 1, game.DeepDefences)) return true;
    if (game.Wins[k].IsWin()) return true;
    std::vector<BoardPoint> first;
    if (replied) first.push_back(game.Game.Moves[k].Point);
    for (const BoardPoint p : before.Win->Line) first.push_back(p);
    return HoldingAt(game, k, ~played.Side, first, std::nullopt, table, memo).Outcome ==
           DefenceAnswer::Result::Holds;
}

void LoseOnceUnlessMissed(GameReview& game, ProofTable& table, DefenceMemo* memo) {
    std::vector<ReviewedMove*> reviewed(game.Game.Moves.size() + 1, nullptr);
    for (ReviewedMove& r : game.Moves) reviewed[r.Move] = &r;
    std::array<std::optional<size_t>, 2> lastLoss;
    for (size_t k = 1; k < reviewed.size(); ++k) {
        ReviewedMove* r = reviewed[k];
        if (!r || !(r->LosingMove || r->LostAtLatest)) continue;
        std::optional<size_t>& last = lastLoss[Index(r->Side)];
        if (last) {
            std::optional<size_t> missed;
            for (size_t j = *last + 1; j < k && !missed; ++j) {
                if (game.Game.Moves[j - 1].Side == r->Side) continue;
                if (reviewed[j] ? reviewed[j]->MissedWin : MissedWin(game, j, table, memo))
                    missed = j;
            }
            if (!missed) {
                r->LosingMove = r->LostAtLatest = false;
                r->Losing.reset();
                r->HeldBy.reset();
                continue;
            }
            r->LosingAgainAfter = missed;
        }
        last = k;
    }
}

} // namespace

void LoseOnceUnlessMissed(GameReview& game, ProofTable& table) {
    LoseOnceUnlessMissed(game, table, nullptr);
}

namespace {

// The solver's facts of a game's moves. A move loses where, after it, the
// opponent has a win (one the solver finds, or a move of his in the game
// after which every reply loses) and, before it, the mover was not lost: a
// move of his would have left the opponent no win. The moves are taken from
// the last, so that a side found lost before a move is known when the
// opponent's move before it is judged.
// strong, where given: the strong level's move on each position, tried
// first as the deeper layer's move that holds. lostBefore, where given: the
// positions found lost otherwise (every move of the side to move lost).
// memo, where given: the defences searched in an earlier solving.
void SolveFacts(GameReview& game, ProofTable& table,
                const std::vector<JudgedPosition>* strong = nullptr,
                const std::vector<bool>* lostBefore = nullptr, DefenceMemo* memo = nullptr) {
    const size_t n = game.Game.Moves.size();
    std::vector<ReviewedMove*> reviewed(n + 1, nullptr);
    for (ReviewedMove& r : game.Moves) reviewed[r.Move] = &r;
    std::vector<bool> lost(n + 2, false); // the side to move after k moves is lost
    // Nothing is told of the moves after the game's end.
    for (size_t k = game.EndedAt.value_or(n); k >= 1; --k) {
        const RecordMove& played = game.Game.Moves[k - 1];
        const Side mover = played.Side;
        ReviewedMove* r = reviewed[k];
        if (r) {
            r->Within = ClaimLimits(game);
            r->WinBefore = game.Wins[k - 1];
            r->MissedWin = MissedWin(game, k, table, memo);
            // A forbidden point lost by itself: its facts are its own.
            if (r->Forbidden != ForbiddenKind::None) continue;
        }
        if (lostBefore && k - 1 < lostBefore->size() && (*lostBefore)[k - 1]) {
            lost[k - 1] = true;
            if (r) r->AlreadyLost = true;
            continue;
        }
        std::optional<ForcedWin> win;
        if (game.Wins[k].IsWin()) {
            win = game.Wins[k].Win;
        } else if (k < n && lost[k + 1]) {
            win = ForcedWin{
                .Kind = WinKind::Quiet, .Line = {game.Game.Moves[k].Point}, .Forced = {false}};
        }
        if (!win) continue;
        // Lost already: the opponent's last move was the first of a win it
        // held (every reply loses to a forced win), or every move loses.
        bool already = k >= 2 && game.Wins[k - 2].IsWin() &&
                       game.Wins[k - 2].Win->Line.front() == game.Game.Moves[k - 2].Point;
        std::optional<BoardPoint> held;
        if (!already && game.Wins[k - 1].IsWin()) {
            // The first move of the mover's own win leaves the opponent none.
            held = game.Wins[k - 1].Win->Line.front();
        } else if (!already) {
            std::vector<BoardPoint> first;
            if (strong && k - 1 < strong->size() && (*strong)[k - 1].Strong.X > 0)
                first.push_back((*strong)[k - 1].Strong);
            if (r && r->Compared) first.push_back({r->Engine.X, r->Engine.Y});
            for (const BoardPoint p : win->Line) first.push_back(p);
            // The move played is the one known to lose: it holds nothing.
            const DefenceAnswer d = HoldingAt(game, k - 1, mover, first, played.Point, table, memo);
            already = d.Outcome == DefenceAnswer::Result::Lost;
            held = d.Holding;
        }
        lost[k - 1] = already;
        if (!r) continue;
        r->AlreadyLost = already;
        if (held) {
            r->LosingMove = true;
            r->Losing = win;
            r->HeldBy = held;
        } else if (!already) {
            r->LostAtLatest = true;
            r->Losing = win;
        }
    }
    LoseOnceUnlessMissed(game, table, memo);
}

// What the review proved of each position, for the judgement: the side to
// move's win; its loss where the opponent's last move was the first of a
// win he held, or where every move of it lost.
std::vector<Proof> ReviewProofs(const GameReview& game) {
    std::vector<Proof> proofs(game.Wins.size(), Proof::None);
    for (size_t k = 0; k < game.Wins.size(); ++k) {
        if (game.Wins[k].IsWin()) {
            proofs[k] = Proof::MoverWins;
        } else if (k >= 1 && game.Wins[k - 1].IsWin() &&
                   game.Wins[k - 1].Win->Line.front() == game.Game.Moves[k - 1].Point) {
            proofs[k] = Proof::MoverLoses;
        }
    }
    for (const ReviewedMove& r : game.Moves)
        if (r.AlreadyLost && proofs[r.Move - 1] == Proof::None)
            proofs[r.Move - 1] = Proof::MoverLoses;
    // A side proven lost loses with every move: after whatever he plays, the
    // opponent holds a win, though the solver may not find it at its limits.
    const size_t ended = std::min(proofs.size(), game.EndedAt.value_or(SIZE_MAX));
    for (size_t k = 0; k + 1 < ended; ++k)
        if (proofs[k] == Proof::MoverLoses && proofs[k + 1] == Proof::None)
            proofs[k + 1] = Proof::MoverWins;
    return proofs;
}

// The deeper layer of a game (DeepAskFrom), from its first position to its
// last, so that a win found on one is followed two moves later.
void AskDeeper(GameReview& game, const std::vector<JudgedPosition>& positions) {
    game.Deeper.assign(game.Wins.size(), std::nullopt);
    const size_t end = std::min(game.Wins.size(), positions.size());
    for (size_t k = 0; k < end; ++k) {
        const JudgedPosition& p = positions[k];
        if (game.Wins[k].IsWin() || p.Over) continue;
        const Side mover = SideAfter(game.Game, k);
        const int32_t own = mover == Side::X ? p.XChance : 1000 - p.XChance;
        if (p.Proven && own == 0) continue; // proven lost: no win to find
        const bool follows = k >= 2 && game.Wins[k - 2].IsWin() &&
                             game.Wins[k - 2].Win->Line.front() == game.Game.Moves[k - 2].Point;
        if (!p.Win && own < DeepAskFrom && !follows) continue;
        game.Deeper[k] = p.Win ? WinAnswer{WinAnswer::Result::Win, p.Win}
                               : DeepProvenWin(BoardAfter(game.Game, k), mover, game.Played);
        if (game.Deeper[k]->IsWin()) game.Wins[k] = *game.Deeper[k];
    }
}

// The facts told of a move by SolveFacts, forgotten before it is asked again.
void ForgetFacts(ReviewedMove& r) {
    r.WinBefore = {};
    r.MissedWin = r.LosingMove = r.AlreadyLost = r.LostAtLatest = false;
    r.LosingAgainAfter.reset();
    r.HeldBy.reset();
    r.Within = ReviewLimits;
    r.Losing.reset();
    r.StrongLoses.reset();
    r.CheckedBy.reset();
    if (r.Forbidden != ForbiddenKind::None) ForbiddenLoss(r);
}

// The check of the strong level's move advised instead of a move: the
// opponent's win after it, and then the move that holds instead (the move
// played first among the tries), or that every move lost.
struct AdviceCheck {
    std::optional<ForcedWin> Loses;
    std::optional<BoardPoint> HeldBy;
    bool AllLost = false;
    // Where every move lost: the opponent's win after the move played.
    std::optional<ForcedWin> PlayedLoses;
    bool Defended = false; // a move that holds was sought where the advice loses
};

// defend: whether a move that holds is sought where the advice loses (not
// for a best try, where the search for one already ran out).
AdviceCheck CheckAdvice(const GameReview& game, const ReviewedMove& r, BoardPoint strong,
                        bool defend) {
    AdviceCheck c;
    c.Defended = defend;
    const TBoardCells cells = BoardAfter(game.Game, r.Move - 1);
    // A table of its own, so that the answer does not depend on the order of the checks.
    ProofTable table(ReviewTableBytes);
    ThreatSolver solver(cells, AdviceCheckLimits, &table, game.Played);
    const WinAnswer w = solver.WinAfter(strong, r.Side);
    if (!w.IsWin()) return c;
    c.Loses = w.Win;
    if (!defend) return c;
    std::vector<BoardPoint> first{r.Played};
    for (const BoardPoint p : w.Win->Line) first.push_back(p);
    const DefenceAnswer d =
        Holding(cells, r.Side, first, strong, table, game.Played, DeepDefenceLimits);
    c.HeldBy = d.Holding;
    c.AllLost = d.Outcome == DefenceAnswer::Result::Lost;
    if (c.AllLost)
        if (const WinAnswer played = solver.WinAfter(r.Played, r.Side); played.IsWin())
            c.PlayedLoses = played.Win;
    return c;
}

// The positions of a game with their proofs: proven ones certain.
std::vector<JudgedPosition> WithProofs(const GameReview& game,
                                       std::vector<JudgedPosition> positions) {
    const std::vector<Proof> proofs = ReviewProofs(game);
    for (size_t k = 0; k < positions.size() && k < proofs.size(); ++k)
        if (proofs[k] != Proof::None && !positions[k].Over) {
            const Side mover = SideAfter(game.Game, k);
            positions[k].XChance = (proofs[k] == Proof::MoverWins) == (mover == Side::X) ? 1000 : 0;
            positions[k].Proven = true;
            positions[k].Value.reset();
        }
    return positions;
}

// The side that won the game: its five, or white where black's forbidden
// point ended it under renju; none in a game that did not end.
std::optional<Side> GameWinner(const GameReview& game) {
    // Black's forbidden point ends a renju game: white won.
    if (game.EndedAt) return Side::O;
    return WinnerUnder(BoardAfter(game.Game, game.Game.Moves.size()), game.Played);
}

// The ask before the loss (TurnAskLimits): whether it found a win, which
// then joins the proofs. asked: the positions asked so far.
bool AskBeforeTheLoss(GameReview& game, const std::vector<JudgedPosition>& judged,
                      std::vector<bool>& asked, int& asks) {
    const std::optional<Side> winner = GameWinner(game);
    if (!winner) return false;
    const Side loser = ~*winner;
    std::optional<size_t> loss;
    for (const ReviewedMove& r : game.Moves)
        if (r.Side == loser && (r.LosingMove || r.LostAtLatest)) {
            loss = r.Move;
            break;
        }
    if (!loss) return false;
    // His move before the loss: where no win is found after it, none is
    // sought further back, where it would be longer still.
    size_t k = *loss - 1;
    while (k >= 1 && game.Game.Moves[k - 1].Side != loser) --k;
    if (k < 1 || asks >= TurnAsks || k >= judged.size() || k >= game.Wins.size() || asked[k] ||
        judged[k].Over || game.Wins[k].IsWin())
        return false;
    const int32_t own = *winner == Side::X ? judged[k].XChance : 1000 - judged[k].XChance;
    if (own < TurnAskFrom) return false;
    asked[k] = true;
    ++asks;
    ProofTable table(DeepProofTableBytes);
    ThreatSolver solver(BoardAfter(game.Game, k), TurnAskLimits, &table, game.Played);
    const WinAnswer w = solver.Win(*winner);
    if (!w.IsWin()) return false;
    game.Wins[k] = w;
    if (k < game.Deeper.size()) game.Deeper[k] = w;
    return true;
}

// The deeper layer's facts of a judged game: the wins it finds join the
// proofs, and the facts are solved again over them at its limits (on a
// table of their own, so that they repeat). Then each judged advice, the
// strong level's move instead of an inaccuracy, a mistake or a blunder, is
// checked at those limits: where the opponent wins after it, the advice is
// a move that holds; where every move lost, the mover was already lost
// there (and the opponent's win after the move played is a proof), and the
// facts are solved again with that, until no check finds a new one. Then
// the ask before the loss, and the facts again where it found a win.
void DeepFacts(GameReview& game, const std::vector<JudgedPosition>& judged) {
    AskDeeper(game, judged);
    game.DeepDefences = true;
    std::vector<std::optional<AdviceCheck>> checks(game.Game.Moves.size() + 1);
    std::vector<bool> lostBefore(game.Wins.size(), false), asked(game.Wins.size(), false);
    int asks = 0;
    DefenceMemo memo;
    for (bool more = true; more;) {
        more = false;
        for (ReviewedMove& r : game.Moves) ForgetFacts(r);
        ProofTable table(ReviewTableBytes);
        SolveFacts(game, table, &judged, &lostBefore, &memo);
        game.Judged = MarkGame(game.Game, WithProofs(game, judged));
        for (ReviewedMove& r : game.Moves) {
            if (r.Move - 1 >= game.Judged->Moves.size()) continue;
            const JudgedMove& j = game.Judged->Moves[r.Move - 1];
            if (r.LosingMove || r.MissedWin || r.AlreadyLost ||
                r.Forbidden != ForbiddenKind::None || r.WinBefore.IsWin() || j.Strong.X <= 0 ||
                j.Strong == r.Played)
                continue;
            // The best try of a move lost by at the latest, or a judged advice.
            if (!r.LostAtLatest && (j.Is < Mark::Inaccuracy || j.Is > Mark::Blunder)) continue;
            std::optional<AdviceCheck>& c = checks[r.Move];
            // A best try's check, asked again where the row now needs a move that holds.
            if (!c || (!c->Defended && !r.LostAtLatest))
                c = CheckAdvice(game, r, j.Strong, !r.LostAtLatest);
            r.StrongLoses = c->Loses;
            r.CheckedBy = c->HeldBy;
            if (c->AllLost && !lostBefore[r.Move - 1]) {
                more = lostBefore[r.Move - 1] = true;
                // The opponent's win after the move played joins the
                // proofs, so that a win of his he misses is told.
                if (c->PlayedLoses && !game.Wins[r.Move].IsWin()) {
                    game.Wins[r.Move] = WinAnswer{WinAnswer::Result::Win, c->PlayedLoses};
                    if (r.Move < game.Deeper.size()) game.Deeper[r.Move] = game.Wins[r.Move];
                }
            }
        }
        if (!more) more = AskBeforeTheLoss(game, judged, asked, asks);
    }
}

// The strong level's judgement of the game, over the review's proofs, and
// its part of each reviewed move, with the deeper layer's facts where
// asked (DeepFacts); the positions they decide are certain. A proven
// losing move or missed win is marked so, whatever the judgement; where
// the strong level's own move also leaves the opponent no win within the
// move's limits, it is the move that holds, so that the review gives one
// piece of advice.
void JudgeReviewed(GameReview& game, uint64_t nodes, bool deep,
                   const std::function<void()>& judged) {
    const std::vector<Proof> proofs = ReviewProofs(game);
    const std::vector<JudgedPosition> positions = JudgePositions(
        game.Game, game.Played, nodes, game.Wins.empty() ? nullptr : &proofs, game.EndedAt, judged);
    if (deep && !game.Wins.empty())
        DeepFacts(game, positions);
    else
        game.Judged = MarkGame(game.Game, positions);
    std::optional<ProofTable> table; // made at the first losing move that needs it
    for (ReviewedMove& r : game.Moves) {
        if (r.Move - 1 >= game.Judged->Moves.size()) continue;
        JudgedMove& j = game.Judged->Moves[r.Move - 1];
        if (r.LosingMove && r.HeldBy && j.Strong.X > 0 && !(j.Strong == r.Played) &&
            !(j.Strong == *r.HeldBy)) {
            if (!table) table.emplace(ReviewTableBytes);
            ThreatSolver solver(BoardAfter(game.Game, r.Move - 1), r.Within, &*table, game.Played);
            if (solver.WinAfter(j.Strong, r.Side).Outcome == WinAnswer::Result::None)
                r.HeldBy = j.Strong;
        }
        if (r.LosingMove)
            j.Is = Mark::LosingMove;
        else if (r.MissedWin)
            j.Is = Mark::MissedWin;
        r.Judged = j;
    }
}

// The loser's turning point, where the game was won: his first proven
// losing move, else the judgement's.
std::optional<LoserTurn> TurnOfLoser(const GameReview& game) {
    const std::optional<Side> winner = GameWinner(game);
    if (!winner) return std::nullopt;
    LoserTurn turn;
    turn.Loser = ~*winner;
    const SideSummary& loser = turn.Loser == Side::X ? game.X : game.O;
    // The first of his losing move and the move he was lost by at the latest.
    std::optional<size_t> proven = loser.FirstLosingMove;
    if (loser.FirstLostAtLatest && (!proven || *loser.FirstLostAtLatest < *proven)) {
        proven = loser.FirstLostAtLatest;
        turn.AtTheLatest = true;
    }
    if (proven) {
        turn.Move = *proven;
        if (ScriptedNote(game.Game.Moves[turn.Move - 1].Note)) turn.Found = LoserTurn::By::Opening;
        return turn;
    }
    if (!game.Judged) return std::nullopt;
    if (game.Judged->TurningPoint) {
        turn.Found = LoserTurn::By::Judgement;
        turn.Move = *game.Judged->TurningPoint + 1;
        turn.FellWithReply = game.Judged->TurnFellWithReply;
        return turn;
    }
    if (!game.Judged->LostFromOpening) return std::nullopt;
    turn.Found = LoserTurn::By::Opening;
    return turn;
}

void Count(SideSummary& summary, const ReviewedMove& move) {
    ++summary.Reviewed;
    if (move.Judged && !move.Scripted) ++summary.Marks[static_cast<size_t>(move.Judged->Is)];
    if (move.Scripted) ++summary.Scripted;
    if (!move.Compared) ++summary.OtherRule;
    if (move.Compared && !move.Opening && !move.Scripted) ++summary.Compared;
    if (move.Agree && !move.Scripted) ++summary.Agreed;
}

// A move's place among the worst, if it has one: losing moves and missed
// wins first, then the other moves that differ from the engine's answer.
std::optional<WorstMove> WorstEntry(const ReviewedMove& move, size_t game) {
    if (move.Scripted || move.AlreadyLost || move.AfterEnd) return std::nullopt;
    if (move.LosingMove) return WorstMove{game, move.Move, WorstWhy::LosingMove, move.Gap};
    if (move.MissedWin) return WorstMove{game, move.Move, WorstWhy::MissedWin, move.Gap};
    if (move.Agree || move.Opening || !move.Compared) return std::nullopt;
    return WorstMove{game, move.Move, WorstWhy::Gap, move.Gap};
}

// The order of the worst: losing moves and missed wins as played, then the
// largest gap first, a move next to no stone (no gap) after the positive
// gaps; the earlier first among equals.
void KeepWorst(std::vector<WorstMove>& worst) {
    auto rank = [](const WorstMove& w) {
        if (w.Why != WorstWhy::Gap) return std::pair<int, int64_t>{0, 0};
        if (!w.Gap) return std::pair<int, int64_t>{2, 0};
        return std::pair<int, int64_t>{*w.Gap > 0 ? 1 : 3, -static_cast<int64_t>(*w.Gap)};
    };
    std::stable_sort(worst.begin(), worst.end(),
                     [&](const WorstMove& a, const WorstMove& b) { return rank(a) < rank(b); });
    if (worst.size() > WorstMovesShown) worst.resize(WorstMovesShown);
}

} // namespace

std::vector<BoardPoint> FivePoints(const TBoardCells& cells, Side side, Rule rule) {
    if (rule != Rule::Freestyle) return RuleThreats(cells, rule).FivePoints(side);
    const char symbol = Symbol(side);
    cGameArray board = cGameArray::CreateFrom(cells, side);
    std::vector<BoardPoint> points;
    const int32_t n = cells.Size;
    for (int32_t y = 1; y <= n; ++y)
        for (int32_t x = 1; x <= n; ++x) {
            const BoardPoint point{x, y};
            if (!board.IsFree(point) || !NextToStone(board, point, symbol)) continue;
            const char was = board.Cells.At(x, y);
            board.Cells.At(x, y) = symbol;
            if (board.FiveThrough(point)) points.push_back(point);
            board.Cells.At(x, y) = was;
        }
    return points;
}

bool ScriptedNote(const std::string& note) {
    std::string lower = note;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("opening move") != std::string::npos;
}

std::optional<GameEnd> EndingMove(const GameRecord& game, Rule rule) {
    if (rule != Rule::Renju) return std::nullopt;
    TBoardCells cells = BoardAfter(game, 0);
    for (size_t k = 1; k <= game.Moves.size(); ++k) {
        const RecordMove& move = game.Moves[k - 1];
        if (move.Side == Side::X)
            if (const ForbiddenKind made = ForbiddenAt(cells, move.Point);
                made != ForbiddenKind::None)
                return GameEnd{k, made};
        cells.At(move.Point.X, move.Point.Y) = Symbol(move.Side);
    }
    return std::nullopt;
}

std::optional<BoardPoint> AdviceOf(const ReviewedMove& move) {
    if (move.LosingMove && move.HeldBy) return move.HeldBy;
    if (move.MissedWin && move.WinBefore.IsWin()) return move.WinBefore.Win->Line.front();
    // No move was found to hold: the strong level's own is the best try.
    if (move.LostAtLatest && move.Judged && move.Judged->Strong.X > 0 &&
        !(move.Judged->Strong == move.Played) && !move.StrongLoses)
        return move.Judged->Strong;
    if (move.Judged && move.Judged->Is >= Mark::Inaccuracy && move.Judged->Is <= Mark::Blunder &&
        move.Judged->Strong.X > 0)
        // The strong level's move where no win was found after it; else the
        // move found to hold instead, unless that was the move played.
        return !move.StrongLoses ? std::optional<BoardPoint>{move.Judged->Strong}
               : move.CheckedBy && !(*move.CheckedBy == move.Played) ? move.CheckedBy
                                                                     : std::nullopt;
    return std::nullopt;
}

std::optional<Side> WinHolder(const GameReview& game, size_t count) {
    if (count >= game.Wins.size() || !game.Wins[count].IsWin()) return std::nullopt;
    return SideAfter(game.Game, count);
}

Explanation ExplainBefore(const GameRecord& game, size_t move) {
    return ExplainSeeded(BoardAfter(game, move - 1), SideAfter(game, move - 1));
}

FileReview ReviewFile(const RecordsRead& read, const ReviewOptions& options) {
    FileReview file;
    // Every decision of the file is one task: a reviewed move, or the
    // position after the last move of a game.
    struct Task {
        size_t Game;
        size_t Move; // 0: after the last move
    };
    std::vector<Task> tasks;
    for (const GameRead& g : read.Games) {
        if (options.Game && g.Index != *options.Game) continue;
        if (!g.Game) {
            ++file.Refused;
            continue;
        }
        GameReview review;
        review.Index = g.Index;
        review.Source = g.Source;
        review.Game = *g.Game;
        review.Played = review.Game.NamedRule.value_or(options.Unnamed);
        review.Game.NamedRule = review.Played;
        if (const std::optional<GameEnd> end = EndingMove(review.Game, review.Played)) {
            review.EndedAt = end->Move;
            review.EndedBy = end->Made;
        }
        const size_t at = file.Games.size();
        for (size_t m = 1; m <= review.Game.Moves.size(); ++m)
            if (!options.Side || review.Game.Moves[m - 1].Side == *options.Side) {
                tasks.push_back({at, review.Moves.size() + 1});
                review.Moves.emplace_back();
                review.Moves.back().Move = m;
            }
        // The engine's answer after the last move: freestyle's alone.
        if (!GameIsOver(review.Game) && review.Played == Rule::Freestyle) tasks.push_back({at, 0});
        if (options.Facts) review.Wins.resize(review.Game.Moves.size() + 1);
        file.Games.push_back(std::move(review));
    }
    // The progress: a unit a decision, a position proved, a position judged.
    size_t work = tasks.size();
    for (const GameReview& review : file.Games) {
        if (options.Facts) work += review.Wins.size();
        if (options.Nodes > 0)
            work += std::min(review.Game.Moves.size(), review.EndedAt.value_or(SIZE_MAX)) + 1;
    }
    std::mutex told;
    size_t done = 0;
    const auto step = [&] {
        if (!options.Progress) return;
        const std::lock_guard<std::mutex> lock(told);
        options.Progress(++done, work);
    };
    platform::ParallelFor(tasks.size(), options.Jobs, [&](size_t i) {
        step();
        GameReview& review = file.Games[tasks[i].Game];
        if (tasks[i].Move == 0) {
            const size_t played = review.Game.Moves.size();
            review.Next =
                ExplainSeeded(BoardAfter(review.Game, played), SideAfter(review.Game, played));
        } else {
            ReviewedMove& slot = review.Moves[tasks[i].Move - 1];
            slot = ReviewMove(review.Game, slot.Move, review.Played, review.EndedAt);
        }
    });
    // The solver's facts, a game a task: each position's win as ProvenWin
    // answers it everywhere, then the defences in order on one table, so
    // that the answers do not depend on the number of jobs.
    if (options.Facts)
        platform::ParallelFor(file.Games.size(), options.Jobs, [&](size_t g) {
            GameReview& review = file.Games[g];
            ProofTable table(ReviewTableBytes);
            // From the game's end on, no side has a win to find.
            const size_t searched = std::min(review.Wins.size(), review.EndedAt.value_or(SIZE_MAX));
            for (size_t k = 0; k < review.Wins.size(); ++k) {
                if (k < searched)
                    review.Wins[k] = ProvenWin(BoardAfter(review.Game, k),
                                               SideAfter(review.Game, k), review.Played);
                step();
            }
            SolveFacts(review, table);
        });
    // The judgement, a game a task, over the proofs.
    if (options.Nodes > 0)
        platform::ParallelFor(file.Games.size(), options.Jobs, [&](size_t g) {
            JudgeReviewed(file.Games[g], options.Nodes, options.Deep, step);
        });
    for (GameReview& review : file.Games) {
        for (const ReviewedMove& move : review.Moves) {
            SideSummary& game = move.Side == Side::X ? review.X : review.O;
            SideSummary& all = move.Side == Side::X ? file.X : file.O;
            Count(game, move);
            Count(all, move);
            if (move.MissedWin && !game.FirstMissedWin) game.FirstMissedWin = move.Move;
            if (move.LosingMove && !game.FirstLosingMove) game.FirstLosingMove = move.Move;
            if (move.LostAtLatest && !game.FirstLostAtLatest) game.FirstLostAtLatest = move.Move;
            if (const std::optional<WorstMove> w = WorstEntry(move, review.Index)) {
                game.Worst.push_back(*w);
                all.Worst.push_back(*w);
            }
        }
        KeepWorst(review.X.Worst);
        KeepWorst(review.O.Worst);
        review.Turn = TurnOfLoser(review);
    }
    KeepWorst(file.X.Worst);
    KeepWorst(file.O.Worst);
    return file;
}

} // namespace fiverow
