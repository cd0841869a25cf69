// fiverow --bench as a process with the strong level at a fixed depth: the
// signature pinned for the unit tests, so that each build the process tests
// run on (this one, and the Windows build under Wine) answers alike.
#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "Process.h"
#include "formats/BenchPositions.h"
#include "formats/PositionFile.h"

TEST(BenchCommand, StrongLevelAtAFixedDepthPrintsThePinnedSignature) {
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    std::string text;
    for (size_t i = 0; i < 20; ++i) {
        const PositionBlock& p = read.Value()[i];
        std::string head(1, Symbol(p.Own));
        if (p.Cells.Size != BoardSize) head += " n=" + std::to_string(p.Cells.Size);
        text += PositionBlockText(head, p.Cells);
    }
    TempDir dir;
    WriteFile(dir.Path / "first.txt", text);
    const ProcessResult r = RunProcess(
        FiverowBinary(), {"--bench", "first.txt", "--level", "strong", "--depth", "3"}, dir.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("positions: 20\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("signature: " FIVEROW_STRONG_BENCH_SIGNATURE "\n"), std::string::npos)
        << r.Out;
}
