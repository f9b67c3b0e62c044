/*
 * Scores one candidate play on gEvalBoardWork, where own pieces are negative counts moving down to
 * row 0 and the opponent's are positive counts moving up to 25. scoreCandidate resets the shared
 * after-move globals, fills them in one pass over the board, decides between contact and race,
 * then runs the scoring terms and combineScores. The order is fixed: the count adds to what the
 * reset left, and the race and bear-off decisions read the rear rows it found.
 */
#include "evaluation/CandidateScoring.h"

#include "engine/Rules.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/LegalMoveGenerator.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"
#include "evaluation/ScoringTerms.h"

i16 gOwnPipsAfter = 0;
i16 gOppPipsAfter = 0;
i16 gPipAdvantageAfter = 0;
f32 gRollsAheadAfter = 0;
i16 gMoverRearRow = 0;
i16 gLowestHumanRow = 0;
i16 gOppRearRowAfter = 0;
i16 gOppBlotRowsAfter[16] = {};
i16 gOwnHomePointsAfter = 0;
i16 gOwnHomePointsSqAfter = 0;
u8 gOwnHomePointMade = 0;
u8 gOwnInHomeAfter = 0;
u8 gOppInHomeAfter = 0;
i16 gOwnMenOutsideAfter = 0;
i16 gOwnOutfieldPipsAfter = 0;
i16 gOwnRearMenAfter = 0;
i16 gOwnRearPipsAfter = 0;
i16 gOwnRearBlotsAfter = 0;
i16 gOwnLargestGapAfter = 0;
i16 gOwnLargestHomeGapAfter = 0;
i16 gOppRowsInOwnHome = 0;
i16 gOppRowsBelowBlock = 0;
i16 gOppMenBelowBlock = 0;
i16 gOppHomeBlotsStart = 0;
i16 gHitterCount = 0;
i16 gOppMenBehindAfter = 0;

i16 gBearOffFeaturesSet = 0;
i16 gOwnHomeRowsOccupied = 0;
i16 gOwnHighestHomePoint = 0;
i16 gOwnHomeHoles = 0;
i16 gOwnExposedHomeBlots = 0;
i16 gBorneOffThisTurn = 0;

i16 gStepStartRow[5] = {};
i16 gPieceMoveFrom[5] = {};
i16 gPieceMoveTo[5] = {};

// Must run before each count: many totals are added to, not assigned, so a second count without it
// would double pips and men.
i16 initAfterMoveFeatures() {
    const i16* w = gEvalBoardWork;
    barScore = 0;
    miscScore = 0;
    blotScore = 0;
    blockScore = 0;
    pointsScore = 0;
    distrScore = 0;
    gEnterScore = 0;
    gBonusScore = 0;

    gNearlyRace = 0;
    gWellAhead = 0;
    gOwnHasBorneOff = 0;
    gPointsFactor = PFactStart;
    gBlotRiskBehind = 0;
    gBackGameSum = 0;
    gOwnPointValue = 0;
    gOwnBuilderValue = 0;
    gOwnHomeSpares = 0;
    gOppOuterOddRows = 0;
    gOwnOuterBlotsAfter = 0;
    gOwnHomeBlotsAfter = 0;
    gOwnBlockAfter = 0;
    gOwnTopBlotRow = 0;
    gOwnLowestBlotRow = 0;
    gOppMenBehindAfter = static_cast<i16>(w[27] + w[0]);

    gBearOffFeaturesSet = 0;
    gOwnHomeHoles = 0;
    gBorneOffThisTurn = 0;

    const i16 ownWaiting = static_cast<i16>(-(w[26] + w[25])); // own pieces on the bar and not entered
    const i16 oppWaiting = static_cast<i16>(w[27] + w[0]);
    // A waiting piece costs 25 pips: two start the total at 50, and the row count adds the rest.
    gOwnPipsAfter = static_cast<i16>(25 * ownWaiting);
    gOppPipsAfter = static_cast<i16>(25 * oppWaiting);
    gOwnRearMenAfter = ownWaiting;
    gOwnMenOutsideAfter = ownWaiting;
    // Starts at 0 when a piece waits, as no row is lower; the 24 remains if the opponent has
    // nothing left in play.
    gOppRearRowAfter = (w[27] > 0 || w[0] > 0) ? 0 : 24;
    PipDelta = 0;
    gPipAdvantageAfter = 0;
    gRollsAheadAfter = 0;
    gMoverRearRow = 0;
    gLowestHumanRow = 0;
    gOwnPieceRowCount = 0;
    gOppPieceRowCount = 0;
    gOwnBlots = 0;
    gOppBlots = 0;
    gOwnPoints = 0;
    gOwnHomePointsAfter = 0;
    gOwnHomePointsSqAfter = 0;
    gOwnHomePointMade = 0;
    gOwnInHomeAfter = 0;
    gOppInHomeAfter = 0;
    gOwnOutfieldPipsAfter = 0;
    gOwnRearPipsAfter = 0;
    gOwnRearBlotsAfter = 0;
    gOwnLargestGapAfter = 0;
    gOwnLargestHomeGapAfter = 0;
    gOppRowsInOwnHome = 0;
    gOppRowsBelowBlock = 0;
    gOppMenBelowBlock = 0;
    gOppHomeBlotsStart = 0;
    gHitterCount = 0;
    return 0;
}

