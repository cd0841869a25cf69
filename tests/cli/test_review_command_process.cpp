// fiverow --review, --convert and --explain of a record as processes: the
// review's answers are those of --positions, bad records are refused with a
// message and a status, and the output is the same for every number of jobs.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Fixtures.h"
#include "Process.h"
#include "analysis/ThreatWords.h"

namespace {
// The record fixtures of the repository, and those beside it when present.
std::vector<std::filesystem::path> RecordFiles() {
    // The order is that of the directory walk, which the standard leaves open, with the
    // repository's folder before the shared one. A test that takes front() therefore gets some
    // record of the repository's folder, if it holds one, and must not count on which.
    std::vector<std::filesystem::path> files;
    for (const std::string& dir : {std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records",
                                   std::string(FIVEROW_SHARED_DIR) + "/records"}) {
        // With an error code a folder that can't be opened gives an end iterator instead of an
        // exception, so the shared folder may be absent. A missing repository folder is passed
        // over just as quietly, which is why callers check that they got files.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".sgf") files.push_back(entry.path());
    }
    return files;
}

// One JSON value a line. The parser throws on a line that is not JSON, an empty line among them,
// so stray text on standard output fails the calling test.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// One file of several games: the tests below expect pictures numbered 1 to 6 and turning points in
// six games, so changing the file means changing those counts.
const std::string Fixture15 =
    std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/match-self15.sgf";
} // namespace

// The review's own JSON is turned back into a position file, one block for each move past the
// opening, and --positions must answer each block as the review did.
TEST(ReviewCommand, EveryAnswerIsWhatPositionsAnswersOnTheSameBoard) {
    const std::vector<std::filesystem::path> files = RecordFiles();
    // Since an unreadable folder is skipped in silence, this keeps the loop below from passing
    // over too few records.
    ASSERT_GE(files.size(), 4u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        TempDir dir;
        const ProcessResult review = RunProcess(
            FiverowBinary(), {"--review", file.string(), "--json", "--nodes", "0"}, dir.Path);
        ASSERT_EQ(review.Status, 0) << review.Err;
        std::string blocks, expected;
        size_t moves = 0, openings = 0;
        for (const nlohmann::json& line : JsonLines(review.Out)) {
            // Lines of other types, such as those for a whole game, carry no board to ask about.
            if (line["type"] != "move") continue;
            ++moves;
            // Opening moves are counted but not compared.
            if (line["opening"]) {
                ++openings;
                continue;
            }
            // A block is a head and then the rows. The head is the side and the board size, taken
            // from the number of rows: 15 rows give n=15.
            blocks += line["side"].get<std::string>() +
                      " n=" + std::to_string(line["board"].size()) + "\n";
            for (const auto& row : line["board"]) blocks += row.get<std::string>() + "\n";
            // The answer is read as a string, so a null engine answer throws here. Under renju the
            // review gives null, so a renju record in these folders would fail at this line.
            expected += line["engine"].get<std::string>() + "\n";
        }
        // At least one move must lie past the opening, or the comparison below would be of
        // nothing.
        EXPECT_GT(moves, openings);
        WriteFile(dir.Path / "p.txt", blocks);
        const ProcessResult positions =
            RunProcess(FiverowBinary(), {"--positions", "p.txt"}, dir.Path);
        EXPECT_EQ(positions.Status, 0) << positions.Err;
        // The whole output is compared, so the order and the number of the answers count as well
        // as the points.
        EXPECT_EQ(positions.Out, expected);
    }
}

TEST(ReviewCommand, OutputIsTheSameForEveryNumberOfJobs) {
    TempDir dir;
    // The JSON with a light judgement of every position; the text without
    // it. A review judged on one job takes minutes under the sanitizers.
    const ProcessOptions patient{.Input = "", .TimeoutSeconds = 900};
    // Three ways to use several jobs: the text review, the JSON review with a judgement of 2000
    // nodes, and a plain position file.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"--review", Fixture15, "--nodes", "0"},
          {"--review", Fixture15, "--json", "--nodes", "2000"},
          {"--positions", std::string(FIVEROW_SOURCE_DIR) + "/bench/positions.txt"}}) {
        // Each command is copied so that the two runs differ in --jobs alone.
        std::vector<std::string> one = command, two = command;
        one.insert(one.end(), {"--jobs", "1"});
        two.insert(two.end(), {"--jobs", "2"});
        const ProcessResult a = RunProcess(FiverowBinary(), one, dir.Path, patient);
        const ProcessResult b = RunProcess(FiverowBinary(), two, dir.Path, patient);
        EXPECT_EQ(a.Status, 0) << a.Err;
        // Two empty outputs would be equal too, so the first must hold something.
        EXPECT_FALSE(a.Out.empty());
        EXPECT_EQ(a.Out, b.Out) << command[0];
    }
}

