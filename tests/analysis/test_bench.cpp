// The bench built into the program: its signature pins every answer of the
// built-in positions, on every machine and build.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "analysis/Bench.h"
#include "formats/BenchPositions.h"

TEST(Bench, BuiltInSetHasItsPinnedSignature) {
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    const BenchResult r = Bench(read.Value());
    EXPECT_EQ(r.Positions, 200u);
    EXPECT_EQ(SignatureText(r.Signature), BuiltInBenchSignature);
}

TEST(Bench, SignatureFollowsEveryAnswer) {
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    std::vector<PositionBlock> fewer(read.Value().begin(), read.Value().end() - 1);
    std::vector<PositionBlock> swapped = read.Value();
    std::swap(swapped[0], swapped[1]);
    const uint64_t all = Bench(read.Value()).Signature;
    EXPECT_NE(Bench(fewer).Signature, all);
    EXPECT_NE(Bench(swapped).Signature, all);
}

TEST(Bench, StrongLevelAtAFixedDepthHasItsPinnedSignature) {
    // The first 20 built-in positions at depth 3: the same answers and nodes
    // on every build (tests/data/strong-bench-signature.txt; a change of the
    // strong level's search or weights changes it on purpose).
    const auto read = ParsePositions(BuiltInBenchText(), "built-in");
    ASSERT_TRUE(read) << read.Error();
    const std::vector<PositionBlock> first(read.Value().begin(), read.Value().begin() + 20);
    const StrongBenchResult r = StrongBench(first, {.Depth = 3});
    EXPECT_EQ(r.Positions, 20u);
    EXPECT_EQ(SignatureText(r.Signature), FIVEROW_STRONG_BENCH_SIGNATURE);
    EXPECT_EQ(SignatureText(StrongBench(first, {.Depth = 3}).Signature),
              SignatureText(r.Signature));
}
