// The commands of the analysis GUI Yixin-Board that the standard protocol
// does not have: its yx commands, STOP, and the replies it expects to them.
// The GUI reads every reply line as it comes and waits only for a move line
// after it has asked for one; a line beginning with two numbers and a comma
// is a move to it, and a MESSAGE must not begin with the words it parses.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "brain/Brain.h"
#include "engine/UJudge.h"
#include "platform/Parallel.h"
#include "solver/Forbidden.h"

namespace fiverow {

int32_t Brain::MostThreads() const {
    // The strong level searches on up to the machine's cores, the engine's
    // own levels on one. It plays every rule but freestyle unless another
    // level was asked for by name, so a session can come to use its threads
    // after the GUI has read this, at its start-up, under freestyle.
    const bool strongPlays = Moves.Plays() == Level::Strong || !LevelAsked;
    return strongPlays
               ? static_cast<int32_t>(std::min<unsigned>(platform::MachineCores(), MaxThreads))
               : 1;
}

namespace {
// The examined candidates of a decision and the lines they were played out along.
class CandidateLines final : public SearchObserver {
public:
    struct Line {
        int32_t Slot = 0;
        std::vector<BoardPoint> Points; // the stones of the line, the candidate first
        int32_t Difference = 0;
    };
    void Depth(int32_t, int32_t depth) override { LineDepth = depth; }
    void Candidate(int32_t slot, const MoveRecord& candidate) override {
        Lines.push_back({slot, {}, 0});
        Named = candidate.X > 0;
        if (!Named) Lines.pop_back();
    }
    void Ply(int32_t, Side, BoardPoint point, bool placed) override {
        if (Named && placed) Lines.back().Points.push_back(point);
    }
    void Examined(int32_t, const MoveRecord&, int32_t difference, bool) override {
        if (Named) Lines.back().Difference = difference;
    }

    int32_t LineDepth = 0; // 0: no look-ahead ran
    std::vector<Line> Lines;

private:
    bool Named = false;
};

std::string Points(const std::vector<BoardPoint>& points) {
    std::string text;
    for (const BoardPoint& p : points) {
        if (!text.empty()) text += ' ';
        text += FormatAnswer(p);
    }
    return text;
}
} // namespace

void Brain::YxBoard(const Request& request) {
    // As BOARD, but nothing is played: the GUI sets the position after an
    // undo or an edit. Only a bad block is answered.
    if (!request.BlockComplete) return;
    std::optional<std::string> error;
    const std::optional<BrainBoard> next = ReadPosition(request, error);
    if (!next) return Reply(*error);
    Stones = *next;
}

void Brain::YxNBest(const std::string& args) {
    int64_t wanted = 0;
    const auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), wanted);
    if (args.empty() || ec != std::errc() || end != args.data() + args.size() || wanted < 1)
        return Reply("ERROR YXNBEST needs a number of moves from 1, as in YXNBEST 3");
    CandidateLines lines;
    // The decision is made once; its candidates are told before its move,
    // each in the GUI's realtime lines (a point searched, then done), the
    // best one marked with its value and line, and a MESSAGE a candidate
    // for the reader of the log. The GUI takes any other line for a move.
    Move(&lines, [&](const MoveRecord& answer) {
        struct Ranked {
            std::vector<BoardPoint> Line; // the candidate first
            int32_t Value = 0;
        };
        std::vector<Ranked> ranked;
        int32_t depth = lines.LineDepth;
        std::string what;
        if (Playing().Plays() == Level::Strong) {
            // The strong level searches one line, its own.
            std::vector<BoardPoint> line = Last.Line;
            if (line.empty()) line = {BoardPoint{answer.X, answer.Y}};
            ranked = {{line, Last.Score}};
            depth = Last.Depth;
            what = "this is the strong level's move and the line its search expects: it searches "
                   "one line, not several";
        } else {
            // The candidates ranked by their line's difference, the later slot
            // first among equals, as the answer is the last best line.
            std::vector<CandidateLines::Line> sorted = lines.Lines;
            std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                return a.Difference != b.Difference ? a.Difference > b.Difference : a.Slot > b.Slot;
            });
            // With no line played out, the answer is the greedy best point, with its total.
            const bool searched = !sorted.empty() && lines.LineDepth > 0;
            if (!searched) sorted = {{0, {BoardPoint{answer.X, answer.Y}}, answer.Total}};
            const size_t count = std::min<size_t>(
                sorted.size(), static_cast<size_t>(std::min<int64_t>(wanted, ExaminedCandidates)));
            for (size_t i = 0; i < count; ++i)
                ranked.push_back({sorted[i].Points, sorted[i].Difference});
            what = searched ? "these are the engine's five greedy candidates, each played out "
                              "along one line of greedy replies, not a full search"
                            : "this is the engine's greedy best point alone, valued by its "
                              "total: no line was played out";
        }
        Reply("MESSAGE REALTIME REFRESH");
        for (size_t i = 0; i < ranked.size(); ++i) {
            const std::string point = FormatAnswer(ranked[i].Line.front());
            Reply("MESSAGE REALTIME POS " + point);
            Reply("MESSAGE REALTIME DONE " + point);
            Reply("MESSAGE candidate " + std::to_string(i + 1) + " of " +
                  std::to_string(ranked.size()) + ": " + point + ", value " +
                  std::to_string(ranked[i].Value) + " at depth " + std::to_string(depth) +
                  ", line " + Points(ranked[i].Line));
        }
        Reply("MESSAGE REALTIME BEST " + FormatAnswer(ranked.front().Line.front()));
        Reply("MESSAGE REALTIME VAL " + std::to_string(ranked.front().Value));
        Reply("MESSAGE REALTIME PV " + Points(ranked.front().Line));
        Reply("MESSAGE " + what);
    });
}

void Brain::YxShowInfo() {
    Reply("MESSAGE fiverow " FIVEROW_VERSION
          ", five-in-a-row (freestyle, standard, renju) on boards from " +
          std::to_string(MinBoardSize) + " by " + std::to_string(MinBoardSize) + " to " +
          std::to_string(MaxBoardSize) + " by " + std::to_string(MaxBoardSize));
    // The GUI offers its own thread setting up to this number.
    const int32_t threads = MostThreads();
    Reply("MESSAGE INFO MAX_THREAD_NUM " + std::to_string(threads));
    if (threads > 1 && Moves.Plays() != Level::Strong)
        Reply("MESSAGE the threads are the strong level's, which plays standard and renju; the " +
              std::string(LevelName(Moves.Plays())) + " level plays freestyle on one");
}

void Brain::YxShowForbid() {
    // Black's forbidden points under renju, each as its column and row in two
    // digits; none under the other rules. Black is the side with more stones,
    // or the brain with as many as the opponent.
    std::string points;
    if (Started && Played() == fiverow::Rule::Renju) {
        const bool brainBlack = Stones.Count(Owner::Mine) >= Stones.Count(Owner::Theirs);
        const TBoardCells cells = Stones.CellsFor(brainBlack ? Side::X : Side::O);
        char point[32];
        for (const ForbiddenPoint& f : ForbiddenPoints(cells)) {
            std::snprintf(point, sizeof point, "%02d%02d", f.Point.X - 1, f.Point.Y - 1);
            points += point;
        }
    }
    Reply("FORBID " + points + ".");
}

void Brain::Refuse(const std::string& command, const std::string& why) {
    Reply("ERROR " + command + " is not supported: " + why);
}

} // namespace fiverow
