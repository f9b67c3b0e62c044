// The quit sequence: the farewell by the hour and the games finished, the farewell shown when
// speech is on, game events dropped once quitting has begun, and SIGTERM noted for the main loop.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "ShellFixture.h"
#include "engine/ScoresAndStats.h"

using QuitSequenceTest = ShellFixture;

TEST_F(QuitSequenceTest, TheFarewellFollowsTheHourAndTheGamesFinished) {
    struct Case {
        i32 games;
        const char* time;
        const char* farewell;
    } cases[] = {
        {0, "17:59:59", " Have a nice day!"},
        {0, "00:00:00", " Have a nice day!"},
        {1, "18:00:00", "Thank you for playing one game. Have a nice evening!"},
        {1, "20:59:59", "Thank you for playing one game. Have a nice evening!"},
        {2, "21:00:00", "Thank you for playing several games. Good night!"},
        {40, "23:59:59", "Thank you for playing several games. Good night!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(farewellText(c.games, c.time).str(), c.farewell) << c.time;
}

TEST_F(QuitSequenceTest, TheLocalTimeIsWrittenAsHoursMinutesSeconds) {
    const std::string now = localTimeText().str();
    ASSERT_EQ(now.size(), 8u);
    EXPECT_EQ(now[2], ':');
    EXPECT_EQ(now[5], ':');
}

TEST_F(QuitSequenceTest, QuittingSaysGoodbyeWhenSpeechIsOnAndEndsTheProcess) {
    openBoardWindow();
    gSoundPrefs.speech = 255;
    gProgram.gamesFinished = 1;
    EXPECT_THROW(quitProgram(), ProgramExited);
    EXPECT_EQ(gQuitting, 255);
    EXPECT_EQ(gMessageLine.text.str().rfind("Thank you for playing one game.", 0), 0u);
}

TEST_F(QuitSequenceTest, WithSpeechOffThereIsNoFarewell) {
    openBoardWindow();
    gMessageLine.text = "before";
    gSoundPrefs.speech = 0;
    EXPECT_THROW(quitProgram(), ProgramExited);
    EXPECT_EQ(gMessageLine.text, "before");
}

TEST_F(QuitSequenceTest, NoGameEventIsActedOnWhileQuitting) {
    openBoardWindow();
    static int events = 0;
    events = 0;
    gOnDialogHandler = [] {
        if (gDialogEvent.code == kEventPosted) runGameEvent(gDialogEvent.id, [](i32) { ++events; });
    };
    // A finished game is replaced by a new one before it is saved; whatever that new game posts
    // (the computer starting, say) is not acted on.
    gGeneralPrefs.saveGameOnExit = 255;
    gGameState.gameOver = 255;
    gRules.whoRollsFirst = kPreviousWinnerStarts;
    gSessionStats.previousWinner = 1;
    EXPECT_THROW(quitProgram(), ProgramExited);
    sendDialogEvent(kEventPosted, kEventComputerTurn);
    EXPECT_EQ(events, 0);
}

TEST_F(QuitSequenceTest, SigtermIsNotedForTheMainLoop) {
    installTerminationHandler();
    EXPECT_EQ(terminationRequested(), 0);
    std::raise(SIGTERM);
    EXPECT_EQ(terminationRequested(), -1);
    openBoardWindow();
    EXPECT_THROW(quitProgram(), ProgramExited);
    EXPECT_EQ(terminationRequested(), 0);
    std::signal(SIGTERM, SIG_DFL);
}

// A finished game is replaced by a fresh one before it is saved, so that the saved game can be
// played on; without saving on exit nothing replaces it, and a game in progress is saved as it is.
TEST_F(QuitSequenceTest, OnlyAFinishedGameSavedOnExitIsReplacedByANewOne) {
    struct Case {
        u8 saveOnExit;
        u8 gameOver;
        i32 gamesStarted; // afterwards, from 7
    } cases[] = {{255, 255, 8}, {255, 0, 7}, {0, 255, 7}};
    openBoardWindow();
    for (const Case& c : cases) {
        gQuitting = 0;
        gGeneralPrefs.saveGameOnExit = c.saveOnExit;
        gGameState.gameOver = c.gameOver;
        gProgram.gamesStarted = 7;
        EXPECT_THROW(quitProgram(), ProgramExited);
        EXPECT_EQ(gProgram.gamesStarted, c.gamesStarted) << int(c.saveOnExit) << " " << int(c.gameOver);
    }
}
