#include "analysis/ReviewJson.h"

#include <nlohmann/json.hpp>

#include "analysis/ExplanationJson.h"

namespace fiverow {

namespace {
using json = nlohmann::ordered_json;

json Optional(const std::optional<int32_t>& value) {
    return value ? json(*value) : json(nullptr);
}

json MoveObject(const GameReview& game, const ReviewedMove& m) {
    json facts = json::array();
    if (m.MissedFive) facts.push_back("missed_five");
    if (m.LeftFour) facts.push_back("left_four");
    json board = json::array();
    for (const std::string& row : BoardRows(BoardAfter(game.Game, m.Move - 1)))
        board.push_back(row);
    return {{"type", "move"},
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
            {"board", board}};
}

json SideObject(const SideSummary& s, bool withGame) {
    json worst = json::array();
    for (const WorstMove& w : s.Worst) {
        json entry = {{"move", w.Move}, {"gap", w.Gap}};
        if (withGame) entry["game"] = w.Game;
        worst.push_back(entry);
    }
    return {
        {"reviewed", s.Reviewed},
        {"compared", s.Compared},
        {"agreed", s.Agreed},
        {"share", s.Compared ? json(static_cast<double>(s.Agreed) / s.Compared) : json(nullptr)},
        {"worst", worst}};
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
        out.push_back({{"type", "game"},
                       {"game", game.Index},
                       {"size", game.Game.Size},
                       {"black", game.Game.Black},
                       {"white", game.Game.White},
                       {"result", game.Game.Result},
                       {"moves", game.Game.Moves.size()},
                       {"x", SideObject(game.X, false)},
                       {"o", SideObject(game.O, false)},
                       {"next", NextObject(game)}});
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
