#include "protocol/Batch.h"

#include "engine/Decision.h"
#include "platform/TextFile.h"
#include "protocol/ExitStatus.h"
#include "protocol/Positions.h"

namespace fiverow {

int DecidePositions(const std::string& fileName, std::ostream& out, std::ostream& err) {
    const platform::FileRead file = platform::ReadWholeFile(fileName);
    if (!file.Ok) {
        err << "fiverow: " << fileName << ": " << file.Error << "\n";
        return ExitBadInput;
    }
    const PositionsRead read = ParsePositions(file.Text, fileName);
    if (!read.Ok) {
        err << "fiverow: " << read.Error << "\n";
        return ExitBadInput;
    }
    size_t passed = 0;
    size_t failed = 0;
    bool checked = false;
    for (size_t i = 0; i < read.Positions.size(); ++i) {
        const Position& position = read.Positions[i];
        const std::string answer = FormatAnswer(Decide(position.Cells, position.Own).Answer);
        out << answer << "\n";
        if (!position.Expected) continue;
        checked = true;
        if (*position.Expected == answer) {
            ++passed;
        } else {
            ++failed;
            out << "mismatch in block " << i + 1 << " (line " << position.Line << "): expected "
                << *position.Expected << ", got " << answer << "\n";
        }
    }
    if (checked) out << passed << " passed, " << failed << " failed\n";
    return failed > 0 ? ExitMismatch : ExitPlayed;
}

} // namespace fiverow
