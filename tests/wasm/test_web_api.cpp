// The web module's functions: boards as text, answers with explanations, and
// an error document, never a failure, for anything else.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "formats/BoardText.h"
#include "wasm/WebApi.h"

// One table holds good and bad boards. Sizes 5 and 22 are read and sizes 4 and 23 refused, so both
// ends of the allowed range are pinned. A bad case leaves size at 0, which is never compared, and
// a good case leaves error null. Empty text counts as one row, hence the "1 rows" it is refused
// with.
TEST(WebApi, BoardTextOfEverySize) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int32_t size;
        const char* error;
    } cases[] = {
        {"5 by 5", std::string("x----\n-o---\n-----\n-----\n----X"), true, 5, nullptr},
        {"CR LF and a final line end", std::string("-----\r\n-----\r\n-----\r\n-----\r\n-----\r\n"),
         true, 5, nullptr},
        {"22 by 22", Join(std::vector<std::string>(22, std::string(22, '-')), "\n"), true, 22,
         nullptr},
        {"4 rows", "----\n----\n----\n----", false, 0, "4 rows"},
        {"23 rows", Join(std::vector<std::string>(23, std::string(23, '-')), "\n"), false, 0,
         "23 rows"},
        {"a short row", "-----\n-----\n----\n-----\n-----", false, 0, "row 3 has 4 cells"},
        {"empty", "", false, 0, "1 rows"},
    };
    for (const Case& c : cases) {
        const Result<TBoardCells> read = ParseBoardText(c.text);
        EXPECT_EQ(read.Ok(), c.ok) << c.name;
        // The branch matters: a good case has a null error, which must not reach find, and a
        // refused board has no size to read.
        if (c.ok) {
            EXPECT_EQ(read->Size, c.size) << c.name;
        } else {
            // Only a part of the message is matched, so its wording may grow as long as the row or
            // cell count stays in it.
            EXPECT_NE(read.Error().find(c.error), std::string::npos)
                << c.name << ": " << read.Error();
        }
    }
    // Reads the first board again for its cells. The ASSERT stops the test here on a failure,
    // since the lines below reach into the result.
    const Result<TBoardCells> small = ParseBoardText("x----\n-o---\n-----\n-----\n----X");
    ASSERT_TRUE(small) << small.Error();
    EXPECT_EQ(small->At(1, 1), 'x');
    EXPECT_EQ(small->At(2, 2), 'o');
    // A capital X is kept as it stands and not folded into x's stone, while '-' is read as a
    // space. At counts from 1, so the last cell of a 5 by 5 board is (5, 5).
    EXPECT_EQ(small->At(5, 5), 'X');
    EXPECT_EQ(small->At(3, 3), ' ');
}

// The cells are given counting from 1 and the answers count from 0. x's four covers columns 8 to
// 11 of row 10, so the five made at column 12 comes back as [11, 9]. The answer stands both at the
// top of the document and inside the explanation, and the two must agree.
TEST(WebApi, DecideAnswersWithTheExplanation) {
    const TBoardCells cells =
        CellsWith({{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}});
    const nlohmann::json doc =
        nlohmann::json::parse(DecideJson(Join(RowsOf(cells), "\n"), "x", "classic"));
    EXPECT_EQ(doc["answer"], nlohmann::json::array({11, 9}));
    EXPECT_EQ(doc["explanation"]["answer"], nlohmann::json::array({11, 9}));
    EXPECT_EQ(doc["explanation"]["board"].size(), 20u);
    EXPECT_EQ(doc["explanation"]["reason"], "strength_gate");
}

TEST(WebApi, BadInputIsAnErrorDocument) {
    const std::string board = Join(RowsOf(CellsWith({})), "\n");
    // The first three pairs spoil the symbol on a good board, the last three spoil the text with a
    // good symbol, so each pair has one thing wrong. The last text is given its length of 4
    // because a plain literal would end at the zero byte and lose the line end after it.
    for (const auto& [text, symbol] :
         std::vector<std::pair<std::string, std::string>>{{board, "X"},
                                                          {board, ""},
                                                          {board, "xo"},
                                                          {"x", "x"},
                                                          {std::string(5000, '\n'), "o"},
                                                          {std::string("\xff\xfe\0\n", 4), "x"}}) {
        // parse throws on malformed JSON, so this also checks that odd bytes in the input still
        // give a well-formed document.
        const nlohmann::json doc = nlohmann::json::parse(DecideJson(text, symbol, "classic"));
        EXPECT_TRUE(doc.contains("error")) << symbol << " " << text.size();
        EXPECT_FALSE(doc.contains("answer"));
    }
}

