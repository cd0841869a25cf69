/*
 * Reads and writes the text of learned values, and numbers the classes they are kept by. A class
 * is four patterns sorted, and one table built on first use maps codes to classes and back.
 * Reading checks the checksum before any line, then each line, then that nothing is missing, and
 * only then spreads the class values over the codes. Writing goes through the classes in number
 * order and hashes the text the way reading does.
 */
#include "play/LearnedValues.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace fiverow {

namespace {
constexpr std::string_view FirstLine = "fiverow values 1";

// Both directions of the numbering: code to class, and class to its sorted patterns. A class's
// number is its place in the nested loops, so changing their order would renumber the classes.
struct ClassTables {
    std::array<int16_t, LineCodes> OfCode{};
    std::array<std::array<Pattern, 4>, ValueClasses> Patterns{};
    ClassTables() {
        // The sorted quadruples in order: a <= b <= c <= d.
        std::array<int, 1 << 12> bySorted{};
        int n = 0;
        for (int a = 0; a < PatternCount; ++a)
            for (int b = a; b < PatternCount; ++b)
                for (int c = b; c < PatternCount; ++c)
                    for (int d = c; d < PatternCount; ++d) {
                        Patterns[n] = {static_cast<Pattern>(a), static_cast<Pattern>(b),
                                       static_cast<Pattern>(c), static_cast<Pattern>(d)};
                        // The key packs the sorted patterns as a code does, three bits each: 0, 0,
                        // 0, 1 is the second quadruple met, so bySorted[512] is 1.
                        bySorted[a | b << 3 | c << 6 | d << 9] = n++;
                    }
        for (int code = 0; code < LineCodes; ++code) {
            std::array<int, 4> p = {code & 7, (code >> 3) & 7, (code >> 6) & 7, (code >> 9) & 7};
            // Sorting makes codes that differ only in the order of their lines share a class:
            // codes 1 and 8 both become 0, 0, 0, 1.
            std::sort(p.begin(), p.end());
            OfCode[code] = static_cast<int16_t>(bySorted[p[0] | p[1] << 3 | p[2] << 6 | p[3] << 9]);
        }
    }
};

// Built at the first call and kept for the rest of the run; the language makes that first build
// happen once even among threads.
const ClassTables& Classes() {
    static const ClassTables tables;
    return tables;
}

// Over every byte but the carriage returns, which a checkout may add.
uint32_t Fnv1a(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        if (c == '\r') continue;
        // Through unsigned char, so that a byte above 127 is not sign-extended into the upper bits
        // where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string ClassName(int valueClass) {
    std::string name;
    for (const Pattern p : PatternsOfClass(valueClass))
        name += static_cast<char>('0' + static_cast<int>(p));
    return name;
}

// The words of a line, split at spaces.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the line, valid only as long as its text is. Runs of spaces make no
    // empty words, and a tab does not split.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        const size_t from = at;
        while (at < line.size() && line[at] != ' ') ++at;
        if (at > from) words.push_back(line.substr(from, at - from));
    }
    return words;
}

// The whole word must be the number: "12x", an empty word or one too large for 32 bits fails, and
// out is then left as it was.
bool Number(std::string_view word, int32_t low, int32_t high, int32_t& out) {
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n < low || n > high) return false;
    out = n;
    return true;
}
} // namespace

int ValueClassOf(int code) {
    return Classes().OfCode[code];
}

std::array<Pattern, 4> PatternsOfClass(int valueClass) {
    return Classes().Patterns[valueClass];
}

// To be called again whenever the class arrays change, since the tables by code are copies of
// them.
void LearnedValues::Expand() {
    for (int code = 0; code < LineCodes; ++code) {
        const int k = ValueClassOf(code);
        Table[code] = {AsMover[k], AsOther[k]};
        MineByCode[code] = OrderMine[k];
        TheirsByCode[code] = OrderTheirs[k];
    }
}

