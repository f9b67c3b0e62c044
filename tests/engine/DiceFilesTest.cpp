// The pre-rolled dice file and the roll counts file, byte for byte, with the reader's alerts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Dice.h"
#include "engine/DiceFiles.h"
#include "files/Preferences.h"
#include "platform/Folders.h"
#include "platform/Random.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/StandIns.h"

namespace fs = std::filesystem;

namespace {

// Collects the alerts in the order they are raised. It outlives a single test, so SetUp has to
// empty it.
std::vector<std::string> gAlerts;
void recordAlert(std::string_view text) {
    // The view is copied into a string of its own, because the caller's text may be gone by the
    // time a test looks at it.
    gAlerts.emplace_back(text);
}

// Reads in binary mode so that line ends are compared as stored. A file that cannot be opened
// gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates the folders on the way and replaces an existing file. Binary mode matters here: the
// tests choose between \r, \n and \r\n, and text mode could change them on some platforms.
void writeFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

fs::path golden(const char* name) {
    return fs::path(QUORVANE_TEST_DATA) / "dice" / name;
}

// n valid lines "a, b" of the given line end, the dice running through every roll.
std::string validRolls(int n, const char* end = "\r") {
    // Roll k has the dice 1 + k % 6 and 1 + (k / 6) % 6, so k = 0 gives 1, 1 and k = 7 gives 2, 2.
    // All 36 ordered rolls appear before the sequence repeats, and every value lies within 1 to 6.
    std::string text;
    for (int k = 0; k < n; ++k)
        text += " " + std::to_string(1 + k % 6) + ", " + std::to_string(1 + (k / 6) % 6) + end;
    return text;
}

class DiceFiles : public testing::Test {
  protected:
    // The table tests also call this by hand at the start of each case, so it has to reset every
    // global that a case checks. It does not delete files: whatever an earlier case wrote into the
    // game folder is still there.
    void SetUp() override {
        // Fresh preferences clear diceFileLoaded and useFileDice. The checks that a failed read
        // leaves diceFileLoaded at 0 rely on this.
        gGeneralPrefs = GeneralPrefs{};
        for (i16& e : gPreRolledDice)
            e = 0;
        gPreRolledCount = 0;
        gPreRolledIndex = 0;
        for (auto& player : gDiceRollCounts)
            for (auto& first : player)
                for (i32& c : first)
                    c = 0;
        gAlerts.clear();
        gAlertMessageHook = recordAlert;
        gMessages[301] = "Dice file read";
        gMessageLine.text = "";
        gameFolder_ = fs::path(standardFolderPath(StandardFolder::Home)) / "game";
        fs::create_directories(gameFolder_);
        // Points the reader at a folder that the test controls. The writer is not affected by it
        // and puts its file on the desktop.
        gPreRolledFolderOverride = gameFolder_.string();
    }
    // The hook, the folder override and the scripted numbers are globals that outlive the fixture,
    // so a later test would still use them if they were not taken back here.
    void TearDown() override {
        gAlertMessageHook = nullptr;
        gPreRolledFolderOverride.clear();
        clearScriptedRandom();
    }

    // A table in use that a failed read must leave alone.
    static void tableInUse() {
        // The value 4 in every entry and the odd position 37 make a change easy to see. A reader
        // that stored rolls as it went would leave a 1 in entry 1, and one that reset the position
        // would leave 0.
        for (int k = 1; k <= kPreRolledEntries; ++k)
            gPreRolledDice[k] = 4;
        gPreRolledCount = kPreRolledEntries;
        gPreRolledIndex = 37;
    }
    // Compares every entry as well as the count and the position, so a table that was replaced
    // only in part fails too.
    static bool tableStillInUse() {
        for (int k = 1; k <= kPreRolledEntries; ++k)
            if (gPreRolledDice[k] != 4) return false;
        return gPreRolledCount == kPreRolledEntries && gPreRolledIndex == 37;
    }

