// Swap2: the opening in which the first player places three stones (x, o,
// x), the second takes x, plays o, or places two more stones and leaves the
// choice, and the first then takes x or plays o. SWAP2BOARD asks it as
// managers do, the analysis GUI in three steps (yxswap2step1 to 3, each
// after the yxboard of its position), answered in its MESSAGE SWAP2 lines.
// The strong level chooses by its judged chance (analysis/Swap2Choice.h);
// the other levels open with the engine's own stones and always play o.
#include <string>
#include <vector>

#include "analysis/Swap2Choice.h"
#include "brain/Brain.h"
#include "brain/MoveMessage.h"

namespace fiverow {

namespace {
// "x's judged chance is 61.2 % with o to move (the strong level's
// judgement, not a proof)".
std::string Judged(int32_t xChance) {
    return "x's judged chance is " + ChanceWords(xChance) +
           " with o to move (the strong level's judgement, not a proof)";
}

// The words of a choice, and what the brain does.
std::string ChoiceWords(const Swap2Choice& c, bool three) {
    switch (c.Answer) {
    case Swap2Answer::TakeX:
        return Judged(c.XChance) + ": above " + ChanceWords(SwapAbove) + ", so the brain takes x";
    case Swap2Answer::TwoStones:
        return Judged(c.XChance) + ": from " + ChanceWords(EvenFrom) + " to " +
               ChanceWords(SwapAbove) + ", near even, so the brain places o at " +
               FormatAnswer(c.Stones[0]) + " and x at " + FormatAnswer(c.Stones[1]) +
               ", which leave x a judged chance of " + ChanceWords(c.XChanceAfter) +
               (c.Stopped ? " (the turn's time ended before every point was judged)" : "") +
               ", and leaves the choice of side";
    case Swap2Answer::PlayO:
        break;
    }
    return Judged(c.XChance) + ": " +
           (three ? "under " + ChanceWords(EvenFrom) : "not above " + ChanceWords(SwapAbove)) +
           ", so the brain keeps o and plays";
}
} // namespace

std::vector<BoardPoint> Brain::OpeningStones() {
    std::vector<BoardPoint> placed;
    const std::vector<Swap2Opening>& openings = Swap2Openings();
    if (Playing().Plays() == Level::Strong && !openings.empty()) {
        // One of the openings whose self-play was even, drawn.
        Random.Reseed();
        const size_t i =
            std::min(openings.size() - 1,
                     static_cast<size_t>(Random.Next() * static_cast<double>(openings.size())));
        const auto stones = fiverow::OpeningStones(openings[i], Stones.Size());
        placed.assign(stones.begin(), stones.end());
        Reply("MESSAGE the opening is one of " + std::to_string(openings.size()) +
              " whose self-play by the strong level scored 40 to 60 % for x: this one " +
              ChanceWords(openings[i].XScore) + " in " + std::to_string(openings[i].Games) +
              " games");
    } else {
        // The engine's stones: each its answer for its own side to the
        // stones before it, its side's stones as the brain's.
        for (size_t i = 0; i < 3; ++i) {
            Stones = BrainBoard(Stones.Size());
            for (size_t j = 0; j < placed.size(); ++j)
                Stones.Set(placed[j], j % 2 == i % 2 ? Owner::Mine : Owner::Theirs);
            const MoveRecord m = DecideFor(i % 2 == 0 ? Side::X : Side::O);
            placed.push_back({m.X, m.Y});
        }
    }
    // The brain keeps the first player's side for the game that follows.
    Stones = BrainBoard(Stones.Size());
    for (size_t j = 0; j < placed.size(); ++j)
        Stones.Set(placed[j], j % 2 == 0 ? Owner::Mine : Owner::Theirs);
    return placed;
}

void Brain::Swap2Board(const Request& request) {
    // The stones placed so far, in order, the first player's first. The brain
    // answers once after DONE; a bad block changes nothing.
    if (!request.BlockComplete) {
        if (const auto error = Unmet(Needs::Move)) return Reply(*error);
        return Reply("ERROR the input ended inside SWAP2BOARD, before DONE");
    }
    BrainBoard given(Stones.Size());
    std::vector<BoardPoint> stones;
    for (const std::string& item : request.Block) {
        const auto v = Numbers(item, 2);
        if (!v) return Reply("ERROR a SWAP2BOARD line must be x,y");
        const std::optional<BoardPoint> p = given.PointAt((*v)[0], (*v)[1]);
        if (!p) return Reply("ERROR a SWAP2BOARD point is off the board");
        if (given.At(*p) != Owner::None) return Reply("ERROR a SWAP2BOARD point is given twice");
        given.Set(*p, Owner::Mine);
        stones.push_back(*p);
    }
    if (stones.size() != 0 && stones.size() != 3 && stones.size() != 5)
        return Reply("ERROR SWAP2BOARD takes 0, 3 or 5 stones, not " +
                     std::to_string(stones.size()));
    if (stones.empty()) {
        Stones = BrainBoard(Stones.Size());
        const std::vector<BoardPoint> placed = OpeningStones();
        return Reply(FormatAnswer(placed[0]) + " " + FormatAnswer(placed[1]) + " " +
                     FormatAnswer(placed[2]));
    }
    // 3 or 5 stones: o is to move; the brain plays it unless it takes x.
    Stones = BrainBoard(Stones.Size());
    for (size_t i = 0; i < stones.size(); ++i)
        Stones.Set(stones[i], i % 2 == 0 ? Owner::Theirs : Owner::Mine);
    if (Playing().Plays() != Level::Strong) return Move();
    Deadline deadline = TurnDeadline();
    const Swap2Choice c = ChooseSwap2(Stones.CellsFor(Side::O),
                                      Played().value_or(fiverow::Rule::Freestyle), &deadline);
    Reply("MESSAGE " + ChoiceWords(c, stones.size() == 3));
    switch (c.Answer) {
    case Swap2Answer::TakeX:
        // The brain is x: the first player's stones are its own.
        for (size_t i = 0; i < stones.size(); ++i)
            Stones.Set(stones[i], i % 2 == 0 ? Owner::Mine : Owner::Theirs);
        return Reply("SWAP");
    case Swap2Answer::TwoStones:
        // Placed as o's and x's; the side the brain plays is told next.
        Stones.Set(c.Stones[0], Owner::Mine);
        Stones.Set(c.Stones[1], Owner::Theirs);
        return Reply(FormatAnswer(c.Stones[0]) + " " + FormatAnswer(c.Stones[1]));
    case Swap2Answer::PlayO:
        break;
    }
    Move();
}

void Brain::YxSwap2Step(int32_t step) {
    // Step 1 on the empty board: the three stones. Steps 2 and 3 on the
    // board of three or five stones that the GUI's yxboard set, o to move
    // (the brain's stones are o's).
    const int32_t wanted = step == 1 ? 0 : step == 2 ? 3 : 5;
    if (Stones.Stones() != wanted)
        return Reply("ERROR YXSWAP2STEP" + std::to_string(step) + " is asked on a board of " +
                     std::to_string(wanted) + " stones; this one has " +
                     std::to_string(Stones.Stones()));
    if (step == 1) {
        const std::vector<BoardPoint> placed = OpeningStones();
        for (size_t i = 0; i < placed.size(); ++i)
            Reply("MESSAGE SWAP2 MOVE" + std::to_string(i + 1) + " " + SpacedAnswer(placed[i]));
        return;
    }
    if (Stones.Count(Owner::Mine) + 1 != Stones.Count(Owner::Theirs))
        return Reply("ERROR YXSWAP2STEP" + std::to_string(step) +
                     " is asked with o to move: the brain's stones are o's, one fewer than x's");
    Deadline deadline = TurnDeadline();
    const Swap2Choice c = ChooseSwap2(Stones.CellsFor(Side::O),
                                      Played().value_or(fiverow::Rule::Freestyle), &deadline);
    const auto flip = [&] {
        for (int32_t y = 1; y <= Stones.Size(); ++y)
            for (int32_t x = 1; x <= Stones.Size(); ++x) {
                const Owner o = Stones.At({x, y});
                if (o != Owner::None)
                    Stones.Set({x, y}, o == Owner::Mine ? Owner::Theirs : Owner::Mine);
            }
    };
    Reply("MESSAGE " + ChoiceWords(c, step == 2));
    if (step == 2) {
        if (c.Answer == Swap2Answer::TakeX) {
            flip();
            return Reply("MESSAGE SWAP2 SWAP1 YES");
        }
        if (c.Answer == Swap2Answer::TwoStones) {
            Stones.Set(c.Stones[0], Owner::Mine);
            Stones.Set(c.Stones[1], Owner::Theirs);
            Reply("MESSAGE SWAP2 MOVE4 " + SpacedAnswer(c.Stones[0]));
            return Reply("MESSAGE SWAP2 MOVE5 " + SpacedAnswer(c.Stones[1]));
        }
        // The GUI then sends the board and asks for o's move.
        return Reply("MESSAGE SWAP2 SWAP1 NO");
    }
    // Step 3: YES, the brain takes black (x); NO, white, and the GUI asks for its move.
    if (c.Answer == Swap2Answer::TakeX) {
        flip();
        return Reply("MESSAGE SWAP2 SWAP2 YES");
    }
    Reply("MESSAGE SWAP2 SWAP2 NO");
}

} // namespace fiverow
