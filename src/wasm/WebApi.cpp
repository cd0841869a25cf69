/*
 * Answers a front end's calls with JSON text: a call checks its text arguments, hands them to the
 * engine, the solver, the review or the record formats, and turns what comes back into JSON.
 * DecisionInputOf checks board, symbol, level and rule together, and ChoicesOf the options of a
 * record; both stop at the first fault with its reason. Points count from 1 inside and from 0 in
 * the JSON, so a point is shifted by one as it crosses. A refusal or an exception ends as an
 * object with the key "error", and no exception leaves a call. The code here keeps nothing between
 * calls, so they need no order.
 */
#include "wasm/WebApi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "analysis/Bench.h"
#include "analysis/Explanation.h"
#include "analysis/ExplanationJson.h"
#include "analysis/JsonText.h"
#include "analysis/Judgement.h"
#include "analysis/Review.h"
#include "analysis/ReviewJson.h"
#include "formats/BenchPositions.h"
#include "formats/BoardText.h"
#include "formats/Psq.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"
#include "play/Level.h"
#include "play/StrongSearch.h"
#include "solver/Forbidden.h"
#include "solver/ThreatMap.h"

namespace fiverow {

namespace {
using nlohmann::json;

std::string Text(const json& doc) {
    return JsonText(doc);
}

// The key "error" at the top of the answer is how a caller tells a failed call from a good one. A
// single game that cannot be read is told differently, inside its own entry of ReadRecordJson's
// list.
std::string Error(const std::string& why) {
    return Text(json{{"error", why}});
}

// Stones as [c, r, "x"], 0-based.
json Stones(const std::vector<RecordMove>& stones) {
    json list = json::array();
    // Record points count from 1, so the point (8, 8) goes out as [7, 7]; WriteRecordJson adds the
    // one back.
    for (const RecordMove& m : stones)
        list.push_back(json::array({m.Point.X - 1, m.Point.Y - 1, std::string(1, Symbol(m.Side))}));
    return list;
}

// The options of a record: "rows", "size" (and "side" for a review), from
// JSON text that may be empty.
struct RecordChoices {
    MoveStringOptions Strings;
    // Empty when the options name no side; it is passed on as it is to the review's own side
    // option.
    std::optional<Side> Only;
    uint64_t Nodes = JudgeNodes; // the review's judgement of each position
};

// Keys it does not know are passed over, and a known key with a bad value fails the whole. Each
// key is checked even where the caller has no use for it: "side" and "nodes" matter to the review
// alone, yet a bad one also fails the reading or writing of a record.
Result<RecordChoices> ChoicesOf(std::string_view options) {
    using Read = Result<RecordChoices>;
    RecordChoices choices;
    // Blank text means the defaults. It has to be caught before the parse, which would take empty
    // text for bad JSON.
    if (options.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Read::Success(choices);
    // With false as the last argument the parser does not throw on bad text but returns a
    // discarded value, which the next line tests.
    const json doc = json::parse(options, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Read::Failure("the options are not a JSON object");
    // The document is const, and looking up an absent key in a const JSON object is undefined, so
    // contains must come before every lookup here.
    if (doc.contains("rows")) {
        // A JSON value of another type compares unequal to a string, so "rows": 1 also ends in the
        // failure below.
        if (doc["rows"] == "bottom" || doc["rows"] == "top")
            choices.Strings.Rows = doc["rows"] == "top" ? RowOrder::Top : RowOrder::Bottom;
        else
            return Read::Failure("\"rows\" is \"bottom\" or \"top\"");
    }
    if (doc.contains("size")) {
        // The range is tested on the JSON number, before the conversion to 32 bits: 4294967311
        // would otherwise be cut down to 15 and pass for a board size. A number written 15.0 is no
        // integer here and is refused.
        if (!doc["size"].is_number_integer() || doc["size"] < MinBoardSize ||
            doc["size"] > MaxBoardSize)
            return Read::Failure("\"size\" is a board size from 5 to 22");
        choices.Strings.Size = doc["size"].get<int32_t>();
    }
    if (doc.contains("side")) {
        if (doc["side"] != "x" && doc["side"] != "o")
            return Read::Failure("\"side\" is \"x\" or \"o\"");
        choices.Only = doc["side"] == "x" ? Side::X : Side::O;
    }
    if (doc.contains("nodes")) {
        // A negative number must be stopped before it is read as unsigned, where -1 would become
        // the largest 64-bit count. Zero is accepted.
        if (!doc["nodes"].is_number_integer() || doc["nodes"] < 0 || doc["nodes"] > 100000000)
            return Read::Failure("\"nodes\" is a number of nodes from 0 to 100000000");
        choices.Nodes = doc["nodes"].get<uint64_t>();
    }
    return Read::Success(choices);
}

// A record's text with the options it was given, when it holds a game.
struct RecordWithChoices {
    RecordChoices Choices;
    RecordsRead Read;
};

// The options are read first because the row order and the size they give steer how the record
// itself is read. A game that failed to read still counts as a game, so only a list with no
// entries at all is refused.
Result<RecordWithChoices> ReadWithChoices(std::string_view record, std::string_view options) {
    using Read = Result<RecordWithChoices>;
    const Result<RecordChoices> choices = ChoicesOf(options);
    if (!choices) return Read::Failure(choices.Error());
    RecordsRead read = ReadRecords(record, choices->Strings);
    if (read.Games.empty()) return Read::Failure("the record holds no game");
    return Read::Success({*choices, std::move(read)});
}
// A decision's board, side, level and rule, checked.
struct DecisionInput {
    TBoardCells Cells;
    Side Own;
    Level Chosen;
    fiverow::Rule Played = fiverow::Rule::Freestyle;
};

// The checks run in the order level, rule, level with rule, symbol, board, and the caller is told
// of the first that fails. A call that has no level of its own passes "strong", the one level that
// goes with every rule.
Result<DecisionInput> DecisionInputOf(std::string_view board, std::string_view symbol,
                                      std::string_view level, std::string_view rule = "freestyle") {
    using Read = Result<DecisionInput>;
    const std::optional<Level> chosen = LevelNamed(level);
    if (!chosen)
        return Read::Failure(
            "the level must be \"classic\", \"beginner\", \"sharp\" or \"strong\"");
    const std::optional<fiverow::Rule> played = RuleNamed(rule);
    if (!played) return Read::Failure("the rule must be \"freestyle\", \"standard\" or \"renju\"");
    if (*played != fiverow::Rule::Freestyle && *chosen != Level::Strong)
        return Read::Failure(std::string("the ") + LevelName(*chosen) +
                             " level plays freestyle only; under " + RuleName(*played) +
                             " the strong level plays");
    // The length is tested before the first character is taken, so empty text is never indexed,
    // and "xx" is refused instead of being read as "x".
    const std::optional<Side> own = symbol.size() == 1 ? SideOfSymbol(symbol[0]) : std::nullopt;
    if (!own) return Read::Failure("the symbol must be \"x\" or \"o\"");
    Result<TBoardCells> cells = ParseBoardText(board);
    if (!cells) return Read::Failure(cells.Error());
    return Read::Success({std::move(*cells), *own, *chosen, *played});
}

// A point of the module: [c, r] from 0 ([-1, -1] for none).
json PointPair(BoardPoint p) {
    // The point {0, 0}, which stands for no point, comes out as [-1, -1] by the same subtraction.
    return json::array({p.X - 1, p.Y - 1});
}
json PointPair(const MoveRecord& m) {
    return PointPair(BoardPoint{m.X, m.Y});
}

// The review's points, which the command line writes "c,r", as [c, r]:
// every value of the keys that hold a point or a list of them.
void PointsAsPairs(json& value) {
    // The value under one of these keys is taken as points and not searched any deeper. A new key
    // that holds points must be added here and the array's size raised, or its "c,r" text goes out
    // unchanged.
    static const std::array<std::string_view, 7> keys = {
        "line", "attacker_moves", "held_by", "played", "engine", "strong", "advice"};
    const auto pair = [](json& point) {
        // A value that is not text, such as null where there is no point, stays as it is.
        if (!point.is_string()) return;
        const std::string text = point.get<std::string>();
        const size_t comma = text.find(',');
        if (comma == std::string::npos) return;
        // "7,8" becomes [7, 8] with no shift by one, unlike PointPair. Text with a comma but no
        // number before or after it makes stoi throw, which ReviewJsonText turns into its error.
        point = json::array({std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))});
    };
    if (value.is_array()) {
        for (json& item : value) PointsAsPairs(item);
        return;
    }
    if (!value.is_object()) return;
    // The loop runs on iterators because both the key and a changeable value are needed; values
    // are replaced in place, and no key is added or removed on the way.
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
            PointsAsPairs(item.value());
        } else if (item.value().is_array()) {
            for (json& point : item.value()) pair(point);
        } else {
            pair(item.value());
        }
    }
}

