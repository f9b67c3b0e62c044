// The message line (its 63 characters, the beep) and the small services: text size by board
// width, pauses under fast play, the time of day and the system's answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "ShellFixture.h"
#include "board/BoardPicture.h"
#include "platform/Controls.h"

using MessageLineTest = ShellFixture;

TEST_F(MessageLineTest, ALongMessageKeepsItsFirst63Characters) {
    openBoardWindow();
    Rect r;
    setRect(r, 10, 460, 600, 480);
    // The control has to exist on the board window so that the shortened text can be read back
    // from the screen as well as from gMessageLine.
    createControl(1, kMessageLineControl, ControlKind::StaticText, r, "");
    const std::string seventy(70, 'x');
    showMessage(seventy, 0);
    EXPECT_EQ(gMessageLine.text.str(), std::string(63, 'x'));
    EXPECT_EQ(getControlTitle(1, kMessageLineControl).str(), std::string(63, 'x'));
    // Characters, not bytes: 70 two-byte letters keep 63 letters.
    std::string umlauts;
    // Each ü takes two bytes in UTF-8, so 63 kept letters give 126 bytes. A cut by bytes would
    // keep only 31 whole letters.
    for (int i = 0; i < 70; ++i)
        umlauts += "\xC3\xBC";
    showMessage(umlauts, 0);
    EXPECT_EQ(gMessageLine.text.size(), 126u);
}

TEST_F(MessageLineTest, AMessageBeepsOnlyWithSpeechOffAndTheBeepWanted) {
    // The first row meets every condition for a beep. Each later row changes just one of them: the
    // text, the start-up flag, the sound, the beep preference or speech.
    struct Case {
        u8 speech;
        u8 sound;
        i16 beepPref;
        u8 startingUp;
        const char* text;
        int beeps;
    } cases[] = {
        {0, 255, -1, 0, "Hello", 1}, {0, 255, -1, 0, "", 0},     {0, 255, -1, 255, "Hello", 0},
        {0, 0, -1, 0, "Hello", 0},   {0, 255, 0, 0, "Hello", 0}, {255, 255, -1, 0, "Hello", 0},
    };
    for (const Case& c : cases) {
        gSoundPrefs.speech = c.speech;
        gSoundPrefs.sound = c.sound;
        gSoundPrefs.playBeepSound = c.beepPref;
        gStartingUp = c.startingUp;
        // The counter runs on from case to case, so only the difference belongs to this message.
        const i16 before = beepCountForTesting();
        showMessage(c.text, 0);
        EXPECT_EQ(beepCountForTesting() - before, c.beeps)
            << int(c.speech) << int(c.sound) << c.beepPref << int(c.startingUp) << "'" << c.text << "'";
    }
    gStartingUp = 0;
}

TEST_F(MessageLineTest, AnAlertShowsItsMessage) {
    alertMessage("Something went wrong");
    EXPECT_EQ(alertCountForTesting(), 1);
    EXPECT_EQ(lastAlertTextForTesting(), "Something went wrong");
}

TEST_F(MessageLineTest, TheTextSizeFollowsTheBoardWidth) {
    // The sizes are the width divided by 63 and rounded to the nearest whole number: 660 gives
    // 10.48 and so 10, while 662 gives 10.51 and so 11.
    struct Case {
        i16 width;
        i16 size;
    } cases[] = {{630, 10}, {660, 10}, {662, 11}, {640, 10}, {63, 1}};
    const i16 saved = gBoardWidth;
    for (const Case& c : cases) {
        gBoardWidth = c.width;
        setBoardTextSize();
        EXPECT_EQ(gMessageLine.style.size, c.size) << c.width;
        EXPECT_EQ(gMessageLine.style.flags, 69);
    }
    gBoardWidth = saved;
}

TEST_F(MessageLineTest, PausesAreSkippedUnderFastPlay) {
    const auto start = std::chrono::steady_clock::now();
    // Relies on fast play being on already, since the test only turns it off further down. The
    // limit of half a second is far below the two seconds asked for.
    pauseSeconds(2.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    gGeneralPrefs.fastPlay = 0;
    const auto slow = std::chrono::steady_clock::now();
    pauseSeconds(0.05f);
    // Only a lower bound is tested, because a sleep may last longer than requested.
    EXPECT_GE(std::chrono::steady_clock::now() - slow, std::chrono::milliseconds(50));
}

TEST_F(MessageLineTest, SecondsTodayCountFromLocalMidnight) {
    const char* savedZone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the pointer
    // serves only to tell an unset zone from an empty one.
    const std::string zone = savedZone ? savedZone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(secondsTodayAt(5), 5);
    // Ten whole days drop out and leave 23:59:59; one second more would be the next midnight and
    // give 0. In UTC each multiple of 86400 is a midnight.
    EXPECT_EQ(secondsTodayAt(10 * 86400 + 86399), 86399);
    EXPECT_EQ(secondsTodayAt(86400), 0);
    if (savedZone)
        setenv("TZ", zone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(MessageLineTest, ModifierKeysByBitNumber) {
    setHeldModifiersForTesting(kShiftKey | kCmdKey);
    // The argument is a bit number, not a mask: 9 is Shift and 8 is Command. A held key reads as
    // -1 and a free one as 0.
    EXPECT_EQ(modifierKeyDown(9), -1);
    EXPECT_EQ(modifierKeyDown(8), -1);
    EXPECT_EQ(modifierKeyDown(11), 0);
    EXPECT_EQ(modifierKeyDown(12), 0);
    EXPECT_EQ(modifierKeyDown(10), 0);
    clearHeldModifiersForTesting();
}

TEST_F(MessageLineTest, TheSystemAnswersAsMacOSX105) {
    // The version is written one hexadecimal digit per part, so 0x1050 reads as 10.5.0 and the
    // minor version is the 5.
    EXPECT_EQ(gestaltValue(0x73797376), 0x1050); // 'sysv'
    EXPECT_EQ(getSystemMinorVersion(), 5);
    EXPECT_EQ(gestaltValue(0x7A7A7A7A), 0);
}
