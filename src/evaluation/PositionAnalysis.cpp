/*
 * Turns the start board gEvalBoardIn into the shared feature globals that the move search and the
 * race flags read. analysePosition works in one ordered run: totals first, then an ascending pass
 * over the rows that also builds the mirrored board, then contact, hit chances, plans and the
 * estimate of rolls. Later steps use earlier results, so the order matters. Own pieces are
 * negative and move towards row 1, opponent pieces are positive and move towards row 24.
 */
#include "evaluation/PositionAnalysis.h"

#include "evaluation/EvaluateMove.h"

i16 gOwnPips = 0;
i16 gOppPips = 0;
i16 gPiecesLeft[2] = {};
i16 gPiecesLeftStart[2] = {};
i16 gPipLag = 0;
i16 CpipAdvantageStart = 0;
i16 PipDelta = 0;
u8 gOppHasBorneOff = 0;
u8 gOppHasHomeMen = 0;
i16 gOwnRearRow = 1;
i16 gOwnFrontRow = 24;
i16 gOppRearRow = 24;
i16 gOppRearRowFlipped = 1;
u8 gNoContact = 0;
u8 RunningGame = 0;
u8 gRunningGameCopy = 0;
i16 gOwnMenOutside = 0;
i16 gOwnMenHome = 0;
i16 gOppMenOutside = 0;
i16 gOppMenHome = 0;
i16 gOwnOuterPips = 0;
i16 gOppOuterPips = 0;
i16 gOwnOutfieldPips = 0;
i16 gOppOutfieldPips = 0;
i16 gOwnPipsToHome = 0;
i16 gOwnMenBehind = 0;
i16 gOwnPipsBehind = 0;
i16 gOppMenBehind = 0;
f32 gTakeWindowLow = 0;
f32 gDoubleWindowLow = 0;
f32 gTakeWindowHigh = 0;
f32 gDoubleWindowHigh = 0;
f32 gOwnBlotRisk = 0;
f32 gOppBlotRisk = 0;
u8 gBearOffPhase = 0;
f32 RollsAheadStart = 0;

i16 gOppPieceRows[16] = {};
i16 gOppPieceRowCount = 0;
i16 gOwnPieceRows[16] = {};
i16 gOwnPieceRowCount = 0;

namespace {

i16 add(i16 value, int by) {
    return static_cast<i16>(value + by);
}

// Works on entries 1..count: with count 5 it swaps 1 with 5 and 2 with 4, and entry 3 stays.
void reverseList(i16* list, i16 count) {
    if (count < 2) return;
    for (int k = 1; k <= count / 2; ++k) {
        i16 t = list[k];
        list[k] = list[count - k + 1];
        list[count - k + 1] = t;
    }
}

} // namespace

