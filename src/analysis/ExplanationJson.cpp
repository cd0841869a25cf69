/*
 * Turns a finished explanation into one JSON object holding the position, the decision, the
 * examined lines, and the chosen line and heat map for drawing. Points go out counted from 0, one
 * less than in the record, and a missing point or value becomes null. The candidates and the
 * reason for stopping are present only after a search, so a reader must test for those keys.
 */
#include "analysis/ExplanationJson.h"

#include <nlohmann/json.hpp>

#include "analysis/HeatScale.h"

namespace fiverow {

namespace {
using nlohmann::json;

// Both coordinates at -1 mean no point. The test comes before the subtraction, which would turn
// that into [-2,-2]. The point 1, 20 becomes [0,19].
json Point(BoardPoint p) {
    if (p.X == -1 && p.Y == -1) return nullptr;
    return json::array({p.X - 1, p.Y - 1});
}

json Record(const MoveRecord& r) {
    return {{"point", Point({r.X, r.Y})},
            {"total", r.Total},
            {"attack", r.Attack},
            {"defence", r.Defence}};
}

} // namespace

json ExplanationJson(const Explanation& e, bool withTime) {
    json board = json::array();
    for (const std::string& row : BoardRows(e.Cells)) board.push_back(row);
    json doc = {
        {"coordinates", "0-based column, row as in Tah.dat"},
        {"board", board},
        {"side", std::string(1, Symbol(e.Own))},
        {"stones", e.Stones},
        {"five", e.Five ? json(std::string(1, Symbol(*e.Five))) : json(nullptr)},
        {"depth", e.Searched ? json(e.Depth) : json(nullptr)},
        {"greedy_best", Record(e.Best)},
        {"strength_gate_decided", e.GateDecided},
        {"answer", Point({e.Answer.X, e.Answer.Y})},
        {"reason", AnswerName(e.Reason)},
        {"reason_text", AnswerSentence(e.Reason)},
    };
    if (withTime) doc["milliseconds"] = e.Milliseconds;
    if (e.Searched) {
        json lines = json::array();
        for (const ExplainedLine& line : e.Lines) {
            json plies = json::array();
            // A ply without a stone stays in this list with a null point, whereas chosen_line
            // further down leaves it out.
            for (const ExplainedPly& p : line.Plies)
                plies.push_back({{"ply", p.Ply},
                                 {"side", std::string(1, Symbol(p.Side))},
                                 {"point", p.Placed ? Point(p.Point) : json(nullptr)}});
            // The end has one of two shapes, told apart by the key "five": a five of o at ply 3
            // gives {"five":"o","ply":3}, any other end gives the number of plies and the last
            // best point.
            json end =
                line.EndedInFive
                    ? json{{"five", std::string(1, Symbol(line.FiveSide))}, {"ply", line.EndPly}}
                    : json{{"after_plies", line.EndPly}, {"best", Record(line.FinalBest)}};
            // attack_value comes from the candidate as it was picked, attack and defence from the
            // result of looking ahead.
            lines.push_back({{"slot", line.Slot},
                             {"point", Point({line.Candidate.X, line.Candidate.Y})},
                             {"attack_value", line.Candidate.Total},
                             {"plies", plies},
                             {"end", end},
                             {"attack", line.Result.Attack},
                             {"defence", line.Result.Defence},
                             {"difference", line.Difference},
                             {"best_so_far", line.BestSoFar}});
        }
        doc["candidates"] = lines;
        doc["stopped_by"] = StopName(e.Stop);
        doc["stopped_by_text"] = StopSentence(e.Stop);
    }
    // The line that gave the answer, for drawing: its slot and its stones.
    const ExplainedLine* chosen = ChosenLine(e);
    doc["chosen_slot"] = chosen ? json(chosen->Slot) : json(nullptr);
    // An explicit array, so that without a chosen line the document holds [] and not the null of a
    // default json value.
    json chosenLine = json::array();
    if (chosen)
        for (const ExplainedPly& p : chosen->Plies)
            if (p.Placed)
                chosenLine.push_back({{"ply", p.Ply},
                                      {"side", std::string(1, Symbol(p.Side))},
                                      {"point", Point(p.Point)}});
    doc["chosen_line"] = chosenLine;
    const HeatScale scale(e.Heat);
    json heat = json::array();
    for (const HeatPoint& h : e.Heat)
        heat.push_back(
            {{"point", Point(h.Point)}, {"total", h.Total}, {"colour", scale.ColourOf(h.Total)}});
    doc["greedy_totals"] = heat;
    json stops = json::array();
    // Five colours at 0, 0.25, 0.5, 0.75 and 1 of the scale. Dividing by 4.0 matters, as integer
    // division would give 0 for the first four.
    for (int i = 0; i <= 4; ++i) stops.push_back(HeatScale::ColourAt(i / 4.0));
    doc["heat_scale"] = {
        {"lowest", scale.Lowest()}, {"highest", scale.Highest()}, {"log", true}, {"stops", stops}};
    return doc;
}

} // namespace fiverow