TEST(ReviewCommand, RefusedGamesAndBadUsageHaveAMessageAndAStatus) {
    // One row is one run of the program: what stands in game.sgf, the arguments, and what must
    // come back.
    struct Case {
        const char* name;
        std::string record; // written to game.sgf when not empty
        std::vector<std::string> args;
        // The rows keep these apart: 2 for bad usage, a file that can't be read and whatever
        // --explain can't show, 3 for a game that --review or --convert refuses, and 0 when there
        // is just a warning.
        int status;
        std::string message; // a part of standard error
    };
    // The smallest playable game, of two moves. It also stands beside a bad game in some rows,
    // before or after it, to show that the message counts the games: in "not square" the bad one
    // comes second and is named game 2.
    const std::string good = "(;GM[4]SZ[15];B[hh];W[hi])\n";
    // Positions in the messages can be traced by hand. In "after a five" the first player has a1,
    // a2, a3, a4 and a5 as moves 1, 3, 5, 7 and 9, so the five stands at move 9 and move 10 (b5)
    // is one too many. In "on a stone" the SGF point aa is the first column and the top row, which
    // is a15 on a board of 15.
    const std::vector<Case> cases = {
        {"no game", "\n\n", {"--review", "game.sgf"}, 2, "game.sgf: the file holds no game"},
        {"missing file", "", {"--review", "none.sgf"}, 2, "none.sgf"},
        {"no file named", "", {"--review"}, 2, "needs a record file"},
        {"bad side", good, {"--review", "game.sgf", "--side", "b"}, 2, "--side is x or o, not b"},
        {"bad jobs", good, {"--review", "game.sgf", "--jobs", "0"}, 2, "--jobs is a number"},
        {"bad rows",
         good,
         {"--review", "game.sgf", "--rows", "left"},
         2,
         "--rows is bottom or top"},
        {"bad size", good, {"--review", "game.sgf", "--size", "23"}, 2, "--size is a board size"},
        {"size",
         "(;SZ[30];B[aa])\n" + good,
         {"--review", "game.sgf"},
         3,
         "game.sgf: game 1: the board size 30 is outside 5 to 22"},
        {"not square",
         good + "(;SZ[15:17])",
         {"--review", "game.sgf"},
         3,
         "game.sgf: game 2: the board is 15 by 17, not square"},
        {"not gomoku", "(;GM[1];B[aa])" + good, {"--review", "game.sgf"}, 3, "game 1: GM[1]"},
        {"off the board",
         "(;SZ[15];B[zz])" + good,
         {"--review", "game.sgf"},
         3,
         "game 1: move 1 (B[zz]) is off the 15 by 15 board"},
        {"on a stone",
         "(;SZ[15];B[aa];W[aa])" + good,
         {"--review", "game.sgf"},
         3,
         "game 1: move 2 (a15, W[aa]) is on a stone"},
        {"after a five",
         "a1b1a2b2a3b3a4b4a5b5\nh8\n",
         {"--review", "game.sgf"},
         3,
         "game 1: move 10 (b5) comes after a five"},
        {"brackets",
         good + "(;SZ[15];B[hh",
         {"--review", "game.sgf"},
         3,
         "game 2: unbalanced brackets"},
        {"variations",
         "(;SZ[15];B[hh](;W[hi])(;W[ii]))",
         {"--review", "game.sgf"},
         0,
         "warning: game 1: it has variations"},
        {"convert to nothing",
         good,
         {"--convert", "game.sgf", "--to", "png"},
         2,
         "--to sgf, --to moves or --to psq"},
        {"convert many games into one .psq record",
         good + good,
         {"--convert", "game.sgf", "--to", "psq"},
         2,
         "a .psq record holds one game and the file holds 2: give --out DIR"},
        {"--out without psq",
         good,
         {"--convert", "game.sgf", "--to", "sgf", "--out", "d"},
         2,
         "--out DIR is for --to psq"},
        {"a broken .psq move",
         "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,\r\n",
         {"--review", "game.sgf"},
         3,
         "game.sgf: game 1: line 3: \"9,\" is not a move (column,row,time)"},
        {"a .psq record of Caro",
         "Piskvorky 15x15, 11:11, 0\n8,8,0\nfirst\nsecond\n-1\n1,Caro\n",
         {"--review", "game.sgf"},
         3,
         "line 6: Caro (the league Caro) is a rule not played here"},
        {"convert setup stones",
         "(;SZ[15]AB[aa];W[hh])",
         {"--convert", "game.sgf", "--to", "moves"},
         3,
         "game 1: it has setup stones"},
        {"explain beyond the moves",
         good,
         {"--explain", "game.sgf", "--move", "3"},
         2,
         "game 1 has 2 moves; --move 3 is beyond them"},
        {"explain a refused game",
         "(;SZ[4])",
         {"--explain", "game.sgf"},
         2,
         "game 1: the board size 4"},
        {"explain a missing game",
         good,
         {"--explain", "game.sgf", "--game", "2"},
         2,
         "there is no game 2"},
        {"a rule not played",
         good,
         {"--review", "game.sgf", "--rule", "caro"},
         2,
         "--rule is freestyle, standard or renju, not caro"},
        {"a rule given twice",
         good,
         {"--review", "game.sgf", "--rule", "renju", "--rule", "renju"},
         2,
         "unknown or repeated argument --rule"},
        {"explain's picture under renju",
         "(;SZ[15]RU[Renju];B[hh])",
         {"--explain", "game.sgf", "--svg", "x.svg"},
         2,
         "under renju there is no picture"},
        {"explain of another rule",
         good,
         {"--explain", "game.sgf", "--rule", "gomoku"},
         2,
         "--rule is freestyle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so that no game.sgf of an earlier row is found by a later
        // one.
        TempDir dir;
        // The rows with an empty record run without a game.sgf at all.
        if (!c.record.empty()) WriteFile(dir.Path / "game.sgf", c.record);
        const ProcessResult r = RunProcess(FiverowBinary(), c.args, dir.Path);
        EXPECT_EQ(r.Status, c.status) << r.Err;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        // A review that ends with 2 must leave standard output empty. Status 3 is not held to
        // this, because the other games of the file are still reported.
        if (c.status == 2 && c.args[0] == "--review") {
            EXPECT_EQ(r.Out, "");
        }
    }
}

TEST(ReviewCommand, ARefusedGamePrintsNoHalfReport) {
    TempDir dir;
    // Three games, one a line. The second plays h8 twice, so its move 2 is refused; the first and
    // the third are sound and must still be reviewed.
    WriteFile(dir.Path / "g.txt", "h8i9j10\nh8h8\nh8i8\n");
    const ProcessResult r = RunProcess(FiverowBinary(), {"--review", "g.txt", "--json"}, dir.Path);
    EXPECT_EQ(r.Status, 3);
    EXPECT_NE(r.Err.find("g.txt: game 2: move 2 (h8) is on a stone"), std::string::npos) << r.Err;
    // The number of each game that any line mentions. A refused game must not leave even one line
    // behind, so 2 has to be missing from the set.
    std::set<int> games;
    for (const nlohmann::json& line : JsonLines(r.Out))
        if (line.contains("game")) games.insert(line["game"].get<int>());
    EXPECT_EQ(games, (std::set<int>{1, 3}));
    // The last line sums up the file, so it is the one that holds the count of refused games.
    EXPECT_EQ(JsonLines(r.Out).back()["refused"], 1);
}

TEST(ReviewCommand, LargeAndDeepRecordsAreReadWithoutHarm) {
    TempDir dir;
    // 50 MB of games, converted; a value of 1 MB and a million open brackets, reviewed.
    const std::string game =
        "(;GM[4]SZ[15]C[" + std::string(1000, 'c') + "];B[hh];W[hi];B[ii]C[a note])\n";
    // One game is 1045 characters and the loop stops at the first length of 52428800 or more, so
    // the file holds 50172 games.
    std::string big;
    big.reserve(50u << 20);
    while (big.size() < (50u << 20)) big += game;
    WriteFile(dir.Path / "big.sgf", big);
    const ProcessResult convert =
        RunProcess(FiverowBinary(), {"--convert", "big.sgf", "--to", "moves"}, dir.Path,
                   {.Input = "", .TimeoutSeconds = 120});
    EXPECT_EQ(convert.Status, 0) << convert.Err;
    // One line a game: the length of the file divided by that of one game gives the 50172 lines
    // expected.
    EXPECT_EQ(std::count(convert.Out.begin(), convert.Out.end(), '\n'),
              static_cast<long>(big.size() / game.size()));
    // The first game whole and the start of the second. The SGF points hh, hi and ii become h8, h7
    // and i7, since SGF counts rows from the top and the move string here from the bottom: i is
    // row 9 from the top, and 16 - 9 = 7. The notes must leave no trace.
    EXPECT_EQ(convert.Out.substr(0, 9), "h8h7i7\nh8");

    // A single value of 1048576 characters, hung on a move between two others of the syntax, must
    // not keep the game from being reviewed.
    WriteFile(dir.Path / "note.sgf",
              "(;GM[4]SZ[15];B[hh]C[" + std::string(1 << 20, 'n') + "];W[hi])");
    const ProcessResult note = RunProcess(FiverowBinary(), {"--review", "note.sgf"}, dir.Path);
    EXPECT_EQ(note.Status, 0) << note.Err;
    EXPECT_NE(note.Out.find("Over the file: 1 game reviewed, 0 refused"), std::string::npos);

    // A reader that called itself for each bracket could run out of stack here, and the process
    // would then die instead of ending with status 3 and the usual message.
    WriteFile(dir.Path / "deep.sgf", "(;SZ[15]" + std::string(1'000'000, '('));
    const ProcessResult deep = RunProcess(FiverowBinary(), {"--review", "deep.sgf"}, dir.Path);
    EXPECT_EQ(deep.Status, 3);
    EXPECT_NE(deep.Err.find("game 1: unbalanced brackets"), std::string::npos) << deep.Err;
}

// The games of a file as .psq records, one file a game, reviewed as the
// games they came from.
TEST(ConvertCommand, SgfToPsqFilesGivesTheSameReview) {
    const std::filesystem::path file = RecordFiles().front();
    TempDir dir;
    // The folder given to --out is relative to the working directory of the process and does not
    // exist yet, so the conversion has to make it.
    const ProcessResult psq = RunProcess(
        FiverowBinary(), {"--convert", file.string(), "--to", "psq", "--out", "games"}, dir.Path);
    ASSERT_EQ(psq.Status, 0) << psq.Err;
    const ProcessResult whole = RunProcess(
        FiverowBinary(), {"--review", file.string(), "--json", "--nodes", "0"}, dir.Path);
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    // The moves of all the games in one row, in the order of the file. The converted files are
    // read in the order of their numbers and checked against this row.
    std::vector<nlohmann::json> expected;
    for (const auto& l : JsonLines(whole.Out))
        if (l["type"] == "move") expected.push_back(l);
    // Runs on from one file to the next and is not reset, so a move lost or added in one game
    // shifts those after it and shows up as a difference.
    size_t at = 0;
    for (size_t game = 1; at < expected.size(); ++game) {
        const std::string name = "games/game-" + std::to_string(game) + ".psq";
        // This also ends the loop: if the files hold fewer moves than expected, the next number
        // has no file and the test stops here.
        ASSERT_TRUE(std::filesystem::exists(dir.Path / name)) << name;
        const ProcessResult one =
            RunProcess(FiverowBinary(), {"--review", name, "--json", "--nodes", "0"}, dir.Path);
        ASSERT_EQ(one.Status, 0) << one.Err;
        for (const auto& l : JsonLines(one.Out)) {
            if (l["type"] != "move") continue;
            // Must come before the indexing below, which would run past the end if the files held
            // more moves than the original.
            ASSERT_LT(at, expected.size());
            SCOPED_TRACE(name + " move " + l["move"].dump());
            // Chosen keys are compared and not whole lines, so a game number or a file name that
            // differs between the two reviews does no harm.
            for (const char* key :
                 {"played", "engine", "facts", "scripted", "losing", "win_before"})
                EXPECT_EQ(l[key], expected[at][key]) << key;
            ++at;
        }
    }
    EXPECT_EQ(at, expected.size());
}

// A folder of .psq records is read one game a file, in the byte order of
// the names, each game named by its file; a bad file is refused naming
// itself and its line, and the others are reviewed as they are alone.
TEST(ReviewCommand, AFolderOfPsqRecordsIsReviewedFileByFile) {
    TempDir dir;
    const ProcessResult psq = RunProcess(
        FiverowBinary(),
        {"--convert", RecordFiles().front().string(), "--to", "psq", "--out", "games"}, dir.Path);
    ASSERT_EQ(psq.Status, 0) << psq.Err;
    WriteFile(dir.Path / "games" / "game-0.psq", "Piskvorky 15x15, 11:11, 0\n8,8,0\n16,1,4\n");
    // A file with another extension must be passed over, not refused: no game may be numbered for
    // it.
    WriteFile(dir.Path / "games" / "notes.txt", "not a record");
    const ProcessResult folder =
        RunProcess(FiverowBinary(), {"--review", "games", "--json", "--nodes", "0"}, dir.Path);
    EXPECT_EQ(folder.Status, 3) << folder.Err;
    EXPECT_NE(folder.Err.find("game-0.psq: move 2 (line 3, \"16,1,4\") is off the 15 by 15"),
              std::string::npos)
        << folder.Err;
    // The names from the lines that describe a reviewed game, in the order of the output.
    std::vector<std::string> files;
    for (const auto& l : JsonLines(folder.Out))
        if (l["type"] == "game") files.push_back(l["file"]);
    // Byte order: game-1, game-2 ... (a tenth game would come after game-1).
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    // The refused game-0.psq would sort first, so finding game-1.psq here shows that it got no
    // game line.
    EXPECT_EQ(files.front(), "game-1.psq");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const ProcessResult one = RunProcess(
            FiverowBinary(), {"--review", "games/" + file, "--json", "--nodes", "0"}, dir.Path);
        ASSERT_EQ(one.Status, 0) << one.Err;
        // The facts of the moves of one file, first reviewed by itself and then picked out of the
        // folder's output by the file name. A vector compares length and order too.
        std::vector<nlohmann::json> alone, within;
        for (const auto& l : JsonLines(one.Out))
            if (l["type"] == "move") alone.push_back(l["facts"]);
        for (const auto& l : JsonLines(folder.Out))
            if (l["type"] == "move" && l["file"] == file) within.push_back(l["facts"]);
        EXPECT_EQ(within, alone);
    }
    const ProcessResult text =
        RunProcess(FiverowBinary(), {"--review", "games", "--nodes", "0"}, dir.Path);
    // The refused file keeps its place in the count: game-0.psq is game 1, so game-1.psq is game
    // 2.
    EXPECT_NE(text.Out.find("Game 2 (game-1.psq): "), std::string::npos) << text.Out;
    // The working directory holds the folder games but no .psq file of its own, so this also shows
    // that folders inside are not searched.
    const ProcessResult empty = RunProcess(FiverowBinary(), {"--review", "."}, dir.Path);
    EXPECT_EQ(empty.Status, 2);
    EXPECT_NE(empty.Err.find("the folder holds no .psq file"), std::string::npos) << empty.Err;
}

