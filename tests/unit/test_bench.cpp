// The bench built into the program: its signature pins every answer of the
// built-in positions, on every machine and build.
#include <gtest/gtest.h>

#include <sstream>

#include "Fixtures.h"
#include "protocol/Bench.h"

TEST(Bench, BuiltInSetHasItsPinnedSignature) {
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    const BenchResult r = Bench(read.Value());
    EXPECT_EQ(r.Positions, 200u);
    EXPECT_EQ(SignatureText(r.Signature), BuiltInBenchSignature);
}

// One set loses its last position and the other has its first two swapped, so the signature has to
// depend on how many answers there are and on their order. The swap shows only while those two
// positions differ in what they add.
TEST(Bench, SignatureFollowsEveryAnswer) {
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    std::vector<Position> fewer(read.Value().begin(), read.Value().end() - 1);
    std::vector<Position> swapped = read.Value();
    std::swap(swapped[0], swapped[1]);
    const uint64_t all = Bench(read.Value()).Signature;
    EXPECT_NE(Bench(fewer).Signature, all);
    EXPECT_NE(Bench(swapped).Signature, all);
}

TEST(Bench, CommandPrintsCountSignatureAndTime) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBench("", out, err), 0);
    const std::string text = out.str();
    // rfind from position 0 can match only at the very start, so a result of 0 means the output
    // begins with this text. The time differs from run to run, so only its label is looked for.
    EXPECT_EQ(text.rfind("positions: 200\nsignature: ", 0), 0u) << text;
    EXPECT_NE(text.find("\ntime: "), std::string::npos) << text;
    EXPECT_EQ(RunBench("/nonexistent/positions.txt", out, err), 2);
    EXPECT_NE(err.str().find("/nonexistent/positions.txt"), std::string::npos);
}
