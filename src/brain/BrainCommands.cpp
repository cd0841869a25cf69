// The one table of the brain's commands: the standard protocol's and the
// analysis GUI's, each with what it needs and whether a block follows it.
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
} // namespace

const Brain::Command* Brain::FindCommand(const std::string& name) {
    using R = const Request&;
    static constexpr auto nothing = [](Brain&, R) {};
    static constexpr auto unsupported = [](Brain& b, R r) { b.Unsupported(r.Name); };
    static const std::array commands = {
        // The standard protocol.
        Command{"START", Needs::Nothing, false, [](Brain& b, R r) { b.Start(r.Args); }},
        Command{"RECTSTART", Needs::Nothing, false, [](Brain& b, R r) { b.RectStart(r.Args); }},
        Command{"RESTART", Needs::Game, false, [](Brain& b, R) { b.Restart(); }},
        Command{"BEGIN", Needs::Move, false, [](Brain& b, R) { b.Begin(); }},
        Command{"TURN", Needs::Move, false, [](Brain& b, R r) { b.Turn(r.Args); }},
        Command{"BOARD", Needs::Move, true, [](Brain& b, R r) { b.Board(r); }},
        Command{"SWAP2BOARD", Needs::Move, true, [](Brain& b, R r) { b.Swap2Board(r); }},
        Command{"INFO", Needs::Nothing, false, [](Brain& b, R r) { b.Info(r.Args); }},
        Command{"TAKEBACK", Needs::Game, false, [](Brain& b, R r) { b.TakeBack(r.Args); }},
        Command{"PLAY", Needs::Move, false, [](Brain& b, R r) { b.Play(r.Args); }},
        Command{"ABOUT", Needs::Nothing, false,
                [](Brain& b, R) { b.Reply(About(b.Moves.Plays())); }},
        Command{"END", Needs::Nothing, false, [](Brain& b, R) { b.Ended = true; }},
        // The analysis GUI's.
        Command{"YXBOARD", Needs::Game, true, [](Brain& b, R r) { b.YxBoard(r); }},
        Command{"YXNBEST", Needs::Move, false, [](Brain& b, R r) { b.YxNBest(r.Args); }},
        Command{"YXSHOWINFO", Needs::Nothing, false, [](Brain& b, R) { b.YxShowInfo(); }},
        Command{"YXSHOWFORBID", Needs::Nothing, false, [](Brain& b, R) { b.YxShowForbid(); }},
        // A stop ends a search while it runs (BrainInput.h); handled after
        // the answer, there is nothing left to stop.
        Command{"STOP", Needs::Nothing, false, nothing},
        Command{"YXSTOP", Needs::Nothing, false, nothing},
        Command{"YXHASHCLEAR", Needs::Nothing, false, [](Brain& b, R) { b.Forget(); }},
        Command{"YXBLOCKRESET", Needs::Nothing, false, nothing},
        // There is no opening database; the board stays as it is.
        Command{"YXQUERYDATABASEALL", Needs::Nothing, true, nothing},
        Command{"YXQUERYDATABASEALLT", Needs::Nothing, true, nothing},
        Command{"YXQUERYDATABASEONE", Needs::Nothing, true, nothing},
        Command{"YXQUERYDATABASETEXT", Needs::Nothing, true, nothing},
        // Searches and rules the engine does not have.
        Command{"YXBALANCEONE", Needs::Nothing, false, unsupported},
        Command{"YXBALANCETWO", Needs::Nothing, false, unsupported},
        Command{"YXSEARCHDEFEND", Needs::Nothing, false, unsupported},
        Command{"YXSWAP2STEP1", Needs::Nothing, false, unsupported},
        Command{"YXSWAP2STEP2", Needs::Nothing, false, unsupported},
        Command{"YXSWAP2STEP3", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP1", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP2", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP3", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP4", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP5", Needs::Nothing, false, unsupported},
        Command{"YXSOOSORVSTEP6", Needs::Nothing, false, unsupported},
        Command{"YXBLOCK", Needs::Nothing, true, unsupported},
        Command{"YXBLOCKUNDO", Needs::Nothing, true, unsupported},
    };
    for (const Command& command : commands)
        if (name == command.Name) return &command;
    return nullptr;
}

} // namespace fiverow
