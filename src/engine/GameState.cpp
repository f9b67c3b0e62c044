/*
 * Holds the state of the game and starts and ends games and sessions. newSession blanks the
 * session's statistics and starts a game; newGame resets the board, record, cube and flags, then
 * settles who starts. gameOver stores the winner in gSessionStats.previousWinner, which the next
 * newGame reads for that choice. The computer's first turn is posted as an event, not played
 * inside newGame.
 */
#include "engine/GameState.h"

#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "doubling/StandIns.h"
#include "engine/Dice.h"
#include "engine/DiceFiles.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "shell/StandIns.h"

GameState gGameState;

void postGameEvent(i16 event) {
    sendDialogEvent(kEventPosted, event);
}

namespace {

void exchangeNames() {
    Str255 first = gGameState.names[0];
    gGameState.names[0] = gGameState.names[1];
    gGameState.names[1] = first;
}

// In two-human play the message line names the human who starts.
void announceStarter() {
    Str255 text = gGameState.names[gGameState.activePlayer];
    text += ", ";
    text += gMessages[213];
    showMessage(Str63(text).view(), 255);
}

// The who-rolls-first rules 2 and 3: the player who won (rule 2) or lost (rule 3) the session's
// previous game starts without an opening roll.
void startWithoutOpeningRoll(i16 starterIsComputerWhen, i16 previousWinner, bool redrawFirst) {
    // starterIsComputerWhen is the previous winner for whom side 1 starts: 1 when winners start, 0
    // when losers start. If player 0 won and losers start, 0 == 0 and side 1 begins. Otherwise
    // player 0, already made active by newGame, is on turn and nothing is posted.
    gGameState.openingRollPending = 0;
    if (gGameState.twoHumanMode) {
        // The names come back in the first human's order, so the human on turn is the first one
        // unless they are exchanged here.
        gGameState.humanToMove = 0;
        if (previousWinner == starterIsComputerWhen) {
            // activePlayer stays 0, so the second human starts by taking over name 0. This must
            // precede announceStarter, which reads that name.
            exchangeNames();
            gGameState.humanToMove = 1;
        }
        announceStarter();
    } else if (previousWinner == starterIsComputerWhen) {
        if (redrawFirst) {
            selectWindow(1);
            redrawBoard(gBoardPort);
        }
        postGameEvent(kEventComputerTurn);
    }
}

} // namespace