i16 countAfterMoveFeatures() {
    const i16* w = gEvalBoardWork;
    const i16* b = gEvalBoardBefore;

    // 1.
    gRollsAheadAfter = static_cast<f32>(static_cast<double>(RollsAheadStart) + gRollPips / 8.166667);
    if (w[27] > 0) appendRow(gOppPieceRows, gOppPieceRowCount, 27);
    if (w[0] > 0) appendRow(gOppPieceRows, gOppPieceRowCount, 0);

    // 2. Rows 1 to 24.
    bool oppInHome = false;
    // Ascending order is relied on: the first own row found is the lowest, the last is the rear
    // row, and gaps are measured from the own row before.
    for (i16 r = 1; r <= 24; ++r) {
        const i16 n = w[r];
        // 3. Opponent pieces.
        if (n > 0) {
            appendRow(gOppPieceRows, gOppPieceRowCount, r);
            // gOppBlockLow describes the start position and is not recounted here; at 13 or less
            // no row qualifies.
            if (r >= 13 && r < gOppBlockLow) {
                gOppRowsBelowBlock += 1;
                gOppMenBelowBlock += n;
            }
            if (r < 7) gOppRowsInOwnHome += 1;
            if (r > 18) oppInHome = true;
            if (r < gOppRearRowAfter) gOppRearRowAfter = r;
            // Opponent pieces travel up to 25, so three on row 20 add 15 pips.
            gOppPipsAfter += n * (25 - r);
            if (n == 1) {
                appendRow(gOppBlotRowsAfter, gOppBlots, r);
                if (w[27] >= 1) {
                    // Own pieces hit downwards, so hitters stand one to six rows above the blot:
                    // for row 10, rows 11 to 16. Stacks of exactly three count, single pieces only
                    // above row 6. A stack in reach of two blots counts twice.
                    const i16 top = r + 6 < 24 ? r + 6 : 24;
                    for (i16 k = r + 1; k <= top; ++k) {
                        if (w[k] == -3) gHitterCount += 1;
                        if (w[k] == -1 && k > 6) gHitterCount += 1;
                    }
                } else if (r >= 13 && r < 24) {
                    // Here hitters count only on rows 19 to 24: a blot on 15 is checked from 19 to
                    // 21, one on 21 from 22 to 24. Below row 13 the six-row reach would end before
                    // 19.
                    const i16 low = r + 1 > 19 ? r + 1 : 19;
                    const i16 top = r + 6 < 24 ? r + 6 : 24;
                    for (i16 k = low; k <= top; ++k)
                        if (w[k] == -1 || w[k] == -3) gHitterCount += 1;
                }
            }
        }
        // 4. Own pieces.
        if (n < 0) {
            const i16 pieces = static_cast<i16>(-n);
            if (n == -1) {
                appendRow(gOwnBlotRows, gOwnBlots, r);
                gPointOnRolls[r] = 0;
                gBlotHasShot[r] = 0;
                gBlotHasComboShot[r] = 0;
            }
            gOwnPieceRowCount += 1;
            if (r > 18) {
                gOwnRearMenAfter += pieces;
                if (n == -1) gOwnRearBlotsAfter += 1;
            }
            if (gLowestHumanRow == 0) gLowestHumanRow = r;
            // gMoverRearRow still holds the previous own row here. Own rows 4, 6 and 13 give gaps
            // of 2 and 7, so the largest is 7 and the largest within home is 2.
            if (gMoverRearRow > 0) {
                const i16 gap = static_cast<i16>(r - gMoverRearRow);
                if (gap > gOwnLargestGapAfter) gOwnLargestGapAfter = gap;
                if (r < 7 && gMoverRearRow < 7 && gap > gOwnLargestHomeGapAfter)
                    gOwnLargestHomeGapAfter = gap;
            }
            gMoverRearRow = r;
            gOwnPipsAfter += pieces * r;
            if (r > 6) {
                gOwnMenOutsideAfter += pieces;
                // Rear pieces count only their distance past 18, so one on 20 adds 2, while one on
                // 10 adds its full 10 to the outfield sum.
                if (r > 18)
                    gOwnRearPipsAfter += pieces * (r - 18);
                else
                    gOwnOutfieldPipsAfter += pieces * r;
            }
        }
        // 5. Own points.
        if (n <= -2) {
            gOwnPoints += 1;
            if (r < 7) {
                gOwnHomePointsAfter += 1;
                gOwnHomePointMade = 255;
            }
        }
        // 6.
        if (r > 18 && b[r] == 1) gOppHomeBlotsStart += 1;
    }

    // 7.
    gOwnInHomeAfter = gLowestHumanRow < 7 ? 255 : 0;
    gOppInHomeAfter = oppInHome ? 255 : 0;
    gOwnHomePointsSqAfter = static_cast<i16>(gOwnHomePointsAfter * gOwnHomePointsAfter);
    // Set after the loop, which needs this variable as the previous row; 25 ranks a waiting piece
    // behind every row.
    if (w[26] < 0 || w[25] < 0) gMoverRearRow = 25;
    PipDelta = static_cast<i16>(gOwnPipsAfter - gOppPipsAfter);
    gPipAdvantageAfter = static_cast<i16>(gOppPipsAfter - gOwnPipsAfter);
    return 0;
}

