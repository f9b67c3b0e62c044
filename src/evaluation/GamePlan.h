// The game plan of the side behind in the race (back game, holding game or none), the warning of
// an opponent's back game, and the six-block values of back men blocked six rows ahead.
#pragma once

#include "platform/Types.h"

extern u8 gBackGamePlan;       // 255: back game
extern i16 gHoldingPlan;       // -1: holding game
extern u8 gNoBackGame;         // 255: no back game possible
extern i16 gBadTiming;         // -1: timing too short for a back game
extern i16 gHitWelcome;        // -1: hitting fits the plan now
extern i16 gOppBackGameThreat; // -1: the opponent may be playing a back game
extern f32 gTimingRatio;
extern f32 gBackGameValue;

// Sums built by the board-shape pass.
extern i16 gOppSixBlockValue; // opponent points blocking own back men
extern i16 gOwnSixBlockValue; // own points blocking the opponent's back men

void choosePlan();
void checkOppBackGame();
void oppSixBlockValue(i16 row); // 23, 24, or 25 for the own bar
void ownSixBlockValue(i16 row); // 1, 2, or 0 for the opponent's bar
