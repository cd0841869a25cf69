// A weight of the strong level's evaluation changed from the command line of
// a bench tool: mover=P (the side to move's worth in percent), line.K=W (the
// worth of line pattern K, 0 to 7) or threat.K=W (the bonus of point threat
// K, 0 to 7).
#pragma once

#include <cstdlib>
#include <string>

#include "play/Weights.h"

namespace fiverow {

// Sets the weight arg names; false where arg names none.
inline bool SetWeight(Weights& w, const std::string& arg) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) return false;
    const std::string name = arg.substr(0, eq);
    const int value = std::atoi(arg.c_str() + eq + 1);
    if (name == "mover") {
        w.MoverPercent = value;
        return true;
    }
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return false;
    const int k = std::atoi(name.c_str() + dot + 1);
    if (k < 0 || k > 7) return false;
    if (name.substr(0, dot) == "line")
        w.Line[k] = value;
    else if (name.substr(0, dot) == "threat")
        w.Threat[k] = value;
    else
        return false;
    return true;
}

} // namespace fiverow