// Compares rear rows to see whether the sides have passed each other: opponent on 12 and own on 9
// gives 255, opponent on 5 gives 0. A gRunningGameCopy of 255 settles it without the comparison.
// gNoContact is reloaded each time because scoreCandidate may have raised it for the candidate
// before.
i16 setContactAfterMove() {
    gNoContact = gRunningGameCopy;
    RunningGame = (gNoContact == 255 || gOppRearRowAfter >= gMoverRearRow) ? 255 : 0;
    return 0;
}

// Scans down from row 6, so the first own row met is the highest. Needs gOppRearRowAfter from
// countAfterMoveFeatures.
i16 bearOffFeatures() {
    const i16* w = gEvalBoardWork;
    gBearOffFeaturesSet = -1;
    gOwnHomeRowsOccupied = 0;
    gOwnHighestHomePoint = 0;
    gOwnHomeHoles = 0;
    gOwnExposedHomeBlots = 0;
    gBorneOffThisTurn = 0;
    i16 highest = 0;
    for (i16 r = 6; r >= 1; --r) {
        if (w[r] < 0) {
            gOwnHomeRowsOccupied += 1;
            if (highest == 0) highest = r;
            if (w[r] <= -2 && gOwnHighestHomePoint == 0) gOwnHighestHomePoint = r;
        } else if (highest != 0) {
            // With own pieces on 6, 4 and 3, rows 5, 2 and 1 make three holes; empty rows above
            // the highest own row do not count.
            gOwnHomeHoles += 1;
        }
        // A lone piece is exposed while an opponent piece stands below it or still waits, which
        // makes the rear row 0.
        if (w[r] == -1 && highest != 0 && gOppRearRowAfter < r) gOwnExposedHomeBlots += 1;
    }
    gBorneOffThisTurn = static_cast<i16>(gPiecesLeftStart[1] - gPiecesLeft[1]);
    return 0;
}

