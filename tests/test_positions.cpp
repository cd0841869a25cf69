/*
 * Checks position files in two ways: in process, through ParsePositions and Decide, and by running
 * the program with --positions in a temporary directory. The tests fix the answers, the exact
 * output, the error texts and the exit statuses: 0 for success, 1 for a mismatch, 2 for a file
 * that cannot be used.
 */
#include <gtest/gtest.h>

#include "Conformance.h"
#include "Decision.h"
#include "Fixtures.h"
#include "Positions.h"
#include "Process.h"

namespace {
std::string Block(const std::string& head, const TBoardCells& cells) {
    return head + "\n" + Join(RowsOf(cells), "\n");
}
// Four x stones at 2 to 5 are closed by o at 6, so (1,1) is the one point that completes five. It
// is written 0,0 in the answers.
const TBoardCells Five =
    CellsWith({{2, 1, 'x'}, {3, 1, 'x'}, {4, 1, 'x'}, {5, 1, 'x'}, {6, 1, 'o'}});
} // namespace

TEST(Positions, EveryConformancePositionGivesItsAnswer) {
    const PositionsRead& read = ConformancePositions();
    ASSERT_TRUE(read.Ok) << read.Error;
    // Without this, an empty list would pass with nothing checked.
    ASSERT_GT(read.Positions.size(), 0u);
    for (const Position& p : read.Positions) {
        ASSERT_TRUE(p.Expected.has_value());
        EXPECT_EQ(FormatAnswer(Decide(p.Cells, p.Own)), *p.Expected) << "block at line " << p.Line;
    }
}

TEST(Positions, CommandReportsMismatchesAndASummary) {
    TempDir dir;
    WriteFile(dir.Path / "p.txt", Block("x 0,0", Five) + Block("x 5,5", Five) + Block("x", Five));
    const ProcessResult r = RunProcess(FIVEROW_BINARY, {"--positions", "p.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "0,0\n0,0\nmismatch in block 2 (line 22): expected 5,5, got 0,0\n0,0\n1 "
                     "passed, 1 failed\n");

    WriteFile(dir.Path / "q.txt", Block("x", Five));
    const ProcessResult plain = RunProcess(FIVEROW_BINARY, {"--positions", "q.txt"}, dir.Path);
    EXPECT_EQ(plain.Status, 0);
    // With no expected answers in the file, no summary is printed.
    EXPECT_EQ(plain.Out, "0,0\n");
}

TEST(Positions, MalformedFilesAreClearErrors) {
    const std::string good = Block("o 1,2", Five);
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"bad symbol", "X\n" + good.substr(6), "line 1"},
        {"bad answer", "x 1;2\n" + good.substr(6), "line 1"},
        {"cut-off block", good.substr(0, 200), "not complete"},
        {"short row", good.substr(0, 30) + good.substr(31), "line 3"},
        {"second block bad", good + "q\n" + good.substr(6), "line 22"},
    };
    for (const Case& c : cases) {
        const PositionsRead read = ParsePositions(c.text, "f.txt");
        EXPECT_FALSE(read.Ok) << c.name;
        EXPECT_NE(read.Error.find(c.message), std::string::npos) << c.name << ": " << read.Error;
    }
    TempDir dir;
    WriteFile(dir.Path / "bad.txt", cases[0].text);
    const ProcessResult r = RunProcess(FIVEROW_BINARY, {"--positions", "bad.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("bad.txt: line 1"), std::string::npos) << r.Err;
    EXPECT_EQ(RunProcess(FIVEROW_BINARY, {"--positions", "missing.txt"}, dir.Path).Status, 2);
}
