#include "cli/Options.h"

#include <charconv>

#include "cli/ErrorLine.h"
#include "engine/UGameArray.h"

namespace fiverow {

std::optional<int> ArgumentNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

OptionTaken TakeValue(const Arguments& args, size_t& i, std::string_view name, std::string& value,
                      std::ostream& err) {
    if (args[i] != name) return OptionTaken::No;
    if (i + 1 >= args.size()) {
        ErrorLine(err) << name << " needs a value\n";
        return OptionTaken::Bad;
    }
    value = args[++i];
    return OptionTaken::Yes;
}

OptionTaken TakeNumber(const Arguments& args, size_t& i, std::string_view name, int low, int high,
                       std::string_view what, int& value, std::ostream& err) {
    std::string text;
    const OptionTaken taken = TakeValue(args, i, name, text, err);
    if (taken != OptionTaken::Yes) return taken;
    const std::optional<int> n = ArgumentNumber(text, low, high);
    if (!n) {
        ErrorLine(err) << name << " is " << what << ", not " << text << "\n";
        return OptionTaken::Bad;
    }
    value = *n;
    return OptionTaken::Yes;
}

OptionTaken TakeJobs(const Arguments& args, size_t& i, unsigned& jobs, std::ostream& err) {
    int n = 0;
    const OptionTaken taken =
        TakeNumber(args, i, "--jobs", 1, 1024, "a number of threads from 1 to 1024", n, err);
    if (taken == OptionTaken::Yes) jobs = static_cast<unsigned>(n);
    return taken;
}

OptionTaken TakeSearchLimit(const Arguments& args, size_t& i, PlayLimits& limits,
                            std::ostream& err) {
    int n = 0;
    OptionTaken taken = TakeNumber(args, i, "--think", 0, 3600000,
                                   "a think time in milliseconds from 0 to 3600000", n, err);
    if (taken == OptionTaken::Yes) limits.ThinkMs = n;
    if (taken != OptionTaken::No) return taken;
    taken = TakeNumber(args, i, "--depth", 1, 40, "a depth from 1 to 40", n, err);
    if (taken == OptionTaken::Yes) limits.Depth = n;
    if (taken != OptionTaken::No) return taken;
    taken = TakeNumber(args, i, "--nodes", 1, 2000000000, "a number of nodes from 1 to 2000000000",
                       n, err);
    if (taken == OptionTaken::Yes) limits.Nodes = static_cast<uint64_t>(n);
    return taken;
}

OptionTaken TakeThreads(const Arguments& args, size_t& i, PlayLimits& limits, std::ostream& err) {
    const std::string what = "a number of search threads from 1 to " + std::to_string(MaxThreads);
    int n = 0;
    const OptionTaken taken = TakeNumber(args, i, "--threads", 1, MaxThreads, what, n, err);
    if (taken == OptionTaken::Yes) limits.Threads = n;
    return taken;
}

OptionTaken TakeLevel(const Arguments& args, size_t& i, Level& level, std::ostream& err) {
    std::string text;
    const OptionTaken taken = TakeValue(args, i, "--level", text, err);
    if (taken != OptionTaken::Yes) return taken;
    const std::optional<Level> named = LevelNamed(text);
    if (!named) {
        ErrorLine(err) << "--level is " << LevelNames << ", not " << text << "\n";
        return OptionTaken::Bad;
    }
    level = *named;
    return OptionTaken::Yes;
}

OptionTaken TakeSide(const Arguments& args, size_t& i, std::optional<Side>& side,
                     std::ostream& err) {
    std::string text;
    const OptionTaken taken = TakeValue(args, i, "--side", text, err);
    if (taken != OptionTaken::Yes) return taken;
    if (text != "x" && text != "o") {
        ErrorLine(err) << "--side is x or o, not " << text << "\n";
        return OptionTaken::Bad;
    }
    side = SideOfSymbol(text[0]);
    return OptionTaken::Yes;
}

OptionTaken TakeRule(const Arguments& args, size_t& i, std::optional<Rule>& rule,
                     std::ostream& err) {
    if (rule) return OptionTaken::No;
    std::string text;
    const OptionTaken taken = TakeValue(args, i, "--rule", text, err);
    if (taken != OptionTaken::Yes) return taken;
    rule = RuleNamed(text);
    if (!rule) {
        ErrorLine(err) << "--rule is freestyle, standard or renju, not " << text << "\n";
        return OptionTaken::Bad;
    }
    return OptionTaken::Yes;
}

OptionTaken TakeRecordOption(const Arguments& args, size_t& i, MoveStringOptions& options,
                             std::ostream& err) {
    std::string rows;
    OptionTaken taken = TakeValue(args, i, "--rows", rows, err);
    if (taken == OptionTaken::Yes) {
        if (rows != "bottom" && rows != "top") {
            ErrorLine(err) << "--rows is bottom or top, not " << rows << "\n";
            return OptionTaken::Bad;
        }
        options.Rows = rows == "top" ? RowOrder::Top : RowOrder::Bottom;
    }
    if (taken != OptionTaken::No) return taken;
    const std::string sizes =
        "a board size from " + std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize);
    return TakeNumber(args, i, "--size", MinBoardSize, MaxBoardSize, sizes, options.Size, err);
}

OptionTaken TakeRecordPlace(const Arguments& args, size_t& i, RecordPlace& place,
                            std::ostream& err) {
    OptionTaken taken = TakeNumber(args, i, "--game", 1, 100000000, "the number of a game, from 1",
                                   place.Game, err);
    if (taken != OptionTaken::No) return taken;
    int move = 0;
    taken = TakeNumber(args, i, "--move", 0, 100000000, "a number of moves, from 0", move, err);
    if (taken == OptionTaken::Yes) place.Move = move;
    return taken;
}

} // namespace fiverow