TEST(WebApi, BenchGivesTheBuiltInSignature) {
    const nlohmann::json doc = nlohmann::json::parse(BenchJson());
    EXPECT_EQ(doc["positions"], 200);
    EXPECT_EQ(doc["signature"], BuiltInBenchSignature);
}

// The pinned signature is compared for depth 3 over 20 positions, so changing either argument here
// means checking the constant too.
TEST(WebApi, StrongBenchGivesThePinnedSignatureAndRefusesBadLimits) {
    const nlohmann::json doc = nlohmann::json::parse(StrongBenchJson(3, 20));
    EXPECT_EQ(doc["positions"], 20);
    EXPECT_EQ(doc["signature"], FIVEROW_STRONG_BENCH_SIGNATURE);
    // Each pair breaks one limit and keeps the other argument at a value accepted above: depth 0
    // and 41, then 0 and 201 positions.
    for (const auto& [depth, positions] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {41, 20}, {3, 0}, {3, 201}}) {
        const nlohmann::json bad = nlohmann::json::parse(StrongBenchJson(depth, positions));
        EXPECT_TRUE(bad.contains("error")) << depth << " " << positions;
    }
}

TEST(WebApi, MoveAnswersAsTheDecisionOnEveryLevel) {
    const std::vector<TBoardCells> positions = {
        CellsWith({{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}}),
        CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {10, 11, 'x'}, {12, 12, 'o'}, {10, 12, 'x'}}),
        CellsWith({{5, 5, 'o'}, {6, 6, 'o'}, {7, 7, 'o'}, {9, 9, 'x'}, {9, 10, 'x'}, {9, 11, 'x'}}),
    };
    // Three positions, three levels and two sides make 18 comparisons. The side to move is not
    // worked out from the stone counts, so each position is asked for both.
    for (size_t i = 0; i < positions.size(); ++i)
        for (const char* level : {"classic", "beginner", "sharp"})
            for (const char* side : {"x", "o"}) {
                const std::string board = Join(RowsOf(positions[i]), "\n");
                const auto move = nlohmann::json::parse(MoveJson(board, side, level));
                const auto decide = nlohmann::json::parse(DecideJson(board, side, level));
                EXPECT_EQ(move["answer"], decide["answer"])
                    << "position " << i << ", " << side << ", " << level;
                EXPECT_FALSE(move.contains("explanation"));
            }
    EXPECT_TRUE(nlohmann::json::parse(MoveJson("x", "x", "classic")).contains("error"));
    // The board and side are good here, so it is the unknown level name that is refused.
    EXPECT_TRUE(nlohmann::json::parse(MoveJson(Join(RowsOf(positions[0]), "\n"), "x", "hard"))
                    .contains("error"));
}

TEST(WebApi, TheStrongLevelTellsItsSearch) {
    const std::string board =
        Join(RowsOf(CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {10, 11, 'x'}, {12, 12, 'o'}})), "\n");
    // Both functions run the same checks, as both must report the search; only the decision
    // carries an explanation, which the last check of the loop ties to the flag.
    for (const bool decide : {false, true}) {
        const auto doc = nlohmann::json::parse(decide ? DecideJson(board, "x", "strong", 30)
                                                      : MoveJson(board, "x", "strong", 30));
        // An ASSERT, because reading a missing key of a const document is undefined in nlohmann's
        // library, and so is reading element 0 of an empty array, guarded the same way below.
        ASSERT_TRUE(doc.contains("search")) << doc.dump();
        const auto& search = doc["search"];
        EXPECT_GE(search["depth"], 1);
        EXPECT_GT(search["nodes"], 0);
        ASSERT_FALSE(search["line"].empty());
        // The line told starts with the move answered, so a page can show it as the continuation
        // from this board.
        EXPECT_EQ(search["line"][0], doc["answer"]);
        EXPECT_EQ(decide, doc.contains("explanation"));
    }
    // The same limit of 30 passed with the classic level adds no search part.
    EXPECT_FALSE(nlohmann::json::parse(MoveJson(board, "x", "classic", 30)).contains("search"));
}