void newGame(i16 redraw) {
    // 1.-4.
    gGameState.gameOrigin = kOriginNewGame;
    // Must come before anything is posted: a flush after step 18 would lose the computer's first
    // turn.
    flushAllEvents();
    // Each game gets a newly drawn table. If the file cannot be written, useFileDice is left 0, so
    // the swap question of step 18 is not posted either.
    if (gGeneralPrefs.useFileDice) writeRandomDiceRollsFile();
    for (auto& player : gLastRolls)
        for (DieRecord& die : player)
            die.used = 0;
    // 5.
    clearPossibleMoves();
    setupStartingPosition();
    eraseDice();
    // 6.
    GameState& g = gGameState;
    g.openingRollPending = 255;
    g.moveCount = 0;
    g.turnNumber = 0;
    g.endedByConcession = 0;
    g.endedByDrop = 0;
    g.aiDoubles = 0;
    g.openingBookChosen = 0;
    g.turnsTakenBack = 0;
    g.concessionsAllowed = 255;
    g.turnsSinceConcessionOffer = 0;
    g.concessionOffered = 0;
    g.noStats = 0;
    g.aceVedaduState = kOrdinaryRoll;
    g.openingShown = 0;
    // 7.-9.
    gPlayerInfo[0].pipCountPlace = 0;
    gPlayerInfo[1].pipCountPlace = 1;
    updatePlayerLabels();
    clearGameRecord();
    // Must follow clearGameRecord, which would blank these values again.
    for (i16 player = 0; player < 2; ++player)
        for (i16 die = 0; die < 2; ++die)
            gTurnList[0].lastRolls[player][die] = gLastRolls[player][die].value;
    // 10.-11.
    gCube.value = 1;
    // Owner 2 is neither player. The cube is set before newTurnRecord, which copies its value and
    // owner into the opening turn.
    gCube.owner = 2;
    gCube.previousOwner = 2;
    gMoveList[0].turn = 1;
    // moveCount goes from 0 to 1, leaving move record 0 blank and record 1 pending. newTurnRecord
    // then closes turn 0 with last move 0 and opens turn 1 with first move 1, so the order of
    // these calls matters.
    addMoveRecord();
    newTurnRecord(0);
    // 12.-16.
    setDiceVisible(0);
    g.gameOver = 0;
    handlePendingEventsOnce();
    gProgram.gamesStarted += 1;
    disableRollButtons();
    setButtonState(1, -1);
    disableMoveButtons();
    setButtonState(5, -1);
    if (!gStartingUp) showMessage("", 0);
    gGameStats = gBlankStats;
    // 17.
    g.activePlayer = 0;
    // Restores the humans' own order each game, undoing an exchange made for the previous one.
    if (g.twoHumanMode) {
        g.names[0] = g.twoHumanNames[0];
        g.names[1] = g.twoHumanNames[1];
    }
    // 18. Who rolls first.
    const i16 previousWinner = static_cast<i16>(gSessionStats.previousWinner);
    // 99 means the session has no previous winner. Rules 2 and 3 then match no branch, and the
    // opening roll stays pending as set in step 6.
    if (gRules.whoRollsFirst == kPreviousWinnerStarts && previousWinner != 99) {
        startWithoutOpeningRoll(1, previousWinner, true);
    } else if (gRules.whoRollsFirst == kPreviousLoserStarts && previousWinner != 99) {
        startWithoutOpeningRoll(0, previousWinner, false);
    } else if (gRules.whoRollsFirst == kOpeningRoll) {
        if (gGeneralPrefs.useFileDice && gGeneralPrefs.askToSwapDice) postGameEvent(kEventSwapDice);
    }
    // 19.-20.
    if (redraw != 0) {
        selectWindow(1);
        redrawBoard(gBoardPort);
    }
    convertBoardRows(0);
    computeRemainingRolls(gMoverBoard);
    setMenuItemEnabled(static_cast<i16>(gProgram.language * 100 + 2), 1, 0);
}

void newSession() {
    gSessionStats = gBlankStats;
    // Goes after the blank copy, which would overwrite it, and before newGame, which reads it.
    gSessionStats.previousWinner = 99;
    updatePlayerLabels();
    newGame(-1);
}

void gameOver() {
    GameState& g = gGameState;
    computeScore();
    enableMenus();
    gComputerBusy = 0;
    if (!g.noStats) updateGameStats();
    // A win by the computer shows no such line. The name is put in front only when it differs from
    // the default one.
    if (g.winner == 0 || g.twoHumanMode) {
        Str255 text;
        const i16 winner = g.winner == 1 ? 1 : 0;
        if (!(g.names[winner] == gProgram.defaultNames[winner])) {
            text = g.names[winner];
            text += ", ";
        }
        text += gMessages[115];
        showMessage(text.view(), 255);
    }
    EndGameDialog(buildGameResultText().view());
    // A game without statistics leaves previousWinner alone, so the next start follows the last
    // counted game.
    if (!g.noStats) gSessionStats.previousWinner = static_cast<uint16_t>(g.winner);
    pauseSeconds(1.0f);
    // The message goes to the board window, so the dialog active before is remembered and selected
    // again afterwards.
    const i16 dialog = gActiveDialog;
    selectWindow(1);
    showMessage(gMessages[116].view(), 255);
    selectWindow(dialog);
    g.gameOver = 255;
    if (!g.noStats) {
        gProgram.gamesFinished += 1;
        // No new turn follows to close this record. The pending move is left out: with moveCount
        // 41 the last move is 40.
        gTurnList[g.turnNumber].lastMove = static_cast<i16>(g.moveCount - 1);
    }
}