// A zip of .psq records is read as the folder of the same files: the same
// review, word for word, and the same conversion; a damaged archive is
// refused with its name.
TEST(ReviewCommand, AZipOfPsqRecordsIsReviewedAsItsFolder) {
    if (UnderWine()) GTEST_SKIP() << "the Windows build reads no zip archives";
    const std::string data = std::string(FIVEROW_SOURCE_DIR) + "/tests/data/";
    TempDir dir;
    // Both ways of reading records are tried, since each must give the same text from the archive
    // as from the folder.
    for (const char* form : {"--review", "--convert"}) {
        SCOPED_TRACE(form);
        // The review of the proofs alone: how the records are read is what
        // is compared, and a judgement would only make it slower.
        std::vector<std::string> extra = {"--nodes", "0"};
        // --convert takes a target format in place of the node count.
        if (std::string(form) == "--convert") extra = {"--to", "sgf"};
        std::vector<std::string> zipArgs = {form, data + "psq-games.zip"};
        std::vector<std::string> folderArgs = {form, data + "psq-games"};
        zipArgs.insert(zipArgs.end(), extra.begin(), extra.end());
        folderArgs.insert(folderArgs.end(), extra.begin(), extra.end());
        const ProcessResult zip = RunProcess(FiverowBinary(), zipArgs, dir.Path);
        const ProcessResult folder = RunProcess(FiverowBinary(), folderArgs, dir.Path);
        ASSERT_EQ(zip.Status, 0) << zip.Err;
        ASSERT_EQ(folder.Status, 0) << folder.Err;
        // Being equal word for word also means that neither output names the archive or the folder
        // it came from.
        EXPECT_EQ(zip.Out, folder.Out);
        // More than three lines, so that two empty or nearly empty outputs can't pass as equal.
        EXPECT_EQ(std::count(zip.Out.begin(), zip.Out.end(), '\n') > 3, true);
    }
    const ProcessResult text =
        RunProcess(FiverowBinary(), {"--review", data + "psq-games.zip", "--nodes", "0"}, dir.Path);
    // A game is named by its file inside the archive, not by the archive.
    EXPECT_NE(text.Out.find("Game 3 (game-3.psq): "), std::string::npos) << text.Out;
    // The four bytes that open a zip's local file header, then plain text: the file looks like an
    // archive at its start and fails only when it is read further.
    WriteFile(dir.Path / "bad.zip", std::string("PK\x03\x04", 4) + "not an archive");
    const ProcessResult bad = RunProcess(FiverowBinary(), {"--review", "bad.zip"}, dir.Path);
    EXPECT_EQ(bad.Status, 2);
    EXPECT_NE(bad.Err.find("bad.zip: not a zip archive that can be read"), std::string::npos)
        << bad.Err;
}

