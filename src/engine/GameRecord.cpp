#include "engine/GameRecord.h"

#include "engine/GameState.h"
#include "engine/Position.h"
#include "engine/StandIns.h"

MoveRecord gMoveList[kLastMoveRecord + 1];
TurnRecord gTurnList[kLastTurnRecord + 1];

void newTurnRecord(i16 player) {
    const i16 o = gGameState.turnNumber;
    // 1. Close the current turn.
    gTurnList[o].finished = 255;
    gTurnList[o].cubeValueAtEnd = gCube.value;
    gTurnList[o].cubeOwnerAtEnd = gCube.owner;
    gTurnList[o].lastMove = static_cast<i16>(gGameState.moveCount - 1);
    // 2. Nothing limits a game's length: once the list is full the last record is reused for
    // every further turn. It is blanked first so that its old dice are not taken as this
    // turn's recorded roll.
    i16 n = static_cast<i16>(o + 1);
    if (n > kLastTurnRecord) {
        n = kLastTurnRecord;
        gTurnList[n] = TurnRecord{};
    }
    gGameState.turnNumber = n;
    // 3. The pending move belongs to the new turn. It keeps player 99 until a move fills it, so
    // that nothing takes it for a recorded move.
    gMoveList[gGameState.moveCount].turn = n;
    // 4.-5. Open the new turn.
    TurnRecord& turn = gTurnList[n];
    turn.player = player;
    turn.firstMove = gGameState.moveCount;
    turn.cubeValueAtStart = gCube.value;
    turn.cubeValueAtEnd = gCube.value;
    turn.cubeOwnerAtStart = gCube.owner;
    turn.diceMovesPlayed = 0;
    turn.finished = 0;
    turn.beavered = 0;
    // 6. Only the four entries of play; the rest belong to board set-up.
    for (i16 entry = 1; entry <= 4; ++entry)
        gLiftedPieces[entry].piece = 99;
}

void addMoveRecord() {
    // Once the list is full the last record stays the pending one: the game goes on and the
    // moves past the end are no longer recorded.
    if (gGameState.moveCount < kLastMoveRecord) gGameState.moveCount += 1;
    const i16 turn = gMoveList[gGameState.moveCount].turn;
    gMoveList[gGameState.moveCount] = MoveRecord{};
    gMoveList[gGameState.moveCount].player = 99;
    if (gGameState.moveCount == kLastMoveRecord) gMoveList[gGameState.moveCount].turn = turn;
}

void clearGameRecord() {
    for (MoveRecord& move : gMoveList)
        move = MoveRecord{};
    for (TurnRecord& turn : gTurnList)
        turn = TurnRecord{};
}
