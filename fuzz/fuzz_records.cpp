// Any bytes as a record file (SGF, a .psq record or move strings), with a
// round trip: every game read and written reads back to the same game in
// SGF (but for what only a .psq record keeps: its times and its own lines),
// and to the same moves as a move string and as a .psq record, where the
// game has one. The first byte chooses the move strings' options.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "formats/MoveString.h"
#include "formats/Psq.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"

using namespace fiverow;

namespace {
[[noreturn]] void Differ(const char* what, size_t game) {
    std::fprintf(stderr, "round trip through %s changed game %zu\n", what, game);
    __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    MoveStringOptions options;
    options.Rows = (data[0] & 1) ? RowOrder::Top : RowOrder::Bottom;
    options.Size = MinBoardSize + (data[0] >> 1) % (MaxBoardSize - MinBoardSize + 1);
    const RecordsRead read =
        ReadRecords(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), options);
    for (const GameRead& g : read.Games) {
        if (g.Game.Ok() != g.Game.Error().empty()) __builtin_trap();
        if (!g.Game) continue;
        GameRecord kept = *g.Game;
        kept.PsqHeader.clear();
        kept.PsqTrailer.clear();
        for (RecordMove& m : kept.Moves) m.TimeMs.reset();
        const RecordsRead sgf = ReadSgf(WriteSgf(*g.Game, g.Index));
        if (sgf.Games.size() != 1 || !sgf.Games[0].Game || !(*sgf.Games[0].Game == kept))
            Differ("SGF", g.Index);
        if (const Result<std::string> psq = WritePsq(*g.Game)) {
            const RecordsRead again = ReadPsq(*psq);
            if (again.Games.size() != 1 || !again.Games[0].Game) Differ("a .psq record", g.Index);
            const GameRecord& p = *again.Games[0].Game;
            if (p.Played() != g.Game->Played() || p.Moves.size() != g.Game->Moves.size())
                Differ("a .psq record", g.Index);
            for (size_t i = 0; i < p.Moves.size(); ++i)
                if (p.Moves[i].Point != g.Game->Moves[i].Point) Differ("a .psq record", g.Index);
        }
        const Result<std::string> moves = WriteMoveString(*g.Game, options.Rows);
        if (!moves) continue;
        const RecordsRead back = ReadMoveStrings(*moves, {options.Rows, g.Game->Size});
        if (g.Game->Moves.empty()) {
            if (!back.Games.empty()) Differ("a move string", g.Index);
            continue;
        }
        if (back.Games.size() != 1 || !back.Games[0].Game) Differ("a move string", g.Index);
        const std::vector<RecordMove>& a = g.Game->Moves;
        const std::vector<RecordMove>& b = back.Games[0].Game->Moves;
        if (a.size() != b.size()) Differ("a move string", g.Index);
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].Point != b[i].Point || a[i].Side != b[i].Side)
                Differ("a move string", g.Index);
    }
    return 0;
}
