// Game events: synchronous nested calls, dropped before the slots are filled and once quitting has
// begun, and long automatic chains that do not deepen the stack without bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace {

std::vector<std::string> gLog;

void loggedRoutine(i32 id) {
    gLog.push_back("begin " + std::to_string(id));
    if (id == 1) sendDialogEvent(kEventPosted, 2); // a routine that posts the next event
    gLog.push_back("end " + std::to_string(id));
}

// The dialog-event routine as the board window has it: game events run through runGameEvent.
void (*gRoutine)(i32) = loggedRoutine;
void boardLikeHandler() {
    if (gDialogEvent.code == kEventPosted) runGameEvent(gDialogEvent.id, gRoutine);
}

// Two sides handing the turn to each other without a human in between, as automatic rolls and
// passes do, for a fixed number of turns.
int gTurnsLeft = 0;
int gTurnsPlayed = 0;
int gDeepest = 0;
void automaticTurn(i32 id) {
    gDeepest = std::max(gDeepest, gameEventNesting());
    ++gTurnsPlayed;
    if (--gTurnsLeft > 0) sendDialogEvent(kEventPosted, id == kEventComputerTurn ? kEventHumanTurn : kEventComputerTurn);
}

} // namespace

class GameEventsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        gLog.clear();
        gRoutine = loggedRoutine;
        gOnDialogHandler = boardLikeHandler;
        gTurnsPlayed = 0;
        gDeepest = 0;
    }
};

TEST_F(GameEventsTest, AGameEventReturnsOnlyAfterItsRoutine) {
    sendDialogEvent(kEventPosted, 1);
    const std::vector<std::string> expected = {"begin 1", "begin 2", "end 2", "end 1"};
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(gameEventNesting(), 0);
}

TEST_F(GameEventsTest, EventsBeforeTheSlotsAreFilledAreDropped) {
    gOnDialogHandler = nullptr;
    sendDialogEvent(kEventPosted, 1);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(GameEventsTest, GameEventsOnceQuittingHasBegunAreDropped) {
    gQuitting = 255;
    sendDialogEvent(kEventPosted, kEventComputerTurn);
    sendDialogEvent(kEventPosted, kEventHumanTurn);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(GameEventsTest, ALongAutomaticChainStaysShallow) {
    gRoutine = automaticTurn;
    gTurnsLeft = 200000;
    sendDialogEvent(kEventPosted, kEventHumanTurn);
    EXPECT_EQ(gTurnsPlayed, 200000);
    EXPECT_LE(gDeepest, kMaxNestedGameEvents);
    EXPECT_EQ(gameEventNesting(), 0);
}

TEST_F(GameEventsTest, ShortChainsStayNestedCalls) {
    gRoutine = automaticTurn;
    gTurnsLeft = 10;
    sendDialogEvent(kEventPosted, kEventHumanTurn);
    EXPECT_EQ(gTurnsPlayed, 10);
    EXPECT_EQ(gDeepest, 10);
}

TEST_F(GameEventsTest, AnEventHeldBackIsDroppedWhenQuittingBegins) {
    gRoutine = [](i32) {
        ++gTurnsPlayed;
        sendDialogEvent(kEventPosted, kEventHumanTurn); // held back at the deepest level
        if (gameEventNesting() == kMaxNestedGameEvents) gQuitting = 255;
    };
    sendDialogEvent(kEventPosted, kEventHumanTurn);
    EXPECT_EQ(gTurnsPlayed, kMaxNestedGameEvents);
}

TEST_F(GameEventsTest, TheDepthComesBackWhenARoutineIsLeftByAnException) {
    gRoutine = [](i32) { throw ProgramExited(); };
    EXPECT_THROW(sendDialogEvent(kEventPosted, kEventHumanTurn), ProgramExited);
    EXPECT_EQ(gameEventNesting(), 0);
}
