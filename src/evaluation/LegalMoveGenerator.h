// The legal-move generator: every legal way to play one roll, one candidate per call, as an odometer
// over the from-row of each step, replayed from gEvalBoardIn onto gEvalBoardWork.
#pragma once

#include "platform/Types.h"

constexpr i16 kBarEntryStep = 30; // a from-row meaning: this step enters a piece from the bar

// Step arrays, steps 1-4; slot 0 unused.
extern i16 gStepDie[5];  // die of each step in the current die order; 0 for unused steps
extern i16 gStepFrom[5]; // the odometer: from-row of each step; 30 bar entry, -1 exhausted
extern u8 gStepHit[5];   // 255 when the step hit an opponent blot
extern i16 gStepsPlayed;
extern i16 gPipsPlayed;
extern i16 gDiceSwapped; // 1 while the steps use the dice in the swapped order
extern i16 gGenDone;     // -1 once the enumeration is finished
extern u8 gCandidateReady;
extern i16 gLastCandidatePips; // 0 while no candidate has been produced in this search
extern i16 gStepPlayed;
extern i16 gStepRefused;
extern i16 gOwnPiecesOnBoard; // set by the search before every call, lowered by each bear-off
extern i16 gOppBarCount;      // opponent pieces on its bar: the start count plus every hit
extern i16 gFirstHitRow;      // destination of the first hit of the hit-recording pass; 0 none
extern i16 gHitInHome;        // -1 when a step of the candidate hit on rows 1-6

// die1 and die2 in the order the search received them.
void nextCandidate(i16 die1, i16 die2);
