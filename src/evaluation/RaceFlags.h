// Race judgements from the start-of-turn features: rolls to finish for both sides, the far-behind
// and race-ahead flags of a roll, and the race lead test.
#pragma once

#include "platform/Types.h"

extern f32 gRollsToFinish[2]; // [0] opponent, [1] own
extern i16 gFarBehind;        // -1: the own side is far behind for this roll
extern u8 gRaceAhead;         // 255: with contact, this roll's candidates may be scored as a race

void estimateRollsToFinish();
// After gRollPips (and gAllPast) are set, before the candidates of a pass are scored.
void setRaceFlags();
// 255 when the own side needs at least as many rolls to come home as the opponent needs to finish.
u8 raceLeadTest();
