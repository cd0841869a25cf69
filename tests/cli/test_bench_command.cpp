// fiverow --bench: the count, the signature and the time of the built-in
// positions or of a file's.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/BenchCommand.h"

using namespace fiverow;

TEST(Bench, CommandPrintsCountSignatureAndTime) {
    std::ostringstream out, err;
    EXPECT_EQ(BenchCommand({}, out, err), 0);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("positions: 200\nsignature: ", 0), 0u) << text;
    EXPECT_NE(text.find("\ntime: "), std::string::npos) << text;
    EXPECT_EQ(BenchCommand({"/nonexistent/positions.txt"}, out, err), 2);
    EXPECT_NE(err.str().find("/nonexistent/positions.txt"), std::string::npos);
    std::ostringstream usage;
    EXPECT_EQ(BenchCommand({"a.txt", "b.txt"}, out, usage), 2);
    EXPECT_EQ(usage.str().rfind(
                  "fiverow: --bench takes at most one position file\nusage: fiverow --bench", 0),
              0u)
        << usage.str();
}