Result<LearnedValues> ReadLearnedValues(std::string_view text, const std::string& name) {
    const auto refuse = [&](const std::string& why) {
        return Result<LearnedValues>::Failure(name + ": " + why);
    };
    // The newline before the word makes it begin a line. It stays at the end of body, because the
    // hash covers it too.
    const size_t last = text.rfind("\nchecksum ");
    if (last == std::string_view::npos)
        return refuse("it ends before its checksum line: it is cut short or not a values file");
    const std::string_view body = text.substr(0, last + 1);
    std::string_view tail = text.substr(last + 1);
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.remove_suffix(1);
    const std::vector<std::string_view> sum = Words(tail);
    uint32_t told = 0;
    // The length is tested before the digits, so that reading eight characters stays inside the
    // word; stopping short of the eighth means one was not hexadecimal.
    if (sum.size() != 2 || sum[1].size() != 8 ||
        std::from_chars(sum[1].data(), sum[1].data() + 8, told, 16).ptr != sum[1].data() + 8)
        return refuse("its checksum line is not \"checksum\" and eight hexadecimal digits");
    if (told != Fnv1a(body))
        return refuse("its checksum does not match its contents: the file was changed or damaged");
    LearnedValues values;
    values.Checksum = told;
    std::array<bool, ValueClasses> seen{};
    std::array<int, 1 << 12> classNamed{};
    // A key that stays -1 belongs to no class, which is how patterns out of order are told from
    // sorted ones.
    classNamed.fill(-1);
    for (int k = 0; k < ValueClasses; ++k) {
        const std::array<Pattern, 4> p = PatternsOfClass(k);
        classNamed[static_cast<int>(p[0]) | static_cast<int>(p[1]) << 3 |
                   static_cast<int>(p[2]) << 6 | static_cast<int>(p[3]) << 9] = k;
    }
    bool rule = false, tempo = false;
    size_t at = 0;
    int lineNumber = 0;
    while (at < body.size()) {
        const size_t end = body.find('\n', at);
        // body ends with a newline, so one is found for every line and end is never npos.
        std::string_view line = body.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (lineNumber == 1) {
            if (line != FirstLine)
                return refuse(where + "it does not begin \"" + std::string(FirstLine) + "\"");
            continue;
        }
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        // A second rule line fails this test and ends in a refusal below, as does a second tempo.
        if (w[0] == "rule" && w.size() == 2 && !rule) {
            const std::optional<Rule> r = RuleNamed(w[1]);
            if (!r) return refuse(where + "no rule is named \"" + std::string(w[1]) + "\"");
            values.Played = *r;
            rule = true;
        } else if (w[0] == "tempo" && w.size() == 2 && !tempo) {
            if (!Number(w[1], -32768, 32767, values.Tempo))
                return refuse(where + "the tempo is not a whole number from -32768 to 32767");
            tempo = true;
        } else if (w.size() == 5 && w[0].size() == 4) {
            int key = 0;
            bool digits = true;
            for (int i = 0; i < 4; ++i) {
                const int p = w[0][i] - '0';
                digits = digits && p >= 0 && p < PatternCount;
                // "0124" gives 8 + 128 + 2048 = 2184, the key of a class; "1024" gives 2177, which
                // has none and is refused. After a character that is no pattern, digits stays
                // false and the key is not looked up.
                key |= (digits ? p : 0) << (3 * i);
            }
            const int k = digits ? classNamed[key] : -1;
            if (k < 0)
                return refuse(where + "\"" + std::string(w[0]) +
                              "\" is not four patterns from 0 to 7, weakest first");
            if (seen[k]) return refuse(where + "the class " + std::string(w[0]) + " comes twice");
            std::array<int32_t, 4> n{};
            for (size_t i = 0; i < n.size(); ++i)
                if (!Number(w[i + 1], -32768, 32767, n[i]))
                    return refuse(where + "a number is not a whole number from -32768 to 32767");
            // The casts lose nothing: Number has held all four to 16 bits.
            values.AsMover[k] = static_cast<int16_t>(n[0]);
            values.AsOther[k] = static_cast<int16_t>(n[1]);
            values.OrderMine[k] = static_cast<int16_t>(n[2]);
            values.OrderTheirs[k] = static_cast<int16_t>(n[3]);
            seen[k] = true;
        } else {
            return refuse(
                where + "it is not a rule, a tempo or a class with its two values and two orders");
        }
    }
    if (!rule || !tempo) return refuse("it names no rule or no tempo");
    // With repeats refused above, a class not seen is the one way left for the set to be
    // incomplete.
    const auto missing = std::find(seen.begin(), seen.end(), false);
    if (missing != seen.end())
        return refuse("the class " + ClassName(static_cast<int>(missing - seen.begin())) +
                      " has no values: every one of the " + std::to_string(ValueClasses) +
                      " must have them");
    values.Expand();
    return Result<LearnedValues>::Success(values);
}

// The text ends in a newline when it is hashed, so the hash covers the same bytes as body does in
// ReadLearnedValues.
std::string WriteLearnedValues(const LearnedValues& values) {
    std::string text = std::string(FirstLine) + "\nrule " + RuleName(values.Played) + "\ntempo " +
                       std::to_string(values.Tempo) + "\n";
    for (int k = 0; k < ValueClasses; ++k)
        text += ClassName(k) + ' ' + std::to_string(values.AsMover[k]) + ' ' +
                std::to_string(values.AsOther[k]) + ' ' + std::to_string(values.OrderMine[k]) +
                ' ' + std::to_string(values.OrderTheirs[k]) + '\n';
    char sum[16];
    // Padded with zeros, since the reader takes exactly eight digits.
    std::snprintf(sum, sizeof sum, "%08x", Fnv1a(text));
    return text + "checksum " + sum + "\n";
}

} // namespace fiverow