i16 setStepRows() {
    for (i16 k = 1; k <= gStepsPlayed; ++k) {
        const i16 from = gStepFrom[k] == kBarEntryStep ? 25 : gStepFrom[k];
        const i16 to = static_cast<i16>(from - gStepDie[k]);
        gStepStartRow[k] = from;
        gPieceMoveFrom[k] = from;
        // A die larger than needed stops at 0: row 3 with a 5 gives -2, stored as 0.
        gPieceMoveTo[k] = to < 0 ? 0 : to;
    }
    // Fold a step that moves on the piece an earlier step moved into that earlier step.
    for (i16 i = 1; i < gStepsPlayed; ++i) {
        if (gPieceMoveFrom[i] == kMergedStep) continue;
        for (i16 j = i + 1; j <= gStepsPlayed; ++j) {
            if (gPieceMoveFrom[j] == gPieceMoveTo[i]) {
                // Steps 13 to 7 and 7 to 6 become 13 to 6. The second from-row turns into 50,
                // which no target row can equal, so it is not matched again.
                gPieceMoveTo[i] = gPieceMoveTo[j];
                gPieceMoveFrom[j] = kMergedStep;
                break;
            }
        }
    }
    return 0;
}

// setContactAfterMove leaves RunningGame at 0 or 255, which selects the contact or the race
// branch. The step rows are set first so the terms do not see those of the previous candidate.
i16 scoreMiddleTerms(i16 skill, i16 cubeValue, i16 personality) {
    // 1.
    setStepRows();
    scoreOutfieldRows();
    // 2. The play keeps contact.
    if (RunningGame == 0) {
        scoreBlots();
        scorePrimeMoves();
        if (gBearOffPhase != 0) {
            scoreBearOffContact();
        } else {
            scoreHitting();
            scoreBlock();
            scorePrimes();
            scoreBuilders();
            scoreHomePoints();
            scoreBlocking(0);
            scoreBackGameIfPlanned(skill);
        }
        scoreDistribution();
    }
    // 3. The play leaves no contact.
    if (RunningGame == 255) {
        scoreRaceSteps();
        scoreOutfield();
    }
    // 4.
    scoreMisc(cubeValue, personality);
    return 0;
}

i16 scoreCandidate(i16 skill, i16 personality, i16 cubeValue) {
    // 1.
    initAfterMoveFeatures();
    countAfterMoveFeatures();
    setContactAfterMove();

    // 2. The race rule: a play that breaks contact while well ahead is judged as a race.
    if (gNoContact == 0 && gRaceAhead != 0 && RunningGame == 255) {
        // Added after the reset, which would otherwise wipe it. Raising gNoContact then sends this
        // play into the race branch, past the contact terms.
        miscScore = static_cast<f32>(static_cast<double>(miscScore) + 60);
        gNoContact = 255;
    }

    // 3.
    if (gBearOffPhase != 0) bearOffFeatures();

    // 4. Race.
    if (gNoContact == 255) {
        if (gBearOffPhase != 0) {
            scoreInnerBoard();
            scoreBearOff();
        } else {
            distrScore = 0;
            scoreMiddleTerms(skill, cubeValue, personality);
        }
        combineScores(skill, personality);
        return 0;
    }

    // 5. Contact.
    const bool dutch = gRules.backgammonFlavor == kFlavorDutchBackgammon;
    if (gBackGamePlan == 0) scoreBrokenHome();
    scoreInnerBoard();
    if (gRules.piecePlacement == kAllOffStart || dutch) {
        scoreEntering();
        if (dutch) scoreBonus();
    }
    if (RunningGame == 0) {
        scoreRunning();
        // In the bear-off phase this term still runs while an opponent piece is in slot 27.
        if (gBearOffPhase == 0 || gEvalBoardWork[27] > 0) scoreBlockBlots();
        scoreAnchors();
        scoreBar();
    }
    scoreMiddleTerms(skill, cubeValue, personality);
    // In Dutch backgammon a side may not hit before one of its pieces has reached home, so until
    // then the blot score is halved, 8 becoming 4. This has to follow scoreMiddleTerms, which runs
    // scoreBlots, and precede combineScores.
    if (dutch && gOppInHomeAfter == 0) blotScore = static_cast<f32>(blotScore / 2.0);
    scorePoints();
    combineScores(skill, personality);
    return 0;
}
