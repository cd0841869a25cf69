#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/UGameArray.h"

namespace {
// A row of the board file: '-', 'x', 'o' and an upper-case 'X' in turn.
std::string FileRow(int32_t y) {
    std::string row;
    for (int32_t x = 1; x <= BoardSize; ++x) row += "-xoX"[(x * 7 + y * 3) % 4];
    return row;
}

char Stored(char fileChar) {
    return fileChar == '-' ? ' ' : fileChar;
}

std::vector<std::string> FullRows() {
    std::vector<std::string> rows;
    for (int32_t y = 1; y <= BoardSize; ++y) rows.push_back(FileRow(y));
    return rows;
}

const char Previous = 'q'; // what every cell held before the loading

// The cell expected after loading when rows up to lastRow were read in full
// and, in the row after, the first partial cells.
char Expected(int32_t x, int32_t y, int32_t lastRow, int32_t partial) {
    if (y <= lastRow || (y == lastRow + 1 && x <= partial)) return Stored(FileRow(y)[x - 1]);
    return Previous;
}

struct Case {
    const char* name;
    std::string bytes;
    bool complete;
    const char* messagePart; // nullptr: no message expected
    int32_t lastRow;         // rows read in full
    int32_t partial;         // cells read of the row after
};

std::vector<Case> Cases() {
    const std::vector<std::string> rows = FullRows();
    std::vector<std::string> shortSeventh = rows;
    shortSeventh[6].pop_back();
    std::vector<std::string> twelve(rows.begin(), rows.begin() + 12);
    // A character an edit put after row 10's CR (here row 11's first): a
    // line of its own, the rows after it gone.
    std::vector<std::string> split(rows.begin(), rows.begin() + 10);
    split[9].push_back('\r');
    split[9].push_back(rows[10][0]);
    std::vector<std::string> longRows = rows;
    for (std::string& r : longRows) r += "xxoo";
    std::string withEof = Join(std::vector<std::string>(rows.begin(), rows.begin() + 4), "\r\n") +
                          "\x1a" +
                          Join(std::vector<std::string>(rows.begin() + 4, rows.end()), "\r\n");
    return {
        {"CR LF line ends", Join(rows, "\r\n"), true, nullptr, 20, 0},
        {"CR line ends", Join(rows, "\r"), true, nullptr, 20, 0},
        {"LF line ends", Join(rows, "\n"), true, nullptr, 20, 0},
        {"no line end after the last row", Join(rows, "\r\n").substr(0, 20 * 22 - 2), true, nullptr,
         20, 0},
        {"characters after the 20th are ignored", Join(longRows, "\r\n"), true, nullptr, 20, 0},
        {"empty lines after the 20th row", Join(rows, "\r\n") + "\r\n\n\r\n", true, nullptr, 20, 0},
        {"a short 7th row", Join(shortSeventh, "\r\n"), false,
         "line 7: the row has 19 characters; 20 are needed", 6, 19},
        {"a row of one character", Join(split, "\r\n"), false,
         "line 11: the row has 1 character; 20 are needed", 10, 1},
        {"only 12 rows", Join(twelve, "\r\n"), false, "12 rows", 12, 0},
        {"code 26 at the start of line 5", withEof, false, "4 rows", 4, 0},
        {"a 21st row with characters", Join(rows, "\r\n") + "xo---\r\n", false, "line 21:", 20, 0},
        {"an empty line then a 22nd row", Join(rows, "\n") + "\nx\n", false, "line 22:", 20, 0},
        {"an empty file", "", false, "0 rows", 0, 0},
    };
}
} // namespace

