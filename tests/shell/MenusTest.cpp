// The board window's menu bar, its check marks and moves, the enabling of the menus around
// dialogs, and the commands that change the variant.
#include <gtest/gtest.h>

#include <vector>

#include "ShellFixture.h"
#include "engine/ScoresAndStats.h"
#include "files/StandIns.h"
#include "platform/Menus.h"

using MenusTest = ShellFixture;

TEST_F(MenusTest, TheBoardWindowShowsTheSixMenusAndTheLanguageMenu) {
    openBoardWindow();
    i16 bar[16];
    const int count = getWindowMenuBar(1, bar, 16);
    // The application menu, the six board menus and the language menu make eight. A different
    // count stops the test here, before the loop indexes titles with it.
    ASSERT_EQ(count, 8);
    const char* titles[] = {"Quorvane", "File", "Edit", "Game", "Options", "Statistics", "Help", "Language"};
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(getMenuTitle(bar[i]), titles[i]) << i;
    EXPECT_EQ(bar[7], 231);
}

TEST_F(MenusTest, TheLanguageMenuOffersTheFirstFiveLanguagesWithTheCurrentOneChecked) {
    ASSERT_EQ(countMenuItems(231), 5);
    EXPECT_EQ(getMenuItemText(231, 1), "English");
    for (i16 item = 1; item <= 5; ++item)
        EXPECT_EQ(isMenuItemChecked(231, item), item == 1) << item;
}

TEST_F(MenusTest, PreferencesMoveIntoTheApplicationMenu) {
    EXPECT_EQ(countMenuItems(102), 2);
    // Taken before the bar is rebuilt, so a second Preferences item would show as a higher count.
    const i16 last = countMenuItems(127);
    EXPECT_EQ(getMenuItemText(127, last), "Preferences…");
    EXPECT_EQ(getMenuItemCommandKey(127, last), ',');
    // Rebuilding the bar moves it only once.
    loadMenuBars();
    EXPECT_EQ(countMenuItems(127), last);
}

TEST_F(MenusTest, TheCurrentVariantIsChecked) {
    // Items 6 to 11 of the Game menu are the variants and this one is item 9. The loop also proves
    // that the other five carry no mark.
    gRules.backgammonFlavor = kFlavorNackgammon;
    buildMenuBar();
    for (i16 item = 6; item <= 11; ++item)
        EXPECT_EQ(isMenuItemChecked(103, item), item == 9) << item;
}

TEST_F(MenusTest, MenusStayDisabledWhileADialogIsInFront) {
    openBoardWindow();
    disableMenus();
    Rect content;
    setRect(content, 0, 0, 300, 200);
    createWindow(222, WindowKind::MovableModal, content, "Preferences", true);
    selectWindow(222);
    // This call must have no effect, because window 222 is in front and not the board. Item 0
    // stands for the menu as a whole.
    enableMenus();
    for (i16 n = 1; n <= 6; ++n)
        EXPECT_FALSE(isMenuItemEnabled(100 + n, 0)) << n;
    disposeWindow(222);
    // With the board in front again, the same call enables all six menus.
    selectWindow(1);
    enableMenus();
    for (i16 n = 1; n <= 6; ++n)
        EXPECT_TRUE(isMenuItemEnabled(100 + n, 0)) << n;
}

TEST_F(MenusTest, TheVariantNameIsTheGameMenuItem) {
    setVariantName(7);
    EXPECT_EQ(gRules.variantName, "Backgammon");
    setVariantName(11);
    EXPECT_EQ(gRules.variantName, "European Zora Zezizo");
}

TEST_F(MenusTest, ChoosingTheCurrentVariantChangesNothing) {
    openBoardWindow();
    gRules.backgammonFlavor = kFlavorVodeVedadu;
    gSessionStats = gBlankStats;
    // The 5 points are a marker: if the command were treated as a change of variant and the
    // session statistics were cleared, they would be gone.
    gSessionStats.pointsWon[0] = 5;
    // The event holds the menu and then the item; item 6 is the variant already being played.
    gMenuEvent = MenuEvent{103, 6};
    handleMenuEvent();
    EXPECT_EQ(gSessionStats.pointsWon[0], 5);
    EXPECT_EQ(gRules.backgammonFlavor, kFlavorVodeVedadu);
}

