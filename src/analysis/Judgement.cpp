#include "analysis/Judgement.h"

#include "analysis/Review.h"
#include "analysis/WinChance.h"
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
    for (const size_t k : own)
        if (moves[k].Before >= 500 && moves[k].After < 500) {
            turn.At = k;
            return turn;
        }
    turn.FromOpening = !own.empty() && moves[own.front()].Before < 500;
    return turn;
}

GameJudgement JudgeGame(const GameRecord& game, Rule rule, uint64_t nodes,
                        const std::vector<Proof>* proofs) {
    GameJudgement j;
    const size_t count = game.Moves.size();
    std::vector<BoardPoint> strong(count + 1, BoardPoint{0, 0});
    std::vector<bool> proven(count + 1, false);
    // One player for the game; a budget of nodes empties its tables before
    // each position, so each is judged alone. A small table is enough for
    // the budget, and is quicker to empty.
    StrongPlayer judge;
    std::optional<Side> winner; // of the game, where its last move made a row that wins
    for (size_t k = 0; k <= count; ++k) {
        const TBoardCells cells = BoardAfter(game, k);
        const Side mover = SideAfter(game, k);
        const Proof proof = proofs && k < proofs->size() ? (*proofs)[k] : Proof::None;
        if (const std::optional<Side> won = WinnerUnder(cells, rule)) {
            j.XChances.push_back(*won == Side::X ? 1000 : 0);
            proven[k] = true;
            if (k == count) winner = won;
            continue;
        }
        const LevelAnswer a = judge.Decide(
            cells, mover, {.MemoryBytes = JudgeMemoryBytes, .Nodes = nodes, .Played = rule});
        strong[k] = {a.Move.X, a.Move.Y};
        if (proof != Proof::None) {
            const bool xWins = (proof == Proof::MoverWins) == (mover == Side::X);
            j.XChances.push_back(xWins ? 1000 : 0);
            proven[k] = true;
        } else if (a.Known != LevelAnswer::Outcome::Unknown) {
            // The strong level's own solver or search finds the win: its
            // judgement, at its limits, of a certain result.
            const bool xWins = (a.Known == LevelAnswer::Outcome::Win) == (mover == Side::X);
            j.XChances.push_back(xWins ? 1000 : 0);
        } else {
            j.XChances.push_back(XChance(a.Score, mover));
        }
    }
    for (size_t k = 0; k < count; ++k) {
        const RecordMove& m = game.Moves[k];
        const auto own = [&](int32_t x) { return m.Side == Side::X ? x : 1000 - x; };
        JudgedMove jm;
        jm.Before = own(j.XChances[k]);
        jm.After = own(j.XChances[k + 1]);
        jm.Strong = strong[k];
        jm.Proven = proven[k] || proven[k + 1];
        jm.Is = MarkOf(jm.Before, jm.After, m.Point == strong[k]);
        j.Moves.push_back(jm);
    }
    // The loser: the winner's opponent, where the last move won.
    if (count > 0 && winner) {
        const Side loser = ~*winner;
        std::vector<size_t> own;
        for (size_t k = 0; k < count; ++k)
            if (game.Moves[k].Side == loser && !ScriptedNote(game.Moves[k].Note)) own.push_back(k);
        const JudgedTurn turn = TurnOf(j.Moves, own);
        j.TurningPoint = turn.At;
        j.LostFromOpening = turn.FromOpening;
    }
    return j;
}

} // namespace fiverow
