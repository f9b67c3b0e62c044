// Exact bear-off counts: for each of the 36 rolls, whether some play bears off every remaining
// piece of a side, found by a small odometer search on a private board.
#pragma once

#include "platform/Types.h"

// Search parameters, set by the caller.
extern i16 gSolverDice[4]; // two dice and two zeros, or one value four times on doubles
extern i16 gSolverRearRow; // the highest row pieces are moved from
extern i16 gSolverPieces;  // pieces that must come off
extern u8 gSolveForOpp;    // 255: play the opponent's pieces (gEvalBoardFlipped); 0: gEvalBoardWork

extern i16 gBearOffAll; // -1 once a play bore off every piece; the caller clears it

// Rolls (0-36) bearing off all remaining pieces; 100 with five or more pieces left.
extern i16 gOwnBearOffRolls;
extern i16 gOppBearOffRolls;

void setBearOffCounts();
i16 countBearOffRolls();
void solveBearOff();