json PointList(const std::vector<BoardPoint>& points) {
    // Made an array from the start, so that no points give [] and not null, which a default JSON
    // value would be.
    json list = json::array();
    for (const BoardPoint& p : points) list.push_back(PointPair(p));
    return list;
}

// A think time of the module (-1: the level's own).
PlayLimits Think(int thinkMs, ProgressListener* progress = nullptr,
                 fiverow::Rule rule = fiverow::Rule::Freestyle) {
    PlayLimits limits;
    // Zero is a time like another and is passed on; only a negative number leaves the limit as
    // PlayLimits sets it.
    if (thinkMs >= 0) limits.ThinkMs = thinkMs;
    limits.Progress = progress;
    limits.Played = rule;
    return limits;
}

// A proven win: its kind, the side's moves, and the line with the forced replies marked.
json ProofOf(const ForcedWin& win) {
    json forced = json::array();
    // The elements of a vector of bool are proxies; copying each into a plain bool makes sure that
    // a JSON true or false is added.
    for (const bool f : win.Forced) forced.push_back(f);
    // Any kind but Fours is told as "threats". "moves" counts the side's moves and not the points
    // of "line": a line of five points that ends with the five holds three moves of the side and
    // two replies, so "moves" is 3.
    return json{{"kind", win.Kind == WinKind::Fours ? "fours" : "threats"},
                {"moves", win.Moves()},
                {"line", PointList(win.Line)},
                {"forced", forced}};
}