TEST(WebApi, ThreatsTellFivePointsFoursAndWins) {
    // x has an open four on row 10 (0-based 9), columns 8 to 11 (0-based 7 to 10).
    const std::string four = Join(
        RowsOf(CellsWith({{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}})),
        "\n");
    // The five and four lists cover both sides whoever is to move. The win belongs to the side
    // asked for and the threat to its opponent, so asking for x and then for o swaps the two.
    const auto x = nlohmann::json::parse(ThreatsJson(four, "x"));
    EXPECT_EQ(x["five"]["x"], nlohmann::json::parse("[[6, 9], [11, 9]]"));
    EXPECT_EQ(x["five"]["o"], nlohmann::json::array());
    ASSERT_TRUE(x["win"].is_array());
    EXPECT_EQ(x["win"].size(), 1u); // the five at once
    EXPECT_TRUE(x["threat"].is_null());
    // o to move: x's win is the threat o must stop, and o has none.
    const auto o = nlohmann::json::parse(ThreatsJson(four, "o"));
    EXPECT_TRUE(o["win"].is_null());
    ASSERT_TRUE(o["threat"].is_array());
    EXPECT_EQ(o["threat"].size(), 1u);
    // Three in a row open at both ends: its four moves, no five point.
    const std::string three =
        Join(RowsOf(CellsWith({{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {3, 3, 'x'}})), "\n");
    const auto t = nlohmann::json::parse(ThreatsJson(three, "x"));
    EXPECT_EQ(t["five"]["o"], nlohmann::json::array());
    // The stones stand at 7, 8 and 9, counting from 0. A stone at 6 or 10 joins them, and one at 5
    // or 11 leaves a single gap, as 5, 7, 8, 9 needs only 6. A stone at 4 would share a row of
    // five with just two of them, so it makes no four.
    EXPECT_EQ(t["four"]["o"], nlohmann::json::parse("[[5, 9], [6, 9], [10, 9], [11, 9]]"));
    // A board with a five: no win is sought on it.
    const std::string five = Join(RowsOf(CellsWith({{8, 10, 'x'},
                                                    {9, 10, 'x'},
                                                    {10, 10, 'x'},
                                                    {11, 10, 'x'},
                                                    {12, 10, 'x'},
                                                    {3, 3, 'o'}})),
                                  "\n");
    EXPECT_TRUE(nlohmann::json::parse(ThreatsJson(five, "o"))["threat"].is_null());
    EXPECT_TRUE(nlohmann::json::parse(ThreatsJson(four, "b")).contains("error"));
    // The kind goes with its line: a win by fours is named, and where there is no threat its kind
    // is null as well.
    EXPECT_EQ(x["win_kind"], "fours");
    EXPECT_TRUE(x["threat_kind"].is_null());
    // Under standard a six is no five: x's four with a stone beyond its end.
    const std::string six = Join(RowsOf(CellsWith({{8, 10, 'x'},
                                                   {9, 10, 'x'},
                                                   {10, 10, 'x'},
                                                   {11, 10, 'x'},
                                                   {13, 10, 'x'},
                                                   {3, 3, 'o'}})),
                                 "\n");
    // The stones stand at 7 to 10 and at 12, counting from 0. Filling 11 joins 7 to 12 into six,
    // which counts here because a call without a rule plays freestyle.
    EXPECT_EQ(nlohmann::json::parse(ThreatsJson(six, "o"))["five"]["x"],
              nlohmann::json::parse("[[6, 9], [11, 9]]"));
    // Under standard only 6 is left, as it makes exactly 6 to 10 with 11 still empty.
    EXPECT_EQ(nlohmann::json::parse(ThreatsJson(six, "o", "standard"))["five"]["x"],
              nlohmann::json::parse("[[6, 9]]"));
    EXPECT_TRUE(nlohmann::json::parse(ThreatsJson(six, "o", "caro")).contains("error"));
}

TEST(WebApi, RecordsKeepThePlayersTheResultAndTheDate) {
    const std::string game = R"({"size": 15, "moves": [[7, 7], [8, 8]], "black": "You",
        "white": "fiverow classic", "result": "B+R", "date": "2026-12-17"})";
    // The game goes through SGF and back, so a field dropped by the writer or by the reader shows.
    // The properties are also looked for in the text itself, since a writer and reader wrong in
    // the same way would still agree.
    const auto sgf = nlohmann::json::parse(WriteRecordJson(game, "sgf", ""));
    const std::string text = sgf["text"];
    for (const char* property : {"PB[You]", "PW[fiverow classic]", "RE[B+R]", "DT[2026-12-17]"})
        EXPECT_NE(text.find(property), std::string::npos) << property << " in " << text;
    const auto read = nlohmann::json::parse(ReadRecordJson(text, ""));
    const auto& first = read["games"][0];
    EXPECT_EQ(first["black"], "You");
    EXPECT_EQ(first["white"], "fiverow classic");
    EXPECT_EQ(first["result"], "B+R");
    EXPECT_EQ(first["date"], "2026-12-17");
    // The date here is a number and not text; the answer is an error document.
    EXPECT_TRUE(
        nlohmann::json::parse(WriteRecordJson(R"({"size": 15, "moves": [], "date": 5})", "sgf", ""))
            .contains("error"));
}