TEST(ConvertCommand, SgfToMovesAndBackGivesTheSameGames) {
    for (const auto& file : RecordFiles()) {
        SCOPED_TRACE(file.string());
        TempDir dir;
        // The rows are counted from the top in each conversion of this test. A move string doesn't
        // say which way its rows run, so mixing the two ways would turn the board upside down on
        // reading back.
        const ProcessResult moves =
            RunProcess(FiverowBinary(),
                       {"--convert", file.string(), "--to", "moves", "--rows", "top"}, dir.Path);
        ASSERT_EQ(moves.Status, 0) << moves.Err;
        WriteFile(dir.Path / "moves.txt", moves.Out);
        // The size is told from the path, not from the record: a record of 20 by 20 needs 20 in
        // its path, one of 15 by 15 must not have it, and there is no place for a third size.
        const std::string size = file.string().find("20") != std::string::npos ? "20" : "15";
        // A move string carries no size: a game of another size than 15 says how to read it back.
        const bool warned =
            moves.Err.find("warning: a move string carries no size; read it back with --size 20") !=
            std::string::npos;
        // The warning must be there for 20 and must be missing for 15, the size assumed when none
        // is given.
        EXPECT_EQ(warned, size == "20") << moves.Err;
        const ProcessResult sgf = RunProcess(
            FiverowBinary(),
            {"--convert", "moves.txt", "--to", "sgf", "--rows", "top", "--size", size}, dir.Path);
        ASSERT_EQ(sgf.Status, 0) << sgf.Err;
        WriteFile(dir.Path / "back.sgf", sgf.Out);
        const ProcessResult again = RunProcess(
            FiverowBinary(), {"--convert", "back.sgf", "--to", "moves", "--rows", "top"}, dir.Path);
        // Comparing two move strings alone would miss an error made the same way in both
        // directions, so the reviews of the two SGF files are compared as well.
        EXPECT_EQ(again.Out, moves.Out);
        // The move points, as the review sees them, are the same as in the original.
        const ProcessResult a = RunProcess(
            FiverowBinary(), {"--review", file.string(), "--json", "--nodes", "0"}, dir.Path);
        const ProcessResult b = RunProcess(
            FiverowBinary(), {"--review", "back.sgf", "--json", "--nodes", "0"}, dir.Path);
        EXPECT_EQ(a.Status, 0) << a.Err;
        EXPECT_EQ(b.Status, 0) << b.Err;
        // The points played, from the original and from the file that went there and back.
        std::vector<std::string> pa, pb;
        for (const auto& l : JsonLines(a.Out))
            if (l["type"] == "move") pa.push_back(l["played"]);
        for (const auto& l : JsonLines(b.Out))
            if (l["type"] == "move") pb.push_back(l["played"]);
        EXPECT_EQ(pa, pb);
        EXPECT_FALSE(pa.empty());
    }
}

