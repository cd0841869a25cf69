// The explain mode: the report, the JSON document and the picture of a decision.
#include <gtest/gtest.h>

#if FIVEROW_HAVE_LIBXML2
#include <libxml/parser.h>
#include <libxml/tree.h>
#endif
#include <nlohmann/json.hpp>

#include "Conformance.h"
#include "Fixtures.h"
#include "analysis/Explanation.h"
#include "analysis/ExplanationJson.h"
#include "analysis/ExplanationSvg.h"
#include "analysis/ExplanationText.h"
#include "engine/Decision.h"
#include "formats/PositionFile.h"

namespace {
// One row of the table: a position, the side to move, and what report and JSON must say of it.
// Stones are 1-based, while the answer is the 0-based text that FormatAnswer gives, so "11,9" is
// the stone point column 12, row 10.
struct Fixed {
    const char* name;
    Side own;
    std::vector<Stone> stones;
    AnswerReason reason;
    const char* stop; // nullptr: no search
    // Expected number of entries in the explanation's Lines; 0 goes with a null stop, the case
    // decided without a search.
    size_t examined;
    const char* answer;
    // Each entry must begin a line of the report, as the test puts a newline before it; it need
    // not reach the line's end, so a prefix will do.
    std::vector<const char*> reportLines;
};

// Four x and five o stones with x to move. Two tests share this position, so a changed stone
// alters the expected answer, line and totals in both.
const std::vector<Stone> ExampleGame = {{10, 10, 'o'}, {10, 9, 'x'},  {9, 9, 'x'},
                                        {8, 9, 'o'},   {11, 8, 'x'},  {9, 11, 'o'},
                                        {12, 7, 'o'},  {11, 10, 'x'}, {9, 10, 'o'}};

// The three rows cover one reason each: the gate, the best line and the fall-back. The recorded
// numbers hang together, for example Attack 2070 less Defence 69 gives 2001, above 0 with Attack
// above 800, hence the clear win.
std::vector<Fixed> Positions() {
    return {
        {"the strength gate decides",
         Side::X,
         {{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}, {4, 4, 'o'}},
         AnswerReason::StrengthGate,
         nullptr,
         0,
         "11,9",
         {"Side to play: x", "Stones on the board: 6", "Strength gate: decided (Total above 400)",
          "Look-ahead depth: none (no search)", "Reason: the strength gate"}},
        {"a search ending in a clear win",
         Side::X,
         ExampleGame,
         AnswerReason::BestLine,
         "clear_win",
         2,
         "8,7",
         {"Look-ahead depth: 8", "Greedy best point: 10,8, Attack 180, Defence 131, Total 311",
          "  2. 8,7, attack value 164",
          "     line: 1. x 8,7; 2. o 7,6; 3. x 10,8; 4. o 10,6; 5. x 8,6; 6. o 9,7; 7. x 8,5; 8. o "
          "8,4;",
          "     result: Attack 2070, Defence 69, difference 2001, best so far",
          "Examination stopped by: a clear win (Attack above 800 with a positive difference)",
          "Answer: 8,7", "Reason: the best line"}},
        {"a search falling back to the greedy best",
         Side::O,
         {{12, 5, 'o'}, {9, 11, 'x'}, {10, 11, 'x'}, {10, 12, 'o'}, {11, 12, 'x'}},
         AnswerReason::FallBack,
         "five_examined",
         5,
         "10,10",
         {"     result: Attack 82, Defence 58549, difference -58467, below the best so far",
          "Examination stopped by: five candidates examined", "Answer: 10,10",
          "Reason: fall-back to the greedy best point"}},
    };
}

// Gives the reason names of the JSON document for the three reasons in the table. Whatever is not
// the gate or the best line comes out as "fall_back", the opening too, so the opening test
// compares with its own literal.
const char* ReasonName(AnswerReason r) {
    return r == AnswerReason::StrengthGate ? "strength_gate"
           : r == AnswerReason::BestLine   ? "best_line"
                                           : "fall_back";
}

#if FIVEROW_HAVE_LIBXML2
// Elements of the document whose class attribute is cls.
int CountClass(xmlNode* node, const std::string& cls) {
    // Walks the node and its following siblings and recurses into the children, so a call on the
    // root covers the whole tree. A null node, as for an element without children, gives 0.
    int count = 0;
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlChar* c = xmlGetProp(n, reinterpret_cast<const xmlChar*>("class"))) {
            // The whole attribute must equal cls: an element with two classes in one attribute
            // would not be counted.
            count += cls == reinterpret_cast<const char*>(c);
            // xmlGetProp hands back an allocated copy, which the caller has to free.
            xmlFree(c);
        }
        count += CountClass(n->children, cls);
    }
    return count;
}

