#include "cli/PositionsCommand.h"

#include <vector>

#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/Usage.h"
#include "engine/Decision.h"
#include "formats/PositionFile.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"

namespace fiverow {

int DecidePositions(const std::string& fileName, unsigned jobs, Level level, std::ostream& out,
                    std::ostream& err, const PlayLimits& limits) {
    const Result<std::string> file = platform::ReadWholeFile(fileName);
    if (!file) {
        ErrorLine(err) << fileName << ": " << file.Error() << "\n";
        return ExitBadInput;
    }
    const Result<std::vector<PositionBlock>> read = ParsePositions(*file, fileName);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    const std::vector<PositionBlock>& positions = *read;
    std::vector<std::string> answers(positions.size());
    platform::ParallelFor(answers.size(), jobs, [&](size_t i) {
        platform::SystemRandom random; // each thread its own, drawing as the shared one does
        const PositionBlock& position = positions[i];
        PlayLimits own = limits;
        own.Random = &random;
        answers[i] = FormatAnswer(PlayAtLevel(position.Cells, position.Own, level, own).Move);
    });
    size_t passed = 0;
    size_t failed = 0;
    bool checked = false;
    for (size_t i = 0; i < positions.size(); ++i) {
        const PositionBlock& position = positions[i];
        const std::string& answer = answers[i];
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

int PositionsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string file;
    unsigned jobs = platform::MachineCores();
    Level level = Level::Classic;
    PlayLimits limits;
    const char* strongOption = nullptr; // the strong level's option given, if any
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeJobs(args, i, jobs, err);
        if (taken == OptionTaken::No) taken = TakeLevel(args, i, level, err);
        if (taken == OptionTaken::No) {
            taken = TakeSearchLimit(args, i, limits, err);
            if (taken == OptionTaken::No) taken = TakeThreads(args, i, limits, err);
            if (taken == OptionTaken::Yes) strongOption = args[i - 1].c_str();
        }
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (!file.empty() || args[i].rfind("--", 0) == 0) {
            file.clear();
            break;
        }
        file = args[i];
    }
    if (file.empty()) {
        ErrorLine(err) << "--positions needs exactly one position file\n" << UsageOf("--positions");
        return ExitBadInput;
    }
    if (strongOption && level != Level::Strong) {
        ErrorLine(err) << strongOption << " is an option of --level strong\n"
                       << UsageOf("--positions");
        return ExitBadInput;
    }
    return DecidePositions(file, jobs, level, out, err, limits);
}

} // namespace fiverow
