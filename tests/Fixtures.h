// Small helpers that build boards and temporary game directories for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/UGameArray.h"
#include "platform/Clock.h"
#include "platform/Random.h"

using namespace fiverow;

struct Stone {
    int32_t X;
    int32_t Y;
    char Symbol;
};

// A board of blanks holding the given stones (1-based column and row).
inline TBoardCells CellsWith(const std::vector<Stone>& stones) {
    TBoardCells cells = EmptyCells();
    for (const Stone& s : stones) cells.At(s.X, s.Y) = s.Symbol;
    return cells;
}

// The first count cells in scan order filled with stones without a five.
inline TBoardCells NoFiveStones(int32_t count) {
    TBoardCells cells = CellsWith({});
    for (int32_t i = 0; i < count; ++i) {
        const int32_t y = i / BoardSize + 1, x = i % BoardSize + 1;
        cells.At(x, y) = "xxoo"[(x + 2 * y) % 4];
    }
    return cells;
}

// Twenty board-file rows ('-' empty) of the cells.
// A square board from its rows, top row first as the board text has them:
// 'x' and 'o' stones, any other character a free point.
inline TBoardCells DrawnCells(const std::vector<std::string>& rows) {
    const int32_t size = static_cast<int32_t>(rows.size());
    TBoardCells cells = EmptyCells(size);
    for (int32_t y = 1; y <= size; ++y)
        for (int32_t x = 1; x <= size && x <= static_cast<int32_t>(rows[y - 1].size()); ++x)
            if (const char c = rows[y - 1][x - 1]; c == 'x' || c == 'o') cells.At(x, y) = c;
    return cells;
}

inline std::vector<std::string> RowsOf(const TBoardCells& cells) {
    return BoardRows(cells);
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The bench signature of the built-in positions, over every answer and the
// nodes of all the decisions; pinned in tests/data/bench-signature.txt, the
// one place that every build's tests read it from.
inline constexpr const char* BuiltInBenchSignature = FIVEROW_BENCH_SIGNATURE;

// A block of a position file: its first line, then the 20 board rows.
inline std::string PositionBlockText(const std::string& head, const TBoardCells& cells) {
    return head + "\n" + Join(RowsOf(cells), "\n");
}

// x to play completes five at column 1, row 1 (answer 0,0).
inline const TBoardCells FiveToComplete =
    CellsWith({{2, 1, 'x'}, {3, 1, 'x'}, {4, 1, 'x'}, {5, 1, 'x'}, {6, 1, 'o'}});

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh directory under the system's temporary directory, removed at scope end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        Path = std::filesystem::temp_directory_path() /
               ("fiverow-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(Path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path Path;
};

// A clock that answers the readings it was given, one per call, then the last.
// A clock that moves on by a millisecond each time it is read: work that
// reads it often uses it up, as a search that keeps an eye on its deadline.
class RunningClock final : public platform::Clock {
public:
    int64_t NowMs() override { return ++Now; }
    int64_t Now = 0;
};

class ScriptedClock final : public platform::Clock {
public:
    explicit ScriptedClock(std::vector<int64_t> readings) : readings_(std::move(readings)) {}
    int64_t NowMs() override {
        const int64_t value = readings_[next_ < readings_.size() ? next_ : readings_.size() - 1];
        ++next_;
        return value;
    }
    // Readings for reports of how long something took: always 0, not counted.
    int64_t NowUs() override { return 0; }
    size_t Reads() const { return next_; }

private:
    std::vector<int64_t> readings_;
    size_t next_ = 0;
};

// Random draws given in advance, repeated from the start at every re-seed.
class FixedDraws final : public platform::RandomSource {
public:
    explicit FixedDraws(std::vector<double> draws) : draws_(std::move(draws)) {}
    void Reseed() override {
        next_ = 0;
        ++reseeds;
    }
    double Next() override { return draws_[next_++ % draws_.size()]; }
    int reseeds = 0;

private:
    std::vector<double> draws_;
    size_t next_ = 0;
};
