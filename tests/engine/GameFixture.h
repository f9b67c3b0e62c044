// A clean game engine for each test: rules, game state, position, dice, record and statistics
// reset, messages numbered "#n", game events and alerts recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Dice.h"
#include "engine/GameState.h"
#include "engine/MoveLegality.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Events.h"
#include "shell/StandIns.h"

namespace gamefixture {

// Ids of the dialog events with code 23, in the order they arrived; SetUp empties the list, so a
// test reads only its own events.
inline std::vector<i32> gEvents;
inline std::vector<std::string> gAlerts;

// The handler gets no argument, so it has to read the event from the global gDialogEvent while the
// call lasts.
inline void recordEvent() {
    if (gDialogEvent.code == 23) gEvents.push_back(gDialogEvent.id);
}
inline void recordAlert(std::string_view text) {
    gAlerts.emplace_back(text);
}

} // namespace gamefixture

// The engine keeps its state in globals that outlive a test, so SetUp puts back each one the tests
// depend on. A derived fixture calls this SetUp first and then changes what it needs.
class GameFixture : public testing::Test {
  public:
    // Pieces of one side on one row.
    struct Stack {
        i16 player;
        i16 row;
        i16 n;
    };

  protected:
    void SetUp() override {
        gRules = RulesRecord{};
        gRuleAvailability = RuleAvailability{};
        gGameState = GameState{};
        gCube = CubeRecord{};
        gLearnMode = LearnModeRecord{};
        gMovePrefs = MovePrefs{};
        gGeneralPrefs = GeneralPrefs{};
        for (DieRecord& die : gDice)
            die = DieRecord{};
        for (auto& player : gLastRolls)
            for (DieRecord& die : player)
                die = DieRecord{};
        gForcedDice[0] = gForcedDice[1] = DieRecord{};
        gForcedDicePending = 0;
        gDoublesRolled = 0;
        gPipsMoved = 0;
        gPipsToMove = 0;
        gSetupMode = 0;
        gComputerBusy = 0;
        for (LiftedPiece& lifted : gLiftedPieces)
            lifted = LiftedPiece{};
        gLiftedCount = 0;
        gMoveErrorPending = 0;
        gMoveErrorMessage = 0;
        gMousePoint = Point{-1000, -1000};
        gGameStats = gBlankStats;
        gSessionStats = gBlankStats;
        // Winner 99 means that nobody has won yet in this session. It has to follow the copy of
        // gBlankStats, which overwrites the whole record.
        gSessionStats.previousWinner = 99;
        gRunningStats = gBlankStats;
        clearGameRecord();
        clearPosition();
        // Each message text is its own number, so a test can expect "#115" without depending on
        // the wording.
        for (int n = 1; n <= 390; ++n)
            gMessages[n] = "#" + std::to_string(n);
        gProgram.defaultNames[0] = "#83";
        gProgram.defaultNames[1] = "#82";
        gProgram.gamesStarted = 0;
        gProgram.gamesFinished = 0;
        gamefixture::gEvents.clear();
        gamefixture::gAlerts.clear();
        gOnDialogHandler = gamefixture::recordEvent;
        gAlertMessageHook = gamefixture::recordAlert;
        gLoadGameStatsFileHook = nullptr;
    }
    // Hooks are plain globals too; left set, they would still be called by whatever runs after
    // this test.
    void TearDown() override {
        gOnDialogHandler = nullptr;
        gAlertMessageHook = nullptr;
        gLoadGameStatsFileHook = nullptr;
    }

    // Both sides' pieces as given, the rest in the trays.
    static void setPosition(std::initializer_list<Stack> stacks) {
        clearPosition();
        for (const Stack& s : stacks)
            placePieces(s.player, s.row, s.n);
        // Comes last, since the trays take what the stacks leave over: with {0, 6, 3} twelve of
        // the fifteen pieces.
        fillTrays();
    }

    // The current roll: two dice, four on doubles, none used; the turn record to match.
    static void setRoll(i16 d0, i16 d1) {
        for (DieRecord& die : gDice)
            die = DieRecord{};
        gDice[0].value = d0;
        gDice[1].value = d1;
        gDoublesRolled = d0 == d1 ? 255 : 0;
        if (d0 == d1) gDice[2].value = gDice[3].value = d0;
        // The record of the current turn is written, so set turnNumber before calling this. A roll
        // of 0-0 counts as doubles here and gets four moves to play.
        TurnRecord& turn = gTurnList[gGameState.turnNumber];
        turn.diceMovesToPlay = d0 == d1 ? 4 : 2;
        turn.diceMovesPlayed = 0;
    }
};
