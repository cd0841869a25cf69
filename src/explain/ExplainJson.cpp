#include "explain/ExplainJson.h"

#include <nlohmann/json.hpp>

namespace fiverow {

namespace {
using nlohmann::json;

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

const char* StopName(StopReason r) {
    switch (r) {
    case StopReason::ClearWin:
        return "clear_win";
    case StopReason::TimeBudget:
        return "time_budget";
    case StopReason::FiveExamined:
        return "five_examined";
    }
    return "";
}

const char* ReasonName(AnswerReason r) {
    switch (r) {
    case AnswerReason::StrengthGate:
        return "strength_gate";
    case AnswerReason::BestLine:
        return "best_line";
    case AnswerReason::FallBack:
        return "fall_back";
    }
    return "";
}
} // namespace

std::string ReportJson(const Explanation& e) {
    json board = json::array();
    for (const std::string& row : BoardRows(e.Cells)) board.push_back(row);
    json doc = {
        {"coordinates", "0-based column, row as in Tah.dat"},
        {"board", board},
        {"side", std::string(1, Symbol(e.Own))},
        {"stones", e.Stones},
        {"five", e.Winner == 'n' ? json(nullptr) : json(std::string(1, e.Winner))},
        {"depth", e.Searched ? json(e.Depth) : json(nullptr)},
        {"greedy_best", Record(e.Best)},
        {"strength_gate_decided", e.GateDecided},
        {"answer", Point({e.Answer.X, e.Answer.Y})},
        {"reason", ReasonName(e.Reason)},
        {"milliseconds", e.Milliseconds},
    };
    if (e.Searched) {
        json lines = json::array();
        for (const ExplainedLine& line : e.Lines) {
            json plies = json::array();
            for (const ExplainedPly& p : line.Plies)
                plies.push_back({{"ply", p.Ply},
                                 {"side", std::string(1, Symbol(p.Side))},
                                 {"point", p.Placed ? Point(p.Point) : json(nullptr)}});
            json end =
                line.EndedInFive
                    ? json{{"five", std::string(1, Symbol(line.FiveSide))}, {"ply", line.EndPly}}
                    : json{{"after_plies", line.EndPly}, {"best", Record(line.FinalBest)}};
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
    }
    json heat = json::array();
    for (const HeatPoint& h : e.Heat)
        heat.push_back({{"point", Point(h.Point)}, {"total", h.Total}});
    doc["greedy_totals"] = heat;
    // Board characters above 127 are not always UTF-8: they are replaced, never fatal.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace fiverow