// gFullAnalysis acts as a one-time switch: after searchHits or searchEscapes clears it, the next
// call skips the hit chances, leaves both blot risks at 0 and sets the flag back to -1.
void analysePosition(i16 skill) {
    SignedBoard& B = gEvalBoardWork;

    // 1. Fresh counts and the two working copies.
    gOwnPips = gOppPips = 0;
    gOwnOccupiedRows = gOppOccupiedRows = 0;
    gPiecesLeft[0] = gPiecesLeft[1] = 0;
    for (int i = 0; i < 28; ++i) {
        gEvalBoardWork[i] = gEvalBoardIn[i];
        gEvalBoardBefore[i] = gEvalBoardIn[i];
    }
    // Entries 25 and 26 hold own pieces as negative counts, 0 and 27 opponent pieces as positive
    // ones, so both results are zero or more.
    const i16 ownOff = static_cast<i16>(-B[26] - B[25]); // own pieces on the bar or not yet entered
    const i16 oppOff = static_cast<i16>(B[27] + B[0]);

    // 2. Pip pass.
    for (int r = 1; r <= 24; ++r) {
        if (B[r] < 0) {
            gPiecesLeft[1] = add(gPiecesLeft[1], -B[r]);
            ++gOwnOccupiedRows;
            // Each side counts towards its own end: a piece on row 20 costs the own side 20 pips,
            // the opponent 5.
            gOwnPips = add(gOwnPips, -B[r] * r);
        } else if (B[r] > 0) {
            gPiecesLeft[0] = add(gPiecesLeft[0], B[r]);
            ++gOppOccupiedRows;
            gOppPips = add(gOppPips, B[r] * (25 - r));
        }
    }
    gOwnPips = add(gOwnPips, 25 * ownOff);
    gPiecesLeft[1] = add(gPiecesLeft[1], ownOff);
    gOppPips = add(gOppPips, 25 * oppOff);
    gPiecesLeft[0] = add(gPiecesLeft[0], oppOff);
    gPiecesLeftStart[0] = gPiecesLeft[0];
    gPiecesLeftStart[1] = gPiecesLeft[1];

    // 3. Clear the rest.
    gOppHasBorneOff = gPiecesLeft[0] < 15 ? 255 : 0;
    gOppHasHomeMen = 0;
    gOwnMenOutside = ownOff;
    gOwnMenBehind = ownOff;
    gOppMenOutside = oppOff;
    gOwnMenHome = gOppMenHome = 0;
    gOwnOuterPips = gOppOuterPips = gOwnOutfieldPips = gOppOutfieldPips = 0;
    gOwnPipsToHome = gOwnPipsBehind = gOppMenBehind = 0;
    gOwnPieceRowCount = gOppPieceRowCount = 0;
    gBearOffPhase = 0;
    // The main pass lowers this value and raises gOwnRearRow, so they start at opposite ends; 0 is
    // already the lowest and stays.
    gOppRearRow = oppOff > 0 ? 0 : 24;
    gOwnRearRow = 1;
    gOwnFrontRow = 24;

    // 4. Mean stacks and the opponent's home board.
    startBoardShape();

    // 5. The opponent's view: bar and not-entered entries now, points during the main pass.
    gEvalBoardFlipped[26] = static_cast<i16>(-B[27]);
    gEvalBoardFlipped[27] = static_cast<i16>(-B[26]);
    gEvalBoardFlipped[25] = static_cast<i16>(-B[0]);
    gEvalBoardFlipped[0] = static_cast<i16>(-B[25]);

    // 6. Main pass, rows ascending.
    for (i16 r = 1; r <= 24; ++r) {
        // The mirrored view negates counts and flips rows: -2 on row 6 becomes 2 on row 19. When
        // shapeMainPassRow(r) runs, the flipped rows above r are not filled yet.
        gEvalBoardFlipped[r] = static_cast<i16>(-B[25 - r]);
        shapeMainPassRow(r);
        i16 v = B[r];
        if (v > 0) {
            if (r < gOppRearRow) gOppRearRow = r;
            if (r <= 18) {
                gOppMenOutside = add(gOppMenOutside, v);
                gOppOuterPips = add(gOppOuterPips, v * (25 - r));
                if (r >= 7) gOppOutfieldPips = add(gOppOutfieldPips, v * (25 - r));
            } else {
                gOppHasHomeMen = 255;
            }
        } else if (v < 0) {
            i16 n = static_cast<i16>(-v);
            // Because rows ascend, gOppRearRow is final once a higher own piece is reached. Each
            // piece costs the pips to land one row past it: two on row 7 against rear row 5 cost 2
            // * 3 = 6, which searchEscapes compares with the roll.
            if (r > gOppRearRow) {
                gOwnMenBehind = add(gOwnMenBehind, n);
                gOwnPipsBehind = add(gOwnPipsBehind, n * (r - gOppRearRow + 1));
            }
            if (r >= 7) {
                gOwnMenOutside = add(gOwnMenOutside, n);
                gOwnOuterPips = add(gOwnOuterPips, n * r);
                gOwnPipsToHome = add(gOwnPipsToHome, n * (r - 6));
                if (r <= 18) gOwnOutfieldPips = add(gOwnOutfieldPips, n * r);
            }
            if (r > gOwnRearRow) gOwnRearRow = r;
        }
    }

    // 7. Pieces off the points, then the shape features that follow the main pass.
    gOwnPipsBehind = add(gOwnPipsBehind, ownOff * (26 - gOppRearRow));
    finishBoardShape();
    // Pieces off the points were counted as outside, so the remainder stands on the home rows.
    gOppMenHome = static_cast<i16>(gPiecesLeft[0] - gOppMenOutside);
    gOwnMenHome = static_cast<i16>(gPiecesLeft[1] - gOwnMenOutside);
    gOppOuterPips = add(gOppOuterPips, 25 * B[27]);
    gOwnOuterPips = add(gOwnOuterPips, 25 * -B[26]);
    gOwnPipsToHome = add(gOwnPipsToHome, 19 * ownOff);

    // 8. Pip lead and the doubling-window bases.
    gPipLag = static_cast<i16>(gOwnPips - gOppPips);
    CpipAdvantageStart = static_cast<i16>(gOppPips - gOwnPips);
    PipDelta = CpipAdvantageStart;
    // p is the smaller pip count. With 100 against 110 the lower windows are 20 and 19, the upper
    // ones 26.66 and about 25.33.
    double p = CpipAdvantageStart >= 1 ? gOwnPips : gOppPips;
    double pSquared = p * p;
    gTakeWindowLow = static_cast<f32>(0.002 * pSquared);
    gDoubleWindowLow = static_cast<f32>(0.0019 * pSquared);
    gTakeWindowHigh = static_cast<f32>(static_cast<double>(gTakeWindowLow) * 1.333);
    gDoubleWindowHigh = static_cast<f32>(static_cast<double>(gDoubleWindowLow) * 1.333);

    // 9. Contact.
    gOppRearRowFlipped = static_cast<i16>(25 - gOppRearRow);
    gNoContact = RunningGame = 0;
    // With 25 the next test cannot succeed, so pieces on the bar need the separate test below.
    if (ownOff > 0) gOwnRearRow = 25;
    if (gOppRearRow > gOwnRearRow) gNoContact = RunningGame = 255;
    gOwnBlotRisk = gOppBlotRisk = 0;
    const bool barAgainstHome = B[26] < 0 && gOppRearRow > 19;
    if (barAgainstHome) gNoContact = 255;

    // 10. Piece lists for the hit chances.
    if (B[27] > 0) appendRow(gOppPieceRows, gOppPieceRowCount, 27);
    if (B[0] > 0) appendRow(gOppPieceRows, gOppPieceRowCount, 0);
    if (B[26] < 0) appendRow(gOwnPieceRows, gOwnPieceRowCount, 26);
    if (B[25] < 0) appendRow(gOwnPieceRows, gOwnPieceRowCount, 25);
    gOppMenBehind = oppOff;
    for (i16 r = 1; r <= 24; ++r) {
        if (B[r] < 0) {
            appendRow(gOwnPieceRows, gOwnPieceRowCount, 25 - r);
            if (r < gOwnFrontRow) gOwnFrontRow = r;
        } else if (B[r] > 0) {
            appendRow(gOppPieceRows, gOppPieceRowCount, r);
            if (r < gOwnRearRow) gOppMenBehind = add(gOppMenBehind, B[r]);
        }
        // No contact stands only if the opponent has two or more pieces on each row from its rear
        // row to 24. With rear row 22, a single piece on 23 clears the flag.
        if (barAgainstHome && r > 19 && r >= gOppRearRow && B[r] < 2) gNoContact = 0;
    }
    gRunningGameCopy = RunningGame = gNoContact;

    // 11. Hit chances and blot risks.
    if (gFullAnalysis != 0) {
        HitProbably(gEvalBoardWork, gOppRearRow, gOwnBlots, gOwnBlotRows, gOppPieceRowCount, gOppPieceRows,
                    gOppHomePoints);
        blotRiskParts();
        gOwnBlotRisk = gBlotRiskRolls;
        // The shot entries of these rows are cleared before HitProbably runs for the other side.
        // gOwnBlotRisk is saved first because gBlotRiskRolls serves both sides.
        for (int k = 1; k <= gOppBlots && k <= 24; ++k) {
            i16 row = gOppBlotRows[k];
            gPointOnRolls[row] = gBlotHasShot[row] = gBlotHasComboShot[row] = 0;
        }
        reverseList(gOppBlotRows, gOppBlots);
        // The list now ascends in the mirrored numbering, with unentered and bar pieces last.
        reverseList(gOwnPieceRows, gOwnPieceRowCount);
        HitProbably(gEvalBoardFlipped, static_cast<i16>(25 - gOwnRearRow), gOppBlots, gOppBlotRows,
                    gOwnPieceRowCount, gOwnPieceRows, gOwnHomePoints);
        gHitBlotCount = 0;
        blotRiskParts();
        gOppBlotRisk = gBlotRiskRolls;
        // The other side's home points raise the risk: a gOwnHomePointsSq of 9 doubles it.
        gOppBlotRisk = static_cast<f32>(static_cast<double>(gOppBlotRisk) * (gOwnHomePointsSq / 9.0 + 1));
        gOwnBlotRisk = static_cast<f32>(static_cast<double>(gOwnBlotRisk) * (1 + gOppHomePointsSq / 9.0));
    }
    // 12.
    gFullAnalysis = -1;

    // 13.
    shapeTimingStarts();

    // 14. Plans start cleared.
    gBadTiming = 0;
    gTimingRatio = 0;
    gNoBackGame = 0;
    gBackGamePlan = 0;
    gOppBackGameThreat = 0;
    gHitWelcome = 0;
    gHoldingPlan = 0;

    // 15. With contact the side behind picks a plan, the side ahead watches for a back game.
    if (RunningGame == 0) {
        if (gPipLag > 0)
            choosePlan();
        else if (gPipLag < 0)
            checkOppBackGame();
    }

    // 16. The lower skills play no plans.
    if (skill < 4) {
        // Undoes what choosePlan or checkOppBackGame may have set, so it has to follow them.
        gBackGamePlan = 0;
        gNoBackGame = 255;
        gOppBackGameThreat = 0;
        gHoldingPlan = 0;
    }

    // 17.
    gBearOffPhase = (gOwnRearRow < 7 || (gOwnRearRow < 13 && gOwnMenOutside == 1)) ? 255 : 0;

    // 18.
    estimateRollsToFinish();
    // Positive when the own side needs fewer rolls. setRaceFlags reads this lead at the start of a
    // search.
    RollsAheadStart = gRollsToFinish[0] - gRollsToFinish[1];
}
