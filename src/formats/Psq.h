// Game records in the .psq form of tournament managers: one game a file.
//
//   Piskvorky 20x20, 11:11, 0      the size, then what the manager keeps
//   10,10,0                        a move a line: column, row (from 1, rows
//   11,10,0                          from the top), and the time it took in
//   12,11,2953                       milliseconds; x moves first
//   ...
//   pbrain-first.zip               after the moves: the players (x, then o),
//   pbrain-second.zip                a line "-1", and the league, "1,Renju"
//   -1
//   1,Freestyle20
//
// The moves of time 0 before the first timed one are the manager's opening:
// they are read as scripted ("opening move"), as a match tool marks its
// opening in SGF. The league names the rule (freestyle and fast game:
// freestyle; standard; renju); Caro is not played here and is refused. The
// result is the row that wins on the final board ("B+" or "W+"), else "?":
// the game ended without a five (a loss on time, a crash, a resignation). The
// header and the lines after the moves are kept as read. Lines end in CRLF
// or LF.
#pragma once

#include <string>
#include <string_view>

#include "formats/GameRecord.h"
#include "formats/RecordsRead.h"

namespace fiverow {

// Whether the text begins as a .psq record does ("Piskvorky NxN").
bool LooksLikePsq(std::string_view text);

// The one game of the text, or what is wrong with it (naming the line).
RecordsRead ReadPsq(std::string_view text);

// The game as a .psq record that ReadPsq reads back to the same moves, rule
// and players: its own header and closing lines where it was read from one.
// A game with setup stones cannot be written (the form has none).
Result<std::string> WritePsq(const GameRecord& game);

} // namespace fiverow
