// The thinking time of a turn: whatever the turn, the match's time left and
// the board, the hard end never passes the turn's time less its margin nor a
// fifth of the time left, the plan is within the hard end, and a turn with
// more of the game ahead plans no more time than one near its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Fixtures.h"
#include "play/Deadline.h"

namespace {

TEST(Deadline, NeverPastTheTurnNorAFifthOfTheTimeLeft) {
    for (const int64_t turn : {-1, 1, 10, 200, 1000, 5000, 30000})
        for (const int64_t left : {-1, 0, 10, 100, 1000, 10000, 180000, 1000000})
            for (const int32_t free : {-1, 0, 10, 100, 225, 400}) {
                platform::FrozenClock clock;
                const Deadline d({.Clock = &clock, .TurnMs = turn, .TimeLeftMs = left}, free);
                const std::string name = "turn " + std::to_string(turn) + ", left " +
                                         std::to_string(left) + ", free " + std::to_string(free);
                const int64_t t = turn > 0 ? turn : DefaultTurnMs;
                EXPECT_LE(d.HardEndMs(), std::max(t / 4, t - 20 - t / 10)) << name;
                if (left >= 0) {
                    EXPECT_LE(d.HardEndMs(), left / 5) << name;
                }
                EXPECT_GE(d.PlannedMs(), 0) << name;
                EXPECT_LE(d.PlannedMs(), d.HardEndMs()) << name;
                if (free >= 0 && left > 0) {
                    const Deadline later({.Clock = &clock, .TurnMs = turn, .TimeLeftMs = left},
                                         free / 2);
                    EXPECT_LE(d.PlannedMs(), later.PlannedMs()) << name;
                }
            }
}

TEST(Deadline, AFixedSearchReadsNoClockAndAZeroTurnAnswersAtOnce) {
    platform::FrozenClock clock;
    EXPECT_FALSE(Deadline({.Clock = &clock, .TurnMs = 100, .Depth = 3}).Timed());
    EXPECT_FALSE(Deadline({.Clock = &clock, .TurnMs = 100, .Nodes = 500}).Timed());
    const Deadline zero({.Clock = &clock, .TurnMs = 0});
    EXPECT_EQ(zero.HardEndMs(), 0);
    const Deadline think({.Clock = &clock, .TurnMs = 100, .TimeLeftMs = 50, .ThinkMs = 700});
    EXPECT_EQ(think.HardEndMs(), 700) << "a think time asked for replaces the others";
}

} // namespace

TEST(Deadline, ATurnOfAnyLengthIsComparedWithoutOverflow) {
    // Turns and matches up to the largest a manager can send: the share of
    // the plan is still told right (the sanitizers' build traps an overflow).
    constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
    for (const int64_t turn : {int64_t{9000000000000000000}, Largest, int64_t{1} << 58})
        for (const int64_t left : {int64_t{-1}, Largest}) {
            ScriptedClock clock({0});
            Deadline d({.Clock = &clock, .TurnMs = turn, .TimeLeftMs = left});
            const std::string name =
                "turn " + std::to_string(turn) + ", left " + std::to_string(left);
            ASSERT_GT(d.PlannedMs(), 0) << name;
            EXPECT_FALSE(d.PassedPercent(60)) << name;
            EXPECT_FALSE(d.Reached()) << name;
        }
    // Past 60 % of a long plan, and not before.
    platform::FrozenClock frozen;
    const int64_t plan = Deadline({.Clock = &frozen, .TurnMs = Largest}).PlannedMs();
    ScriptedClock clock({0, 0, plan / 100 * 59, plan / 100 * 61});
    Deadline d({.Clock = &clock, .TurnMs = Largest});
    EXPECT_FALSE(d.PassedPercent(60));
    EXPECT_FALSE(d.PassedPercent(60));
    EXPECT_TRUE(d.PassedPercent(60));
}
