// Hostile input end to end: whatever the exchange files hold, the engine gives
// its documented exit status in time, and "Tah.dat" is either untouched or
// holds a complete answer.
#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <random>
#include <sys/stat.h>

#include "Fixtures.h"
#include "Process.h"

namespace {
// The seed is fixed and the standard defines this generator's sequence, so a failing case can be
// repeated with the same bytes.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
}

// 20 rows of 20 characters drawn from the bytes 128 to 255.
std::string HighBytes() {
    std::string s;
    for (int y = 0; y < 20; ++y) {
        // The remainder lies between 0 and 127, so no byte is a line break, a NUL or an ASCII
        // symbol; column 1, row 1 gives 128 + 20 = 148.
        for (int x = 0; x < 20; ++x) s += static_cast<char>(128 + (x * 7 + y * 13) % 128);
        s += "\r\n";
    }
    return s;
}

// 100 MB: twenty rows of 5 MB each, a few stones at their start.
std::string HugeBoard() {
    std::string s;
    // Twenty rows of 5 MB with two bytes of line end need 40 bytes beyond the 100 MB; reserving
    // them avoids copying the text as it grows.
    s.reserve(100 * 1024 * 1024 + 64);
    // Twenty characters shorter than 5 MB, because each row begins with its twenty board cells.
    const std::string tail(5 * 1024 * 1024 - 20, '-');
    for (int y = 0; y < 20; ++y) {
        std::string row(20, '-');
        if (y == 9) row[9] = 'o';
        if (y == 10) row[10] = 'x';
        s += row + tail + "\r\n";
    }
    return s;
}

std::string ShortLines() {
    std::string s;
    // Each line has two cells where a row needs more, and there are far more lines than rows, so
    // the board is refused.
    for (int i = 0; i < 10000; ++i) s += "x-\n";
    return s;
}

// Makes a "Tah.dat" that begins with a valid symbol and goes on with other bytes.
std::string WithSymbol(char symbol, const std::string& rest) {
    std::string s(1, symbol);
    s.append(rest);
    return s;
}

// "c,r" with two decimal integers, each perhaps negative.
bool IsAnswer(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // A minus sign alone is no number, as at least one digit must follow it. "-1,12" passes; "8,7"
    // with a line break after it does not, so the file must hold the answer and nothing else.
    auto number = [](const std::string& s) {
        const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
        return s.size() > start && std::all_of(s.begin() + static_cast<long>(start), s.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
    };
    return number(text.substr(0, comma)) && number(text.substr(comma + 1));
}

// Opening a FIFO for reading normally waits for a writer, and the endless device never reaches its
// end; a reader that treats them as plain files would hang.
enum class Kind { File, Directory, Missing, Fifo, EndlessDevice };

// The texts are used only where the kind is File. The status also selects the checks: 0 expects an
// answer, anything else an untouched "Tah.dat".
struct Case {
    const char* name;
    Kind tahKind;
    std::string tah;
    Kind boardKind;
    std::string board;
    int status;
};
} // namespace

