// fiverow --positions as a process: answers, mismatches, a summary, and errors.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Process.h"

namespace {
std::string Block(const std::string& head, const TBoardCells& cells) {
    return head + "\n" + Join(RowsOf(cells), "\n");
}
// x holds columns 2 to 5 and o blocks 6, so only (1, 1) completes five; cells count from 1 and the
// output from 0, hence 0,0.
const TBoardCells Five =
    CellsWith({{2, 1, 'x'}, {3, 1, 'x'}, {4, 1, 'x'}, {5, 1, 'x'}, {6, 1, 'o'}});
} // namespace

TEST(PositionsCommand, ReportsMismatchesAndASummary) {
    TempDir dir;
    WriteFile(dir.Path / "p.txt", Block("x 0,0", Five) + Block("x 5,5", Five) + Block("x", Five));
    const ProcessResult r = RunProcess(FiverowBinary(), {"--positions", "p.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "0,0\n0,0\nmismatch in block 2 (line 22): expected 5,5, got 0,0\n0,0\n1 "
                     "passed, 1 failed\n");

    // With no expected point in the file, no summary is printed.
    WriteFile(dir.Path / "q.txt", Block("x", Five));
    const ProcessResult plain = RunProcess(FiverowBinary(), {"--positions", "q.txt"}, dir.Path);
    EXPECT_EQ(plain.Status, 0);
    EXPECT_EQ(plain.Out, "0,0\n");
}

TEST(PositionsCommand, MalformedFileIsAnError) {
    const std::string good = Block("o 1,2", Five);
    TempDir dir;
    // Six characters are "o 1,2" and its newline, so only the head changes.
    WriteFile(dir.Path / "bad.txt", "X\n" + good.substr(6));
    const ProcessResult r = RunProcess(FiverowBinary(), {"--positions", "bad.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("bad.txt: line 1"), std::string::npos) << r.Err;
    EXPECT_EQ(RunProcess(FiverowBinary(), {"--positions", "missing.txt"}, dir.Path).Status, 2);
}
