// The game record behind undo, take back, replay, saved games and the printed game: one move
// record per piece moved and one turn record per turn.
#pragma once

#include "platform/Types.h"

constexpr i16 kLastMoveRecord = 1000; // gMoveList holds entries 0..1000
constexpr i16 kLastTurnRecord = 500;  // gTurnList holds entries 0..500

struct MoveRecord {
    i16 from = 0;
    i16 to = 0;
    u8 hit = 0;
    u8 diceUsed[4] = {}; // entry k: die k of gDice was used by this move
    i16 turn = 0;        // the gTurnList index of the move's turn
    i16 player = 0;      // 99 marks the pending record
};

struct TurnRecord {
    i16 dice[4] = {};
    i16 player = 0;
    i16 firstMove = 0;
    i16 lastMove = 0;
    i16 cubeOwnerAtStart = 0;
    i16 cubeOwnerAtEnd = 0;
    i16 cubeValueAtStart = 0;
    i16 cubeValueAtEnd = 0;
    u8 doubled = 0;
    u8 beavered = 0;
    i16 movesMade = 0;
    i16 diceMovesToPlay = 0;
    i16 diceMovesPlayed = 0;
    u8 finished = 0;
    i16 lastRolls[2][2] = {}; // record 0 only: each player's previous roll when the game began
};

extern MoveRecord gMoveList[kLastMoveRecord + 1];
extern TurnRecord gTurnList[kLastTurnRecord + 1];

// Closes the current turn record and opens the next one for player. When the turn list is full
// the last record is reused, so the game goes on with a record that no longer grows.
void newTurnRecord(i16 player);
// Makes the next move record the pending one. When the move list is full the last record stays
// pending: later moves overwrite it and the record no longer grows.
void addMoveRecord();
void clearGameRecord();