// A proof as the module tells it: the win, and for a loss the side's move
// it follows ("after", null where the side would pass).
json ProofOf(const LevelAnswer& played) {
    // Proof must be set, as it is read without a test; SearchOf calls this only after checking it.
    json proof = ProofOf(*played.Proof);
    proof["after"] = played.ProofAfter ? PointPair(*played.ProofAfter) : json(nullptr);
    return proof;
}

// What the strong level's search knows: "outcome" "win" or "loss" for the
// side to move where it is known, with the solver's "proof" where the solver
// proved it (the side's win, or the opponent's), else the search's value.
json SearchOf(const LevelAnswer& played) {
    // Stays null when neither result is known. "value" goes out in every case, and "proof" needs
    // both a known outcome and a proof, so a win or loss can be told with "proof" null.
    json outcome = nullptr;
    if (played.Known == LevelAnswer::Outcome::Win) outcome = "win";
    if (played.Known == LevelAnswer::Outcome::Loss) outcome = "loss";
    return json{{"depth", played.Depth},
                {"nodes", played.Nodes},
                {"value", played.Score},
                {"line", PointList(played.Line)},
                {"outcome", outcome},
                {"proof", played.Known != LevelAnswer::Outcome::Unknown && played.Proof
                              ? ProofOf(played)
                              : json(nullptr)}};
}

// The search's progress told as JSON text to a front end's function.
class ProgressText final : public ProgressListener {
public:
    // The sink is kept by reference and not copied, so it must outlive this object.
    explicit ProgressText(const ProgressSink& sink) : Sink(sink) {}
    void DepthDone(const SearchProgress& p) override {
        // The sink is called without a test for an empty one; MoveJson sees to that by handing
        // over the listener only when there is a sink.
        Sink(Text(json{{"depth", p.Depth},
                       {"nodes", p.Nodes},
                       {"value", p.Score},
                       {"line", PointList(p.Line)}}));
    }

private:
    const ProgressSink& Sink;
};

// A win by fours as [[c, r], ...], null when there is none, "undecided" when
// the search was stopped.
json WinOf(const WinAnswer& answer) {
    // Tested first, because IsWin is false for an undecided answer too, and null would then claim
    // that there is no win.
    if (answer.Outcome == WinAnswer::Result::Undecided) return "undecided";
    if (!answer.IsWin()) return nullptr;
    return PointList(answer.Win->Line);
}
} // namespace

// "fours" or "threats" for a win; null otherwise.
json KindOf(const WinAnswer& answer) {
    // An undecided search gives null here just as no win does; only the value of WinOf beside it
    // tells the two apart.
    if (!answer.IsWin()) return nullptr;
    return answer.Win->Kind == WinKind::Fours ? "fours" : "threats";
}

