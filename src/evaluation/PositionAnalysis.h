// The start-of-turn features: one analysis of the position before anything is moved, read by the
// move search, the candidate scoring and the cube and concession judgement of the same request.
// "Own" is the side to move (negative counts), "opponent" the other side.
#pragma once

#include "evaluation/BoardShape.h"
#include "evaluation/GamePlan.h"
#include "evaluation/HitProbably.h"
#include "evaluation/RaceFlags.h"
#include "platform/Types.h"

// Appends row to a 1-based list of rows (declared [16]) with its count. A side has 15 pieces,
// so no list of rows holds more.
inline void appendRow(i16* list, i16& count, int row) {
    if (count < 15) list[++count] = static_cast<i16>(row);
}

extern i16 gOwnPips; // 25 per piece on the bar or not yet entered
extern i16 gOppPips;
extern i16 gPiecesLeft[2];      // pieces still to bear off: [0] opponent, [1] own
extern i16 gPiecesLeftStart[2]; // the analysis' copy (the search changes gPiecesLeft)
extern i16 gPipLag;             // own pips - opponent pips: positive when own side behind
extern i16 CpipAdvantageStart;  // opponent pips - own pips
extern i16 PipDelta;            // as CpipAdvantageStart; rewritten later per candidate
extern u8 gOppHasBorneOff;
extern u8 gOppHasHomeMen;
extern i16 gOwnRearRow;  // 25 with pieces on the bar or not entered; 1 when none
extern i16 gOwnFrontRow; // 24 when none
extern i16 gOppRearRow;  // 0 with pieces on its bar or not entered; 24 when none
extern i16 gOppRearRowFlipped;
extern u8 gNoContact; // 255: no contact left
extern u8 RunningGame;
extern u8 gRunningGameCopy;
extern i16 gOwnMenOutside; // rows 7-24, bar and not yet entered
extern i16 gOwnMenHome;
extern i16 gOppMenOutside;
extern i16 gOppMenHome;
extern i16 gOwnOuterPips; // rows 7-24 and 25 per bar piece
extern i16 gOppOuterPips;
extern i16 gOwnOutfieldPips; // rows 7-18
extern i16 gOppOutfieldPips;
extern i16 gOwnPipsToHome;
extern i16 gOwnMenBehind;
extern i16 gOwnPipsBehind;
extern i16 gOppMenBehind;
extern f32 gTakeWindowLow;
extern f32 gDoubleWindowLow;
extern f32 gTakeWindowHigh;
extern f32 gDoubleWindowHigh;
extern f32 gOwnBlotRisk; // 0 unless the full analysis ran
extern f32 gOppBlotRisk;
extern u8 gBearOffPhase;
extern f32 RollsAheadStart; // own lead in rolls

// Piece lists for the hit chances, entries 1..count.
extern i16 gOppPieceRows[16]; // 27 (bar), 0 (not entered), then opponent rows ascending
extern i16 gOppPieceRowCount;
extern i16 gOwnPieceRows[16]; // 26 (bar), 25 (not entered), then 25 - r for own rows r ascending
extern i16 gOwnPieceRowCount;

// Fills every start-of-turn feature from gEvalBoardIn; skill below 4 clears the game plans.
void analysePosition(i16 skill);
