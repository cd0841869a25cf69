// The one table of the brain's commands: the standard protocol's and the
// analysis GUI's, each with what it needs and what follows its line.
#include <array>

#include "brain/Brain.h"

namespace fiverow {

namespace {
// The brain's name, with its level where it is not classic.
std::string About(Level level) {
    const std::string name =
        level == Level::Classic ? "fiverow" : std::string("fiverow ") + LevelName(level);
    return "name=\"" + name +
           "\", version=\"" FIVEROW_VERSION "\", author=\"fiverow developers\", country=\"-\"";
}

// Why the GUI's commands the brain does not do are refused.
constexpr const char* NoSearch = "this engine has no such search or rule";
constexpr const char* NoBlockPaths =
    "the levels leave blocked points out of their choice (YXBLOCK), not lines of moves";
constexpr const char* NoDatabase = "the brain has no opening database";
constexpr const char* NoHashFile = "the strong level keeps its tables in memory only";
} // namespace

const Brain::Command* Brain::FindCommand(const std::string& name) {
    using R = const Request&;
    constexpr Follows none = Follows::Nothing, block = Follows::Block, line = Follows::Line;
    static constexpr auto nothing = [](Brain&, R) {};
    static constexpr auto noSearch = [](Brain& b, R r) { b.Refuse(r.Name, NoSearch); };
    static constexpr auto noBlockPaths = [](Brain& b, R r) { b.Refuse(r.Name, NoBlockPaths); };
    static constexpr auto noDatabase = [](Brain& b, R r) { b.Refuse(r.Name, NoDatabase); };
    static constexpr auto noHashFile = [](Brain& b, R r) { b.Refuse(r.Name, NoHashFile); };
    static const std::array commands = {
        // The standard protocol.
        Command{"START", Needs::Nothing, none, [](Brain& b, R r) { b.Start(r.Args); }},
        Command{"RECTSTART", Needs::Nothing, none, [](Brain& b, R r) { b.RectStart(r.Args); }},
        Command{"RESTART", Needs::Game, none, [](Brain& b, R) { b.Restart(); }},
        Command{"BEGIN", Needs::Move, none, [](Brain& b, R) { b.Begin(); }},
        Command{"TURN", Needs::Move, none, [](Brain& b, R r) { b.Turn(r.Args); }},
        Command{"BOARD", Needs::Move, block, [](Brain& b, R r) { b.Board(r); }},
        Command{"SWAP2BOARD", Needs::Move, block, [](Brain& b, R r) { b.Swap2Board(r); }},
        Command{"INFO", Needs::Nothing, none, [](Brain& b, R r) { b.Info(r.Args); }},
        Command{"TAKEBACK", Needs::Game, none, [](Brain& b, R r) { b.TakeBack(r.Args); }},
        Command{"PLAY", Needs::Move, none, [](Brain& b, R r) { b.Play(r.Args); }},
        Command{"ABOUT", Needs::Nothing, none,
                [](Brain& b, R) { b.Reply(About(b.Moves.Plays())); }},
        Command{"END", Needs::Nothing, none, [](Brain& b, R) { b.Ended = true; }},
        // The analysis GUI's.
        Command{"YXBOARD", Needs::Game, block, [](Brain& b, R r) { b.YxBoard(r); }},
        Command{"YXNBEST", Needs::Move, none, [](Brain& b, R r) { b.YxNBest(r.Args); }},
        Command{"YXSHOWINFO", Needs::Nothing, none, [](Brain& b, R) { b.YxShowInfo(); }},
        Command{"YXSHOWFORBID", Needs::Nothing, none, [](Brain& b, R) { b.YxShowForbid(); }},
        // A stop ends a search while it runs (BrainInput.h); handled after
        // the answer, there is nothing left to stop.
        Command{"STOP", Needs::Nothing, none, nothing},
        Command{"YXSTOP", Needs::Nothing, none, nothing},
        Command{"YXHASHCLEAR", Needs::Nothing, none, [](Brain& b, R) { b.Forget(); }},
        // Blocked points (BlockCommands.cpp); the GUI sends the reset after
        // each move when its block autoreset is on. No path of moves is
        // ever blocked, so its reset has nothing to undo.
        Command{"YXBLOCK", Needs::Game, block, [](Brain& b, R r) { b.YxBlock(r); }},
        Command{"YXBLOCKUNDO", Needs::Game, block, [](Brain& b, R r) { b.YxBlockUndo(r); }},
        Command{"YXBLOCKRESET", Needs::Nothing, none, [](Brain& b, R) { b.YxBlockReset(); }},
        Command{"YXBLOCKPATHRESET", Needs::Nothing, none, nothing},
        // There is no opening database; the board stays as it is.
        Command{"YXQUERYDATABASEALL", Needs::Nothing, block, nothing},
        Command{"YXQUERYDATABASEALLT", Needs::Nothing, block, nothing},
        Command{"YXQUERYDATABASEONE", Needs::Nothing, block, nothing},
        Command{"YXQUERYDATABASETEXT", Needs::Nothing, block, nothing},
        // A draw offered is declined in words; a resignation ends nothing the
        // brain keeps.
        Command{"YXDRAW", Needs::Nothing, none,
                [](Brain& b, R) { b.Reply("MESSAGE the brain declines the draw and plays on"); }},
        Command{"YXRESIGN", Needs::Nothing, none,
                [](Brain& b, R) { b.Reply("MESSAGE the brain takes note of the resignation"); }},
        // Searches, rules and stores the brain does not have: one ERROR each.
        // The GUI's analyses of the position its yxboard set.
        Command{"YXSEARCHDEFEND", Needs::Move, none, [](Brain& b, R) { b.YxSearchDefend(); }},
        Command{"YXBALANCEONE", Needs::Move, none,
                [](Brain& b, R r) { b.YxBalance(r.Name, r.Args, 1); }},
        Command{"YXBALANCETWO", Needs::Move, none,
                [](Brain& b, R r) { b.YxBalance(r.Name, r.Args, 2); }},
        Command{"YXSWAP2STEP1", Needs::Move, none, [](Brain& b, R) { b.YxSwap2Step(1); }},
        Command{"YXSWAP2STEP2", Needs::Move, none, [](Brain& b, R) { b.YxSwap2Step(2); }},
        Command{"YXSWAP2STEP3", Needs::Move, none, [](Brain& b, R) { b.YxSwap2Step(3); }},
        Command{"YXSOOSORVSTEP1", Needs::Move, none, [](Brain& b, R r) { b.YxSoosorvStep(1, r); }},
        Command{"YXSOOSORVSTEP2", Needs::Move, block, [](Brain& b, R r) { b.YxSoosorvStep(2, r); }},
        Command{"YXSOOSORVSTEP3", Needs::Move, block, [](Brain& b, R r) { b.YxSoosorvStep(3, r); }},
        Command{"YXSOOSORVSTEP4", Needs::Move, block, [](Brain& b, R r) { b.YxSoosorvStep(4, r); }},
        Command{"YXSOOSORVSTEP5", Needs::Move, block, [](Brain& b, R r) { b.YxSoosorvStep(5, r); }},
        Command{"YXSOOSORVSTEP6", Needs::Move, block, [](Brain& b, R r) { b.YxSoosorvStep(6, r); }},
        Command{"YXPRINTFEATURE", Needs::Nothing, none, noSearch},
        Command{"YXFORBID", Needs::Nothing, none,
                [](Brain& b, R r) {
                    b.Refuse(r.Name, "the forbidden points are those of the rule, none set by hand");
                }},
        Command{"YXBLOCKPATH", Needs::Nothing, block, noBlockPaths},
        Command{"YXBLOCKPATHUNDO", Needs::Nothing, block, noBlockPaths},
        Command{"YXSETBESTMOVEDATABASE", Needs::Nothing, block, noDatabase},
        Command{"YXCLEARBESTMOVEDATABASE", Needs::Nothing, block, noDatabase},
        Command{"YXEDITLABELDATABASE", Needs::Nothing, block, noDatabase},
        Command{"YXEDITTVDDATABASE", Needs::Nothing, block, noDatabase},
        Command{"YXDELETEDATABASEONE", Needs::Nothing, block, noDatabase},
        Command{"YXDELETEDATABASEALL", Needs::Nothing, block, noDatabase},
        Command{"YXSETDATABASE", Needs::Nothing, line, noDatabase},
        Command{"YXDBTOPOS", Needs::Nothing, line, noDatabase},
        Command{"YXDBTOTXT", Needs::Nothing, line, noDatabase},
        Command{"YXTXTTODB", Needs::Nothing, line, noDatabase},
        Command{"YXDBCHECK", Needs::Nothing, none, noDatabase},
        Command{"YXDBFIX", Needs::Nothing, none, noDatabase},
        Command{"YXHASHDUMP", Needs::Nothing, line, noHashFile},
        Command{"YXHASHLOAD", Needs::Nothing, line, noHashFile},
        Command{"YXSHOWHASHUSAGE", Needs::Nothing, none, noHashFile},
    };
    for (const Command& command : commands)
        if (name == command.Name) return &command;
    return nullptr;
}

} // namespace fiverow