TEST(ExplainCommand, ARecordExplainsAsTheExchangeFilesOfTheSamePosition) {
    // The same position is given in two forms, as a move string and as a folder of exchange files,
    // and the two explanations must agree.
    TempDir dir;
    // After move 6 of h8 i9 j10 k11 ... on 20 by 20 (rows from the top): x to play.
    WriteFile(dir.Path / "g.txt", "j10k11j11k12l10m10\n");
    const ProcessResult record =
        RunProcess(FiverowBinary(),
                   {"--explain", "g.txt", "--rows", "top", "--size", "20", "--json"}, dir.Path);
    ASSERT_EQ(record.Status, 0) << record.Err;
    TempDir game;
    // The same six stones by column and row. With rows from the top j10 is column 10, row 10, and
    // x has the moves 1, 3 and 5: j10, j11 and l10.
    TBoardCells cells = CellsWith(
        {{10, 10, 'x'}, {11, 11, 'o'}, {10, 11, 'x'}, {11, 12, 'o'}, {12, 10, 'x'}, {13, 10, 'o'}});
    // One file holds the side to move and the other the rows of the board. After six moves it is
    // x's turn again.
    WriteFile(game.Path / "Tah.dat", "x");
    WriteFile(game.Path / "plocha.dat", Join(RowsOf(cells), "\n"));
    const ProcessResult files =
        RunProcess(FiverowBinary(), {"--explain", game.Path.string(), "--json"}, dir.Path);
    ASSERT_EQ(files.Status, 0) << files.Err;
    nlohmann::json a = nlohmann::json::parse(record.Out), b = nlohmann::json::parse(files.Out);
    // The time taken differs from run to run and has to go before the two values can be equal.
    a.erase("milliseconds");
    b.erase("milliseconds");
    EXPECT_EQ(a, b);
    const ProcessResult earlier = RunProcess(
        FiverowBinary(), {"--explain", "g.txt", "--move", "5", "--size", "20", "--json"}, dir.Path);
    // --move 5 means the position after the fifth move: x has played moves 1, 3 and 5, so o is to
    // play.
    EXPECT_EQ(nlohmann::json::parse(earlier.Out)["side"], "o");
    // The text names the answer as players write it too, as the review does.
    const ProcessResult text = RunProcess(
        FiverowBinary(), {"--explain", "g.txt", "--rows", "top", "--size", "20"}, dir.Path);
    ASSERT_EQ(text.Status, 0) << text.Err;
    const auto answer = a["answer"];
    // The JSON counts columns and rows from 0 and a BoardPoint from 1, so an answer of 9,9 becomes
    // 10,10.
    const BoardPoint p{answer[0].get<int32_t>() + 1, answer[1].get<int32_t>() + 1};
    EXPECT_NE(text.Out.find("Answer: " + FormatAnswer(p) + " (" + PointName(p, 20) +
                            " as players write it)\n"),
              std::string::npos)
        << text.Out;
}