int CountName(xmlNode* node, const std::string& name) {
    int count = 0;
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        // The parser keeps a namespace prefix apart from the name, so a prefixed element is still
        // counted under its plain name.
        count += name == reinterpret_cast<const char*>(n->name);
        count += CountName(n->children, name);
    }
    return count;
}
#endif
} // namespace

// The opening point is drawn at random, so the test takes the point from the explanation itself
// and checks that report, JSON and picture tell the same story, with no wording of a search that
// did not take place.
TEST(Explain, AnEmptyBoardIsToldAsTheOpeningInEveryForm) {
    platform::FixedRandom draws;
    const Explanation e = Explain(EmptyCells(15), Side::X, platform::DefaultClock(), &draws);
    EXPECT_EQ(e.Reason, AnswerReason::Opening);
    EXPECT_TRUE(e.Lines.empty()) << "no empty candidate slot is told";
    const std::string point = FormatAnswer(e.Answer);
    const std::string report = ExplanationText(e);
    EXPECT_NE(report.find("\nThe board is empty: the engine opens at a random point of the middle "
                          "of the board, " +
                          point + ".\n"),
              std::string::npos)
        << report;
    for (const char* internal :
         {"empty slot", "Candidates examined", "Greedy best", "Strength gate", "no stone"})
        EXPECT_EQ(report.find(internal), std::string::npos) << internal << "\n" << report;
    const nlohmann::json doc = ExplanationJson(e);
    EXPECT_EQ(doc["reason"], "opening");
    EXPECT_EQ(doc["reason_text"], "the opening: a random point of the middle of the board");
    // For an opening the field is present as an empty array; for a strength gate decision it is
    // absent, as the fixed positions check.
    EXPECT_EQ(doc["candidates"], nlohmann::json::array()) << "the field stays, empty";
    EXPECT_TRUE(doc["chosen_slot"].is_null());
    const std::string svg = ExplanationSvg(e);
    EXPECT_NE(svg.find("random point of the middle of the board"), std::string::npos);
    EXPECT_EQ(svg.find("empty slot"), std::string::npos);
}

