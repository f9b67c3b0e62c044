// The "Dice Rolls Analysis" report, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DiceAnalysis.h"
#include "platform/Folders.h"
#include "shell/MessageTable.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the carriage returns as they are on disk, which a byte-for-byte comparison
// needs. A file that cannot be opened reads as an empty string, so a missing report shows up as a
// difference from the golden text and not as an error here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Cuts at each carriage return and drops it, so the index of a line is its position in the report,
// counted from 0. Text after the last carriage return is not returned but fails the check:
// "a\rb\r" gives two lines, while "a\rb" gives one line and a failure.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with a carriage return";
    return lines;
}

class DiceAnalysis : public testing::Test {
  protected:
    // The report takes the names of the two players from this table, so they must be set before it
    // is built. Message 83 heads the rows of player 0 and message 82 those of player 1.
    void SetUp() override {
        gMessages[83] = "You";
        gMessages[82] = "Computer";
    }
    // Indexed by player, first die and second die. Faces count from 1, so index 0 of the two dice
    // stays unused. Each test gets a new fixture and therefore starts from all zeros.
    DiceRollCounts counts_ = {};
};

TEST_F(DiceAnalysis, FixedCountsGiveTheGoldenReportOnTheDesktop) {
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            // The extra 3 for a first die of 2 makes the table uneven: 2-3 holds 6 + 3 = 9 but 3-2
            // holds 6. A report that swaps the two dice would therefore differ from the golden
            // file.
            counts_[0][i][j] = (i * j) % 7 + (i == 2 ? 3 : 0);
            counts_[1][i][j] = (i + j) % 5 + (i == j ? 4 : 0);
        }
    showDiceRollsAnalysis(counts_);
    const std::string written =
        readFile(fs::path(standardFolderPath(StandardFolder::Desktop)) / "Dice Rolls Analysis");
    EXPECT_EQ(written, readFile(fs::path(QUORVANE_TEST_DATA) / "dice" / "DiceRollsAnalysis-fixed"));
    // An empty text would give 0 lines, so this count also rules out a match between two files
    // that both failed to open.
    EXPECT_EQ(linesOf(written).size(), 77u);
}

TEST_F(DiceAnalysis, TenRollsOfThreeFive) {
    // Ten rolls of 8 pips make 80 pips. A double plays four dice, so the expected average is 294 /
    // 36 = 8.17 pips. From that follow 80 / 8.17 = 9.8, shown as 10 expected rolls, and 10 / 6 =
    // 1.67, shown as 2 expected doubles.
    counts_[0][3][5] = 10;
    const std::vector<std::string> lines = linesOf(buildDiceRollsAnalysis(counts_));
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[0], std::string(34, ' ') + "Dice Rolls Analysis");
    EXPECT_EQ(lines[2], "                1          2          3          4          5          6");
    EXPECT_EQ(lines[3], "You");
    EXPECT_EQ(lines[6], "      3          0          0          0          0         10          0");
    EXPECT_EQ(lines[11], "Computer");
    EXPECT_EQ(lines[49], " 3 - 5         10");
    EXPECT_EQ(lines[59], " 3 -         10");
    EXPECT_EQ(lines[61], " 5 -         10");
    EXPECT_EQ(lines[64], "Doubles You      - 0");
    EXPECT_EQ(lines[67], "Dice Totals You      - 80");
    EXPECT_EQ(lines[70], "Total Rolls = 10  Expected From Pips = 10");
    EXPECT_EQ(lines[72], "The average roll was 8 - 8.17 was expected");
    EXPECT_EQ(lines[74], "Total Doubles = 0  Expected From Rolls = 2");
    EXPECT_EQ(lines[76], "0% of the rolls were doubles - 16.7% (1/6) is expected");
}

TEST_F(DiceAnalysis, OneDoubleSixForTheComputer) {
    counts_[1][6][6] = 1;
    const std::vector<std::string> lines = linesOf(buildDiceRollsAnalysis(counts_));
    EXPECT_EQ(lines[26], "      6          0          0          0          0          0          1");
    EXPECT_EQ(lines[35], " 6          1");
    EXPECT_EQ(lines[62], " 6 -          2");
    EXPECT_EQ(lines[65], "Doubles Computer - 1");
    EXPECT_EQ(lines[68], "Dice Totals Computer - 24");
    EXPECT_EQ(lines[72], "The average roll was 24 - 8.17 was expected");
    EXPECT_EQ(lines[76], "100% of the rolls were doubles - 16.7% (1/6) is expected");
}

TEST_F(DiceAnalysis, OrderedRollsStayApartUntilThePairs) {
    counts_[0][1][2] = 3;
    counts_[1][2][1] = 4;
    const std::vector<std::string> lines = linesOf(buildDiceRollsAnalysis(counts_));
    EXPECT_EQ(lines[4], "      1          0          3          0          0          0          0");
    EXPECT_EQ(lines[13], "      2          4          0          0          0          0          0");
    EXPECT_EQ(lines[21], "      1          0          3          0          0          0          0");
    EXPECT_EQ(lines[22], "      2          4          0          0          0          0          0");
    EXPECT_EQ(lines[39], " 1 - 2          7");
    EXPECT_EQ(lines[72], "The average roll was 3 - 8.17 was expected");
}

// With no roll counted the average and the doubles share show 0 instead of dividing by zero.
TEST_F(DiceAnalysis, NoRollsAtAll) {
    const std::vector<std::string> lines = linesOf(buildDiceRollsAnalysis(counts_));
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[70], "Total Rolls = 0  Expected From Pips = 0");
    EXPECT_EQ(lines[72], "The average roll was 0 - 8.17 was expected");
    EXPECT_EQ(lines[74], "Total Doubles = 0  Expected From Rolls = 0");
    EXPECT_EQ(lines[76], "0% of the rolls were doubles - 16.7% (1/6) is expected");
}

// Halves round to the even neighbour: 3 rolls / 6 = 0.5 gives 0, 9 / 6 = 1.5 gives 2.
TEST_F(DiceAnalysis, ExpectedDoublesRoundHalvesToEven) {
    struct Case {
        i32 rolls;
        const char* line;
    };
    // The third case is the one that tells the rounding rules apart again: 15 / 6 = 2.5 goes down
    // to 2, where rounding halves up would give 3.
    const Case cases[] = {{3, "Total Doubles = 0  Expected From Rolls = 0"},
                          {9, "Total Doubles = 0  Expected From Rolls = 2"},
                          {15, "Total Doubles = 0  Expected From Rolls = 2"}};
    for (const Case& c : cases) {
        // The same cell is overwritten in each pass, so the total is exactly c.rolls. A roll of
        // 1-2 is no double, which keeps the first number of the line at 0.
        counts_[0][1][2] = c.rolls;
        EXPECT_EQ(linesOf(buildDiceRollsAnalysis(counts_))[74], c.line);
    }
}

} // namespace
