// The scoring of one candidate play: its after-move features, the contact or race decision, and the
// scoring terms in their fixed order, ending in combineScores.
#pragma once

#include "platform/Types.h"

// After-move features of the candidate on gEvalBoardWork. Several more (gOwnBlots, gOwnBlotRows,
// gOppBlots, gOppPieceRows, gOppPieceRowCount, gOwnPoints, gOwnPieceRowCount, PipDelta) reuse the
// start-of-turn globals of the position analysis.
extern i16 gOwnPipsAfter;
extern i16 gOppPipsAfter;
extern i16 gPipAdvantageAfter;
extern f32 gRollsAheadAfter;
extern i16 gMoverRearRow;   // 25 with own pieces on the bar or not entered; 0 when none is left
extern i16 gLowestHumanRow; // 0 when no own piece is on rows 1-24
extern i16 gOppRearRowAfter;
extern i16 gOppBlotRowsAfter[16]; // entries 1-15, ascending rows
extern i16 gOwnHomePointsAfter;
extern i16 gOwnHomePointsSqAfter;
extern u8 gOwnHomePointMade;
extern u8 gOwnInHomeAfter;
extern u8 gOppInHomeAfter;
extern i16 gOwnMenOutsideAfter;
extern i16 gOwnOutfieldPipsAfter;
extern i16 gOwnRearMenAfter;
extern i16 gOwnRearPipsAfter;
extern i16 gOwnRearBlotsAfter;
extern i16 gOwnLargestGapAfter;
extern i16 gOwnLargestHomeGapAfter;
extern i16 gOppRowsInOwnHome;
extern i16 gOppRowsBelowBlock;
extern i16 gOppMenBelowBlock;
extern i16 gOppHomeBlotsStart;
extern i16 gHitterCount;
extern i16 gOppMenBehindAfter;

// Bear-off values of the candidate.
extern i16 gBearOffFeaturesSet; // -1 once computed for the candidate
extern i16 gOwnHomeRowsOccupied;
extern i16 gOwnHighestHomePoint;
extern i16 gOwnHomeHoles;
extern i16 gOwnExposedHomeBlots;
extern i16 gBorneOffThisTurn;

// Step rows, steps 1-4; slot 0 unused. A from-row of 50 marks a step merged into an earlier one.
constexpr i16 kMergedStep = 50;
extern i16 gStepStartRow[5];
extern i16 gPieceMoveFrom[5];
extern i16 gPieceMoveTo[5]; // 0 when the piece is borne off

i16 scoreCandidate(i16 skill, i16 personality, i16 cubeValue);
i16 initAfterMoveFeatures();
i16 countAfterMoveFeatures();
i16 setContactAfterMove();
i16 bearOffFeatures();
i16 scoreMiddleTerms(i16 skill, i16 cubeValue, i16 personality);
i16 setStepRows();