TEST(ReviewCommand, PicturesForEveryGame) {
    TempDir dir;
    // Neither pictures nor sub exists in the new folder, so the review has to make both levels.
    const ProcessResult r =
        RunProcess(FiverowBinary(), {"--review", Fixture15, "--svg", "pictures/sub"}, dir.Path,
                   {.Input = "",
                    .TimeoutSeconds = 900}); // every position judged: minutes under the sanitizers
    ASSERT_EQ(r.Status, 0) << r.Err;
    for (int g = 1; g <= 6; ++g) {
        const std::string chart =
            ReadFile(dir.Path / "pictures/sub" / ("game-" + std::to_string(g) + ".svg"));
        // The quote before mark and the space after it matter: the class review-mark, looked for
        // below in another picture, would not match.
        EXPECT_NE(chart.find("class=\"mark "), std::string::npos) << g;
        EXPECT_NE(chart.find("class=\"chance\""), std::string::npos) << g;
        EXPECT_NE(chart.find("</svg>"), std::string::npos) << g;
    }
    EXPECT_NE(ReadFile(dir.Path / "pictures/sub/game-1-x-worst.svg").find("class=\"review-mark\""),
              std::string::npos);
    // An ordinary file stands where the picture folder should be made. The failure to write has a
    // status of its own, 1, apart from the 2 and 3 of bad usage and refused games.
    WriteFile(dir.Path / "file", "");
    EXPECT_EQ(RunProcess(FiverowBinary(), {"--review", Fixture15, "--svg", "file", "--nodes", "0"},
                         dir.Path)
                  .Status,
              1);
}

