// Board-shape features of the start position: points, blots, home boards, blocks, back men,
// distribution and timing. Computed in the passes of analysePosition.
#pragma once

#include "platform/Types.h"

// Points and blots.
extern i16 gOwnPoints;
extern i16 gOppPoints;
extern i16 gOwnPointValue;
extern i16 gOppPointValue;
extern i16 gOwnHomePoints;
extern i16 gOwnHomePointRows;
extern i16 gOwnHomePointsSq;
extern i16 gOppHomePoints;
extern i16 gOppHomePointRows;
extern i16 gOppHomePointsSq;
extern i16 gOwnAnchors;
extern i16 gOppAnchors;
extern i16 gOwnMenOutOfPlay;
extern i16 gOppMenOutOfPlay;
extern i16 gOwnDeepestPoint;
extern i16 gOppDeepestPoint;
extern i16 gOwnBlots;
extern i16 gOwnBlotRows[16]; // entries 1..gOwnBlots, ascending
extern i16 gOppBlots;
extern i16 gOppBlotRows[25]; // entries 1..gOppBlots, in the opponent's numbering (25 - r)
extern i16 gOwnExposedBlots;
extern i16 gOppTopBlotRow;

// Home boards.
extern i16 gOwnHomeGaps;
extern i16 gOwnInnerGaps;
extern i16 gOwnFirstGapRow;
extern i16 gOwnMenAboveGap;
extern i16 gOwnHomeEmptyRows;
extern i16 gOwn56Open;
extern i16 gOwnHomeOpenRow;
extern i16 gOppHomeGaps;
extern i16 gOppInnerGaps;
extern i16 gOppFirstGapRow;
extern i16 gOppMenAboveGap;
extern i16 gOppHomeEmptyRows;
extern i16 gOpp56Open;
extern i16 gOppHomeOpenRow;

// Blocks and back men.
extern i16 cblock;
extern i16 gOwnBlockTop;
extern i16 gOppBlock;
extern i16 gOppBlockLow;
extern i16 gOwnBackMen;
extern i16 gOwnHasBackMen;
extern i16 gOppBackMen;
extern i16 gOppHasBackMen;
extern i16 gOwnRearMen;
extern i16 gOppRearMen;
extern i16 gOwnRearBlots;

// Distribution.
extern i16 gOwnOccupiedRows; // at least 1
extern i16 gOppOccupiedRows;
extern f32 gOppMeanStack;
extern f32 gOwnMeanStack; // negative
extern f32 gOppStackDeviation;
extern f32 gOwnStackDeviation;
extern f32 gOppDistribution;
extern f32 gOwnDistribution;

// Timing behind a block.
extern f32 gOwnTimingStart;
extern f32 gOppTimingStart;

// The passes of analysePosition that gather these features, in its order: after the pip pass,
// the main pass (one call per row, rows 1 to 24 ascending), after the main pass, and after the
// blot risks.
void startBoardShape();
void shapeMainPassRow(i16 row);
void finishBoardShape();
void shapeTimingStarts();
