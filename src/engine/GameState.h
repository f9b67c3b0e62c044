// The game in progress and the operations that begin and end games.
#pragma once

#include "engine/GameRecord.h"
#include "platform/Text.h"
#include "platform/Types.h"

// GameResult.
constexpr i16 kSingleGame = 1;
constexpr i16 kGammon = 2;
constexpr i16 kBackgammon = 3;

// AceVedaduState.
constexpr u8 kOrdinaryRoll = 1;
constexpr u8 kAceDeuceRoll = 2;
constexpr u8 kChosenDoubles = 3;
constexpr u8 kComplementaryDoubles = 4;

// GameEvent: posted as sendDialogEvent(kGameEventCode, event).
constexpr i16 kGameEventCode = 23;
constexpr i16 kEventComputerTurn = 100;
constexpr i16 kEventHumanTurn = 102;
constexpr i16 kEventQuit = 103;
constexpr i16 kEventGameOver = 106;
constexpr i16 kEventSwapDice = 107;
constexpr i16 kEventDrawer = 109;

// GameOrigin, printed with the game.
constexpr i16 kOriginNewGame = 1;
constexpr i16 kOriginRestarted = 2;
constexpr i16 kOriginSetUp = 3;

struct GameState {
    i16 gamePoints = 0;
    u8 endedByDrop = 0;
    u8 endedByConcession = 0;
    i16 concessionValue = 0;
    i16 winner = 0;
    i16 result = 0; // GameResult
    u8 cubeFactor = 0;
    u8 gameOver = 0;
    i16 activePlayer = 0;
    i16 moveCount = 0;  // index of the pending move record
    i16 turnNumber = 0; // index of the current turn record
    i16 aiDoubles = 0;
    u8 aiConcedes = 0;
    u8 diceShown = 0;
    u8 openingRollPending = 0;
    Str255 names[2];
    Str255 savedNames[2];
    i16 savedPreviousWinner = 99;
    u8 savedWhoRollsFirst = 0;
    Str255 twoHumanNames[2];
    u8 aiTakes = 0;
    u8 openingBookChosen = 0;
    i16 openingBookDraw = 0;
    u8 takingBack = 0;
    i16 turnsTakenBack = 0;
    i16 setupCount = 0;
    u8 swapOpeningDice = 0;
    u8 concessionsAllowed = 0;
    i16 turnsSinceConcessionOffer = 0;
    u8 twoHumanMode = 0;
    i16 savedPlayDirections[2] = {};
    i16 humanToMove = 0;
    u8 concessionOffered = 0;
    i16 gameOrigin = 0;
    u8 noStats = 0;
    u8 aceVedaduState = 1;
    u8 openingShown = 0;
    u8 computerTurnDone = 0;
    u8 greetingSpoken = 0;
    u8 startUpDone = 0;
};

extern GameState gGameState;

// Posts a game event: a synchronous call of the routine in the dialog-event slot.
void postGameEvent(i16 event);

void newGame(i16 redraw);
void newSession();
void gameOver();
