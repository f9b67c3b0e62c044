// Records and routines of the game engine's later parts (turns, cube, set-up) that
// the parts built so far use.
#pragma once

#include "platform/Types.h"

// The doubling cube.
struct CubeRecord {
    i16 value = 1;
    i16 owner = 2;  // CubeHolder: 0, 1, 2 = centre
    i16 previousOwner = 2;
    i16 maximum = 64;
    u8 beaversAllowed = 0;  // BEAVERSALLOWED
};
extern CubeRecord gCube;
i16 cubeLevelToValue(i16 level);

// Learn mode: the computer judges the human's plays.
struct LearnModeRecord {
    u8 learnMode = 0;  // LEARNMODE
    u8 faceShown = 0;
    i16 verdict = 0;  // 1 good, 2 bad
};
extern LearnModeRecord gLearnMode;
void judgeHumanPlay();

extern i16 gPipsToMove;   // the pips the human's roll can use
extern u8 gComputerBusy;  // 255 while the computer's turn runs
extern u8 gSetupMode;     // 255 while the board is being set up

struct GWorld;
// The cube picture that shows a value: 2 -> 1 ... 64 -> 6; 0 or 1 the centred cube (8 in play
// direction 0, 7 in 1), which also puts the cube in the centre; anything else 0.
i16 cubeFaceIndex(i16 value);
void drawCube(GWorld* port);
void eraseCube(GWorld* port);

// The turns, board set-up, take back and replay, concessions.
void computerTurnStart();
void computerTurnLoop();
void humanTurnStart();
void playCandidateMove(i16 index, i16 player);
void replayComputerMove();
void takeBackTurn();
void enterSetupMode(i16 clearBoard);
void leaveSetupMode();
void showConcedeDialog();
void drawComputerFace(GWorld* port);
