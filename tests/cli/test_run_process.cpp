// The program run end to end: the engine started as a process in a game directory.
#include <gtest/gtest.h>

#include <optional>

#include "Fixtures.h"
#include "Process.h"
#include "engine/Decision.h"
#include "platform/TextFile.h"

namespace {
// An open position without a move that wins at once. The tests need x and o to get different
// answers on it, so that the answer shows which side was played; the table test below asserts this
// before using it.
const TBoardCells MidGame =
    CellsWith({{9, 9, 'x'}, {10, 10, 'o'}, {10, 9, 'x'}, {8, 9, 'o'}, {11, 8, 'x'}});
// x completes five at (1,1) or at (20,20): the gate answers at once.
const TBoardCells FiveAtTopLeft =
    CellsWith({{2, 1, 'x'}, {3, 1, 'x'}, {4, 1, 'x'}, {5, 1, 'x'}, {6, 1, 'o'}});
// o on column 15 closes the other end, so only (20,20) completes the five. Cells are counted from
// 1 and answers from 0, hence the expected "19,19".
const TBoardCells FiveAtBottomRight =
    CellsWith({{16, 20, 'x'}, {17, 20, 'x'}, {18, 20, 'x'}, {19, 20, 'x'}, {15, 20, 'o'}});

// The board as the program reads it, with CR LF ends unless the caller asks for another.
std::string BoardFile(const TBoardCells& cells, const std::string& end = "\r\n") {
    return Join(RowsOf(cells), end);
}

// Run without arguments, the program plays one move: it reads the symbol and the board in dir and
// puts its answer in place of the symbol.
ProcessResult Play(const std::filesystem::path& dir, const ProcessOptions& options = {}) {
    return RunProcess(FiverowBinary(), {}, dir, options);
}

// The expected answer comes from the same Decide, called here in the test's own process. The tests
// thus check the way through the files, not the quality of the move. own must be x or o, as the
// side is taken from it without a check.
std::string Answer(const TBoardCells& cells, char own) {
    return FormatAnswer(Decide(cells, *SideOfSymbol(own)).Answer);
}
} // namespace

TEST(Run, ExchangeFileSymbolAndAnswer) {
    struct Case {
        const char* name;
        // Only the first character of the first line names the side. The same file then receives
        // the answer, so its old content, long or short, must be gone entirely.
        std::string tah;
        TBoardCells board;
        std::string answer;
    } cases[] = {
        {"x with CR LF", "x\r\n", MidGame, Answer(MidGame, 'x')},
        {"o alone, no line end", "o", MidGame, Answer(MidGame, 'o')},
        {"only the first character counts", "xo\r\no\r\n", MidGame, Answer(MidGame, 'x')},
        {"first line ended by LF alone", "o\nx\n", MidGame, Answer(MidGame, 'o')},
        {"column 1, row 1 is 0,0", "x", FiveAtTopLeft, "0,0"},
        {"column 20, row 20 is 19,19", "x", FiveAtBottomRight, "19,19"},
        {"an old longer file is replaced whole", "x\r\n" + std::string(5000, '9') + "\r\n",
         FiveAtTopLeft, "0,0"},
    };
    ASSERT_NE(Answer(MidGame, 'x'), Answer(MidGame, 'o')); // the symbol shows in the answer
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir.Path / "Tah.dat", c.tah);
        WriteFile(dir.Path / "plocha.dat", BoardFile(c.board));
        const ProcessResult r = Play(dir.Path);
        EXPECT_EQ(r.Status, 0) << c.name << ": " << r.Err;
        // An exact comparison: the answer has no line end, and nothing of a longer old file may
        // remain behind it.
        EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), c.answer) << c.name;
        EXPECT_EQ(r.Err, "") << c.name;
        EXPECT_EQ(r.Out, "") << c.name;
        // Only the two exchange files may be there afterwards, so a temporary file left over would
        // be noticed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 2) << c.name;
    }
}

TEST(Run, FullBoardAnswersMinusTwo) {
    // All cells are taken and neither side has a five, so the answer can come only from the lack
    // of a free cell.
    const TBoardCells full = NoFiveStones(BoardSize * BoardSize);
    TempDir dir;
    WriteFile(dir.Path / "Tah.dat", "o");
    WriteFile(dir.Path / "plocha.dat", BoardFile(full));
    const ProcessResult r = Play(dir.Path);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), "-2,-2");
}

TEST(Run, CapitalsOnTheBoardAreFreeCellsWithAWarning) {
    // A copy, so that the shared board stays as it is for the other tests.
    TBoardCells cells = MidGame;
    cells.At(1, 3) = 'X';
    // Both capitals are in row 3, and the warning names that line once for the two of them.
    cells.At(2, 3) = 'O';
    TempDir dir;
    WriteFile(dir.Path / "Tah.dat", "o");
    WriteFile(dir.Path / "plocha.dat", BoardFile(cells));
    const ProcessResult r = Play(dir.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), Answer(cells, 'o'));
    EXPECT_EQ(r.Err, "fiverow: warning: plocha.dat: line 3: 'X' and 'O' (capitals) are free "
                     "cells, not stones\n");
}

