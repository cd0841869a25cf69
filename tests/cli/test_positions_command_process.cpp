// fiverow --positions as a process: answers, mismatches, a summary, and errors.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Process.h"

TEST(PositionsCommand, ReportsMismatchesAndASummary) {
    TempDir dir;
    WriteFile(dir.Path / "p.txt", PositionBlockText("x 0,0", FiveToComplete) +
                                      PositionBlockText("x 5,5", FiveToComplete) +
                                      PositionBlockText("x", FiveToComplete));
    const ProcessResult r = RunProcess(FiverowBinary(), {"--positions", "p.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "0,0\n0,0\nmismatch in block 2 (line 22): expected 5,5, got 0,0\n0,0\n1 "
                     "passed, 1 failed\n");

    // With no expected move in the file there is no summary, and the status is 0.
    WriteFile(dir.Path / "q.txt", PositionBlockText("x", FiveToComplete));
    const ProcessResult plain = RunProcess(FiverowBinary(), {"--positions", "q.txt"}, dir.Path);
    EXPECT_EQ(plain.Status, 0);
    EXPECT_EQ(plain.Out, "0,0\n");
}

TEST(PositionsCommand, MalformedFileIsAnError) {
    const std::string good = PositionBlockText("o 1,2", FiveToComplete);
    TempDir dir;
    // The first six characters, "o 1,2" and its line end, give way to a capital X.
    WriteFile(dir.Path / "bad.txt", "X\n" + good.substr(6));
    const ProcessResult r = RunProcess(FiverowBinary(), {"--positions", "bad.txt"}, dir.Path);
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("bad.txt: line 1"), std::string::npos) << r.Err;
    EXPECT_EQ(RunProcess(FiverowBinary(), {"--positions", "missing.txt"}, dir.Path).Status, 2);
}
