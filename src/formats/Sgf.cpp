#include "formats/Sgf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "formats/MoveString.h"

namespace fiverow {

namespace {

struct Property {
    std::string Id;
    std::vector<std::string> Values;
};
using Node = std::vector<Property>;

// One game tree as the scanner sees it: the nodes of its main line and the
// first problem of its syntax.
struct Tree {
    std::vector<Node> MainLine;
    bool Variations = false;
    std::string Error;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Scans a whole collection without recursion, so no nesting is too deep. Only
// the first child tree of every tree is followed; the others are skipped.
class Scanner {
public:
    explicit Scanner(std::string_view text) : Text(text) {}

    std::vector<Tree> Trees() {
        std::vector<Tree> trees;
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == '(') {
                ++At;
                trees.push_back(GameTree());
            } else if (c == ')') {
                ++At;
                Tree stray;
                stray.Error = "unbalanced brackets: a ')' closes no game";
                trees.push_back(stray);
            } else {
                ++At; // text between games is not part of any game
            }
        }
        return trees;
    }

private:
    // Where the main line broke off, for the error: " (in move 3)" when the
    // property is a move or belongs to one, else " (after move 2)".
    static std::string Where(const Tree& tree, const std::string& id) {
        size_t moves = 0;
        bool inMove = id == "B" || id == "W";
        for (size_t i = 0; i < tree.MainLine.size(); ++i)
            for (const Property& p : tree.MainLine[i])
                if (p.Id == "B" || p.Id == "W") {
                    ++moves;
                    if (i + 1 == tree.MainLine.size()) inMove = true;
                }
        if (inMove) return " (in move " + std::to_string(moves + (id == "B" || id == "W")) + ")";
        return moves == 0 ? " (before the first move)"
                          : " (after move " + std::to_string(moves) + ")";
    }

    void Fail(Tree& tree, const std::string& why) {
        if (tree.Error.empty()) tree.Error = why;
    }

    // The game tree whose '(' was just read, up to its ')'.
    Tree GameTree() {
        Tree tree;
        size_t depth = 1;
        size_t offMainAt = 0; // the depth where the main line was left; 0 on it
        std::vector<bool> childSeen{false, false}; // a tree at depth d has had a child
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == '(') {
                ++At;
                if (offMainAt == 0) {
                    if (childSeen[depth]) {
                        offMainAt = depth + 1;
                        tree.Variations = true;
                    } else {
                        childSeen[depth] = true;
                    }
                }
                ++depth;
                if (childSeen.size() <= depth) childSeen.push_back(false);
                if (offMainAt == 0) childSeen[depth] = false;
            } else if (c == ')') {
                ++At;
                if (offMainAt == depth) offMainAt = 0;
                if (--depth == 0) return tree;
            } else if (c == ';') {
                ++At;
                if (offMainAt == 0) tree.MainLine.emplace_back();
            } else if (IsLetter(c)) {
                Property property;
                while (At < Text.size() && IsLetter(Text[At])) property.Id += Text[At++];
                SkipSpace();
                if (At >= Text.size() || Text[At] != '[')
                    Fail(tree, "the property " + Shown(property.Id) + " has no value");
                while (At < Text.size() && Text[At] == '[') {
                    ++At;
                    std::string value;
                    if (!Value(value)) {
                        tree.Error = "unbalanced brackets: a value of " + Shown(property.Id) +
                                     " is not closed by ']'" + Where(tree, property.Id);
                        return tree;
                    }
                    property.Values.push_back(std::move(value));
                    SkipSpace();
                }
                if (offMainAt != 0) continue;
                if (tree.MainLine.empty())
                    Fail(tree,
                         "the property " + Shown(property.Id) + " stands before the first ';'");
                else
                    tree.MainLine.back().push_back(std::move(property));
            } else if (IsSpace(c)) {
                ++At;
            } else {
                ++At;
                Fail(tree, std::string("an unexpected character '") + c + "' outside a value");
            }
        }
        tree.Error = "unbalanced brackets: the game is not closed by ')'";
        return tree;
    }

    // The rest of a value after its '[': escapes resolved, a soft line break
    // (a backslash before a line end) removed. False when the text ends first.
    bool Value(std::string& value) {
        while (At < Text.size()) {
            const char c = Text[At++];
            if (c == ']') return true;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (At >= Text.size()) return false;
            const char next = Text[At++];
            if (next == '\r' || next == '\n') {
                const char pair = next == '\r' ? '\n' : '\r';
                if (At < Text.size() && Text[At] == pair) ++At;
                continue;
            }
            value += next;
        }
        return false;
    }

    void SkipSpace() {
        while (At < Text.size() && IsSpace(Text[At])) ++At;
    }

    static std::string Shown(const std::string& id) {
        return id.size() <= 16 ? id : id.substr(0, 16) + "...";
    }

    std::string_view Text;
    size_t At = 0;
};