TEST_F(MenusTest, ManualDiceToggleWithTheirCheckMark) {
    gGeneralPrefs.diceTypedIn = 0;
    toggleManualDice();
    EXPECT_EQ(gGeneralPrefs.diceTypedIn, 255);
    // The flag and the check mark are two separate states that have to change together, so both
    // are tested after each toggle.
    EXPECT_TRUE(isMenuItemChecked(104, 9));
    toggleManualDice();
    EXPECT_EQ(gGeneralPrefs.diceTypedIn, 0);
    EXPECT_FALSE(isMenuItemChecked(104, 9));
    EXPECT_TRUE(isMenuItemEnabled(104, 9));
}

TEST_F(MenusTest, TwoHumanPlayRetitlesGameItem13) {
    gGameState.twoHumanMode = 255;
    // The item's text is chosen while the bar is built, so the flag has to be set first. Message
    // 218 is the two-human wording and 219 the usual one.
    buildMenuBar();
    EXPECT_EQ(getMenuItemText(103, 13), gMessages[218]);
    gGameState.twoHumanMode = 0;
}

// The commands are found by item number, separators counted: each command's item must be a real
// item of its menu, and the separators where no command stands keep the numbering.
TEST_F(MenusTest, EveryCommandStandsAtItsItemNumber) {
    // The numbers missing from commands are items without a command of their own, such as the
    // separators; count includes them. In menu 103, items 3, 5 and 12 are left out, so 11 commands
    // stand in 14 items.
    struct Case {
        i16 menu;
        std::vector<i16> commands;
        i16 count;
    } cases[] = {
        {101, {3, 4, 6, 7, 8, 9, 11, 12, 14}, 14},
        {102, {1}, 2}, // Preferences, item 3, has moved into the application menu
        {103, {1, 2, 4, 6, 7, 8, 9, 10, 11, 13, 14}, 14},
        {104, {1, 3, 4, 6, 7, 9, 10, 12}, 12},
        {105, {1, 2, 3, 4, 5, 6, 7}, 7},
        {106, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19}, 19},
        {127, {1, 2}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countMenuItems(c.menu), c.count) << c.menu;
        for (i16 item : c.commands) {
            // A lone hyphen is the text of a separator. Finding one here means that the items have
            // shifted against the numbers the commands are looked up by.
            EXPECT_NE(getMenuItemText(c.menu, item), "-") << c.menu << " item " << item;
            EXPECT_FALSE(getMenuItemText(c.menu, item).empty()) << c.menu << " item " << item;
        }
    }
    const char* variants[] = {"Zora Zezizo", "Backgammon", "Dutch Backgammon",
                              "Nackgammon",  "Shesh Besh", "European Zora Zezizo"};
    // The variants start at item 6, so item 6 reads entry 0 and item 11 reads entry 5.
    for (i16 item = 6; item <= 11; ++item)
        EXPECT_EQ(getMenuItemText(103, item), variants[item - 6]) << item;
    EXPECT_EQ(getMenuItemText(103, 13), gMessages[219]) << "the two-human item reads as its message";
}

TEST_F(MenusTest, TheQuitCommandsOfTheFileAndGameMenusQuit) {
    openBoardWindow();
    for (MenuEvent command : {MenuEvent{101, 14}, MenuEvent{103, 14}, MenuEvent{kQuitMenu, 1}}) {
        // Each quit leaves this at 255, so without the reset the second and third commands would
        // pass on the old value.
        gQuitting = 0;
        gMenuEvent = command;
        EXPECT_THROW(handleMenuEvent(), ProgramExited) << command.menu;
        EXPECT_EQ(gQuitting, 255);
    }
}

TEST_F(MenusTest, AnotherVariantStartsWithNoPreviousWinner) {
    // The new variant's file asks for the previous winner to start but names no winner:
    // the first game must still begin with the opening roll.
    openBoardWindow();
    gRules.backgammonFlavor = kFlavorVodeVedadu;
    gSessionStats = gBlankStats;
    // Starts from a real player number, so the 99 expected below must have been written by the
    // change of variant.
    gSessionStats.previousWinner = 0;
    // The hook takes the place of reading the variant's file and sets only the starting rule. It
    // is removed before the checks so that it does not carry over into later tests.
    gLoadGameStatsFileHook = [] { gRules.whoRollsFirst = 2; };
    gMenuEvent = MenuEvent{103, 7};
    handleMenuEvent();
    gLoadGameStatsFileHook = nullptr;
    EXPECT_EQ(gRules.backgammonFlavor, kFlavorBackgammon);
    // 99 means that there is no previous winner. The running statistics must agree with the
    // session's, and the opening roll is then due despite the rule that the previous winner
    // starts.
    EXPECT_EQ(gSessionStats.previousWinner, 99);
    EXPECT_EQ(gRunningStats.previousWinner, 99);
    EXPECT_EQ(gGameState.openingRollPending, 255);
}