TEST(Explain, ReportAndJsonForFixedPositions) {
    for (const Fixed& f : Positions()) {
        const TBoardCells cells = CellsWith(f.stones);
        const Explanation e = Explain(cells, f.own);
        EXPECT_EQ(FormatAnswer(e.Answer), f.answer) << f.name;
        // Runs the engine separately on the same board, so an explanation that drifts from the
        // real decision fails even where the recorded answer is updated.
        EXPECT_EQ(FormatAnswer(e.Answer), FormatAnswer(Decide(cells, f.own).Answer)) << f.name;
        EXPECT_EQ(e.Reason, f.reason) << f.name;
        EXPECT_EQ(e.Lines.size(), f.examined) << f.name;

        const std::string report = ExplanationText(e);
        for (const char* line : f.reportLines)
            EXPECT_NE(report.find(std::string("\n") + line), std::string::npos)
                << f.name << ": " << line << "\n"
                << report;
        // The answer is marked on the board: row of the answer, column of the answer.
        const int column = std::stoi(f.answer),
                  row =
                      std::stoi(std::string(f.answer).substr(std::string(f.answer).find(',') + 1));
        // Row labels are right-aligned: row 9 is sought as a newline, two spaces, "9" and two
        // spaces, row 11 with one space before the number.
        const size_t rowStart =
            report.find(std::string(row < 10 ? "\n  " : "\n ") + std::to_string(row) + "  ");
        // Stops here when the row is missing, since the index below would otherwise be computed
        // from npos.
        ASSERT_NE(rowStart, std::string::npos) << f.name;
        // Counted from the newline, column 0 stands at offset 6 and each column takes three
        // characters: for the answer 11,9 the star is at 4 + 33 + 2 = 39.
        EXPECT_EQ(report[rowStart + 4 + 3 * column + 2], '*') << f.name;

        const nlohmann::json doc = ExplanationJson(e);
        // Wrapped in a string because a bare char would be compared as a JSON number.
        EXPECT_EQ(doc["side"], std::string(1, Symbol(f.own))) << f.name;
        EXPECT_EQ(doc["stones"], f.stones.size()) << f.name;
        EXPECT_EQ(doc["reason"], ReasonName(f.reason)) << f.name;
        EXPECT_EQ(doc["reason_text"], AnswerSentence(f.reason)) << f.name;
        // What the page draws from: the chosen line's slot and stones, a colour a point.
        const ExplainedLine* chosen = ChosenLine(e);
        // The field is null exactly when ChosenLine finds no line; otherwise it holds that line's
        // slot, and the line must start at the answer.
        EXPECT_EQ(doc["chosen_slot"].is_null(), chosen == nullptr) << f.name;
        if (chosen) {
            EXPECT_EQ(doc["chosen_slot"], chosen->Slot) << f.name;
            // The document is const, so reading element 0 of an empty array would be undefined;
            // the assertion stops the test first.
            ASSERT_FALSE(doc["chosen_line"].empty()) << f.name;
            EXPECT_EQ(doc["chosen_line"][0]["point"], doc["answer"]) << f.name;
        }
        const nlohmann::json& totals = doc["greedy_totals"];
        for (size_t i = 0; i < totals.size(); ++i) {
            const std::string colour = totals[i]["colour"];
            // Seven characters, a "#" and six hex digits.
            EXPECT_EQ(colour.size(), 7u);
            // When all totals are equal a point is both highest and lowest, and the lowest colour
            // is expected. Points between the two ends are checked for the colour's length alone.
            const bool highest = totals[i]["total"] == doc["heat_scale"]["highest"];
            const bool lowest = totals[i]["total"] == doc["heat_scale"]["lowest"];
            if (highest && !lowest) {
                EXPECT_EQ(colour, "#ff1e0a");
            } else if (lowest) {
                EXPECT_EQ(colour, "#ffe678");
            }
        }
        EXPECT_EQ(doc["answer"][0], column) << f.name;
        EXPECT_EQ(doc["answer"][1], row) << f.name;
        EXPECT_EQ(doc["strength_gate_decided"], f.reason == AnswerReason::StrengthGate) << f.name;
        EXPECT_EQ(doc["greedy_best"]["total"], e.Best.Total) << f.name;
        EXPECT_EQ(doc["board"].size(), 20u);
        if (f.stop) {
            EXPECT_EQ(doc["stopped_by"], f.stop) << f.name;
            // The count must hold before the loop indexes the candidates, which stand in the same
            // order as the explanation's Lines.
            ASSERT_EQ(doc["candidates"].size(), f.examined) << f.name;
            for (size_t i = 0; i < f.examined; ++i) {
                EXPECT_EQ(doc["candidates"][i]["difference"], e.Lines[i].Difference);
                EXPECT_EQ(doc["candidates"][i]["best_so_far"], e.Lines[i].BestSoFar);
            }
        } else {
            // Asked with contains, since reading a missing key of a const document is undefined.
            // The depth, by contrast, is present and null.
            EXPECT_FALSE(doc.contains("candidates")) << f.name;
            EXPECT_TRUE(doc["depth"].is_null()) << f.name;
        }
    }
}

TEST(Explain, ClearWinLineEndsAsRecorded) {
    const Explanation e = Explain(CellsWith(ExampleGame), Side::X);
    ASSERT_EQ(e.Lines.size(), 2u);
    const ExplainedLine& line = e.Lines[1];
    EXPECT_EQ(line.Plies.size(), 8u);
    // The line runs its full eight plies without a five: the win is judged by the totals at its
    // end.
    EXPECT_FALSE(line.EndedInFive);
    EXPECT_EQ(line.EndPly, 8);
    EXPECT_EQ(line.FinalBest.Attack, line.Result.Attack);
    // Compares addresses: ChosenLine must point into the explanation's own Lines, so its result is
    // valid no longer than the explanation.
    EXPECT_EQ(ChosenLine(e), &line);
}

