// Start-up: the built-in defaults, the first half of start-up without a preferences file, the
// splash wait across midnight and the start of play.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "skins/BoardSources.h"

using StartUpTest = ShellFixture;

// Settings that are on are compared with exactly 255, so a default of 1 or true would fail here.
TEST_F(StartUpTest, TheDefaultsGiveZoraZezizoAtSkill5WithSoundAndSpeech) {
    setDefaultSettings();
    EXPECT_EQ(gRules.backgammonFlavor, kFlavorVodeVedadu);
    EXPECT_EQ(gRules.skillLevel, 5);
    EXPECT_EQ(gRules.personality, 2);
    EXPECT_EQ(gSavedBoardName, "builtInBoard");
    EXPECT_EQ(gBuiltInBoard, 255);
    EXPECT_EQ(gSoundPrefs.sound, 255);
    EXPECT_EQ(gSoundPrefs.speech, 255);
    EXPECT_EQ(gSoundPrefs.voiceName, "Bruce");
    EXPECT_EQ(gSoundPrefs.soundLevel, 8);
    EXPECT_EQ(gSoundPrefs.playBeepSound, -1);
    EXPECT_EQ(gMovePrefs.showPossibleMoves, 255);
    EXPECT_EQ(gMovePrefs.moveMethod, 2);
    EXPECT_EQ(gMovePrefs.pieceSpeed, 7);
    EXPECT_EQ(gCube.maximum, 64);
    EXPECT_EQ(gSessionStats.previousWinner, 99);
    EXPECT_EQ(gProgram.endGameOption, 1);
}

TEST_F(StartUpTest, TheDefaultsLeaveTheSettingsWithoutOne) {
    // These five are switched on first because setBeginnerSettings has to leave them alone: a
    // default written to one of them would show up as a changed value below.
    gSoundPrefs.speechRecognition = 255;
    gGeneralPrefs.automaticRolls = 255;
    gGeneralPrefs.useFileDice = 255;
    gGeneralPrefs.askToSwapDice = 255;
    gLearnMode.learnMode = 255;
    setBeginnerSettings();
    EXPECT_EQ(gSoundPrefs.speechRecognition, 255);
    EXPECT_EQ(gGeneralPrefs.automaticRolls, 255);
    EXPECT_EQ(gGeneralPrefs.useFileDice, 255);
    EXPECT_EQ(gGeneralPrefs.askToSwapDice, 255);
    EXPECT_EQ(gLearnMode.learnMode, 255);
    EXPECT_EQ(gRules.skillLevel, 1);
    EXPECT_EQ(gRules.personality, 1);
    EXPECT_EQ(gGeneralPrefs.autoRoll, 255);
    EXPECT_EQ(gMovePrefs.pieceSpeed, 6);
    // The fixture resets the move, sound and general preferences before each test but not
    // gLearnMode, so the 255 set above would otherwise reach later tests.
    gLearnMode.learnMode = 0;
}

TEST_F(StartUpTest, InitProgramWithoutPreferencesFile) {
    // Empty names make sure that "Player" and "Computer" below come from initProgram and not from
    // the game state's own initial values.
    gGameState.names[0].clear();
    gGameState.names[1].clear();
    initProgram();
    EXPECT_EQ(gProgram.productName, "Quorvane Zora Zezizo");
    EXPECT_EQ(gProgram.version, "6.1.0");
    EXPECT_EQ(gProgram.language, 1);
    EXPECT_EQ(gRunningOSX, 255);
    EXPECT_EQ(gEventTimeSlice, 2u);
    EXPECT_EQ(gLanguageCodes[5], 5);
    EXPECT_EQ(gLanguageTable[5], 255);
    EXPECT_EQ(gLanguageTable[6], 0);
    EXPECT_EQ(gVariantCodes[6], "EZZ");
    EXPECT_EQ(gGameState.names[0], "Player");
    EXPECT_EQ(gGameState.names[1], "Computer");
    EXPECT_EQ(gProgram.playerNames[0], "Player");
    EXPECT_EQ(gRules.variantName, "Zora Zezizo");
}

TEST_F(StartUpTest, TheSplashWaitsThreeSecondsAcrossMidnightOrUntilAClick) {
    // Times are seconds since midnight, so a day wraps after 86399. From 86399 to 2, the
    // difference is 2 - 86399 + 86400 = 3 and the wait is over; to 1 it is 2 and the wait goes on.
    // A click ends it even with no time passed.
    struct Case {
        i32 start;
        i32 now;
        bool clicked;
        bool over;
    } cases[] = {
        {100, 100, false, false}, {100, 102, false, false}, {100, 103, false, true}, {86399, 0, false, false},
        {86399, 1, false, false}, {86399, 2, false, true},  {100, 100, true, true},  {100, 200, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splashWaitOver(c.start, c.now, c.clicked), c.over)
            << c.start << " " << c.now << " " << c.clicked;
}

TEST_F(StartUpTest, BeginPlayStartsANewGameWhenNoSavedGameLoads) {
    gGeneralPrefs.loadGameOnStartup = 255;
    gProgram.gamesStarted = 0;
    // The fixture does not reset the message line, so a text from an earlier test could otherwise
    // decide the comparison with message 142.
    gMessageLine.text.clear();
    beginPlay();
    EXPECT_EQ(gProgram.gamesStarted, 1);
    EXPECT_NE(gMessageLine.text, gMessages[142]);
    EXPECT_EQ(gStartingUp, 0);
}