std::string Cut(const std::string& value) {
    return value.size() <= 20 ? value : value.substr(0, 20) + "...";
}

bool ParseNumber(const std::string& text, int32_t& number) {
    if (text.empty() || text.size() > 6) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && end == text.data() + text.size();
}

// A point "hh": column letter then row letter, 'a' = 0; capitals count on
// from 'z', as SGF numbers points beyond 26. False for anything else.
bool ParsePoint(const std::string& value, BoardPoint& point) {
    if (value.size() != 2) return false;
    auto coordinate = [](char c, int32_t& at) {
        if (c >= 'a' && c <= 'z')
            at = c - 'a' + 1;
        else if (c >= 'A' && c <= 'Z')
            at = c - 'A' + 27;
        else
            return false;
        return true;
    };
    return coordinate(value[0], point.X) && coordinate(value[1], point.Y);
}

char PointLetter(int32_t at) {
    return static_cast<char>(at <= 26 ? 'a' + at - 1 : 'A' + at - 27);
}

// A rule as records name it: its name in any case, or the protocol's number
// (0 freestyle, 1 standard, 2 and 4 renju), as a match tool writes RU[0].
std::optional<Rule> RuleOfSgf(const std::string& value) {
    if (value == "0") return Rule::Freestyle;
    if (value == "1") return Rule::Standard;
    if (value == "2" || value == "4") return Rule::Renju;
    return RuleNamed(value);
}

// The name written: the rule's name capitalised, as analysis programs write it.
std::string SgfRuleName(Rule rule) {
    std::string name = RuleName(rule);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The game of a scanned tree, or what is wrong with it.
GameRead Interpret(const Tree& tree, size_t index, std::vector<std::string>& warnings) {
    auto refuse = [&](const std::string& why) {
        return GameRead{index, Result<GameRecord>::Failure(why)};
    };
    if (!tree.Error.empty()) return refuse(tree.Error);
    if (tree.MainLine.empty()) return refuse("the game has no node");
    GameRecord game;
    std::vector<std::string> labels;
    // Setup stones are held x first, as the writer writes them.
    std::vector<RecordMove> setup[2];
    std::vector<std::string> setupLabels[2];
    auto single = [](const Property& p) { return p.Values.size() == 1; };
    for (const Node& node : tree.MainLine) {
        const size_t movesBefore = game.Moves.size();
        const std::string* note = nullptr;
        for (const Property& p : node) {
            const std::string& id = p.Id;
            if (id == "B" || id == "W" || id == "GM" || id == "SZ" || id == "C" || id == "PB" ||
                id == "PW" || id == "RE" || id == "DT" || id == "RU") {
                if (!single(p)) return refuse("the property " + id + " has more than one value");
            }
            const std::string& value = p.Values.front();
            if (id == "GM") {
                if (value != "4")
                    return refuse("GM[" + Cut(value) + "] is not five-in-a-row, which is GM[4]");
            } else if (id == "SZ") {
                const size_t colon = value.find(':');
                int32_t columns = 0, rows = 0;
                const bool numbers = colon == std::string::npos
                                         ? ParseNumber(value, columns) && ParseNumber(value, rows)
                                         : ParseNumber(value.substr(0, colon), columns) &&
                                               ParseNumber(value.substr(colon + 1), rows);
                if (!numbers) return refuse("SZ[" + Cut(value) + "] is not a board size");
                if (columns != rows)
                    return refuse("the board is " + std::to_string(columns) + " by " +
                                  std::to_string(rows) + ", not square");
                if (columns < MinBoardSize || columns > MaxBoardSize)
                    return refuse("the board size " + std::to_string(columns) + " is outside " +
                                  std::to_string(MinBoardSize) + " to " +
                                  std::to_string(MaxBoardSize));
                game.Size = columns;
            } else if (id == "B" || id == "W") {
                RecordMove move;
                move.Side = id == "B" ? Side::X : Side::O;
                const std::string label = id + "[" + Cut(value) + "]";
                if (!ParsePoint(value, move.Point))
                    return refuse("move " + std::to_string(game.Moves.size() + 1) + " (" + label +
                                  ") is not a point of the board");
                if (game.Moves.size() > movesBefore)
                    return refuse("move " + std::to_string(game.Moves.size() + 1) + " (" + label +
                                  ") shares its node with another move");
                game.Moves.push_back(move);
                labels.push_back(label);
            } else if (id == "AB" || id == "AW") {
                if (!game.Moves.empty())
                    return refuse(id +
                                  " after the first move: setup stones are read only before it");
                for (const std::string& v : p.Values) {
                    // A single point, or a rectangle "aa:cc" of points.
                    const size_t colon = v.find(':');
                    BoardPoint from, to;
                    const bool ok = colon == std::string::npos
                                        ? ParsePoint(v, from) && ParsePoint(v, to)
                                        : ParsePoint(v.substr(0, colon), from) &&
                                              ParsePoint(v.substr(colon + 1), to);
                    if (!ok || from.X > to.X || from.Y > to.Y)
                        return refuse(id + "[" + Cut(v) + "] is not a point of the board");
                    for (int32_t y = from.Y; y <= to.Y; ++y)
                        for (int32_t x = from.X; x <= to.X; ++x) {
                            const int side = id == "AB" ? 0 : 1;
                            if (setup[side].size() >= MaxBoardSize * MaxBoardSize)
                                return refuse(id + "[" + Cut(v) + "] is off the board");
                            setup[side].push_back({{x, y}, side == 0 ? Side::X : Side::O, {}});
                            setupLabels[side].push_back(
                                id + "[" + std::string{PointLetter(x), PointLetter(y)} + "]");
                        }
                }
            } else if (id == "AE") {
                return refuse("AE (stones taken off the board) is not read");
            } else if (id == "C") {
                note = &value;
            } else if (id == "PB") {
                game.Black = value;
            } else if (id == "PW") {
                game.White = value;
            } else if (id == "RE") {
                game.Result = value;
            } else if (id == "DT") {
                game.Date = value;
            } else if (id == "RU") {
                const std::optional<Rule> rule = RuleOfSgf(value);
                if (!rule)
                    return refuse("RU[" + Cut(value) +
                                  "] is a rule not played here: freestyle, standard or renju");
                game.NamedRule = rule;
            }
        }
        if (note && game.Moves.size() > movesBefore) game.Moves.back().Note = *note;
    }
    game.Setup = setup[0];
    game.Setup.insert(game.Setup.end(), setup[1].begin(), setup[1].end());
    setupLabels[0].insert(setupLabels[0].end(), setupLabels[1].begin(), setupLabels[1].end());
    if (tree.Variations)
        warnings.push_back("game " + std::to_string(index) +
                           ": it has variations; only its main line is read");
    // A point of the board is named as players name it, then as the file
    // writes it.
    const auto onBoard = [&](BoardPoint p) {
        return p.X >= 1 && p.Y >= 1 && p.X <= game.Size && p.Y <= game.Size;
    };
    for (size_t i = 0; i < game.Moves.size(); ++i)
        if (onBoard(game.Moves[i].Point))
            labels[i] = MoveText(game.Moves[i].Point, game.Size) + ", " + labels[i];
    for (size_t i = 0; i < game.Setup.size(); ++i)
        if (onBoard(game.Setup[i].Point))
            setupLabels[0][i] =
                MoveText(game.Setup[i].Point, game.Size) + " (" + setupLabels[0][i] + ")";
    const Result<void> checked = CheckGame(game, labels, setupLabels[0]);
    if (!checked) return refuse(checked.Error());
    return GameRead{index, Result<GameRecord>::Success(std::move(game))};
}

std::string Escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string PointValue(BoardPoint point) {
    return {PointLetter(point.X), PointLetter(point.Y)};
}

} // namespace

