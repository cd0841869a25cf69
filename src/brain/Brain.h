// The brain: the line protocol that game managers speak over standard input
// and output, one command a line, one reply a line. The session keeps the
// board of one game after another (square, 5 by 5 to 22 by 22) and answers
// every move with the engine's decision on it, after a MESSAGE line that says
// how the move was decided.
//
// INFO rule chooses the rule: 0 freestyle, 1 standard, 4 renju (2, renju as
// the analysis GUI sends it). The classic, beginner and sharp levels play
// freestyle; under the other rules the brain plays the strong level, unless
// a freestyle level was asked for by name, which then answers ERROR. Under
// renju black is the side that moved first: with equal counts of stones the
// brain is black, with one stone fewer white.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "brain/BrainBoard.h"
#include "brain/BrainInput.h"
#include "engine/Decision.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "play/Deadline.h"
#include "play/LearnedValues.h"
#include "play/Level.h"

namespace fiverow {

class Brain {
public:
    Brain(std::istream& in, std::ostream& out, platform::Clock& clock = platform::DefaultClock(),
          platform::RandomSource& random = platform::DefaultRandom(), Level level = Level::Classic,
          bool levelAsked = false, int32_t threads = 1);

    // Answers commands until END or the end of the input; the exit status.
    int Run();
    // The strong level values positions of values' rule by them (LearnedValues.h).
    void UseValues(const LearnedValues& values) { Values = values; }

    // The longest line read whole; the rest of a longer line is dropped.
    static constexpr size_t MaxLine = 4096;

private:
    // What a command must find before it runs: nothing, a started game, or a
    // game in which the brain can move (started, under a rule its levels play).
    enum class Needs { Nothing, Game, Move };

    // A command as it came: its word, the rest of its line, and for a command
    // followed by a block, the block's lines up to DONE.
    struct Request {
        std::string Name;
        std::string Args;
        std::vector<std::string> Block;
        bool BlockComplete = true; // false: the input ended inside the block
    };

    // Every command of the brain, the standard ones and the analysis GUI's
    // (BrainCommands.cpp).
    // What follows a command's line: nothing, a block of lines up to DONE,
    // or one line (a file name).
    enum class Follows { Nothing, Block, Line };
    struct Command {
        const char* Name;
        Needs Required;
        Follows Then;
        void (*Run)(Brain& brain, const Request& request);
    };
    static const Command* FindCommand(const std::string& name);

    // The lines of a block up to DONE, trimmed, empty lines left out (a line
    // too long to read whole is kept as "?", which no command takes); false
    // when the input ended first.
    bool ReadBlock(std::vector<std::string>& items);
    void Reply(const std::string& line);
    void Handle(const std::string& line);
    // The error of a command whose needs the session does not meet, or nothing.
    std::optional<std::string> Unmet(Needs needs) const;
    // The rule INFO rule chose, or nothing for a value that is no rule played here.
    std::optional<fiverow::Rule> Played() const;
    // The player of the rule: the level asked for, or the strong level under
    // another rule than freestyle.
    Player& Playing();
    // What the players kept of earlier moves forgotten.
    void Forget();
    // The side the brain plays on its board under the rule, or nothing (the
    // error answered) when the counts of stones do not tell it.
    std::optional<Side> OwnSide();

    // Integers separated by commas, with optional blanks around each, when
    // there are count of them.
    static std::optional<std::vector<int64_t>> Numbers(const std::string& text, size_t count);
    // The position a block of x,y,f lines gives (BOARD, YXBOARD), or the error
    // of its first bad line.
    std::optional<BrainBoard> ReadPosition(const Request& request,
                                           std::optional<std::string>& error) const;

    void StartGame(int64_t width, int64_t height, const std::string& form);
    void Start(const std::string& args);
    void RectStart(const std::string& args);
    void Restart();
    void Begin();
    void Turn(const std::string& args);
    void Board(const Request& request);
    void Swap2Board(const Request& request);
    void Info(const std::string& args);
    void TakeBack(const std::string& args);
    void Play(const std::string& args);