TEST(ReviewCommand, TheSolversFactsForEveryMoveAndEachGamesTurningPoints) {
    TempDir dir;
    const ProcessResult json =
        RunProcess(FiverowBinary(), {"--review", Fixture15, "--json", "--nodes", "0"}, dir.Path);
    ASSERT_EQ(json.Status, 0) << json.Err;
    std::istringstream lines(json.Out);
    size_t moves = 0, losing = 0;
    // A set, so that a game in which both sides have a losing move counts once.
    std::set<size_t> gamesWithTurningPoints;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json o = nlohmann::json::parse(line);
        // A game's line gives for each side its first losing move, or null if it has none. One
        // side with a losing move is enough for the game to count.
        if (o["type"] == "game") {
            for (const char* side : {"x", "o"})
                if (!o["turning_points"][side]["losing_move"].is_null())
                    gamesWithTurningPoints.insert(o["game"].get<size_t>());
            continue;
        }
        if (o["type"] != "move") continue;
        ++moves;
        // Only the presence of the field is asked: null is a proper value, and a reader of the
        // output can count on finding the key.
        for (const char* field : {"win_before", "missed_win", "losing_move", "already_lost",
                                  "losing", "scripted", "played_name", "engine_name"})
            EXPECT_TRUE(o.contains(field)) << field << " in " << line;
        // Three forms are allowed: null, the word undecided, or an object with the winning line.
        // The winner plays both the first and the last move of a line, so its length is odd: three
        // moves of the winner and two replies make 5.
        const nlohmann::json& win = o["win_before"];
        EXPECT_TRUE(win.is_null() || win == "undecided" || win["line"].size() % 2 == 1) << line;
        if (o["losing_move"] == true) {
            ++losing;
            // A losing move must come with the line that punishes it, and each point of that line
            // has its name at the same place in line_names.
            EXPECT_FALSE(o["losing"]["line"].empty()) << line;
            EXPECT_EQ(o["losing"]["line"].size(), o["losing"]["line_names"].size()) << line;
        }
        // The match tool marks its opening moves, the first among them.
        if (o["move"] == 1) {
            EXPECT_EQ(o["scripted"], true) << line;
        }
    }
    // Floors against an empty pass: the checks above say nothing if the loop saw few moves or no
    // losing one.
    EXPECT_GT(moves, 100u);
    EXPECT_GT(losing, 0u);
    // Every game of the file was lost by somebody: each has a losing move.
    EXPECT_EQ(gamesWithTurningPoints.size(), 6u);

    const ProcessResult text = RunProcess(FiverowBinary(), {"--review", Fixture15}, dir.Path);
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("Turning points of game 1:\n  x: first losing move at move "),
              std::string::npos)
        << text.Out;
    // In the players' notation: a column letter and a row number, never "c,r".
    const size_t turning = text.Out.find("first losing move at move ");
    const std::string after = text.Out.substr(turning, text.Out.find('\n', turning) - turning);
    // The first and the last character are left out because both neighbours are read. Writing i +
    // 1 < size() instead of i < size() - 1 keeps an empty string from wrapping round.
    for (size_t i = 1; i + 1 < after.size(); ++i) {
        // A comma between two digits, as in 7,6, is the protocol's form. A comma followed by a
        // space is ordinary text and passes. The cast is needed because isdigit is undefined for
        // negative values of char.
        EXPECT_FALSE(after[i] == ',' && std::isdigit(static_cast<unsigned char>(after[i - 1])) &&
                     std::isdigit(static_cast<unsigned char>(after[i + 1])))
            << after;
    }
    const ProcessResult protocol =
        RunProcess(FiverowBinary(),
                   {"--review", Fixture15, "--notation", "protocol", "--game", "2"}, dir.Path);
    ASSERT_EQ(protocol.Status, 0) << protocol.Err;
    // rfind from position 0 can match only at the start, so the output must begin with game 2.
    EXPECT_EQ(protocol.Out.rfind("Game 2:", 0), 0u) << "--game reviews that game alone";
    EXPECT_EQ(protocol.Out.find("Game 1:"), std::string::npos);
    // The same review in the other notation gives a point as column and row with a comma, the form
    // that the loop above rules out.
    EXPECT_NE(protocol.Out.find("  x     7,6 "), std::string::npos) << protocol.Out;
}

