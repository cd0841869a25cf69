// What the web module offers, as JSON text: the decision with its explanation
// for a board given as text, the bench over the built-in positions, and the
// records and the review of games through the same readers and writers as the
// command line.
// Nothing here throws: every failure is a document {"error": "..."}.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fiverow {

// Every point the module answers is [c, r], from 0 at the top left.
//
// {"answer": [c, r], "explanation": {...}}: the explanation is the document of
// fiverow --explain --json for the position (the engine's decision). board:
// see BoardText.h; symbol "x" or "o"; level "classic", the engine as it is,
// "beginner", the greedy best point alone without look-ahead, "sharp", or
// "strong", whose answer is its own search's, told in "search": {"depth",
// "nodes", "value" (for the side to move), "line": [[c, r], ...], "outcome":
// "win", "loss" or null, "proof": where the solver proved the outcome, the
// win's {"kind": "fours" or "threats", "moves", "line", "forced", "after":
// for a loss, the side's move the line follows, null where it is the
// opponent's win were the side to pass}, else null}. thinkMs: the strong
// level's think time (-1: 1 s less a margin). rule: "freestyle",
// "standard" or "renju"; under the last two only the strong level plays, and
// decide, which explains the classic engine's decision, answers an error.
std::string DecideJson(std::string_view board, std::string_view symbol, std::string_view level,
                       int thinkMs = -1, std::string_view rule = "freestyle");

// Told each depth the strong level's search finishes, as JSON text {"depth",
// "nodes", "value", "line"}: the move it would play then is the line's first.
using ProgressSink = std::function<void(const std::string&)>;

// {"answer": [c, r]}: the decision alone, as DecideJson answers it, without
// the explanation; for a board that must show the engine's stone at once.
// The strong level adds its "search", and tells progress as it thinks.
std::string MoveJson(std::string_view board, std::string_view symbol, std::string_view level,
                     int thinkMs = -1, const ProgressSink& progress = {},
                     std::string_view rule = "freestyle");

// Black's (x's) forbidden points under renju: {"points": [[c, r, "overline"
// or "double four" or "double three"], ...]}.
std::string ForbiddenJson(std::string_view board);

// What the position threatens under rule, symbol the side to move: {"five":
// {"x": [[c, r], ...], "o": [...]}, "four": {...}, "win": the side to move's
// proven win (ProvenWin.h: the review's answer), "win_kind": "fours" or
// "threats", "threat" and "threat_kind": the other side's were the side to
// pass}. A win is its line [[c, r], ...] (the side's moves with the replies
// between, ending with the five), null for none, or "undecided". Points
// 0-based.
std::string ThreatsJson(std::string_view board, std::string_view symbol,
                        std::string_view rule = "freestyle");

// {"positions": N, "signature": "...", "nodes": N, "milliseconds": T}, as fiverow --bench.
std::string BenchJson();
// The strong level's bench at a fixed depth (1 to the search's most) on the first
// positions of the built-in ones: the same keys, as fiverow --bench FILE
// --level strong --depth N prints them.
std::string StrongBenchJson(int32_t depth, int32_t positions);

// The review of a record (SGF or move strings), as fiverow --review --json:
// a JSON array of the objects it prints a line each, their points ("c,r"
// there) as [c, r]. options: JSON text with
// "side" ("x" or "o"), "rows" ("bottom" or "top"), "size" (5 to 22),
// "nodes" (the judgement's nodes a position, 0 for none; default that of
// the command line), all optional. A refused game is left out, as the
// command leaves it out (ReadRecordJson tells why). progress is told
// {"done": N, "all": M} as the work goes, at each whole percent.
std::string ReviewJsonText(std::string_view record, std::string_view options,
                           const ProgressSink& progress = {});

// The review's judgement of one position, without its proofs (threats
// tells a proven win): {"x_chance": x's chance in percent, to a tenth,
// "strong": the strong level's move [c, r] (null where the game is over),
// "certain": whether the game is over or the search found the end,
// "nodes": the nodes of the search}. The same chance as the review's of
// that position where no proof decides it.
std::string ChanceJson(std::string_view board, std::string_view symbol,
                       std::string_view rule = "freestyle");

// The games of a record: {"games": [{"game": N, "size": n, "black", "white",
// "result", "date", "moves": [[c, r, "x"], ...]} or {"game": N, "error": "game N: ..."}],
// "warnings": [...]}; options as for ReviewJsonText (rows and size).
std::string ReadRecordJson(std::string_view record, std::string_view options);

// A game written as a record: game is {"size": n, "moves": [[c, r], ...]} (x
// first, the sides in turn) with optional "black", "white", "result" and
// "date", form "sgf" or "moves"; {"text": "..."}.
std::string WriteRecordJson(std::string_view game, std::string_view form, std::string_view options);

} // namespace fiverow
