/*
 * Measures the shape of the board under evaluation for both sides: points, blots, gaps, blocks,
 * men at the back and evenness of the stacks. Own pieces are negative and move down towards 1; the
 * opponent's are positive and move up. startBoardShape clears the results and scans the opponent's
 * home, shapeMainPassRow then takes the rows in ascending order, and finishBoardShape adds the
 * bars and the averages. shapeTimingStarts needs the blocks and home points from those passes.
 * Results are kept in globals, so one board must be finished before the next begins.
 */
#include "evaluation/BoardShape.h"

#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/GamePlan.h"
#include "evaluation/HitProbably.h"
#include "evaluation/PositionAnalysis.h"

i16 gOwnPoints = 0;
i16 gOppPoints = 0;
i16 gOwnPointValue = 0;
i16 gOppPointValue = 0;
i16 gOwnHomePoints = 0;
i16 gOwnHomePointRows = 0;
i16 gOwnHomePointsSq = 0;
i16 gOppHomePoints = 0;
i16 gOppHomePointRows = 0;
i16 gOppHomePointsSq = 0;
i16 gOwnAnchors = 0;
i16 gOppAnchors = 0;
i16 gOwnMenOutOfPlay = 0;
i16 gOppMenOutOfPlay = 0;
i16 gOwnDeepestPoint = 0;
i16 gOppDeepestPoint = 0;
i16 gOwnBlots = 0;
i16 gOwnBlotRows[16] = {};
i16 gOppBlots = 0;
// Holds 25 - row, the distance seen from the opponent's side, so a blot on row 20 is stored as 5.
i16 gOppBlotRows[25] = {};
i16 gOwnExposedBlots = 0;
i16 gOppTopBlotRow = 0;

i16 gOwnHomeGaps = 0;
i16 gOwnInnerGaps = 0;
i16 gOwnFirstGapRow = 0;
i16 gOwnMenAboveGap = 0;
i16 gOwnHomeEmptyRows = 0;
i16 gOwn56Open = 0;
i16 gOwnHomeOpenRow = 0;
i16 gOppHomeGaps = 0;
i16 gOppInnerGaps = 0;
i16 gOppFirstGapRow = 0;
i16 gOppMenAboveGap = 0;
i16 gOppHomeEmptyRows = 0;
i16 gOpp56Open = 0;
i16 gOppHomeOpenRow = 0;

i16 cblock = 0;
i16 gOwnBlockTop = 0;
i16 gOppBlock = 0;
i16 gOppBlockLow = 0;
i16 gOwnBackMen = 0;
i16 gOwnHasBackMen = 0;
i16 gOppBackMen = 0;
i16 gOppHasBackMen = 0;
i16 gOwnRearMen = 0;
i16 gOppRearMen = 0;
i16 gOwnRearBlots = 0;

i16 gOwnOccupiedRows = 1;
i16 gOppOccupiedRows = 1;
f32 gOppMeanStack = 0;
f32 gOwnMeanStack = 0;
f32 gOppStackDeviation = 0;
f32 gOwnStackDeviation = 0;
f32 gOppDistribution = 0;
f32 gOwnDistribution = 0;

f32 gOwnTimingStart = 7;
f32 gOppTimingStart = 7;

