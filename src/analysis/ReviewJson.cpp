/*
 * Turns a finished review into a list of JSON objects: for a game its moves and then its summary,
 * and after the last game one object for the whole file. ReviewJson walks the games, and the
 * helpers before it build single objects or values from the review's structs without changing
 * them. A missing value is written as null, not left out, so the move objects all have the same
 * keys. The ordered JSON type keeps keys as they are inserted, so the order of the initialisers is
 * the order a reader of the output sees.
 */
#include "analysis/ReviewJson.h"

#include <nlohmann/json.hpp>

#include "analysis/ExplanationJson.h"
#include "analysis/ThreatWords.h"
#include "analysis/WinJson.h"

namespace fiverow {

namespace {
using json = nlohmann::ordered_json;

// Tests whether a value is present, not what it is: a stored 0 stays 0, and an empty optional
// becomes null.
json Optional(const std::optional<int32_t>& value) {
    return value ? json(*value) : json(nullptr);
}

// The win a move allowed: of a losing move, or of one lost by at the latest.
json Losing(const ReviewedMove& m, int32_t size) {
    // With neither flag set the whole object is null. With either set, m.Losing is dereferenced
    // without a further test, so whoever sets the flags must store the win too.
    if (!m.LosingMove && !m.LostAtLatest) return nullptr;
    json object = WinObject(*m.Losing, size);
    // A win that no move would have held still gets the three held_ keys, as null, so the object
    // keeps its shape.
    object["held_by"] = m.HeldBy ? json(FormatAnswer(*m.HeldBy)) : json(nullptr);
    object["held_by_name"] = m.HeldBy ? json(PointName(*m.HeldBy, size)) : json(nullptr);
    // How far the solver looked for the opponent's win after that move.
    object["held_within"] =
        m.HeldBy ? json{{"threats", m.Within.Threats}, {"fours", m.Within.Fours}} : json(nullptr);
    object["again_after"] = m.LosingAgainAfter ? json(*m.LosingAgainAfter) : json(nullptr);
    return object;
}

// A chance in tenths of a percent as a percentage with one decimal.
json Percent(int32_t tenths) {
    // Dividing by 10.0 keeps the decimal: 537 becomes 53.7, where an integer division would give
    // 53.
    return json(tenths / 10.0);
}

// The point where the loser's game turned, or null when none was determined. A source that is
// neither proof nor judgement is written as "opening".
json LoserTurnObject(const GameReview& game) {
    if (!game.Turn) return nullptr;
    const LoserTurn& t = *game.Turn;
    const char* by = t.Found == LoserTurn::By::Proof       ? "proof"
                     : t.Found == LoserTurn::By::Judgement ? "judgement"
                                                           : "opening";
    // Move 0 stands for no particular move: it gives a null move and makes proven false whatever
    // the source. The judgement's own turning point is written one higher than it is stored, so a
    // stored 11 comes out as 12, in the count from 1 used for moves.
    return {{"side", std::string(1, Symbol(t.Loser))},
            {"by", by},
            {"move", t.Move > 0 ? json(t.Move) : json(nullptr)},
            {"proven", t.Move > 0 && t.Found != LoserTurn::By::Judgement},
            {"at_the_latest", t.AtTheLatest},
            {"fell_with_reply", t.FellWithReply},
            {"judged_move", game.Judged && game.Judged->TurningPoint
                                ? json(*game.Judged->TurningPoint + 1)
                                : json(nullptr)}};
}

// Builds the object of one reviewed move. The game is passed along because the board size, the
// record behind the diagram, the source and the deeper answers are kept there and not in the move.
json MoveObject(const GameReview& game, const ReviewedMove& m) {
    const int32_t size = game.Game.Size;
    // The engine's side of the move: null where it was not asked (another rule).
    const auto compared = [&](json value) { return m.Compared ? value : json(nullptr); };
    // Several facts can hold for one move and are listed in this fixed order; a move without any
    // gets an empty array, not null.
    json facts = json::array();
    if (m.MissedFive) facts.push_back("missed_five");
    if (m.LeftFour) facts.push_back("left_four");
    if (m.MissedWin) facts.push_back("missed_win");
    if (m.LosingMove) facts.push_back("losing_move");
    if (m.Forbidden != ForbiddenKind::None) facts.push_back("forbidden");
    if (m.AlreadyLost) facts.push_back("already_lost");
    if (m.LostAtLatest) facts.push_back("lost_at_latest");
    if (m.AfterEnd) facts.push_back("after_end");
    // The diagram shows the position the player faced, so the move itself is not on it: for move
    // 12 the board is built from the first 11 moves. This needs m.Move to be at least 1.
    json board = json::array();
    for (const std::string& row : BoardRows(BoardAfter(game.Game, m.Move - 1)))
        board.push_back(row);
    // The chart's tooltips take their advice from the same function, so both outputs name the same
    // point.
    const std::optional<BoardPoint> advice = AdviceOf(m);
    // The arguments of compared() are evaluated before it is called, so Engine and Best are
    // formatted even for a move that was not compared, and the text is then dropped. Deeper is
    // indexed from 0, so move 5 reads entry 4; the bound is tested first because the list may be
    // shorter than the game.
    return {
        {"type", "move"},
        {"game", game.Index},
        {"file", game.Source.empty() ? json(nullptr) : json(game.Source)},
        {"move", m.Move},
        {"side", std::string(1, Symbol(m.Side))},
        {"played", FormatAnswer(m.Played)},
        {"compared", m.Compared},
        {"engine", compared(FormatAnswer(m.Engine))},
        {"opening", m.Opening},
        {"agree", compared(m.Agree)},
        {"played_total", Optional(m.PlayedTotal)},
        {"best", compared(FormatAnswer(m.Best))},
        {"best_total", compared(m.Best.Total)},
        {"gap", Optional(m.Gap)},
        {"examined", m.Examined},
        {"rank", Optional(m.Rank)},
        {"facts", facts},
        {"board", board},
        {"played_name", PointName(m.Played, size)},
        {"engine_name", compared(PointName({m.Engine.X, m.Engine.Y}, size))},
        {"best_name", m.Best.X > 0 ? json(PointName({m.Best.X, m.Best.Y}, size)) : json(nullptr)},
        {"forbidden",
         m.Forbidden != ForbiddenKind::None ? json(ForbiddenName(m.Forbidden)) : json(nullptr)},
        {"scripted", m.Scripted},
        {"win_before", WinJson(m.WinBefore, size)},
        // The deeper layer's answer on the position before the move, where
        // it was asked; the limits of the move's claims.
        {"win_before_deeper", m.Move - 1 < game.Deeper.size() && game.Deeper[m.Move - 1]
                                  ? WinJson(*game.Deeper[m.Move - 1], size)
                                  : json(nullptr)},
        {"within", {{"threats", m.Within.Threats}, {"fours", m.Within.Fours}}},
        {"missed_win", m.MissedWin},
        {"losing_move", m.LosingMove},
        {"already_lost", m.AlreadyLost},
        {"lost_at_latest", m.LostAtLatest},
        {"after_end", m.AfterEnd},
        {"losing", Losing(m, size)},
        {"chance_before", m.Judged ? Percent(m.Judged->Before) : json(nullptr)},
        {"chance_after", m.Judged ? Percent(m.Judged->After) : json(nullptr)},
        {"chance_proven", m.Judged ? json(m.Judged->Proven) : json(nullptr)},
        {"mark", m.Judged ? json(MarkName(m.Judged->Is)) : json(nullptr)},
        {"strong", m.Judged ? json(FormatAnswer(m.Judged->Strong)) : json(nullptr)},
        {"strong_name", m.Judged ? json(PointName(m.Judged->Strong, size)) : json(nullptr)},
        // The strong level's move checked, where the opponent wins after
        // it: his win, and the move then advised (null where none).
        {"strong_loses", m.StrongLoses ? WinObject(*m.StrongLoses, size) : json(nullptr)},
        {"checked_by",
         m.StrongLoses && m.CheckedBy ? json(FormatAnswer(*m.CheckedBy)) : json(nullptr)},
        {"advice", advice ? json(FormatAnswer(*advice)) : json(nullptr)},
        {"advice_name", advice ? json(PointName(*advice, size)) : json(nullptr)}};
}

// Summarises one side, for a single game or for the whole file; withGame tells which.
json SideObject(const SideSummary& s, bool withGame) {
    json marks = json::object();
    // The index in Marks is the numeric value of the Mark, so the array and the enum must keep the
    // same order. Marks with a count of 0 are written too.
    for (size_t i = 0; i < s.Marks.size(); ++i) marks[MarkName(static_cast<Mark>(i))] = s.Marks[i];
    json worst = json::array();
    for (const WorstMove& w : s.Worst) {
        const char* why = w.Why == WorstWhy::LosingMove  ? "losing_move"
                          : w.Why == WorstWhy::MissedWin ? "missed_win"
                                                         : "gap";
        json entry = {{"move", w.Move}, {"why", why}, {"gap", Optional(w.Gap)}};
        // In the file's summary a move number alone would be ambiguous, so the game is added; in a
        // game's summary the enclosing object already names it.
        if (withGame) entry["game"] = w.Game;
        worst.push_back(entry);
    }
    // The cast makes the share a fraction: 45 agreed of 60 compared is 0.75, not 0. With nothing
    // compared it is null, which also avoids dividing by zero.
    return {
        {"reviewed", s.Reviewed},
        {"scripted", s.Scripted},
        {"compared", s.Compared},
        {"agreed", s.Agreed},
        {"other_rule", s.OtherRule},
        {"share", s.Compared ? json(static_cast<double>(s.Agreed) / s.Compared) : json(nullptr)},
        {"worst", worst},
        {"marks", marks}};
}

// Three independent move numbers, null where the side had no such move. The chart draws its dashed
// lines from the same fields.
json TurningPoints(const SideSummary& s) {
    return {{"missed_win", s.FirstMissedWin ? json(*s.FirstMissedWin) : json(nullptr)},
            {"losing_move", s.FirstLosingMove ? json(*s.FirstLosingMove) : json(nullptr)},
            {"lost_at_latest", s.FirstLostAtLatest ? json(*s.FirstLostAtLatest) : json(nullptr)}};
}

// x's chance after each number of moves, from 0 (none without the judgement).
json XChances(const GameReview& game) {
    // Null says that the game was not judged, which differs from an empty array.
    if (!game.Judged) return nullptr;
    json chances = json::array();
    for (const int32_t c : game.Judged->XChances) chances.push_back(Percent(c));
    return chances;
}

json NextObject(const GameReview& game) {
    // Keep the parentheses when building the explanation below: with this library, braces can wrap
    // the value in a one-element array.
    if (!game.Next) return nullptr;
    // The explanation's keys in the order its own document has them.
    const json explanation(ExplanationJson(*game.Next, false));
    return {{"side", std::string(1, Symbol(game.Next->Own))},
            {"answer", FormatAnswer(game.Next->Answer)},
            {"explanation", explanation}};
}
} // namespace

std::vector<json> ReviewJson(const FileReview& review) {
    std::vector<json> out;
    for (const GameReview& game : review.Games) {
        // The moves come before their game's summary, so a reader going line by line has seen them
        // all when the summary arrives. The "moves" count in the summary is taken from the record,
        // not from the objects written here.
        for (const ReviewedMove& m : game.Moves) out.push_back(MoveObject(game, m));
        out.push_back(
            {{"type", "game"},
             {"game", game.Index},
             {"file", game.Source.empty() ? json(nullptr) : json(game.Source)},
             {"size", game.Game.Size},
             {"black", game.Game.Black},
             {"white", game.Game.White},
             {"result", game.Game.Result},
             {"rule", RuleName(game.Played)},
             {"moves", game.Game.Moves.size()},
             {"x", SideObject(game.X, false)},
             {"o", SideObject(game.O, false)},
             {"next", NextObject(game)},
             {"ended_at", game.EndedAt ? json(*game.EndedAt) : json(nullptr)},
             {"turning_points", {{"x", TurningPoints(game.X)}, {"o", TurningPoints(game.O)}}},
             {"turning_point", LoserTurnObject(game)},
             {"x_chances", XChances(game)}});
    }
    // Refused games count towards "games" but have no objects of their own: 8 reviewed and 2
    // refused give 10, 8 and 2. This object is written even when no game was reviewed.
    out.push_back({{"type", "file"},
                   {"games", review.Games.size() + review.Refused},
                   {"reviewed_games", review.Games.size()},
                   {"refused", review.Refused},
                   {"x", SideObject(review.X, true)},
                   {"o", SideObject(review.O, true)}});
    return out;
}

} // namespace fiverow
