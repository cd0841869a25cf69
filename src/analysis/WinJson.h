// A proven win as the JSON documents tell it: its kind ("fours", "threats",
// "quiet", "forbidden" with what the point made), its moves, the line as
// "c,r" points and as the players' names, and the attacker's moves alone;
// an answer of the solver as that object, null for none, or "undecided".
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "solver/ThreatSolver.h"

namespace fiverow {

nlohmann::ordered_json WinObject(const ForcedWin& win, int32_t size);
nlohmann::ordered_json WinJson(const WinAnswer& answer, int32_t size);

} // namespace fiverow