std::string DecideJson(std::string_view board, std::string_view symbol, std::string_view level,
                       int thinkMs, std::string_view rule) {
    try {
        const Result<DecisionInput> in = DecisionInputOf(board, symbol, level, rule);
        if (!in) return Error(in.Error());
        // DecisionInputOf lets another rule through for the strong level, so it has to be refused
        // here, where the explanation would not fit it.
        if (in->Played != fiverow::Rule::Freestyle)
            return Error(std::string("decide explains the classic engine's decision, which is "
                                     "freestyle's; under ") +
                         RuleName(in->Played) + " ask move of the strong level");
        const Explanation e = Explain(in->Cells, in->Own, platform::DefaultClock(), nullptr,
                                      in->Chosen != Level::Beginner);
        // The sharp and strong levels explain the engine's decision, and
        // answer their own move.
        MoveRecord answer = e.Answer;
        // Stays empty except for the strong level. It carries its own leading comma, so the text
        // joined below is valid JSON with or without it.
        std::string search;
        if (in->Chosen == Level::Sharp || in->Chosen == Level::Strong) {
            // A second decision, made apart from the one explained, so the answer can differ from
            // the explanation's. The think time counts only here: the classic and beginner levels
            // answer from Explain and do not use it.
            const LevelAnswer played = PlayAtLevel(in->Cells, in->Own, in->Chosen, Think(thinkMs));
            answer = played.Move;
            if (in->Chosen == Level::Strong) search = ", \"search\": " + JsonText(SearchOf(played));
        }
        // The decision's document keeps the form the page has always read:
        // the explanation indented as fiverow --explain --json prints it.
        return "{\"answer\": " + JsonText(PointPair(answer)) + search +
               ", \"explanation\": " + JsonText(ExplanationJson(e), 2) + "\n}";
    } catch (const std::exception& failure) {
        return Error(std::string("the decision failed: ") + failure.what());
    } catch (...) {
        return Error("the decision failed");
    }
}

// Gives the move without an explanation, which is why it can serve every rule the level plays,
// where DecideJson takes freestyle alone.
std::string MoveJson(std::string_view board, std::string_view symbol, std::string_view level,
                     int thinkMs, const ProgressSink& progress, std::string_view rule) {
    try {
        const Result<DecisionInput> in = DecisionInputOf(board, symbol, level, rule);
        if (!in) return Error(in.Error());
        // Made even when there is no sink, so that it lives through the whole search; it is then
        // simply not passed on.
        ProgressText told(progress);
        const LevelAnswer played = PlayAtLevel(
            in->Cells, in->Own, in->Chosen, Think(thinkMs, progress ? &told : nullptr, in->Played));
        json doc{{"answer", PointPair(played.Move)}};
        // The other levels answer without the key "search" at all, not with a null one.
        if (in->Chosen == Level::Strong) doc["search"] = SearchOf(played);
        return Text(doc);
    } catch (...) {
        return Error("the decision failed");
    }
}

std::string ForbiddenJson(std::string_view board) {
    try {
        const Result<TBoardCells> cells = ParseBoardText(board);
        if (!cells) return Error(cells.Error());
        json points = json::array();
        for (const ForbiddenPoint& f : ForbiddenPoints(*cells)) {
            json point = PointPair(f.Point);
            // The pair is itself an array, so this makes it [c, r, name].
            point.push_back(ForbiddenName(f.Kind));
            points.push_back(point);
        }
        return Text(json{{"points", points}});
    } catch (...) {
        return Error("the forbidden points failed");
    }
}

std::string ThreatsJson(std::string_view board, std::string_view symbol, std::string_view rule) {
    try {
        // The level only lets the rule through: the map asks no level.
        const Result<DecisionInput> in = DecisionInputOf(board, symbol, "strong", rule);
        if (!in) return Error(in.Error());
        const ThreatMap map = MapThreats(in->Cells, in->Own, in->Played);
        // Index 0 of the map's lists is x and index 1 is o, whichever side was asked about. Where
        // "win" or "threat" is "undecided", its kind is null.
        return Text(json{{"five", {{"x", PointList(map.Fives[0])}, {"o", PointList(map.Fives[1])}}},
                         {"four", {{"x", PointList(map.Fours[0])}, {"o", PointList(map.Fours[1])}}},
                         {"win", WinOf(map.Win)},
                         {"win_kind", KindOf(map.Win)},
                         {"threat", WinOf(map.Threat)},
                         {"threat_kind", KindOf(map.Threat)}});
    } catch (...) {
        return Error("the threats cannot be found");
    }
}