    // The analysis GUI's commands (GuiCommands.cpp).
    void YxBoard(const Request& request);
    void YxNBest(const std::string& args);
    void YxShowInfo();
    void YxShowForbid();
    // The GUI's blocked points (BlockCommands.cpp): points the brain's own
    // move never takes, one r,c line a point; no reply but an ERROR.
    void YxBlock(const Request& request);
    void YxBlockUndo(const Request& request);
    void YxBlockReset();
    // The points of a block of x,y lines, or nothing once the error of its
    // first bad line is answered.
    std::optional<std::vector<BoardPoint>> BlockPoints(const Request& request);
    // The moves that lose to the opponent's win, marked, then the brain's
    // move among the others (SearchDefend.cpp).
    void YxSearchDefend();
    // One stone, or one of each side, that leave the judged chance nearest
    // to even, shifted by the bias (Balance.cpp).
    void YxBalance(const std::string& command, const std::string& args, int32_t stones);
    // The end of a judgement that answers a command in place of a move (a
    // balance, a swap2 or Soosorv choice): the turn's time, as a move has,
    // or a stop from the manager.
    Deadline TurnDeadline();
    // Swap2 (Swap2Commands.cpp): the three opening stones of the level that
    // plays, told in words and placed on the board as the first player's;
    // the GUI's three steps of the opening.
    std::vector<BoardPoint> OpeningStones();
    void YxSwap2Step(int32_t step);
    // The GUI's six steps of the Soosõrv opening under renju (SoosorvCommands.cpp).
    void YxSoosorvStep(int32_t step, const Request& request);
    // One ERROR line for a command the brain does not do, and why.
    void Refuse(const std::string& command, const std::string& why);
    // The most search threads a level this session plays can use.
    int32_t MostThreads() const;

    // What a point argument must name.
    enum class PointMust { BeFree, HoldStone };
    // The point named by args, or nullopt once the error is answered.
    std::optional<BoardPoint> PointArgument(const std::string& command, const std::string& args,
                                            PointMust must);
    // The engine's decision for own on the board, its message sent first;
    // extra, when given, is told the decision too.
    MoveRecord DecideFor(Side own, SearchObserver* extra = nullptr);
    // Decides, places and answers the brain's own move (extra as for
    // DecideFor); announce, when given, is called with the answer before it
    // is placed and sent.
    void Move(SearchObserver* extra = nullptr,
              const std::function<void(const MoveRecord&)>& announce = {});

    std::istream& In;
    std::unique_ptr<BrainInput> Input; // the lines of In, read on a thread while Run runs
    std::ostream& Out;
    platform::Clock& Clock;
    platform::RandomSource& Random;
    Player Moves; // the player of pbrain-fiverow's --level (classic unless asked), for the session
    bool LevelAsked;                    // the level was asked for by name
    std::unique_ptr<Player> OtherRules; // the strong level, made for a rule Moves does not play

    bool Started = false;
    bool Ended = false;
    BrainBoard Stones;
    int64_t TimeoutTurn = -1; // not given; passed on to the time control
    int64_t TimeLeft = -1;    // not given; passed on to the time control
    int64_t TimeoutMatch = -1;
    uint64_t MaxMemory = 0; // bytes; 0 for no limit
    int32_t Threads = 1;    // the strong level's search threads: --threads, INFO thread_num
    std::optional<LearnedValues> Values; // --values: the strong level's, for their rule
    int32_t MaxDepth = 0;    // INFO max_depth: the strong level's deepest search (0: none)
    uint64_t MaxNodes = 0;   // INFO max_node: its most nodes a move (0: none)
    int64_t RuleCode = 0;    // INFO rule's value
    LevelAnswer Last;        // the last answer of DecideFor
    CandidateRows Blocked{}; // the blocked points (1-based), kept while the board's size stays
    bool Messages = true;    // INFO message 0 turns the MESSAGE lines off
};

} // namespace fiverow