namespace {

const SignedBoard& B = gEvalBoardWork;

// Two or more pieces make a point; a lone piece is a blot.
bool ownPoint(int row) {
    return B[row] <= -2;
}
bool oppPoint(int row) {
    return B[row] >= 2;
}

i16 inc(i16 value, int by) {
    return static_cast<i16>(value + by);
}

// The home-board gap counter of the pass in progress.
i16 gapRun = 0;

// The occupied-row counts are not cleared, because startBoardShape needs them from the pip pass.
void clearShapeFeatures() {
    gOwnPoints = gOppPoints = gOwnPointValue = gOppPointValue = 0;
    gOwnHomePoints = gOwnHomePointRows = gOwnHomePointsSq = 0;
    gOppHomePoints = gOppHomePointRows = gOppHomePointsSq = 0;
    gOwnAnchors = gOppAnchors = gOwnMenOutOfPlay = gOppMenOutOfPlay = 0;
    gOwnDeepestPoint = gOppDeepestPoint = 0;
    gOwnBlots = gOppBlots = gOwnExposedBlots = gOppTopBlotRow = 0;
    gOwnHomeGaps = gOwnInnerGaps = gOwnFirstGapRow = gOwnMenAboveGap = gOwnHomeEmptyRows = 0;
    gOwn56Open = gOwnHomeOpenRow = 0;
    gOppHomeGaps = gOppInnerGaps = gOppFirstGapRow = gOppMenAboveGap = gOppHomeEmptyRows = 0;
    gOpp56Open = gOppHomeOpenRow = 0;
    cblock = gOwnBlockTop = gOppBlock = gOppBlockLow = 0;
    gOwnBackMen = gOwnHasBackMen = gOppBackMen = gOppHasBackMen = 0;
    gOppSixBlockValue = gOwnSixBlockValue = 0;
    gOwnRearMen = gOppRearMen = gOwnRearBlots = 0;
    gOppStackDeviation = gOwnStackDeviation = 0;
    gOppDistribution = gOwnDistribution = 0;
    gOwnTimingStart = gOppTimingStart = 0;
}

// The opponent home-board pass, rows 24 down to 19.
void oppHomeBoardPass() {
    i16 scanLow = gOppPips > 155 ? 20 : 21;
    gapRun = 0;
    for (i16 row = 24; row >= 19; --row) {
        // Row 19 is the opponent's 6 point and row 20 its 5 point, so both open add up to 11.
        if (row == 19 && !oppPoint(19)) gOpp56Open = inc(gOpp56Open, 6);
        if (row == 20 && !oppPoint(20)) gOpp56Open = inc(gOpp56Open, 5);
        if (row >= scanLow) {
            if (!oppPoint(row)) gOppHomeOpenRow = row;
            if (B[row] < 0) {
                gOwnBackMen = inc(gOwnBackMen, -B[row]);
                gOwnHasBackMen = -1;
                if (row >= 23) oppSixBlockValue(row);
            }
            i16 count = 0;
            i16 lowest = 0;
            // Counts the points in a window of six rows; they need not be adjacent. From row 24
            // the window covers 24 to 19.
            for (i16 r = row; r >= row - 5; --r)
                if (oppPoint(r)) {
                    ++count;
                    lowest = r;
                }
            // On a tie the earlier window, the one nearer row 24, stays.
            if (count > gOppBlock) {
                gOppBlock = count;
                gOppBlockLow = lowest;
            }
        }
        if (oppPoint(row) && row > gOppDeepestPoint) gOppDeepestPoint = row;
        if (B[row] <= 0) {
            // A run of rows without opposing pieces counts as a gap only once a row with some
            // closes it; a run still open at row 19 is dropped.
            ++gapRun;
            if (gOppDeepestPoint != 0) ++gOppHomeEmptyRows;
        } else if (row <= 23) {
            gOppHomeGaps = inc(gOppHomeGaps, gapRun);
            // With rows 24 and 23 empty and pieces on 22, the gap is 2 and this gives 24 - 22 = 2,
            // the number of row 23 from the opponent's side.
            if (gOppFirstGapRow == 0 && gapRun > 0) gOppFirstGapRow = static_cast<i16>(24 - row);
            if (gOppFirstGapRow > 0) gOppMenAboveGap = inc(gOppMenAboveGap, B[row]);
            gapRun = 0;
        }
    }
    // The main pass shares this counter and must start from 0.
    gapRun = 0;
}

void addDeviation(f32& sum, i16 count, f32 mean) {
    // Sums absolute distances from the mean. Own counts and the own mean are both negative, so a
    // stack of -3 against a mean of -2.5 adds 0.5.
    double difference = count - static_cast<double>(mean);
    sum = static_cast<f32>(static_cast<double>(sum) + (difference < 0 ? -difference : difference));
}

} // namespace