std::string BenchJson() {
    try {
        const Result<std::vector<PositionBlock>> read =
            ParsePositions(BuiltInBenchText(), "built-in");
        if (!read) return Error(read.Error());
        const BenchResult r = Bench(*read);
        // The milliseconds differ from run to run, so two runs are to be compared by their
        // signature and nodes.
        return Text(json{{"positions", r.Positions},
                         {"signature", SignatureText(r.Signature)},
                         {"nodes", r.Counts.Nodes()},
                         {"milliseconds", r.Milliseconds}});
    } catch (...) {
        return Error("the bench failed");
    }
}

std::string StrongBenchJson(int32_t depth, int32_t positions) {
    try {
        const Result<std::vector<PositionBlock>> read =
            ParsePositions(BuiltInBenchText(), "built-in");
        if (!read) return Error(read.Error());
        // The upper bound for positions is known only once the built-in text is parsed, so the
        // numbers are checked after it.
        const auto all = static_cast<int32_t>(read->size());
        if (depth < 1 || depth > StrongSearch::MaxDepth)
            return Error("the depth is not 1 to " + std::to_string(StrongSearch::MaxDepth));
        if (positions < 1 || positions > all)
            return Error("the positions are not 1 to " + std::to_string(all));
        // Takes the first positions in the order of the built-in text. The check above keeps the
        // end iterator within the list; a larger number would read past it.
        const std::vector<PositionBlock> first(read->begin(), read->begin() + positions);
        const StrongBenchResult r = StrongBench(first, {.Depth = depth});
        return Text(json{{"positions", r.Positions},
                         {"signature", SignatureText(r.Signature)},
                         {"nodes", r.Nodes},
                         {"milliseconds", r.Milliseconds}});
    } catch (...) {
        return Error("the bench failed");
    }
}

std::string ReviewJsonText(std::string_view record, std::string_view options,
                           const ProgressSink& progress) {
    try {
        const Result<RecordWithChoices> given = ReadWithChoices(record, options);
        if (!given) return Error(given.Error());
        ReviewOptions chosen{.Side = given->Choices.Only, .Nodes = given->Choices.Nodes};
        // Told at each whole percent of the work, so that the page is not
        // flooded.
        size_t told = SIZE_MAX;
        // Without a sink the option stays as it was. The function holds told and progress by
        // reference, which is sound because both live until ReviewFile has returned.
        if (progress)
            chosen.Progress = [&](size_t done, size_t all) {
                // The division rounds down: with 300 steps, 0, 1 and 2 done all give 0 and are
                // told once, and 3 done gives 1 and is told again. Taking at least 1 for the whole
                // avoids a division by zero when there is no work.
                const size_t percent = 100 * done / std::max<size_t>(all, 1);
                if (percent == told) return;
                told = percent;
                progress(Text(json{{"done", done}, {"all", all}}));
            };
        const FileReview review = ReviewFile(given->Read, chosen);
        // The module's objects have their keys in order of name.
        json objects = json::array();
        for (const nlohmann::ordered_json& object : ReviewJson(review))
            objects.push_back(json(object));
        // Must follow the copy above, since it works on the module's JSON type and not on the
        // ordered one that the review returns.
        PointsAsPairs(objects);
        return Text(objects);
    } catch (...) {
        return Error("the review failed");
    }
}

std::string ChanceJson(std::string_view board, std::string_view symbol, std::string_view rule) {
    try {
        const Result<DecisionInput> input = DecisionInputOf(board, symbol, "strong", rule);
        if (!input) return Error(input.Error());
        StrongPlayer judge;
        const JudgedPosition p =
            JudgePosition(judge, input->Cells, input->Own, input->Played, JudgeNodes);
        // XChance is held in tenths, so 537 goes out as 53.7. "strong" is null when the position
        // is over, and "nodes" is the budget given to the judgement, not a count of the nodes it
        // used.
        return Text(json{{"x_chance", p.XChance / 10.0},
                         {"strong", p.Over ? json(nullptr) : PointPair(p.Strong)},
                         {"certain", p.Proven},
                         {"nodes", JudgeNodes}});
    } catch (...) {
        return Error("the judgement failed");
    }
}

