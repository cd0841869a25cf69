#include "analysis/RuleExplanation.h"

#include "analysis/LevelWords.h"
#include "analysis/ThreatWords.h"
#include "analysis/WinJson.h"
#include "play/StrongLevel.h"
#include "solver/ProvenWin.h"

namespace fiverow {

namespace {
using json = nlohmann::ordered_json;

std::string Colour(Side side) {
    return side == Side::X ? "x (black)" : "o (white)";
}
} // namespace

RuleExplanation ExplainUnderRule(const TBoardCells& cells, Side own, Rule rule) {
    RuleExplanation e;
    e.Played = rule;
    e.Own = own;
    e.Size = cells.Size;
    if (rule == Rule::Renju) e.Forbidden = ForbiddenPoints(cells);
    if (!WinnerUnder(cells, rule)) {
        e.Win = ProvenWin(cells, own, rule);
        e.Threat = ProvenWin(cells, ~own, rule);
        e.Strong = StrongDecision(cells, own, {.Depth = RuleExplanationDepth, .Played = rule});
    }
    return e;
}

std::string RuleExplanationText(const RuleExplanation& e) {
    const Side other = ~e.Own;
    std::string text = "Under " + std::string(RuleName(e.Played)) + ", " + Colour(e.Own) +
                       " to move. The engine's own decision is freestyle's and is not asked.\n";
    if (e.Played == Rule::Renju) {
        text += "Forbidden for x: ";
        if (e.Forbidden.empty()) text += "no point";
        for (size_t i = 0; i < e.Forbidden.size(); ++i)
            text += (i ? ", " : "") + PointName(e.Forbidden[i].Point, e.Size) + " (" +
                    ForbiddenName(e.Forbidden[i].Kind) + ")";
        text += ".\n";
    }
    if (e.Strong.Move.X == 0) return text + "The game is over.\n";
    const auto win = [&](Side side, const WinAnswer& answer) -> std::string {
        if (answer.IsWin()) return WinSentence(side, *answer.Win, e.Size, Notation::Players);
        if (answer.Outcome == WinAnswer::Result::Undecided)
            return std::string("whether ") + Symbol(side) + " wins is not decided";
        return std::string("no win for ") + Symbol(side) + " within the solver's limits";
    };
    text += std::string("To move: ") + win(e.Own, e.Win) + ".\n";
    text += "Were " + std::string(1, Symbol(e.Own)) + " to pass: " + win(other, e.Threat) + ".\n";
    text += "The strong level at depth " + std::to_string(RuleExplanationDepth) + " plays " +
            PointName({e.Strong.Move.X, e.Strong.Move.Y}, e.Size) + " (" +
            LevelWords(Level::Strong, e.Strong, e.Own, e.Size, Notation::Players, &e.Win) + ").\n";
    return text;
}

json RuleExplanationJson(const RuleExplanation& e) {
    json forbidden = json::array();
    for (const auto& [p, kind] : e.Forbidden)
        forbidden.push_back({{"point", FormatAnswer(p)},
                             {"name", PointName(p, e.Size)},
                             {"kind", ForbiddenName(kind)}});
    json strong = nullptr;
    if (e.Strong.Move.X > 0) {
        json line = json::array(), names = json::array();
        for (const BoardPoint& p : e.Strong.Line) {
            line.push_back(FormatAnswer(p));
            names.push_back(PointName(p, e.Size));
        }
        strong = {{"answer", FormatAnswer(e.Strong.Move)},
                  {"answer_name", PointName({e.Strong.Move.X, e.Strong.Move.Y}, e.Size)},
                  {"depth", e.Strong.Depth},
                  {"value", e.Strong.Score},
                  {"line", line},
                  {"line_names", names},
                  {"proof", e.Strong.Proof ? WinObject(*e.Strong.Proof, e.Size) : json(nullptr)}};
    }
    return {{"rule", RuleName(e.Played)},
            {"side", std::string(1, Symbol(e.Own))},
            {"forbidden", forbidden},
            {"win", WinJson(e.Win, e.Size)},
            {"threat", WinJson(e.Threat, e.Size)},
            {"strong", strong}};
}

} // namespace fiverow
