// What the web module offers, as JSON text: the decision with its explanation
// for a board given as text, and the bench over the built-in positions.
// Nothing here throws: every failure is a document {"error": "..."}.
#pragma once

#include <string>
#include <string_view>

namespace fiverow {

// {"answer": "c,r", "explanation": {...}}: the explanation is the document of
// fiverow --explain --json for the position. board: see BoardText.h; symbol
// "x" or "o".
std::string DecideJson(std::string_view board, std::string_view symbol);

// {"positions": N, "signature": "...", "milliseconds": T}, as fiverow --bench.
std::string BenchJson();

} // namespace fiverow