TEST(Hostile, ExchangeFiles) {
    const std::string good = Join(RowsOf(CellsWith({{10, 10, 'o'}, {11, 11, 'x'}})), "\r\n");
    // What decides is the shape of the board and not its bytes: 1000 NULs without a line break are
    // refused, but twenty rows of twenty NULs are accepted. Likewise 100 MB in twenty long rows
    // give an answer and 100 MB in one line do not. For "Tah.dat", 10 MB after a valid symbol do
    // no harm.
    const std::vector<Case> cases = {
        {"board of random bytes", Kind::File, "x", Kind::File, RandomBytes(4096, 1), 2},
        {"board of NUL bytes", Kind::File, "x", Kind::File, std::string(1000, '\0'), 2},
        {"board of NUL rows", Kind::File, "o", Kind::File,
         Join(std::vector<std::string>(20, std::string(20, '\0')), "\n"), 0},
        {"board of bytes above 127", Kind::File, "x", Kind::File, HighBytes(), 0},
        {"board of 100 MB", Kind::File, "o", Kind::File, HugeBoard(), 0},
        {"board of 100 MB in one line", Kind::File, "o", Kind::File,
         std::string(100 * 1024 * 1024, 'x'), 2},
        {"board of 10,000 short lines", Kind::File, "x", Kind::File, ShortLines(), 2},
        {"a directory as plocha.dat", Kind::File, "x", Kind::Directory, "", 2},
        {"a directory as Tah.dat", Kind::Directory, "", Kind::File, good, 2},
        {"Tah.dat of random bytes", Kind::File, RandomBytes(4096, 2), Kind::File, good, 2},
        {"Tah.dat of 10 MB after the symbol", Kind::File,
         WithSymbol('x', RandomBytes(10 * 1024 * 1024, 3)), Kind::File, good, 0},
        {"no files at all", Kind::Missing, "", Kind::Missing, "", 2},
        {"a FIFO as plocha.dat", Kind::File, "x", Kind::Fifo, "", 2},
        {"a FIFO as Tah.dat", Kind::Fifo, "", Kind::File, good, 2},
        {"plocha.dat a link to an endless device", Kind::File, "o", Kind::EndlessDevice, "", 2},
    };
    for (const Case& c : cases) {
        if (UnderWine() && c.boardKind == Kind::EndlessDevice) {
            // Wine shows the link as a regular file that never ends; Windows has no such device.
            std::cout << "note: one case skipped under Wine: " << c.name
                      << ": Wine reads a link to /dev/zero as an endless regular file\n";
            continue;
        }
        // Each case has its own directory, so the count of entries below sees only what this case
        // and the engine made.
        TempDir dir;
        const auto tah = dir.Path / "Tah.dat", board = dir.Path / "plocha.dat";
        if (c.tahKind == Kind::File) WriteFile(tah, c.tah);
        if (c.tahKind == Kind::Directory) std::filesystem::create_directory(tah);
        if (c.boardKind == Kind::File) WriteFile(board, c.board);
        if (c.boardKind == Kind::Directory) std::filesystem::create_directory(board);
        // Nothing ever opens the other end of the FIFO, so a blocking open would last until the
        // timeout.
        if (c.tahKind == Kind::Fifo) mkfifo(tah.c_str(), 0644);
        if (c.boardKind == Kind::Fifo) mkfifo(board.c_str(), 0644);
        if (c.boardKind == Kind::EndlessDevice) std::filesystem::create_symlink("/dev/zero", board);
        ProcessOptions options;
        options.TimeoutSeconds = 30; // a hang fails the case
        const ProcessResult r = RunProcess(FiverowBinary(), {}, dir.Path, options);
        EXPECT_EQ(r.Status, c.status) << c.name << ": " << r.Err;
        if (c.status == 0) {
            EXPECT_TRUE(IsAnswer(ReadFile(tah))) << c.name << ": " << ReadFile(tah).substr(0, 40);
        } else {
            // A refusal is told in exactly one line, however large or odd the input was.
            EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << c.name << ": " << r.Err;
            if (c.tahKind == Kind::File) {
                EXPECT_EQ(ReadFile(tah), c.tah) << c.name;
            }
            if (c.tahKind == Kind::Missing) {
                // A failed run must not create the file either.
                EXPECT_FALSE(std::filesystem::exists(tah)) << c.name;
            }
        }
        size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path)) {
            ++entries;
            // A name beginning with a dot would be a leftover of writing the answer.
            EXPECT_NE(entry.path().filename().string()[0], '.')
                << c.name << ": a temporary file was left";
        }
        // Each kind but Missing adds one entry: two for a pair of files, none where both are
        // missing. The engine may replace "Tah.dat" but add nothing.
        EXPECT_EQ(entries, (c.tahKind != Kind::Missing) + (c.boardKind != Kind::Missing)) << c.name;
    }
}

TEST(Hostile, TemporaryAnswerFileCannotBeCreated) {
    TempDir dir;
    WriteFile(dir.Path / "Tah.dat", "x\r\n");
    WriteFile(dir.Path / "plocha.dat", Join(RowsOf(CellsWith({{10, 10, 'o'}})), "\r\n"));
    // An immutable directory: its files can be read, nothing can be created in it, also by root.
    const ProcessResult lock = RunProcess("chattr", {"+i", dir.Path.string()}, dir.Path);
    // Setting the attribute needs special rights and a file system that knows it, so the test is
    // skipped where this fails.
    if (lock.Status != 0) GTEST_SKIP() << "chattr +i is not possible here: " << lock.Err;
    const ProcessResult r = RunProcess(FiverowBinary(), {}, dir.Path);
    // The lock is taken off before anything is checked, as the temporary directory cannot be
    // deleted while it is immutable.
    RunProcess("chattr", {"-i", dir.Path.string()}, dir.Path);
    // The input was good and only the writing failed, hence 1 and not 2.
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_NE(r.Err.find("temporary"), std::string::npos) << r.Err;
    // The old content is still complete: the engine did not fall back to writing directly into the
    // file.
    EXPECT_EQ(ReadFile(dir.Path / "Tah.dat"), "x\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 2);
}