// Right after the pip pass: the mean stack sizes, then the opponent's home board.
void startBoardShape() {
    clearShapeFeatures();
    // The counts are divisors below and in finishBoardShape, so zero is raised to 1.
    if (gOwnOccupiedRows == 0) gOwnOccupiedRows = 1;
    if (gOppOccupiedRows == 0) gOppOccupiedRows = 1;
    gOppMeanStack = static_cast<f32>(static_cast<double>(gPiecesLeft[0] - B[27]) / gOppOccupiedRows);
    gOwnMeanStack = static_cast<f32>(static_cast<double>(B[26] - gPiecesLeft[1]) / gOwnOccupiedRows);
    oppHomeBoardPass();
}

// Rows must come once each in ascending order: the deepest point, the gap run, the open row and
// the top blot row depend on which row is met first or last.
void shapeMainPassRow(i16 row) {
    i16 v = B[row];
    i16 scanHigh = gOwnPips > 155 ? 5 : 4;

    if (ownPoint(row)) {
        if (row <= 2) gOwnMenOutOfPlay = inc(gOwnMenOutOfPlay, -v);
        if (gOwnDeepestPoint == 0) gOwnDeepestPoint = row;
    }
    if (row <= scanHigh) {
        if (!ownPoint(row)) gOwnHomeOpenRow = row;
        if (v > 0) {
            gOppBackMen = inc(gOppBackMen, v);
            gOppHasBackMen = -1;
            if (row <= 2) ownSixBlockValue(row);
        }
        i16 count = 0;
        i16 highest = 0;
        for (i16 r = row; r <= row + 5; ++r)
            if (ownPoint(r)) {
                ++count;
                highest = r;
            }
        if (count > cblock) {
            cblock = count;
            gOwnBlockTop = highest;
        }
    }
    if (row <= 6) {
        if (row == 5 && !ownPoint(5)) gOwn56Open = inc(gOwn56Open, 5);
        if (row == 6 && !ownPoint(6)) gOwn56Open = inc(gOwn56Open, 6);
        if (v >= 0) {
            ++gapRun;
            if (gOwnDeepestPoint != 0) ++gOwnHomeEmptyRows;
        } else if (row >= 2) {
            gOwnHomeGaps = inc(gOwnHomeGaps, gapRun);
            if (gOwnFirstGapRow == 0 && gapRun > 0) gOwnFirstGapRow = static_cast<i16>(row - 1);
            if (gOwnFirstGapRow > 0) gOwnMenAboveGap = inc(gOwnMenAboveGap, -v);
            gapRun = 0;
        }
    }
    if (v == 1) {
        ++gOppBlots;
        gOppTopBlotRow = row;
        // Entry 0 is unused, so the 25 entries hold at most 24 blots.
        if (gOppBlots <= 24) gOppBlotRows[gOppBlots] = static_cast<i16>(25 - row);
    }
    if (v == -1) {
        if (row > gOppRearRow) ++gOwnExposedBlots;
        if (gOwnBlots < 15) {
            ++gOwnBlots;
            gOwnBlotRows[gOwnBlots] = row;
        }
        gPointOnRolls[row] = gBlotHasShot[row] = gBlotHasComboShot[row] = 0;
    }
    if (v > 0) {
        addDeviation(gOppStackDeviation, v, gOppMeanStack);
        if (row <= 6) gOppRearMen = inc(gOppRearMen, v);
        if (oppPoint(row)) {
            ++gOppPoints;
            // The row is mirrored so that both sides read the same table: row 19 uses entry 6, as
            // own row 6 does.
            gOppPointValue = inc(gOppPointValue, gPointValues[25 - row]);
            if (row >= 19) {
                ++gOppHomePoints;
                gOppHomePointRows = inc(gOppHomePointRows, 25 - row);
                if (row >= 23) gOppMenOutOfPlay = inc(gOppMenOutOfPlay, v);
            }
            if (row <= 6) ++gOppAnchors;
        }
    }
    if (v < 0) {
        addDeviation(gOwnStackDeviation, v, gOwnMeanStack);
        if (row >= 19) {
            gOwnRearMen = inc(gOwnRearMen, -v);
            if (v == -1) ++gOwnRearBlots;
        }
        if (ownPoint(row)) {
            ++gOwnPoints;
            gOwnPointValue = inc(gOwnPointValue, gPointValues[row]);
            if (row <= 6) {
                ++gOwnHomePoints;
                gOwnHomePointRows = inc(gOwnHomePointRows, row);
            }
            if (row >= 19) ++gOwnAnchors;
        }
    }
}

