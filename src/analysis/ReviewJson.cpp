#include "analysis/ReviewJson.h"

#include <nlohmann/json.hpp>

#include "analysis/ExplanationJson.h"
#include "analysis/ThreatWords.h"

namespace fiverow {

namespace {
using json = nlohmann::ordered_json;

json Optional(const std::optional<int32_t>& value) {
    return value ? json(*value) : json(nullptr);
}

// A line as "c,r" points and as the players' names of the same points.
void AddLine(json& object, const std::vector<BoardPoint>& line, int32_t size) {
    json points = json::array(), names = json::array();
    for (const BoardPoint& p : line) {
        points.push_back(FormatAnswer(p));
        names.push_back(PointName(p, size));
    }
    object["line"] = points;
    object["line_names"] = names;
}

json WinObject(const ForcedWin& win, int32_t size) {
    json object = {{"kind", win.Kind == WinKind::Fours     ? "fours"
                            : win.Kind == WinKind::Threats ? "threats"
                                                           : "quiet"},
                   {"moves", win.Moves()}};
    AddLine(object, win.Line, size);
    json moves = json::array(), names = json::array();
    for (const BoardPoint& p : win.AttackerMoves()) {
        moves.push_back(FormatAnswer(p));
        names.push_back(PointName(p, size));
    }
    object["attacker_moves"] = moves;
    object["attacker_move_names"] = names;
    return object;
}

json WinBefore(const WinAnswer& answer, int32_t size) {
    if (answer.Outcome == WinAnswer::Result::Undecided) return "undecided";
    return answer.IsWin() ? WinObject(*answer.Win, size) : json(nullptr);
}

json Losing(const ReviewedMove& m, int32_t size) {
    if (!m.LosingMove) return nullptr;
    json object = WinObject(*m.Losing, size);
    object["held_by"] = m.HeldBy ? json(FormatAnswer(*m.HeldBy)) : json(nullptr);
    object["held_by_name"] = m.HeldBy ? json(PointName(*m.HeldBy, size)) : json(nullptr);
    object["again_after"] = m.LosingAgainAfter ? json(*m.LosingAgainAfter) : json(nullptr);
    return object;
}

json MoveObject(const GameReview& game, const ReviewedMove& m) {
    const int32_t size = game.Game.Size;
    json facts = json::array();
    if (m.MissedFive) facts.push_back("missed_five");
    if (m.LeftFour) facts.push_back("left_four");
    if (m.MissedWin) facts.push_back("missed_win");
    if (m.LosingMove) facts.push_back("losing_move");
    if (m.AlreadyLost) facts.push_back("already_lost");
    json board = json::array();
    for (const std::string& row : BoardRows(BoardAfter(game.Game, m.Move - 1)))
        board.push_back(row);
    return {
        {"type", "move"},
        {"game", game.Index},
        {"move", m.Move},
        {"side", std::string(1, Symbol(m.Side))},
        {"played", FormatAnswer(m.Played)},
        {"engine", FormatAnswer(m.Engine)},
        {"opening", m.Opening},
        {"agree", m.Agree},
        {"played_total", Optional(m.PlayedTotal)},
        {"best", FormatAnswer(m.Best)},
        {"best_total", m.Best.Total},
        {"gap", Optional(m.Gap)},
        {"examined", m.Examined},
        {"rank", Optional(m.Rank)},
        {"facts", facts},
        {"board", board},
        {"played_name", PointName(m.Played, size)},
        {"engine_name", PointName({m.Engine.X, m.Engine.Y}, size)},
        {"best_name", m.Best.X > 0 ? json(PointName({m.Best.X, m.Best.Y}, size)) : json(nullptr)},
        {"scripted", m.Scripted},
        {"win_before", WinBefore(m.WinBefore, size)},
        {"missed_win", m.MissedWin},
        {"losing_move", m.LosingMove},
        {"already_lost", m.AlreadyLost},
        {"losing", Losing(m, size)}};
}

json SideObject(const SideSummary& s, bool withGame) {
    json worst = json::array();
    for (const WorstMove& w : s.Worst) {
        const char* why = w.Why == WorstWhy::LosingMove  ? "losing_move"
                          : w.Why == WorstWhy::MissedWin ? "missed_win"
                                                         : "gap";
        json entry = {{"move", w.Move}, {"why", why}, {"gap", Optional(w.Gap)}};
        if (withGame) entry["game"] = w.Game;
        worst.push_back(entry);
    }
    return {
        {"reviewed", s.Reviewed},
        {"scripted", s.Scripted},
        {"compared", s.Compared},
        {"agreed", s.Agreed},
        {"share", s.Compared ? json(static_cast<double>(s.Agreed) / s.Compared) : json(nullptr)},
        {"worst", worst}};
}

json TurningPoints(const SideSummary& s) {
    return {{"missed_win", s.FirstMissedWin ? json(*s.FirstMissedWin) : json(nullptr)},
            {"losing_move", s.FirstLosingMove ? json(*s.FirstLosingMove) : json(nullptr)}};
}

json NextObject(const GameReview& game) {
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
        for (const ReviewedMove& m : game.Moves) out.push_back(MoveObject(game, m));
        out.push_back(
            {{"type", "game"},
             {"game", game.Index},
             {"size", game.Game.Size},
             {"black", game.Game.Black},
             {"white", game.Game.White},
             {"result", game.Game.Result},
             {"moves", game.Game.Moves.size()},
             {"x", SideObject(game.X, false)},
             {"o", SideObject(game.O, false)},
             {"next", NextObject(game)},
             {"turning_points", {{"x", TurningPoints(game.X)}, {"o", TurningPoints(game.O)}}}});
    }
    out.push_back({{"type", "file"},
                   {"games", review.Games.size() + review.Refused},
                   {"reviewed_games", review.Games.size()},
                   {"refused", review.Refused},
                   {"x", SideObject(review.X, true)},
                   {"o", SideObject(review.O, true)}});
    return out;
}

} // namespace fiverow