TEST(Run, UpperCaseFileNamesAndLfBoards) {
    TempDir dir;
    WriteFile(dir.Path / "TAH.DAT", "x\r\n");
    WriteFile(dir.Path / "PLOCHA.DAT", BoardFile(MidGame, "\n"));
    const ProcessResult r = Play(dir.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The answer must go back into the file under the name it was found by, without a second file
    // in the usual spelling.
    EXPECT_EQ(ReadFile(dir.Path / "TAH.DAT"), Answer(MidGame, 'x'));
    EXPECT_FALSE(std::filesystem::exists(dir.Path / "Tah.dat"));
}

TEST(Run, BadInputIsAnErrorAndWritesNothing) {
    const std::string board = BoardFile(MidGame);
    std::vector<std::string> rows = RowsOf(MidGame);
    rows.resize(12);
    const std::string twelveRows = Join(rows, "\r\n");
    std::string shortRow = board;
    // A row is 20 characters and CR LF, 22 in all, so 22 * 6 = 132 is where row 7 begins.
    shortRow.erase(22 * 6, 1); // row 7: 19 characters
    struct Case {
        const char* name;
        // No value and an empty string are different cases: the first writes no file, the second
        // an empty one.
        std::optional<std::string> tah; // none: no Tah.dat
        std::string board;
        bool boardFile;
        const char* message;
    } cases[] = {
        {"no Tah.dat", std::nullopt, board, true, "Tah.dat"},
        {"empty Tah.dat", "", board, true, "empty"},
        {"Tah.dat begins with an empty line", "\r\nx\r\n", board, true, "first line is empty"},
        {"upper-case X", "X\r\n", board, true, "'X'"},
        {"a blank first", " x", board, true, "code 32"},
        {"a NUL first", std::string("\0x", 2), board, true, "code 0"},
        {"no board file", "x", board, false, "plocha.dat"},
        {"a short 7th row", "x", shortRow, true, "line 7"},
        {"only 12 rows", "x", twelveRows, true, "12 rows"},
        {"a 21st row", "x", board + "--x--\r\n", true, "line 21"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.tah) WriteFile(dir.Path / "Tah.dat", *c.tah);
        if (c.boardFile) WriteFile(dir.Path / "plocha.dat", c.board);
        const ProcessResult r = Play(dir.Path);
        EXPECT_EQ(r.Status, 2) << c.name;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << c.name << ": " << r.Err;
        // Exactly one line end: each error is told in a single line.
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << c.name << ": " << r.Err;
        // Bad input must leave the symbol file as it was, and must not create one where there was
        // none.
        if (c.tah)
            EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), *c.tah) << c.name;
        else
            EXPECT_FALSE(std::filesystem::exists(dir.Path / "Tah.dat")) << c.name;
    }
}

TEST(Run, FailedWriteKeepsTheOldAnswerFileAndLeavesNoTemporary) {
    TempDir dir;
    WriteFile(dir.Path / "Tah.dat", "x\r\n");
    WriteFile(dir.Path / "plocha.dat", BoardFile(MidGame));
    ProcessOptions noWrites;
    noWrites.LimitFileSize = true; // every write of a byte to a file fails, also for root
    const ProcessResult r = Play(dir.Path, noWrites);
    // A failed write ends with 1, bad input with 2, so a caller can tell them apart.
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("Tah.dat"), std::string::npos) << r.Err;
    EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), "x\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 2);
}

TEST(Run, ReadOnlyAnswerFileIsReplaced) {
    TempDir dir;
    WriteFile(dir.Path / "Tah.dat", "o");
    WriteFile(dir.Path / "plocha.dat", BoardFile(MidGame));
    // Writing into the file itself would be refused to an ordinary user. Putting a new file in its
    // place needs write permission on the directory instead.
    std::filesystem::permissions(dir.Path / "Tah.dat", std::filesystem::perms::owner_read);
    const ProcessResult r = Play(dir.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), Answer(MidGame, 'o'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 2);
}

TEST(Run, AtomicReplaceOfAReadOnlyFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path tah = dir.Path / "Tah.dat";
    WriteFile(tah, "x");
    fs::permissions(tah, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(platform::ReplaceFileAtomically(tah, "9,2").Ok());
    EXPECT_EQ(ReadFile(tah), "9,2");
    // A replaced file is a new one with permissions of its own, so the old ones have to be carried
    // over on purpose.
    EXPECT_EQ(fs::status(tah).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), {}), 1);
}

TEST(Run, AtomicReplaceFailuresLeaveNothingBehind) {
    TempDir dir;
    // The target is a directory: the rename fails and the temporary goes.
    std::filesystem::create_directories(dir.Path / "Tah.dat" / "inside");
    EXPECT_FALSE(platform::ReplaceFileAtomically(dir.Path / "Tah.dat", "1,2").Ok());
    // The one entry left is the directory Tah.dat itself. With something inside it, it cannot be
    // replaced by a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 1);
    // No such directory: nothing can be created.
    EXPECT_FALSE(platform::ReplaceFileAtomically(dir.Path / "missing" / "Tah.dat", "1,2").Ok());
}

TEST(Run, CommandLine) {
    TempDir dir;
    const ProcessResult help = RunProcess(FiverowBinary(), {"--help"}, dir.Path);
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("Exit status"), std::string::npos);
    const ProcessResult version = RunProcess(FiverowBinary(), {"--version"}, dir.Path);
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, std::string("fiverow ") + FIVEROW_VERSION + "\n");
    // Three kinds of wrong command line: an unknown option, an option without its file, and words
    // that belong to no option. Each must point to the usage and leave the directory empty.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--positions"}, {"extra", "args"}}) {
        const ProcessResult r = RunProcess(FiverowBinary(), args, dir.Path);
        EXPECT_EQ(r.Status, 2) << args[0];
        EXPECT_NE(r.Err.find("usage"), std::string::npos) << args[0];
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 0);
    }
}
