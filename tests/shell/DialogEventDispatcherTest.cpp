// The board window's dialog-event routine: the sound-level keys, Space and "+", keys during the
// computer's turn, the close boxes and game events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/StandIns.h"

using DialogEventDispatcherTest = ShellFixture;

TEST_F(DialogEventDispatcherTest, LFollowedByADigitSetsTheSoundLevel) {
    struct Case {
        const char* keys;
        i16 level; // the sound level afterwards, from 4
    } cases[] = {
        {"L9", 9}, {"l3", 3}, {"L0", 4}, {"X9", 4}, {"9", 4}, {"LX9", 4}, {"L12", 1},
    };
    for (const Case& c : cases) {
        gSoundPrefs.soundLevel = 4;
        gPreviousKey.clear();
        for (const char* k = c.keys; *k != '\0'; ++k)
            typeKey(*k);
        EXPECT_EQ(gSoundPrefs.soundLevel, c.level) << c.keys;
    }
}

TEST_F(DialogEventDispatcherTest, KeysDuringTheComputersTurnAreNotRemembered) {
    gSoundPrefs.soundLevel = 4;
    typeKey('L');
    // From here it is the computer's turn: X and 5 must neither act nor replace the L held in
    // gPreviousKey, or the 7 typed later would find no L before it.
    gGameState.activePlayer = 1;
    typeKey('X');
    typeKey('5');
    EXPECT_EQ(gSoundPrefs.soundLevel, 4);
    gGameState.activePlayer = 0;
    typeKey('7'); // "L" is still the previous key
    EXPECT_EQ(gSoundPrefs.soundLevel, 7);
}

TEST_F(DialogEventDispatcherTest, SpaceAndPlusPressTheTurnButtons) {
    // With no dice shown and setup off, Space presses button 1. With dice shown or in setup mode
    // it presses 13 instead, but only while 13 is enabled. "+" presses button 1 under the same
    // condition and does not fall back to 13.
    struct Case {
        char key;
        u8 diceShown;
        u8 setup;
        bool doneOn;
        i16 pressed;
    } cases[] = {
        {' ', 0, 0, false, 1},   {' ', 255, 0, false, 0}, {' ', 255, 0, true, 13},
        {' ', 0, 255, true, 13}, {'+', 0, 0, false, 1},   {'+', 255, 0, true, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that 0 afterwards means no button was pressed and not that an
        // earlier press was left over.
        gStandInPressedButton = 0;
        gGameState.diceShown = c.diceShown;
        gSetupMode = c.setup;
        setButtonState(13, c.doneOn ? 1 : 0);
        typeKey(c.key);
        EXPECT_EQ(gStandInPressedButton, c.pressed)
            << "'" << c.key << "' " << int(c.diceShown) << int(c.setup);
    }
    gSetupMode = 0;
    // The state is that of the first case, where Space pressed button 1; the busy flag alone now
    // holds the key back.
    gComputerBusy = 255;
    gGameState.diceShown = 0;
    gStandInPressedButton = 0;
    typeKey(' ');
    EXPECT_EQ(gStandInPressedButton, 0);
    gComputerBusy = 0;
}

TEST_F(DialogEventDispatcherTest, KeysOfAnotherWindowAreIgnored) {
    gSoundPrefs.soundLevel = 4;
    gDialogEvent = DialogEvent{};
    gDialogEvent.code = kEventKey;
    gDialogEvent.id = 'L';
    // The board is window 1, so an L addressed to 222 must not be remembered as the previous key.
    gDialogEvent.window = 222;
    handleDialogEvent();
    EXPECT_TRUE(gPreviousKey.empty());
}

TEST_F(DialogEventDispatcherTest, OnlyTheBoardWindowsCloseBoxQuits) {
    gDialogEvent = DialogEvent{};
    gDialogEvent.code = kEventCloseBox;
    // A close-box event carries its window number in id, unlike a key event, which has it in
    // window.
    gDialogEvent.id = 222;
    EXPECT_NO_THROW(handleDialogEvent());
    EXPECT_EQ(gQuitting, 0);
    gDialogEvent.id = 1;
    EXPECT_THROW(handleDialogEvent(), ProgramExited);
    EXPECT_EQ(gQuitting, 255);
}

TEST_F(DialogEventDispatcherTest, GameEvent103Quits) {
    // sendDialogEvent reaches the routine through this slot, so it must be filled before the event
    // is posted.
    gOnDialogHandler = handleDialogEvent;
    EXPECT_THROW(sendDialogEvent(kEventPosted, kEventQuit), ProgramExited);
}

TEST_F(DialogEventDispatcherTest, ApplicationActivationIsNoted) {
    gDialogEvent = DialogEvent{};
    gDialogEvent.code = kEventApplication;
    gDialogEvent.id = 2;
    handleDialogEvent();
    EXPECT_EQ(gAppActive, 0);
    gDialogEvent.id = 1;
    handleDialogEvent();
    EXPECT_EQ(gAppActive, -1);
}

TEST_F(DialogEventDispatcherTest, AContextClickCountsAsControlUntilHandled) {
    EXPECT_EQ(modifierKeyDown(12), 0);
    // No key is held: the context click alone makes bit 12 read as down, and bits 9 and 10 stay
    // up.
    contextClickHandler();
    EXPECT_EQ(modifierKeyDown(12), -1);
    EXPECT_EQ(modifierKeyDown(9), 0);
    EXPECT_EQ(modifierKeyDown(10), 0);
}

TEST_F(DialogEventDispatcherTest, ACommandKeyNoMenuTookIsNotABoardKey) {
    gSoundPrefs.soundLevel = 4;
    gPreviousKey = "L";
    gDialogEvent = DialogEvent{};
    gDialogEvent.code = kEventKey;
    gDialogEvent.id = '9';
    gDialogEvent.extra = kCmdKey;
    gDialogEvent.window = 1;
    handleDialogEvent();
    EXPECT_EQ(gSoundPrefs.soundLevel, 4);
    EXPECT_EQ(gPreviousKey, "L");
    // Only the modifier changes. The same 9 now completes the L that the command key left in
    // place, which shows that Shift does not block board keys.
    gDialogEvent.extra = kShiftKey;
    handleDialogEvent();
    EXPECT_EQ(gSoundPrefs.soundLevel, 9);
}