void finishBoardShape() {
    // Drops a run of empty rows that no own piece closed by row 6.
    gapRun = 0;
    // 1. The opponent's bar pieces count as back men when they can still enter.
    if (B[27] > 0 && (gOwnHomeOpenRow != 0 || gOwnHomePoints == 6)) {
        gOppBackMen = inc(gOppBackMen, B[27]);
        gOppHasBackMen = -1;
        // The opponent's bar acts as row 0, one step before row 1, where its entry begins.
        ownSixBlockValue(0);
    }
    // 2. The own bar pieces likewise.
    if (B[26] < 0) {
        oppSixBlockValue(25);
        if (gOppHomeOpenRow != 0 || gOppHomePoints == 6) {
            gOwnBackMen = inc(gOwnBackMen, -B[26]);
            gOwnHasBackMen = -1;
        }
    }
    // 3.
    gOppInnerGaps = static_cast<i16>(gOppHomeGaps - (B[24] <= 0 ? 1 : 0));
    // Takes row 1 out of the gaps when no own piece is there; with none on rows 2 to 6 either, the
    // result is -1.
    gOwnInnerGaps = static_cast<i16>(gOwnHomeGaps - (B[1] >= 0 ? 1 : 0));
    gOppDistribution = static_cast<f32>(static_cast<double>(gOppMeanStack) +
                                        static_cast<double>(gOppStackDeviation) / gOppOccupiedRows);
    // The own mean is negated so that both distributions are sums of positive parts: a mean of -3
    // and a deviation total of 4 over 5 rows give 3 + 0.8 = 3.8.
    gOwnDistribution = static_cast<f32>(-static_cast<double>(gOwnMeanStack) +
                                        static_cast<double>(gOwnStackDeviation) / gOwnOccupiedRows);
    gOppHomePointsSq = static_cast<i16>(gOppHomePoints * gOppHomePoints);
    gOwnHomePointsSq = static_cast<i16>(gOwnHomePoints * gOwnHomePoints);
    // 4.
    gOwnRearMen = inc(gOwnRearMen, -B[26] - B[25]);
    gOppRearMen = inc(gOppRearMen, B[27] + B[0]);
}

void shapeTimingStarts() {
    gOwnTimingStart = 7;
    // A start below 7 needs own back men, an empty own bar and an opposing block of more than
    // three points without all six home points held. The block test also keeps the divisor above
    // zero.
    if (gOwnHasBackMen != 0 && gOppBlock > 3 && gOppHomePoints < 6 && B[26] == 0) {
        f32 q = static_cast<f32>(static_cast<double>(gOwnOutfieldPips) / gOppBlock);
        // 20 outfield pips against a block of 4 give 5; 30 would give 7.5 and are held at 7.
        gOwnTimingStart = q > 7 ? 7 : q;
    }
    gOppTimingStart = 7;
    if (gOppHasBackMen != 0 && cblock > 3 && gOwnHomePoints < 6 && B[27] == 0) {
        f32 q = static_cast<f32>(static_cast<double>(gOppOutfieldPips) / cblock);
        gOppTimingStart = q > 7 ? 7 : q;
    }
}
