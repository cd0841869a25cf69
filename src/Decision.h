// The engine's decision on a position, as every front end makes it: a judge
// for the own symbol on the cells and the candidate search with depth 8.
#pragma once

#include <string>

#include "UGameArray.h"
#include "UJudge.h"
#include "UTypes.h"

constexpr int32_t DecisionDepth = 8;

// 'o' for 'x', 'x' for every other symbol.
char OtherSymbol(char own);

MoveRecord Decide(const TBoardCells& cells, char own, const SearchSettings& settings = {});

// The answer as the exchange file holds it: 0-based column, ",", 0-based row.
std::string FormatAnswer(const MoveRecord& move);
