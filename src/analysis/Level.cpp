/*
 * Turns a level's name, matched in exact lower case, into its value, and sends a decision either
 * to SharpDecision or to Decide.
 */
#include "analysis/Level.h"

#include "analysis/SharpLevel.h"

namespace fiverow {

std::optional<Level> LevelNamed(std::string_view name) {
    if (name == "classic") return Level::Classic;
    if (name == "beginner") return Level::Beginner;
    if (name == "sharp") return Level::Sharp;
    return std::nullopt;
}

MoveRecord DecideAtLevel(const TBoardCells& cells, Side own, Level level,
                         const DecisionSettings& settings) {
    if (level == Level::Sharp) return SharpDecision(cells, own, settings).Answer;
    DecisionSettings chosen = settings;
    // Classic keeps the caller's choice, so look-ahead turned off stays off.
    chosen.LookAhead = settings.LookAhead && level == Level::Classic;
    return Decide(cells, own, chosen).Answer;
}

} // namespace fiverow