TEST(BoardFile, LoadsWhatItCanAndReportsWhetherTheBoardIsComplete) {
    TempDir dir;
    for (const Case& c : Cases()) {
        const auto path = dir.Path / "plocha.dat";
        WriteFile(path, c.bytes);
        cGameArray board(Side::X);
        board.Cells.Grid.fill(Previous);
        TBoardCells out;
        const Result<BoardLoaded> loaded = board.LoadFromFile(path.string(), out);
        EXPECT_EQ(loaded.Ok(), c.complete) << c.name;
        if (c.messagePart) {
            EXPECT_NE(loaded.Error().find(c.messagePart), std::string::npos)
                << c.name << ": " << loaded.Error();
            EXPECT_NE(loaded.Error().find("plocha.dat"), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(loaded.Error(), "") << c.name;
        }
        EXPECT_EQ(out, board.Cells) << c.name;
        for (int32_t y = 1; y <= BoardSize; ++y)
            for (int32_t x = 1; x <= BoardSize; ++x)
                ASSERT_EQ(board.CellAt(x, y), Expected(x, y, c.lastRow, c.partial))
                    << c.name << " at " << x << "," << y;
    }
}

TEST(BoardFile, DashBecomesBlankAndUpperCaseXIsAFreeCell) {
    const std::vector<std::string> rows = FullRows();
    cGameArray board(Side::X);
    TBoardCells out;
    ASSERT_TRUE(board.LoadFromLines(rows, "plocha.dat", out).Ok());
    ASSERT_EQ(rows[0].substr(0, 4), "ox-X");
    EXPECT_EQ(board.CellAt(1, 1), 'o');
    EXPECT_EQ(board.CellAt(2, 1), 'x');
    EXPECT_EQ(board.CellAt(3, 1), ' ');
    EXPECT_EQ(board.CellAt(4, 1), 'X');
    EXPECT_TRUE(board.IsFree({4, 1}));
}

TEST(BoardFile, MissingFileLeavesTheGridAndStillCopiesItOut) {
    TempDir dir;
    cGameArray board(Side::X);
    board.Cells.At(3, 3) = 'o';
    TBoardCells out;
    const Result<BoardLoaded> loaded = board.LoadFromFile((dir.Path / "plocha.dat").string(), out);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find("cannot be read"), std::string::npos) << loaded.Error();
    EXPECT_EQ(out, board.Cells);
    EXPECT_EQ(out.At(3, 3), 'o');
}

TEST(BoardFile, WarnsOnceForCapitalsAndOnceForLongRows) {
    const std::vector<std::string> plain(BoardSize, std::string(BoardSize, '-'));
    auto with = [&](std::vector<std::pair<size_t, std::string>> changes) {
        std::vector<std::string> rows = plain;
        for (auto& [row, text] : changes) rows[row - 1] = text;
        return rows;
    };
    // A plain row with c at column x (0: none) and the given characters after the 20th.
    auto row = [](int32_t x, char c, const char* after) {
        std::string r(BoardSize, '-');
        if (x > 0) r[x - 1] = c;
        r.append(after);
        return r;
    };
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> warnings;
    } cases[] = {
        {"a plain board", plain, {}},
        {"capitals in rows 3 and 5",
         with({{3, row(1, 'X', "")}, {5, row(1, 'O', "")}}),
         {"plocha.dat: line 3: 'X' and 'O' (capitals) are free cells, not stones"}},
        {"long rows 4 and 9",
         with({{4, row(0, ' ', "xo")}, {9, row(0, ' ', "---")}}),
         {"plocha.dat: line 4: the row has 22 characters; those after the 20th are ignored"}},
        {"a capital after the 20th character is only a long row",
         with({{2, row(0, ' ', "X")}}),
         {"plocha.dat: line 2: the row has 21 characters; those after the 20th are ignored"}},
        {"both",
         with({{7, row(0, ' ', " ")}, {8, row(2, 'X', "")}}),
         {"plocha.dat: line 8: 'X' and 'O' (capitals) are free cells, not stones",
          "plocha.dat: line 7: the row has 21 characters; those after the 20th are ignored"}},
    };
    for (const auto& c : cases) {
        cGameArray board(Side::X);
        TBoardCells out;
        const Result<BoardLoaded> loaded = board.LoadFromLines(c.rows, "plocha.dat", out);
        ASSERT_TRUE(loaded.Ok()) << c.name << ": " << loaded.Error();
        EXPECT_EQ(loaded->Warnings, c.warnings) << c.name;
        for (int32_t y = 1; y <= BoardSize; ++y)
            for (int32_t x = 1; x <= BoardSize; ++x)
                ASSERT_EQ(out.At(x, y), Stored(c.rows[y - 1][x - 1])) << c.name;
    }
}
