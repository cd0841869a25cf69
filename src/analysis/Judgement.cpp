#include "analysis/Judgement.h"

#include <algorithm>
#include <cstdint>

#include "analysis/Review.h"
#include "analysis/WinChance.h"
#include "play/Evaluation.h"
#include "play/StrongLevel.h"

namespace fiverow {

namespace {
// The memory of the judging player: its table of positions takes half.
constexpr uint64_t JudgeMemoryBytes = uint64_t{2} << 20;
} // namespace

const char* MarkName(Mark mark) {
    switch (mark) {
    case Mark::Best:
        return "best";
    case Mark::Good:
        return "good";
    case Mark::Inaccuracy:
        return "inaccuracy";
    case Mark::Mistake:
        return "mistake";
    case Mark::Blunder:
        return "blunder";
    case Mark::LosingMove:
        return "losing move";
    case Mark::MissedWin:
        return "missed win";
    }
    return "good";
}

Mark MarkOf(int32_t before, int32_t after, bool strongChoice) {
    if (strongChoice) return Mark::Best;
    const int32_t lost = before - after;
    if (lost >= BlunderLoss) return Mark::Blunder;
    if (lost >= MistakeLoss) return Mark::Mistake;
    if (lost >= InaccuracyLoss) return Mark::Inaccuracy;
    return Mark::Good;
}

JudgedTurn TurnOf(const std::vector<JudgedMove>& moves, const std::vector<size_t>& own) {
    JudgedTurn turn;
    // A loser who chose no move of his own, or who was judged at a quarter
    // or less before his first, lost in the opening.
    turn.FromOpening = own.empty() || moves[own.front()].Before <= LostFromOpeningAt;
    if (turn.FromOpening) return turn;
    // The loser's chance after each move: his own After, or the opponent's
    // turned round; the tail of the game from which it stays under half.
    std::vector<bool> his(moves.size(), false);
    for (const size_t k : own) his[k] = true;
    size_t tail = moves.size(); // the first move after which it stays under half
    for (size_t k = moves.size(); k-- > 0;) {
        const int32_t after = his[k] ? moves[k].After : 1000 - moves[k].After;
        if (after >= 500) break;
        tail = k;
    }
    // Of his moves in the tail, the one that lost him the most, the first among equals.
    std::optional<int32_t> most;
    for (const size_t k : own)
        if (k >= tail && (!most || moves[k].Before - moves[k].After > *most)) {
            most = moves[k].Before - moves[k].After;
            turn.At = k;
        }
    if (turn.At) return turn;
    // None of his: his chance fell under half with an opponent's move, the
    // reply to his last move before it, which the search judged too kindly.
    for (auto k = own.rbegin(); k != own.rend(); ++k)
        if (*k < tail) {
            turn.At = *k;
            turn.FellWithReply = true;
            break;
        }
    return turn;
}

JudgedPosition JudgePosition(StrongPlayer& judge, const TBoardCells& cells, Side mover, Rule rule,
                             uint64_t nodes, Proof proof) {
    JudgedPosition p;
    if (const std::optional<Side> won = WinnerUnder(cells, rule)) {
        p.XChance = *won == Side::X ? 1000 : 0;
        p.Proven = p.Over = true;
        return p;
    }
    // A budget of nodes empties the player's tables first: each position is
    // judged alone, whatever was judged before it.
    // The judgement values by the weights, to which its chance was fitted.
    const LevelAnswer a = judge.Decide(
        cells, mover,
        {.MemoryBytes = JudgeMemoryBytes, .Nodes = nodes, .Played = rule, .WeightsOnly = true});
    p.Strong = {a.Move.X, a.Move.Y};
    if (a.Why == LevelAnswer::Reason::PlaysWin && a.Known == LevelAnswer::Outcome::Win && a.Proof &&
        !a.Proof->Line.empty())
        p.Win = a.Proof;
    if (proof != Proof::None) {
        p.XChance = (proof == Proof::MoverWins) == (mover == Side::X) ? 1000 : 0;
        p.Proven = true;
    } else if (a.Known != LevelAnswer::Outcome::Unknown) {
        // The strong level's own solver or search finds the win: its
        // judgement, at its limits, of a result the review has not proved,
        // so as near to certain as a judgement goes.
        p.XChance =
            (a.Known == LevelAnswer::Outcome::Win) == (mover == Side::X) ? MostJudged : LeastJudged;
    } else {
        // A value beyond a win's bound is a win the search sees, not proven.
        p.XChance = std::clamp(XChance(a.Score, mover), LeastJudged, MostJudged);
        if (a.Score <= WinBound && a.Score >= -WinBound) p.Value = a.Score;
    }
    return p;
}

GameJudgement MarkGame(const GameRecord& game, const std::vector<JudgedPosition>& positions) {
    GameJudgement j;
    if (positions.empty()) return j;
    const size_t count = std::min(game.Moves.size(), positions.size() - 1);
    for (size_t k = 0; k <= count; ++k) j.XChances.push_back(positions[k].XChance);
    for (size_t k = 0; k < count; ++k) {
        const RecordMove& m = game.Moves[k];
        const auto own = [&](int32_t x) { return m.Side == Side::X ? x : 1000 - x; };
        JudgedMove jm;
        jm.Before = own(positions[k].XChance);
        jm.After = own(positions[k + 1].XChance);
        jm.Strong = positions[k].Strong;
        jm.Proven = positions[k].Proven || positions[k + 1].Proven;
        jm.Is = MarkOf(jm.Before, jm.After, m.Point == positions[k].Strong);
        j.Moves.push_back(jm);
    }
    // The loser: the one a position that is over, after the last move, shows lost.
    const JudgedPosition& end = positions[count];
    if (count > 0 && end.Over) {
        const Side loser = end.XChance == 1000 ? Side::O : Side::X;
        std::vector<size_t> own;
        for (size_t k = 0; k < count; ++k)
            if (game.Moves[k].Side == loser && !ScriptedNote(game.Moves[k].Note)) own.push_back(k);
        const JudgedTurn turn = TurnOf(j.Moves, own);
        j.TurningPoint = turn.At;
        j.LostFromOpening = turn.FromOpening;
        j.TurnFellWithReply = turn.FellWithReply;
    }
    return j;
}

std::vector<JudgedPosition> JudgePositions(const GameRecord& game, Rule rule, uint64_t nodes,
                                           const std::vector<Proof>* proofs,
                                           std::optional<size_t> endedAt,
                                           const std::function<void()>& judged) {
    const size_t count = std::min(game.Moves.size(), endedAt.value_or(SIZE_MAX));
    std::vector<JudgedPosition> positions;
    // One player for the game: a small table is enough for the budget, and
    // is quicker to empty.
    StrongPlayer judge;
    for (size_t k = 0; k <= count; ++k) {
        const Proof proof = proofs && k < proofs->size() ? (*proofs)[k] : Proof::None;
        if (endedAt && k == *endedAt)
            positions.push_back({.XChance = 0, .Proven = true, .Over = true});
        else
            positions.push_back(
                JudgePosition(judge, BoardAfter(game, k), SideAfter(game, k), rule, nodes, proof));
        if (judged) judged();
    }
    return positions;
}

GameJudgement JudgeGame(const GameRecord& game, Rule rule, uint64_t nodes,
                        const std::vector<Proof>* proofs, std::optional<size_t> endedAt,
                        const std::function<void()>& judged) {
    return MarkGame(game, JudgePositions(game, rule, nodes, proofs, endedAt, judged));
}

} // namespace fiverow
