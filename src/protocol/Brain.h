// The brain: the line protocol that game managers speak over standard input
// and output, one command a line, one reply a line. The session keeps the
// board of one game after another and answers every move with the engine's
// decision on it.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/UGameArray.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace fiverow {

class Brain {
public:
    Brain(std::istream& in, std::ostream& out, platform::Clock& clock = platform::DefaultClock(),
          platform::RandomSource& random = platform::DefaultRandom());

    // Answers commands until END or the end of the input; the exit status.
    int Run();

    // The longest line read whole; the rest of a longer line is dropped.
    static constexpr size_t MaxLine = 4096;

private:
    enum class Cell : uint8_t { Empty, Mine, Theirs };

    bool ReadLine(std::string& line, bool& tooLong);
    void Reply(const std::string& line);
    void Handle(const std::string& line);

    void ClearBoard();
    void Start(const std::string& args);
    void RectStart(const std::string& args);
    void Begin();
    void Turn(const std::string& args);
    void Board();
    void Info(const std::string& args);
    void TakeBack(const std::string& args);
    void Play(const std::string& args);

    // The free point named by args, or nullopt once the error is answered.
    std::optional<std::pair<int, int>> FreePoint(const std::string& command,
                                                 const std::string& args);
    // An error for a move command that cannot be played now, or nullopt.
    std::optional<std::string> CannotMove() const;
    // Decides, places and answers the brain's own move.
    void Move();
    int32_t BudgetMs() const;

    std::istream& In;
    std::ostream& Out;
    platform::Clock& Clock;
    platform::RandomSource& Random;

    bool Started = false;
    bool Ended = false;
    Cell Cells[BoardSize][BoardSize] = {};
    int64_t TimeoutTurn = -1; // not given
    int64_t TimeLeft = -1;    // not given
    int64_t Rule = 0;
};

} // namespace fiverow