TEST(ReviewCommand, TheRuleOfEachGameFromItsRecordOrFromRule) {
    // x's ninth move h8 makes two threes: forbidden under renju, named by the
    // record's RU or by --rule for a move string; under freestyle no fact.
    struct Case {
        const char* name;
        std::string record;
        std::vector<std::string> args;
        std::vector<std::string> said; // parts of the output
        std::vector<std::string> unsaid;
    };
    // x has f8, g8, h10 and h9 when move 9 puts h8 down: f8, g8, h8 make a three along the row and
    // h8, h9, h10 one along the column. The stones of o stand on every second point of column a
    // and stay out of the way.
    const std::string moves = "f8a1g8a3h10a5h9a7h8\n";
    const std::string forbidden = "losing move: forbidden for x, a double three";
    // Each row lists what must be said and what must not. The third shows that RU in the record
    // wins over --rule, and the fourth stops after move 8, when h8 is still empty and can be named
    // as forbidden.
    const std::vector<Case> cases = {
        {"a move string under --rule renju",
         moves,
         {"--review", "game.txt", "--rule", "renju"},
         {forbidden, "rule renju", "not compared with the engine"},
         {"agreed with the engine"}},
        {"the same under freestyle",
         moves,
         {"--review", "game.txt"},
         {"agreed with the engine"},
         {forbidden, "rule renju"}},
        {"an SGF naming renju, whatever --rule says",
         "",
         {"--review", "game.sgf", "--rule", "standard"},
         {forbidden, "rule renju"},
         {}},
        {"the explanation under renju",
         moves,
         {"--explain", "game.txt", "--rule", "renju", "--move", "8"},
         {"Under renju, x (black) to move", "Forbidden for x: h8 (double three).",
          "The strong level at depth 4 plays"},
         {"heat"}},
        {"the JSON review names the rule and the forbidden point",
         moves,
         {"--review", "game.txt", "--rule", "renju", "--json"},
         {"\"forbidden\":\"double three\"", "\"rule\":\"renju\"", "\"engine\":null"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path / "game.txt", moves);
        // The SGF is made from the move string by the program itself, so both files hold the same
        // nine moves and differ in the rule alone.
        const ProcessResult converted =
            RunProcess(FiverowBinary(), {"--convert", "game.txt", "--to", "sgf"}, dir.Path);
        ASSERT_EQ(converted.Status, 0) << converted.Err;
        std::string sgf = converted.Out;
        // RU goes in just before the size, among the properties of the first node. Should the
        // conversion write no SZ, find gives npos and insert throws, which fails the test.
        sgf.insert(sgf.find("SZ["), "RU[Renju]");
        WriteFile(dir.Path / "game.sgf", sgf);
        const ProcessResult r = RunProcess(FiverowBinary(), c.args, dir.Path);
        // A forbidden move is a fact in the report and no reason to refuse the game, so the status
        // stays 0 in all the rows.
        EXPECT_EQ(r.Status, 0) << r.Err;
        for (const std::string& part : c.said)
            EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n" << r.Out;
        for (const std::string& part : c.unsaid)
            EXPECT_EQ(r.Out.find(part), std::string::npos) << part;
    }
}
