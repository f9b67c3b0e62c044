// The English message table: every number the sources use has a text that fits its places, the
// loading and the switch of languages, the language-menu items and the skill names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/Menus.h"
#include "platform/Resources.h"

namespace {

// Counts characters in UTF-8 text by skipping continuation bytes, whose top two bits are 10. "é"
// is C3 A9: the first byte counts and the second does not, giving 1. The text must be valid UTF-8.
int characterCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        if ((u8(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Reads the list of language 1 straight from the resources, so changes a test makes to gMessages
// do not show here. The list starts at 0, so message n is entry n - 1.
std::vector<std::string> englishMessages() {
    std::vector<std::string> list;
    getStringList(messageListId(1), list);
    return list;
}

} // namespace

using MessageTableTest = ShellFixture;

TEST_F(MessageTableTest, EveryMessageNumberTheSourcesUseHasAnEnglishText) {
    const std::filesystem::path sources = std::filesystem::path(QUORVANE_TEST_DATA) / ".." / ".." / "src";
    // Finds only numbers written out between the brackets; an index held in a variable or worked
    // out by an expression is not seen.
    const std::regex use(R"(gMessages\[\s*(\d+)\s*\])");
    std::set<int> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), use), end; it != end; ++it)
            used.insert(std::stoi((*it)[1].str()));
    }
    // With nothing found the loop below would pass without testing a single message.
    ASSERT_FALSE(used.empty());
    const std::vector<std::string> english = englishMessages();
    // Must hold before the loop, which uses the message numbers as indexes into this list.
    ASSERT_EQ(english.size(), size_t(kMessageCount));
    for (int n : used) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, kMessageCount);
        EXPECT_FALSE(english[size_t(n - 1)].empty()) << "message " << n;
    }
}

TEST_F(MessageTableTest, EveryTextFitsTheMessageLine) {
    const std::vector<std::string> english = englishMessages();
    for (size_t i = 0; i < english.size(); ++i)
        EXPECT_LE(characterCount(english[i]), kMessageLineLength) << "message " << i + 1;
    // The longest joined sentences still fit: the farewell, a two-human prompt with a 15-letter
    // name, a result sentence.
    EXPECT_LE(characterCount(farewellText(5, "20:00:00").view()), kMessageLineLength);
    const std::string longName = "Maximilianusson";
    EXPECT_LE(characterCount(longName + ", " + gMessages[213].str()), kMessageLineLength);
    EXPECT_LE(characterCount(longName + ", " + gMessages[178].str()), kMessageLineLength);
    // Joined with single spaces, as a two-digit score would stand in the sentence, so the spaces
    // count towards the limit too.
    const std::string result = longName + " " + gMessages[84].str() + " " + gMessages[87].str() + " " +
                               gMessages[88].str() + " 64 " + gMessages[89].str();
    EXPECT_LE(characterCount(result), kMessageLineLength);
}

TEST_F(MessageTableTest, LoadingRenewsTheDefaultNames) {
    EXPECT_EQ(gMessages[83], "Player");
    EXPECT_EQ(gMessages[82], "Computer");
    // The order is reversed against the message numbers: player 0 takes message 83 and player 1,
    // the computer, takes 82.
    EXPECT_EQ(gProgram.defaultNames[0], gMessages[83]);
    EXPECT_EQ(gProgram.defaultNames[1], gMessages[82]);
    EXPECT_EQ(gMessages[0], "");
    EXPECT_EQ(gMessages[391], ""); // out of range reads the unused entry
}

TEST_F(MessageTableTest, ALanguageWithoutItsListKeepsTheTextsInPlace) {
    // A marker that the English list would overwrite. Language 2 has no list, so it must survive
    // the load, yet the default names are still renewed from the texts in place.
    gMessages[83] = "Spieler";
    gProgram.language = 2;
    loadGameMessages();
    EXPECT_EQ(gMessages[83], "Spieler");
    EXPECT_EQ(gProgram.defaultNames[0], "Spieler");
    EXPECT_EQ(gMessages[2], "Roll");
}

TEST_F(MessageTableTest, ChangingLanguageKeepsNamesTheUserGave) {
    openBoardWindow();
    gProgram.language = 3;
    gMessages[82] = "Ordinateur"; // as language 3 would name the computer
    gGameState.names[0] = "Alice";
    // Equal to message 82 as it stands before the switch, so it counts as a default name and is
    // translated. "Alice" matches no default and stays.
    gGameState.names[1] = "Ordinateur";
    changeLanguage(1);
    EXPECT_EQ(gProgram.language, 1);
    EXPECT_EQ(gGameState.names[0], "Alice");
    EXPECT_EQ(gGameState.names[1], "Computer");
}

TEST_F(MessageTableTest, ALanguageWithoutItsOwnMenusKeepsTheEnglishOnes) {
    openBoardWindow();
    changeLanguage(3);
    // Menu numbers follow the language: language 3 has its File menu at 301 where English has 101,
    // and its language menu at 233 where English has 231. The titles are still the English ones.
    EXPECT_EQ(getMenuTitle(301), "File");
    EXPECT_EQ(getMenuItemText(303, 6), "Zora Zezizo");
    i16 bar[16];
    ASSERT_EQ(getWindowMenuBar(1, bar, 16), 8);
    EXPECT_EQ(bar[0], 327);
    EXPECT_EQ(bar[1], 301);
    EXPECT_EQ(bar[6], 306);
    EXPECT_EQ(bar[7], 233);
    EXPECT_TRUE(isMenuItemChecked(233, 3));
    EXPECT_FALSE(isMenuItemChecked(233, 1));
}

TEST_F(MessageTableTest, ChoosingTheCurrentLanguageDoesNothing) {
    // Reloading the table would put "Roll" back here, so the marker shows whether the call
    // returned early.
    gMessages[2] = "changed";
    gGameState.names[0] = gMessages[83];
    changeLanguage(1);
    EXPECT_EQ(gMessages[2], "changed"); // not reloaded
}

TEST_F(MessageTableTest, LanguageMenuItemsByCode) {
    struct Case {
        i16 code;
        // The menu lists only the first five languages, so codes 6 and 8 have no item and give 99.
        i16 item;
    } cases[] = {{1, 1}, {3, 3}, {5, 5}, {6, 99}, {8, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(languageMenuItem(c.code), c.item) << c.code;
}

TEST_F(MessageTableTest, SkillNamesComeFromTheSkillMenu) {
    EXPECT_EQ(gSkillNames[1], "Beginner");
    EXPECT_EQ(gSkillNames[5], "Expert");
    for (int level = 1; level <= 5; ++level)
        EXPECT_LE(gSkillNames[level].size(), 15u);
}
