#include "play/Level.h"

#include "play/EngineLevels.h"
#include "play/SharpLevel.h"
#include "play/StrongLevel.h"

namespace fiverow {

std::optional<Level> LevelNamed(std::string_view name) {
    for (const Level level : {Level::Classic, Level::Beginner, Level::Sharp, Level::Strong})
        if (name == LevelName(level)) return level;
    return std::nullopt;
}

const char* LevelName(Level level) {
    switch (level) {
    case Level::Beginner:
        return "beginner";
    case Level::Sharp:
        return "sharp";
    case Level::Strong:
        return "strong";
    case Level::Classic:
        break;
    }
    return "classic";
}

Player::Player(Level level)
    : Chosen(level), Strong(level == Level::Strong ? std::make_unique<StrongPlayer>() : nullptr) {}
Player::~Player() = default;
Player::Player(Player&&) noexcept = default;
Player& Player::operator=(Player&&) noexcept = default;

LevelAnswer Player::Move(const TBoardCells& cells, Side own, const PlayLimits& limits) {
    switch (Chosen) {
    case Level::Sharp:
        return SharpDecision(cells, own, limits);
    case Level::Strong:
        return Strong->Decide(cells, own, limits);
    case Level::Beginner:
        return EngineDecision(cells, own, limits, false);
    case Level::Classic:
        break;
    }
    return EngineDecision(cells, own, limits, true);
}

void Player::Forget() {
    if (Strong) Strong->Forget();
}

LevelAnswer PlayAtLevel(const TBoardCells& cells, Side own, Level level, const PlayLimits& limits) {
    return Player(level).Move(cells, own, limits);
}

} // namespace fiverow