// A game is written as a .psq record and read back from one: its moves, its
// players and its rule.
TEST(WebApi, PsqRecordsBothWays) {
    const std::string game = R"({"size": 15, "moves": [[7, 7], [8, 8], [6, 6]], "black": "You",
        "white": "fiverow strong", "rule": "renju"})";
    const auto psq = nlohmann::json::parse(WriteRecordJson(game, "psq", ""));
    ASSERT_TRUE(psq.contains("text")) << psq.dump();
    const std::string text = psq["text"];
    // rfind from position 0 can match only at the start, so the text has to begin with this header
    // and not merely contain it.
    EXPECT_EQ(text.rfind("Piskvorky 15x15", 0), 0u) << text;
    const auto read = nlohmann::json::parse(ReadRecordJson(text, ""));
    const auto& first = read["games"][0];
    EXPECT_EQ(first["moves"].size(), 3u);
    EXPECT_EQ(first["black"], "You");
    EXPECT_EQ(first["white"], "fiverow strong");
    EXPECT_EQ(first["rule"], "renju");
    // An unknown format is refused with a message that names psq among its words. value gives an
    // empty string where there is no error, so a wrongly accepted format fails the check instead
    // of throwing.
    EXPECT_NE(
        nlohmann::json::parse(WriteRecordJson(game, "png", "")).value("error", "").find("psq"),
        std::string::npos);
}

