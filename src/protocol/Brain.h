// The brain: the line protocol that game managers speak over standard input
// and output, one command a line, one reply a line. The session keeps the
// board of one game after another (square, 5 by 5 to 22 by 22) and answers
// every move with the engine's decision on it, after a MESSAGE line that says
// how the move was decided.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Decision.h"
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
    // The lines of a block up to DONE, trimmed, empty lines left out (a line
    // too long to read whole is kept as "?", which no command takes); false
    // when the input ended first.
    bool ReadBlock(std::vector<std::string>& items);
    void Reply(const std::string& line);
    void Handle(const std::string& line);

    // The lines of a BOARD block up to DONE as the position they give, or the
    // error of its first bad line; false when the input ended first.
    using Grid = Cell[MaxBoardSize][MaxBoardSize];
    bool ReadPosition(Grid& next, std::optional<std::string>& error);

    // The analysis GUI's yx commands and the other commands it sends
    // (YxCommands.cpp), reached through one table from the command word.
    using Handler = void (Brain::*)(const std::string& command, const std::string& args);
    static Handler GuiHandler(const std::string& command);
    void YxBoard(const std::string& command, const std::string& args);
    void YxNBest(const std::string& command, const std::string& args);
    void YxShowInfo(const std::string& command, const std::string& args);
    void YxShowForbid(const std::string& command, const std::string& args);
    void Silent(const std::string& command, const std::string& args);
    void SilentBlock(const std::string& command, const std::string& args);
    void Unsupported(const std::string& command, const std::string& args);
    void UnsupportedBlock(const std::string& command, const std::string& args);

    void ClearBoard();
    void StartGame(int64_t width, int64_t height, const std::string& form);
    void Start(const std::string& args);
    void RectStart(const std::string& args);
    void Begin();
    void Turn(const std::string& args);
    void Board();
    void Swap2Board();
    void Info(const std::string& args);
    void TakeBack(const std::string& args);
    void Play(const std::string& args);

    // The free point named by args, or nullopt once the error is answered.
    std::optional<std::pair<int, int>> FreePoint(const std::string& command,
                                                 const std::string& args);
    // An error for a move command that cannot be played now, or nullopt.
    std::optional<std::string> CannotMove() const;
    bool OnBoard(int64_t x, int64_t y) const { return x >= 0 && x < Size && y >= 0 && y < Size; }
    // The position with the brain's stones as own and the opponent's as other.
    TBoardCells CellsFor(Side own) const;
    // The engine's decision for own on the board, its message sent first;
    // extra, when given, is told the decision too.
    MoveRecord DecideFor(Side own, SearchObserver* extra = nullptr);
    // The side the brain plays: x when it moved first (the counts are equal).
    Side OwnSide() const;
    // Decides, places and answers the brain's own move (extra as for
    // DecideFor); announce, when given, is called with the answer before it
    // is placed and sent.
    void Move(SearchObserver* extra = nullptr,
              const std::function<void(const MoveRecord&)>& announce = {});

    std::istream& In;
    std::ostream& Out;
    platform::Clock& Clock;
    platform::RandomSource& Random;

    bool Started = false;
    bool Ended = false;
    int32_t Size = BoardSize;
    Cell Cells[MaxBoardSize][MaxBoardSize] = {}; // [x][y], the first Size of each in play
    int64_t TimeoutTurn = -1;                    // not given; passed on to the time control
    int64_t TimeLeft = -1;                       // not given; passed on to the time control
    int64_t Rule = 0;
    bool Messages = true; // INFO message 0 turns the MESSAGE lines off
};

} // namespace fiverow
