// fiverow --explain as a process: it reads the game, prints, draws, and writes
// nothing into the exchange files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "Process.h"
#include "analysis/ExplanationSvg.h"

namespace {
// Five stones of o and four of x, so x is to move, as "Tah.dat" says in the tests below.
const std::vector<Stone> ExampleGame = {{10, 10, 'o'}, {10, 9, 'x'},  {9, 9, 'x'},
                                        {8, 9, 'o'},   {11, 8, 'x'},  {9, 11, 'o'},
                                        {12, 7, 'o'},  {11, 10, 'x'}, {9, 10, 'o'}};
} // namespace

// Runs the command once with the game's directory as argument and once inside that directory, then
// checks that the exchange files are as before.
TEST(Explain, CommandWritesNothingIntoTheGame) {
    TempDir game;
    WriteFile(game.Path / "Tah.dat", "x\r\n");
    WriteFile(game.Path / "plocha.dat", Join(RowsOf(CellsWith(ExampleGame)), "\r\n"));
    TempDir work;
    const ProcessResult text =
        RunProcess(FiverowBinary(), {"--explain", game.Path.string()}, work.Path);
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("Answer: 8,7"), std::string::npos);
    // Without a directory argument the game is read from the working directory, and the relative
    // picture name is also resolved there.
    const ProcessResult json =
        RunProcess(FiverowBinary(), {"--explain", "--json", "--svg", "out.svg"}, game.Path);
    EXPECT_EQ(json.Status, 0) << json.Err;
    // Text and JSON must name the same point for the same game.
    EXPECT_EQ(nlohmann::json::parse(json.Out)["answer"], nlohmann::json::array({8, 7}));
    EXPECT_NE(ReadFile(game.Path / "out.svg").find("</svg>"), std::string::npos);
    EXPECT_EQ(ReadFile(game.Path / "Tah.dat"), "x\r\n");
    // The three entries are the two exchange files and the picture, so neither run has left a
    // temporary file. The default iterator in braces is the end of the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.Path), {}), 3);

    // A missing directory and wrong arguments share exit status 2.
    EXPECT_EQ(
        RunProcess(FiverowBinary(), {"--explain", (work.Path / "none").string()}, work.Path).Status,
        2);
    EXPECT_EQ(RunProcess(FiverowBinary(), {"--explain", "--svg"}, game.Path).Status, 2);
    EXPECT_EQ(RunProcess(FiverowBinary(), {"--explain", "--bogus"}, game.Path).Status, 2);
}

TEST(ExplainCommand, ErrorsNameWhatIsWrong) {
    TempDir game;
    WriteFile(game.Path / "Tah.dat", "x");
    // The game is valid, so each failure below comes from the arguments alone.
    WriteFile(game.Path / "plocha.dat", Join(RowsOf(CellsWith(ExampleGame)), "\r\n"));
    // Status 2 stands for arguments or input that cannot be used, 1 for output that cannot be
    // written: "none/p.svg" fails because there is no directory "none".
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {"--svg without a file", {"--explain", "--svg"}, 2, "--svg needs"},
        {"--svg before --explain", {"--svg", "p.svg"}, 2, "--svg comes after --explain"},
        {"--positions without a file", {"--positions"}, 2, "--positions needs"},
        {"an unknown argument", {"--explain", "--bogus"}, 2, "--bogus"},
        {"a missing directory",
         {"--explain", "no-such-game"},
         2,
         "no-such-game: no such directory"},
        {"a picture that cannot be written",
         {"--explain", "--svg", "none/p.svg"},
         1,
         "none/p.svg: the picture cannot be written"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = RunProcess(FiverowBinary(), c.args, game.Path);
        EXPECT_EQ(r.Status, c.status) << c.name;
        EXPECT_NE(r.Err.find(c.says), std::string::npos) << c.name << ": " << r.Err;
    }
}

TEST(ExplainCommand, PictureRendersAtItsSize) {
    TempDir dir;
    for (const int32_t size : {20, 15, 5}) {
        TBoardCells cells = cGameArray(Side::X, size).Cells;
        cells.At(3, 3) = 'x';
        cells.At(4, 4) = 'o';
        WriteFile(dir.Path / "explain.svg", ExplanationSvg(Explain(cells, Side::X)));
        // An independent renderer has to accept the picture; the test needs rsvg-convert on the
        // machine and stops if it fails.
        const ProcessResult r =
            RunProcess("rsvg-convert", {"explain.svg", "-o", "explain.png"}, dir.Path);
        ASSERT_EQ(r.Status, 0) << "rsvg-convert: " << r.Err;
        const std::string png = ReadFile(dir.Path / "explain.png");
        // Width and height are the bytes 16 to 23 of a PNG, so the length is checked before they
        // are read.
        ASSERT_GT(png.size(), 24u);
        ASSERT_EQ(png.substr(1, 3), "PNG");
        // Reads four bytes, the highest first: 0, 0, 4, 16 gives 4 * 256 + 16 = 1040. The casts
        // keep bytes above 127 from becoming negative and spoiling the higher ones.
        auto be32 = [&](size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) |
                   static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), SvgWidth(size)) << size;
        EXPECT_EQ(be32(20), SvgHeight(size)) << size;
    }
    // The loop compares the picture only with these functions; the fixed numbers also notice a
    // change in the functions themselves.
    EXPECT_EQ(SvgWidth(20), 1040);
    EXPECT_EQ(SvgHeight(20), 780);
}