RecordsRead ReadSgf(std::string_view text) {
    RecordsRead read;
    const std::vector<Tree> trees = Scanner(text).Trees();
    for (size_t i = 0; i < trees.size(); ++i)
        read.Games.push_back(Interpret(trees[i], i + 1, read.Warnings));
    return read;
}

std::string WriteSgf(const GameRecord& game, size_t number) {
    std::string s = "(;FF[4]GM[4]";
    if (number > 0) s += "GN[" + std::to_string(number) + "]";
    s += "SZ[" + std::to_string(game.Size) + "]";
    if (!game.Black.empty()) s += "PB[" + Escaped(game.Black) + "]";
    if (!game.White.empty()) s += "PW[" + Escaped(game.White) + "]";
    if (!game.Result.empty()) s += "RE[" + Escaped(game.Result) + "]";
    if (!game.Date.empty()) s += "DT[" + Escaped(game.Date) + "]";
    if (game.NamedRule) s += "RU[" + SgfRuleName(*game.NamedRule) + "]";
    for (const Side side : {Side::X, Side::O}) {
        bool any = false;
        for (const RecordMove& stone : game.Setup) {
            if (stone.Side != side) continue;
            if (!any) s += side == Side::X ? "AB" : "AW";
            any = true;
            s += '[';
            s += PointValue(stone.Point);
            s += ']';
        }
    }
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        const RecordMove& move = game.Moves[i];
        if (i % 8 == 0) s += "\n";
        s += move.Side == Side::X ? ";B[" : ";W[";
        s += PointValue(move.Point);
        s += ']';
        if (!move.Note.empty()) s += "C[" + Escaped(move.Note) + "]";
    }
    s += ")\n";
    return s;
}

} // namespace fiverow
