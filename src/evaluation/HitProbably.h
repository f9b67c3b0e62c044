// Hit chances: how many of the shooters' 36 rolls hit one, two or three blots, how heavily they
// weigh, which blots are in reach, and the blot-risk parts made from them. A fixed enumeration
// over dice, distances and landing rows, not a simulation of legal plays.
#pragma once

#include "engine/Position.h"
#include "platform/Types.h"

extern i16 gHitRolls[4];       // [n], n = 1-3: rolls hitting at least n blots
extern i16 gHitRollWeights[4]; // [n]: summed weights of those rolls
extern i16 gDirectShots[7];    // [d], d = 1-6
// By blot row 1-24; not cleared by HitProbably: whoever builds a blot list clears its rows.
extern i16 gPointOnRolls[25];
extern i16 gBlotHasShot[25];
extern i16 gBlotHasComboShot[25];
extern f32 gBlotRiskBehind;
extern u8 gNoBlots; // 255 when the last call had no blots
extern i16 gShooterRearRow;
extern i16 gHitBlotCount; // the caller sets it to 0 after an opponent-side call

// Results of blotRiskParts.
extern f32 gBlotRiskRolls;
extern f32 gBlotRiskHits;
extern f32 gBlotRiskOutOfReach;
extern f32 gBlotRiskPointOn;

// board is seen from the blot side (blots negative, shooters positive, shooters moving upwards).
// blotRows and shooterRows are 1-based lists with blotCount and shooterCount entries.
void HitProbably(const SignedBoard& board, i16 shooterRearRow, i16 blotCount, const i16* blotRows,
                 i16 shooterCount, const i16* shooterRows, i16 shooterHomePoints);

// Must follow HitProbably; reads gOwnBlotRows for gHitBlotCount entries and row 27 of gEvalBoardWork.
void blotRiskParts();