std::string ReadRecordJson(std::string_view record, std::string_view options) {
    try {
        const Result<RecordWithChoices> given = ReadWithChoices(record, options);
        if (!given) return Error(given.Error());
        const RecordsRead& read = given->Read;
        json games = json::array();
        for (const GameRead& g : read.Games) {
            // One unreadable game does not fail the call: its entry holds only its number and its
            // error, and the games after it are still told. The rest of the loop may read g.Game
            // only because this branch leaves it.
            if (!g.Game) {
                games.push_back(
                    {{"game", g.Index},
                     {"error", "game " + std::to_string(g.Index) + ": " + g.Game.Error()}});
                continue;
            }
            games.push_back(
                {{"game", g.Index},
                 {"size", g.Game->Size},
                 {"black", g.Game->Black},
                 {"white", g.Game->White},
                 {"result", g.Game->Result},
                 {"date", g.Game->Date},
                 {"rule", g.Game->NamedRule ? json(RuleName(*g.Game->NamedRule)) : json(nullptr)},
                 {"setup", Stones(g.Game->Setup)},
                 {"moves", Stones(g.Game->Moves)}});
        }
        return Text(json{{"games", games}, {"warnings", read.Warnings}});
    } catch (...) {
        return Error("the record cannot be read");
    }
}

std::string WriteRecordJson(std::string_view game, std::string_view form,
                            std::string_view options) {
    try {
        const Result<RecordChoices> choices = ChoicesOf(options);
        if (!choices) return Error(choices.Error());
        if (form != "sgf" && form != "moves" && form != "psq")
            return Error("the form is \"sgf\", \"moves\" or \"psq\"");
        const json doc = json::parse(game, nullptr, false);
        // The order of these tests matters: each lookup comes after the test that the document is
        // an object and has that key.
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("size") ||
            !doc["size"].is_number_integer() || !doc.contains("moves") || !doc["moves"].is_array())
            return Error("a game is {\"size\": n, \"moves\": [[c, r], ...]}");
        GameRecord record;
        record.Size = doc["size"].get<int32_t>();
        // The sides are not read from the moves but alternate from x: [[7, 7], [8, 8]] puts x on
        // (8, 8) and o on (9, 9), counted from 1.
        Side side = Side::X;
        for (const json& m : doc["moves"]) {
            // More than two elements are allowed and the rest ignored, so a move in the form [c,
            // r, "x"] that ReadRecordJson gives is accepted, its symbol unused.
            if (!m.is_array() || m.size() < 2 || !m[0].is_number_integer() ||
                !m[1].is_number_integer())
                return Error("a move is [c, r]");
            record.Moves.push_back({{m[0].get<int32_t>() + 1, m[1].get<int32_t>() + 1}, side, {}});
            side = ~side;
        }
        // A missing key is fine and becomes empty text below. One of another type would make
        // value() throw, and the caller would then get the general error instead of the key's
        // name.
        for (const char* name : {"black", "white", "result", "date"})
            if (doc.contains(name) && !doc[name].is_string())
                return Error(std::string(name) + " is text");
        record.Black = doc.value("black", "");
        record.White = doc.value("white", "");
        record.Result = doc.value("result", "");
        record.Date = doc.value("date", "");
        if (doc.contains("rule")) {
            const std::optional<fiverow::Rule> rule =
                doc["rule"].is_string() ? RuleNamed(doc["rule"].get<std::string>()) : std::nullopt;
            // Reached only when "rule" is there, so null or a number is refused like an unknown
            // name, while leaving the key out leaves the record without a named rule.
            if (!rule) return Error("the rule is \"freestyle\", \"standard\" or \"renju\"");
            record.NamedRule = *rule;
        }
        // Done before any of the three forms is written, so all of them refuse the same games. The
        // errors say "game 1" because this call writes a single game.
        const Result<void> checked = CheckGame(record);
        if (!checked) return Error("game 1: " + checked.Error());
        if (form == "sgf") return Text(json{{"text", WriteSgf(record, 1)}});
        if (form == "psq") {
            const Result<std::string> psq = WritePsq(record);
            if (!psq) return Error("game 1: " + psq.Error());
            return Text(json{{"text", *psq}});
        }
        // Only "moves" is left here, since other forms were refused at the start. It is the one
        // form that uses the options, and of them the row order alone.
        const Result<std::string> moves = WriteMoveString(record, choices->Strings.Rows);
        if (!moves) return Error("game 1: " + moves.Error());
        return Text(json{{"text", *moves}});
    } catch (...) {
        return Error("the record cannot be written");
    }
}

} // namespace fiverow
