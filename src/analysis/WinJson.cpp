/*
 * Turns a solver's answer into JSON for programs, giving each point twice: in the protocol's form
 * and under its player's name. WinJson settles the outcome and hands a win to WinObject, which
 * adds the full line and then the attacker's moves alone. The ordered type keeps keys in the order
 * they are set, so moving an assignment changes the output.
 */
#include "analysis/WinJson.h"

#include "analysis/ThreatWords.h"

namespace fiverow {

namespace {
using json = nlohmann::ordered_json;

// A line as "c,r" points and as the players' names of the same points.
void AddLine(json& object, const std::vector<BoardPoint>& line, int32_t size) {
    // The two arrays run in parallel: entry i of both is the same point.
    json points = json::array(), names = json::array();
    for (const BoardPoint& p : line) {
        points.push_back(FormatAnswer(p));
        names.push_back(PointName(p, size));
    }
    object["line"] = points;
    object["line_names"] = names;
}

} // namespace

json WinObject(const ForcedWin& win, int32_t size) {
    json object = {{"kind", win.Kind == WinKind::Fours       ? "fours"
                            : win.Kind == WinKind::Threats   ? "threats"
                            : win.Kind == WinKind::Forbidden ? "forbidden"
                                                             : "quiet"},
                   {"moves", win.Moves()}};
    // The key exists for this kind only, so a reader must not expect it elsewhere.
    if (win.Kind == WinKind::Forbidden) object["forbidden"] = ForbiddenName(win.Barred);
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

// The result has three shapes: the string "undecided", an object for a win, and null when none was
// found within the limits.
json WinJson(const WinAnswer& answer, int32_t size) {
    if (answer.Outcome == WinAnswer::Result::Undecided) return "undecided";
    return answer.IsWin() ? WinObject(*answer.Win, size) : json(nullptr);
}

} // namespace fiverow