    fs::path gameFolder_;
};

// The scripted generator the golden file was drawn with.
void scriptGenerator() {
    // The state sits behind a shared pointer so that copies of the lambda advance one common
    // sequence. A state captured by value would start again in each copy. The remainder by 2^31
    // keeps each result non-negative as an int32_t.
    auto state = std::make_shared<uint32_t>(20240611u);
    setScriptedRandom([state]() -> int32_t {
        *state = static_cast<uint32_t>((static_cast<uint64_t>(*state) * 1103515245u + 12345u) % 2147483648u);
        return static_cast<int32_t>(*state);
    });
}

TEST_F(DiceFiles, ThousandRollsAreWrittenToTheDesktopAndReadBack) {
    // The script goes in first, so that random numbers taken while the pool is set up or the file
    // is written come from it. Changing how many numbers are drawn, or their order, changes the
    // dice and breaks the match with the golden file.
    scriptGenerator();
    initDicePool();
    writeRandomDiceRollsFile();
    const fs::path written = fs::path(standardFolderPath(StandardFolder::Desktop)) / "Random Dice Rolls";
    const std::string text = readFile(written);
    EXPECT_EQ(text, readFile(golden("RandomDiceRolls-1000")));
    // A successful write switches the game over to the new table and starts it from the beginning.
    // Flags that are on hold 255.
    EXPECT_EQ(gGeneralPrefs.useFileDice, 255);
    EXPECT_EQ(gPreRolledIndex, 0);
    EXPECT_EQ(gPreRolledCount, kPreRolledEntries);
    // The next dice of the game are the file's, in order.
    EXPECT_EQ(nextDie(), text[1] - '0');
    EXPECT_EQ(nextDie(), text[4] - '0');

    // Entry 0 of the table is not used, so the copy starts at entry 1 and drawn[0] is the first
    // die of the file.
    std::vector<i16> drawn(gPreRolledDice + 1, gPreRolledDice + kPreRolledEntries + 1);
    // Without clearing the table, the comparison below would succeed even if the reader stored
    // nothing.
    for (i16& e : gPreRolledDice)
        e = 0;
    // The writer uses the desktop and the reader the game folder, so the file has to be carried
    // over by hand.
    fs::copy_file(written, gameFolder_ / "Random Dice Rolls");
    // The reader returns -1 when the file was taken and 0 when it was refused.
    EXPECT_EQ(readRandomDiceRollsFile(), -1);
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_EQ(std::vector<i16>(gPreRolledDice + 1, gPreRolledDice + kPreRolledEntries + 1), drawn);
    EXPECT_EQ(gGeneralPrefs.diceFileLoaded, 255);
    EXPECT_EQ(gPreRolledIndex, 0);
    EXPECT_EQ(gMessageLine.text.str(), "Dice file read");
    // Two dice were already taken above. Getting the first die again shows that reading a file
    // sends the position back to the start.
    EXPECT_EQ(nextDie(), drawn[0]);
}

// With a dice file loaded the table used to be drawn from itself; the new rolls come from the pool.
TEST_F(DiceFiles, NewTableIsNotACopyOfTheLoadedOne) {
    // The loaded table holds only 4s and the pool only 2s, so each die tells where it came from.
    // The first draw takes the 2 in slot 1 and leaves a 1 there, which every later draw then
    // finds. A table copied from itself would show 4s.
    tableInUse();
    gGeneralPrefs.diceFileLoaded = kByteTrue;
    for (int k = 1; k <= kDicePoolSlots; ++k)
        gDicePool[k] = 2;
    setScriptedRandomValues({0}); // every pool draw takes slot 1 and refills it with a 1
    writeRandomDiceRollsFile();
    EXPECT_EQ(gPreRolledDice[1], 2);
    EXPECT_EQ(gPreRolledDice[2], 1);
    EXPECT_EQ(gPreRolledDice[kPreRolledEntries], 1);
    EXPECT_EQ(gPreRolledIndex, 0);
}

TEST_F(DiceFiles, UnwritableDesktopLeavesTheTableAndThePoolDice) {
    tableInUse();
    // The flag is set beforehand so that the 0 expected below has to come from the failed write.
    gGeneralPrefs.useFileDice = kByteTrue;
    const fs::path desktop = standardFolderPath(StandardFolder::Desktop);
    // A directory with the file's name makes opening the file for writing fail on every platform,
    // without any change of permissions.
    fs::create_directories(desktop / "Random Dice Rolls"); // a folder where the file should go
    writeRandomDiceRollsFile();
    EXPECT_TRUE(tableStillInUse());
    EXPECT_EQ(gGeneralPrefs.useFileDice, 0);
    EXPECT_TRUE(gAlerts.empty());
}

// The lower limit is 999 rolls and the upper limit 1000. A file of 1200 rolls fills 2000 entries
// and the rest is ignored, while 998 rolls are refused with the number found. The cases also cover
// the three kinds of line end.
TEST_F(DiceFiles, ReaderAcceptsNineHundredNinetyNineRollsAndStopsAtAThousand) {
    struct Case {
        int lines;
        const char* end;
        i16 result;
        i16 entries;
        const char* alert;
    };
    const Case cases[] = {
        {999, "\r", -1, 1998, nullptr},
        {1000, "\n", -1, 2000, nullptr},
        {1200, "\r\n", -1, 2000, nullptr},
        {998, "\r", 0, 0, "not enough rolls in file - 998"},
        {0, "\r", 0, 0, "not enough rolls in file - 0"},
    };
    for (const Case& c : cases) {
        // The order matters: SetUp zeroes the table, so filling it has to come afterwards. The
        // alerts of the previous case go at the same time.
        SetUp();
        tableInUse();
        writeFile(gameFolder_ / "Random Dice Rolls", validRolls(c.lines, c.end));
        EXPECT_EQ(readRandomDiceRollsFile(), c.result) << c.lines;
        if (c.alert == nullptr) {
            EXPECT_TRUE(gAlerts.empty()) << c.lines;
            EXPECT_EQ(gPreRolledCount, c.entries) << c.lines;
            EXPECT_EQ(gPreRolledDice[1], 1);
            // Odd entries hold first dice, so this is the first die of the last roll stored. For
            // 1998 entries it is entry 1997, roll 998 counted from 0, which gives 1 + 998 % 6 = 3.
            // For 2000 entries it is roll 999, which gives 4.
            EXPECT_EQ(gPreRolledDice[c.entries - 1], 1 + (c.entries / 2 - 1) % 6) << c.lines;
            EXPECT_EQ(gGeneralPrefs.diceFileLoaded, 255);
        } else {
            ASSERT_EQ(gAlerts.size(), 1u) << c.lines;
            EXPECT_EQ(gAlerts[0], c.alert);
            EXPECT_TRUE(tableStillInUse()) << c.lines;
            EXPECT_EQ(gGeneralPrefs.diceFileLoaded, 0);
        }
    }
}

// The fifth data line varies; two empty lines before it are not counted in the alert's line number.
TEST_F(DiceFiles, ReaderSplitsEachLineAtItsFirstSeparator) {
    struct Case {
        const char* line;
        i16 first;
        i16 second;
        const char* alert;
    };
    // A tab is preferred to a comma and a comma to a blank. In " 3, 5" the comma therefore decides
    // and the leading blank is harmless, but " 35" has only the blank, so its first die is empty
    // and out of range. Without a separator the line gets the other alert. The twenty-digit number
    // must not wrap round into 1 to 6, and the last case shows that the alert quotes at most 63
    // characters of a line.
    const Case cases[] = {
        {"3,5", 3, 5, nullptr},
        {" 3, 5", 3, 5, nullptr},
        {"3 ,  5", 3, 5, nullptr},
        {"3\t5", 3, 5, nullptr},
        {"3 5", 3, 5, nullptr},
        {"3\t5,6", 3, 5, nullptr},    // a tab wins over the comma
        {"3.9, 5.2x", 3, 5, nullptr}, // truncated; reading stops at the x
        {"35", 0, 0, "something is wrong with the data in Random Dice Rolls\rline 5- 35"},
        {" 35", 0, 0, "out of range die value in Random Dice Rolls\rline 5\rline data =  35"},
        {"7, 1", 0, 0, "out of range die value in Random Dice Rolls\rline 5\rline data = 7, 1"},
        {"0,3", 0, 0, "out of range die value in Random Dice Rolls\rline 5\rline data = 0,3"},
        {"-2, 3", 0, 0, "out of range die value in Random Dice Rolls\rline 5\rline data = -2, 3"},
        {"99999999999999999999, 3", 0, 0,
         "out of range die value in Random Dice Rolls\rline 5\rline data = 99999999999999999999, 3"},
        {"x, y", 0, 0, "out of range die value in Random Dice Rolls\rline 5\rline data = x, y"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890", 0, 0,
         "something is wrong with the data in Random Dice Rolls\rline 5- "
         "123456789012345678901234567890123456789012345678901234567890123"},
    };
    for (const Case& c : cases) {
        SetUp();
        tableInUse();
        const std::string text = validRolls(4) + "\r\r" + c.line + "\r" + validRolls(995);
        writeFile(gameFolder_ / "Random Dice Rolls", text);
        const i16 result = readRandomDiceRollsFile();
        if (c.alert == nullptr) {
            EXPECT_EQ(result, -1) << c.line;
            EXPECT_TRUE(gAlerts.empty()) << c.line;
            // Roll 5 fills entries 2 * 5 - 1 = 9 and 10, which also shows that the empty lines
            // took no entries.
            EXPECT_EQ(gPreRolledDice[9], c.first) << c.line;
            EXPECT_EQ(gPreRolledDice[10], c.second) << c.line;
        } else {
            EXPECT_EQ(result, 0) << c.line;
            ASSERT_EQ(gAlerts.size(), 1u) << c.line;
            EXPECT_EQ(gAlerts[0], c.alert);
            EXPECT_TRUE(tableStillInUse()) << c.line; // the rolls before the fault are not kept
        }
    }
}

TEST_F(DiceFiles, ReaderNeedsNothingButTextWithoutCrashing) {
    // The explicit length of 5 keeps the zero byte in the string, since a plain literal would end
    // there. The literal is split after \0 because \05 would be read as a single octal escape.
    const std::string nasty[] = {std::string("3,\0"
                                             "5\r",
                                             5),
                                 std::string(5000, ','), std::string(100000, '1'), "\xff\xfe,\x80\r",
                                 "\r\n\r\n\n\n"};
    for (const std::string& text : nasty) {
        SetUp();
        tableInUse();
        writeFile(gameFolder_ / "Random Dice Rolls", text);
        // None of the inputs holds 999 usable rolls, so each one has to end in a refusal with
        // exactly one alert and the old table in place.
        EXPECT_EQ(readRandomDiceRollsFile(), 0);
        EXPECT_EQ(gAlerts.size(), 1u);
        EXPECT_TRUE(tableStillInUse());
    }
}

TEST_F(DiceFiles, ReaderLooksForTheTextFileSecond) {
    struct Case {
        bool plain;
        bool txt;
        i16 result;
        i16 firstDie;
    };
    // The first die shows which file was read: the .txt file begins with 6, 6 and the plain one
    // with 1, 1. When both exist the plain name wins, and when neither does the reader reports
    // that the file was not found.
    const Case cases[] = {{false, true, -1, 6}, {true, true, -1, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        // SetUp keeps the folder, so files of the previous case would still be found. The folder
        // is created again because the last case writes nothing into it.
        fs::remove_all(gameFolder_);
        fs::create_directories(gameFolder_);
        if (c.plain) writeFile(gameFolder_ / "Random Dice Rolls", validRolls(1000));
        if (c.txt) writeFile(gameFolder_ / "Random Dice Rolls.txt", " 6, 6\r" + validRolls(999));
        EXPECT_EQ(readRandomDiceRollsFile(), c.result);
        if (c.result == 0) {
            ASSERT_EQ(gAlerts.size(), 1u);
            EXPECT_EQ(gAlerts[0], "Random Dice Rolls file not found in game folder");
        } else {
            EXPECT_EQ(gPreRolledDice[1], c.firstDie);
        }
    }
}

// Each count spells out its own position, so player 1 with 2-3 holds 123 and a mix-up of player,
// row or column is visible. The two exceptions add a zero and a six-digit number to the file.
void fixedCounts() {
    for (int p = 0; p <= 1; ++p)
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                gDiceRollCounts[p][i][j] = p * 100 + i * 10 + j;
    gDiceRollCounts[0][1][1] = 0;
    gDiceRollCounts[1][6][6] = 123456;
}

TEST_F(DiceFiles, RollCountsRoundTripThroughTheProgramFolder) {
    fixedCounts();
    saveDiceRollsStats();
    const fs::path file = fs::path(programFolderPath()) / "DiceRolls";
    EXPECT_EQ(readFile(file), readFile(golden("DiceRolls")));

    // Copies the whole array of 2 * 7 * 7 counts as one flat run, with the unused index 0
    // included. The cell [p][i][j] is then found at (p * 7 + i) * 7 + j, so [1][2][3] is element
    // 66.
    std::vector<i32> saved(&gDiceRollCounts[0][0][0], &gDiceRollCounts[0][0][0] + 2 * 7 * 7);
    // No count in the file is -1, so a cell that the reader skipped cannot pass for one that it
    // restored. Only faces 1 to 6 are compared afterwards.
    for (auto& player : gDiceRollCounts)
        for (auto& first : player)
            for (i32& c : first)
                c = -1;
    loadDiceRollsStats();
    for (int p = 0; p <= 1; ++p)
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                EXPECT_EQ(gDiceRollCounts[p][i][j], saved[(p * 7 + i) * 7 + j]) << p << i << j;
}

TEST_F(DiceFiles, RollCountsFallBackToTheDocumentsStatsFolder) {
    // The lambda creates the folder while the arguments are evaluated, before copy_file runs,
    // since copy_file does not create missing folders.
    fs::copy_file(golden("DiceRolls"), [] {
        const fs::path folder =
            fs::path(standardFolderPath(StandardFolder::Documents)) / "Quorvane Zora Zezizo Stats";
        fs::create_directories(folder);
        return folder / "DiceRolls";
    }());
    loadDiceRollsStats();
    // The golden file holds the numbers of fixedCounts, where player 0 with 2-3 is 0 + 20 + 3 =
    // 23.
    EXPECT_EQ(gDiceRollCounts[0][2][3], 23);
    EXPECT_EQ(gDiceRollCounts[1][6][6], 123456);
    // Looking created the program folder; the next quit writes there.
    EXPECT_TRUE(fs::is_directory(programFolderPath()));
    saveDiceRollsStats();
    EXPECT_EQ(readFile(fs::path(programFolderPath()) / "DiceRolls"), readFile(golden("DiceRolls")));
}

TEST_F(DiceFiles, RollCountsReaderIsLenient) {
    struct Case {
        const char* name;
        std::string text;
        i32 c0_1_1, c0_1_2, c0_1_6, c0_2_1, c1_1_1;
    };
    const Case cases[] = {
        {"no file: counts kept", "", 7, 7, 7, 7, 7},
        {"quotes, tabs and signs", "\"12\",\t 3, -4, x9, 5, 6,\r", 12, 3, 6, 7, 7},
        {"short line: the rest read as 0", " 1, 2\r", 1, 2, 0, 7, 7},
        {"file ends: later lines kept", " 1, 2, 3, 4, 5, 6,\r 8, 8, 8, 8, 8, 8,", 1, 2, 6, 8, 7},
        {"line feeds", " 1, 1, 1, 1, 1, 1,\n 2, 2, 2, 2, 2, 2,\n\n\n\n\n\n 5, 5, 5, 5, 5, 5,\n", 1, 1, 1, 2,
         5},
        {"crlf line ends", " 1, 1, 1, 1, 1, 1,\r\n 2, 2, 2, 2, 2, 2,\r\n\r\n\r\n\r\n\r\n\r\n 5,\r\n", 1, 1, 1,
         2, 5},
        {"a huge count is held", " 99999999999, 0,\r", 2147483647, 0, 0, 7, 7},
    };
    for (const Case& c : cases) {
        SetUp();
        // Filling with 7 separates a cell that was left alone from one that was read as 0.
        for (auto& player : gDiceRollCounts)
            for (auto& first : player)
                for (i32& n : first)
                    n = 7;
        // Removes the file of the previous case. The first case relies on it, because its empty
        // text means that no file is written at all.
        fs::remove_all(programFolderPath());
        if (!c.text.empty()) writeFile(fs::path(programFolderPath()) / "DiceRolls", c.text);
        loadDiceRollsStats();
        EXPECT_EQ(gDiceRollCounts[0][1][1], c.c0_1_1) << c.name;
        EXPECT_EQ(gDiceRollCounts[0][1][2], c.c0_1_2) << c.name;
        EXPECT_EQ(gDiceRollCounts[0][1][6], c.c0_1_6) << c.name;
        EXPECT_EQ(gDiceRollCounts[0][2][1], c.c0_2_1) << c.name;
        EXPECT_EQ(gDiceRollCounts[1][1][1], c.c1_1_1) << c.name;
    }
}

} // namespace