// At [4, 4] x would join columns 2 to 5 of row 4 and rows 4 to 7 of column 4, two fours at once.
// The same point completes o's diagonal from [0, 8] to [3, 5], whose other end is the board's
// corner, so it is o's one five point. x has no five of its own, and thus freestyle must block
// there while renju forbids it.
TEST(WebApi, TheRuleOfTheGameChoosesTheLevelAndTheForbiddenPoints) {
    // x's double four at e5 (0-based 4, 4), o's four pointing at it.
    const std::string board = "---------\n"
                              "---------\n"
                              "---------\n"
                              "---------\n"
                              "--xx-x---\n"
                              "---ox----\n"
                              "--o-x--o-\n"
                              "-o--x--o-\n"
                              "o-----o--";
    const auto move = [&](const char* level, const char* rule) {
        return nlohmann::json::parse(MoveJson(board, "x", level, 200, {}, rule));
    };
    // Freestyle takes o's five point; under renju it is x's forbidden point.
    EXPECT_EQ(move("strong", "freestyle")["answer"], nlohmann::json::parse("[4, 4]"));
    EXPECT_NE(move("strong", "renju")["answer"], nlohmann::json::parse("[4, 4]"));
    const std::string refused = move("classic", "renju").value("error", "");
    EXPECT_NE(refused.find("the classic level plays freestyle only"), std::string::npos) << refused;
    EXPECT_TRUE(move("strong", "caro").contains("error"));
    // The decision refuses renju even on the strong level, which MoveJson plays under the same
    // rule.
    EXPECT_TRUE(
        nlohmann::json::parse(DecideJson(board, "x", "strong", 200, "renju")).contains("error"));
    // Each forbidden point is its column and row, counted from 0, followed by the kind as text.
    EXPECT_EQ(nlohmann::json::parse(ForbiddenJson(board))["points"],
              nlohmann::json::parse(R"([[4, 4, "double four"]])"));
    EXPECT_TRUE(nlohmann::json::parse(ForbiddenJson("x")).contains("error"));
    // A record keeps its rule both ways.
    const auto sgf = nlohmann::json::parse(
        WriteRecordJson(R"({"size": 15, "moves": [[7, 7]], "rule": "renju"})", "sgf", ""));
    const std::string text = sgf["text"];
    EXPECT_NE(text.find("RU[Renju]"), std::string::npos) << text;
    EXPECT_EQ(nlohmann::json::parse(ReadRecordJson(text, ""))["games"][0]["rule"], "renju");
    // A record that names no rule reads back as null, not as freestyle, so the caller can tell an
    // unstated rule from a stated one.
    EXPECT_TRUE(
        nlohmann::json::parse(ReadRecordJson("(;GM[4]SZ[15];B[hh])", ""))["games"][0]["rule"]
            .is_null());
    EXPECT_TRUE(nlohmann::json::parse(
                    WriteRecordJson(R"({"size": 15, "moves": [], "rule": "caro"})", "sgf", ""))
                    .contains("error"));
}

// The page's strip asks chance of the position shown: where no proof
// decides it, the same chance as the review's of that position; and the
// review tells its progress to the end.
TEST(WebApi, TheStripsChanceIsTheReviewsAndTheReviewTellsItsProgress) {
    std::vector<nlohmann::json> told;
    // The review takes the moves as text, its options as JSON and a callback for its progress.
    // Each report is parsed as it comes, so a malformed one throws at once.
    const nlohmann::json review = nlohmann::json::parse(
        ReviewJsonText("h8i9h9h10i8g8j8k8j9", "{\"rows\": \"top\"}", [&](const std::string& text) {
            told.push_back(nlohmann::json::parse(text));
        }));
    ASSERT_TRUE(review.is_array()) << review.dump();
    ASSERT_FALSE(told.empty());
    // Only the last report is held to have everything done; the earlier ones may stand at any
    // count.
    EXPECT_EQ(told.back()["done"], told.back()["all"]);
    size_t compared = 0;
    for (const nlohmann::json& m : review) {
        // The type is tested first, so an entry that is not a move is skipped before its
        // chance_proven is read. Proven chances are left out because the two functions need agree
        // only where no proof decides.
        if (m["type"] != "move" || m["chance_proven"] == true) continue;
        std::string board;
        // Each row gets a line end, the last one too, which the board reader accepts.
        for (const nlohmann::json& row : m["board"]) board += row.get<std::string>() + "\n";
        const std::string side = m["side"];
        const nlohmann::json chance = nlohmann::json::parse(ChanceJson(board, side));
        ASSERT_TRUE(chance.contains("x_chance")) << chance.dump();
        const double before = m["chance_before"].get<double>();
        // The review gives the chance of the side to move, while ChanceJson gives x's. With o to
        // move and 40 before the move, x's chance is 60.
        const double x = side == "x" ? before : 100 - before;
        // Rounded to tenths before comparing, since 100 minus a chance may differ from the other
        // figure in the last bits of a double.
        EXPECT_EQ(std::lround(chance["x_chance"].get<double>() * 10), std::lround(x * 10))
            << "move " << m["move"];
        EXPECT_EQ(chance["strong"], m["strong"]) << "move " << m["move"];
        ++compared;
    }
    // Without this count the test would pass even if every move were skipped; at least four of the
    // nine must have been compared.
    EXPECT_GT(compared, 3u);
    EXPECT_TRUE(nlohmann::json::parse(ChanceJson("--", "x")).contains("error"));
    EXPECT_TRUE(nlohmann::json::parse(ReviewJsonText("h8", "{\"nodes\": -1}")).contains("error"));
}
