// The web module's functions: boards as text, answers with explanations, and
// an error document, never a failure, for anything else.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "formats/BoardText.h"
#include "wasm/WebApi.h"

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
        if (c.ok) {
            EXPECT_EQ(read->Size, c.size) << c.name;
        } else {
            EXPECT_NE(read.Error().find(c.error), std::string::npos)
                << c.name << ": " << read.Error();
        }
    }
    const Result<TBoardCells> small = ParseBoardText("x----\n-o---\n-----\n-----\n----X");
    ASSERT_TRUE(small) << small.Error();
    EXPECT_EQ(small->At(1, 1), 'x');
    EXPECT_EQ(small->At(2, 2), 'o');
    EXPECT_EQ(small->At(5, 5), 'X');
    EXPECT_EQ(small->At(3, 3), ' ');
}

TEST(WebApi, DecideAnswersWithTheExplanation) {
    const TBoardCells cells =
        CellsWith({{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}});
    const nlohmann::json doc =
        nlohmann::json::parse(DecideJson(Join(RowsOf(cells), "\n"), "x", "classic"));
    EXPECT_EQ(doc["answer"], "11,9");
    EXPECT_EQ(doc["explanation"]["answer"], nlohmann::json::array({11, 9}));
    EXPECT_EQ(doc["explanation"]["board"].size(), 20u);
    EXPECT_EQ(doc["explanation"]["reason"], "strength_gate");
}

TEST(WebApi, BadInputIsAnErrorDocument) {
    const std::string board = Join(RowsOf(CellsWith({})), "\n");
    for (const auto& [text, symbol] :
         std::vector<std::pair<std::string, std::string>>{{board, "X"},
                                                          {board, ""},
                                                          {board, "xo"},
                                                          {"x", "x"},
                                                          {std::string(5000, '\n'), "o"},
                                                          {std::string("\xff\xfe\0\n", 4), "x"}}) {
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
