// The levels of play, and the one call through which every front end asks a
// level for its move:
// - "classic", the engine as it is, the default everywhere;
// - "beginner", the engine's greedy best point alone, without look-ahead;
// - "sharp", the engine with the threat solver's wins by fours (SharpLevel.h);
// - "strong", a search of its own beside the engine (StrongLevel.h).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/UGameArray.h"
#include "play/LevelAnswer.h"
#include "play/PlayLimits.h"

namespace fiverow {

enum class Level { Classic, Beginner, Sharp, Strong };

// The level of its name, or nothing.
std::optional<Level> LevelNamed(std::string_view name);
// The level's name, as LevelNamed reads it.
const char* LevelName(Level level);
// The names in a sentence: "classic, beginner, sharp or strong".
constexpr const char* LevelNames = "classic, beginner, sharp or strong";

class StrongPlayer;

// A player of one level through a game: the strong level keeps its tables
// from move to move.
class Player {
public:
    explicit Player(Level level);
    ~Player();
    Player(Player&&) noexcept;
    Player& operator=(Player&&) noexcept;

    Level Plays() const { return Chosen; }
    // The move of the level for own on cells, within the limits.
    LevelAnswer Move(const TBoardCells& cells, Side own, const PlayLimits& limits = {});
    // What was kept of earlier moves forgotten.
    void Forget();

private:
    Level Chosen;
    std::unique_ptr<StrongPlayer> Strong;
};

// The move of the level for own on cells, within the limits, by a player
// made for this position alone.
LevelAnswer PlayAtLevel(const TBoardCells& cells, Side own, Level level,
                        const PlayLimits& limits = {});

} // namespace fiverow