// Here x has a single stone in a far corner, so the gate has to act on the opponent's four, while
// the gate row of the fixed positions has the side's own four.
TEST(Explain, AnOpenFourOfTheOpponentIsBlockedAtOnce) {
    const TBoardCells cells =
        CellsWith({{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {11, 10, 'o'}, {1, 20, 'x'}});
    const std::string report = ExplanationText(Explain(cells, Side::X));
    EXPECT_NE(report.find("Reason: the strength gate"), std::string::npos) << report;
}

// Needs an expected answer in each block of the conformance file, as it is read without asking
// whether it is there.
TEST(Explain, ExplainedAnswerIsTheRunsAnswerOnEveryConformancePosition) {
    const auto& read = ConformancePositions();
    ASSERT_TRUE(read) << read.Error();
    for (const PositionBlock& p : read.Value())
        EXPECT_EQ(FormatAnswer(Explain(p.Cells, p.Own).Answer), *p.Expected)
            << "block at line " << p.Line;
}

#if FIVEROW_HAVE_LIBXML2
TEST(Explain, PictureIsWellFormed) {
    for (const Fixed& f : Positions()) {
        const Explanation e = Explain(CellsWith(f.stones), f.own);
        const std::string svg = ExplanationSvg(e);
        // The picture must stand by itself: no script and no link to a web address.
        EXPECT_EQ(svg.find("<script"), std::string::npos);
        EXPECT_EQ(svg.find("href=\"http"), std::string::npos);
        // Parsed without the recover option, so text that is not well-formed gives a null
        // document. The length is passed along, and the parser may not reach for the network.
        xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "explain.svg",
                                    nullptr, XML_PARSE_NONET);
        ASSERT_NE(doc, nullptr) << f.name;
        xmlNode* root = xmlDocGetRootElement(doc);
        EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
        EXPECT_EQ(CountClass(root, "stone"), static_cast<int>(f.stones.size())) << f.name;
        // Each examined line has a label, but a mark is expected just for candidates with a column
        // above 0, as board columns start at 1; the count below keeps the two apart.
        EXPECT_EQ(CountClass(root, "candidate-label"), static_cast<int>(e.Lines.size())) << f.name;
        int onBoard = 0;
        for (const ExplainedLine& l : e.Lines) onBoard += l.Candidate.X > 0;
        EXPECT_EQ(CountClass(root, "candidate-mark"), onBoard) << f.name;
        const ExplainedLine* chosen = ChosenLine(e);
        // A ghost is expected for each ply of the chosen line that placed a stone; without a
        // chosen line there must be none.
        int ghosts = 0;
        if (chosen)
            for (const ExplainedPly& p : chosen->Plies) ghosts += p.Placed;
        EXPECT_EQ(CountClass(root, "ghost"), ghosts) << f.name;
        EXPECT_EQ(CountClass(root, "heat-cell"), static_cast<int>(e.Heat.size())) << f.name;
        EXPECT_EQ(CountClass(root, "answer"), 1) << f.name;
        // Looks in the parsed tree as well, where a prefixed script element shows up that the text
        // search above would miss.
        EXPECT_EQ(CountName(root, "script"), 0);
        // Frees the whole tree, root included, so the counts have to be taken before this.
        xmlFreeDoc(doc);
    }
}
#else
// Keeps the same test name in a build without the parser, so that the run reports it as skipped
// instead of leaving it out.
TEST(Explain, PictureIsWellFormed) {
    GTEST_SKIP() << "libxml2 is not part of this build (the Windows cross build has none)";
}
#endif

TEST(Explain, BoardsWithNothingToSearchSaySoPlainly) {
    struct Case {
        const char* name;
        TBoardCells cells;
        Side own;
        const char* says;
        // Whether the report must lack the greedy best point: a full board has no free point to
        // name, while a board with five still has one.
        bool full;
        // Held as JSON so that one comparison serves both rows: null for no five, "o" for the
        // owner of the five in columns 3 to 7.
        nlohmann::json five;
    } cases[] = {
        {"a full board", NoFiveStones(BoardSize * BoardSize), Side::X,
         "\nThe board is full: no point is free, so the answer is -2,-2.\n", true, nullptr},
        {"a board with five",
         CellsWith({{3, 4, 'o'}, {4, 4, 'o'}, {5, 4, 'o'}, {6, 4, 'o'}, {7, 4, 'o'}, {9, 9, 'x'}}),
         Side::X, "\nThe board already holds five in a row of o.\n", false, "o"},
    };
    for (const Case& c : cases) {
        const Explanation e = Explain(c.cells, c.own);
        const std::string report = ExplanationText(e);
        EXPECT_NE(report.find(c.says), std::string::npos) << c.name << "\n" << report;
        // Checks both directions at once: the line must be absent on the full board and present on
        // the other.
        EXPECT_EQ(report.find("Greedy best point") == std::string::npos, c.full) << c.name;
        const nlohmann::json doc = ExplanationJson(e);
        EXPECT_EQ(doc["five"], c.five) << c.name;
    }
}
