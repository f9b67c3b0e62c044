/*
 * Chooses a back game, a holding plan or neither from race, timing and board counts, flags a
 * likely back game by the opponent, and prices back men facing a point six rows ahead. Own pieces
 * are negative and move down the rows; the opponent's are positive. choosePlan reads the board
 * before the move, the other functions the work board. gHitWelcome, gBackGamePlan,
 * gOppBackGameThreat and the two six-block sums are set or added to here but not cleared, so they
 * carry over between calls.
 */
#include "evaluation/GamePlan.h"

#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/PositionAnalysis.h"
#include "evaluation/ScoringTerms.h"

u8 gBackGamePlan = 0;
i16 gHoldingPlan = 0;
u8 gNoBackGame = 0;
i16 gBadTiming = 0;
i16 gHitWelcome = 0;
i16 gOppBackGameThreat = 0;
f32 gTimingRatio = 0;
f32 gBackGameValue = 0;

i16 gOppSixBlockValue = 0;
i16 gOwnSixBlockValue = 0;

void choosePlan() {
    // 1.
    gBadTiming = 0;
    gNoBackGame = 0;
    gHoldingPlan = 0;

    // 2. Hitting fits when the opponent is nearly past, our board is strong, or few are behind.
    if (gOppRearRow > 16 || gOwnHomePoints > 3 || (gOppPips < 70 && gFarBehind != 0) || gOppMenBehind < 4)
        gHitWelcome = -1;

    // 3.
    gTimingRatio = static_cast<f32>(static_cast<double>(gOwnOutfieldPips + 5) / (gOppOuterPips + 5));

    // 4.
    if ((TmFact1 > gTimingRatio && gOwnOutfieldPips < gTimingPipsLow) ||
        (gOwnOutfieldPips < gTimingPipsHigh && gOwnRearMen < 4))
        gBadTiming = -1;

    // 5. A back game needs open rows deep in the opponent's home board.
    const SignedBoard& before = gEvalBoardBefore;
    int openRows = 0;
    for (int r = 24; r >= 20; --r)
        if (before[r] < 2) ++openRows;
    bool deepOpen = before[22] < 2 || before[23] < 2 || before[24] < 2;
    // Step 4 must run first, since gBadTiming alone rules out a back game.
    if (openRows < 2 || gPiecesLeftStart[1] < 12 || gBadTiming != 0 || !deepOpen) gNoBackGame = 255;
    if (cblock > 4 && gOppHasBackMen != 0) gNoBackGame = 255;
    if (gOppMenBehind == 1 && gOwnRearMen < 3) gNoBackGame = 255;

    // 6.
    double numerator = gOppPoints * static_cast<double>(BGFact8) + gOppHomePoints + 1;
    double denominator = gOwnPoints * static_cast<double>(BGFact9) + gOppBlots + gOwnHomePoints + 1;
    // A lag of 60 with numerator 3.5 and denominator 7.5 gives 28, which just reaches the
    // back-game limit of 24 + 4; from 24 to below 28 the result is a holding plan.
    gBackGameValue = static_cast<f32>(gPipLag * numerator / denominator);

    // 7-8.
    if (gBackGameValue < gBackGameThreshold || gNoBackGame != 0) return;
    if (gBackGameValue < gBackGameThreshold + gBackGameMargin || gOwnMenBehind < 4 ||
        (gOwnMenBehind < 5 && gOwnRearMen < 3)) {
        gHoldingPlan = -1;
        gPointsFactor = PFactBG;
    } else {
        gBackGamePlan = 255;
    }
}

void checkOppBackGame() {
    if (gOppRearMen < 3 || !(gPipLag < gBackGameLeadLimit)) return;
    int open = 0;
    for (int r = 1; r <= 4; ++r)
        if (gEvalBoardWork[r] > -2) ++open;
    if (open >= 2) gOppBackGameThreat = -1;
}

// Rows in between that the opponent does not hold lower the value by their squared count, unless a
// point six rows further on makes up for them. Two such rows give 30 - 4 = 26 per own piece, five
// give 5.
void oppSixBlockValue(i16 row) {
    const SignedBoard& B = gEvalBoardWork;
    int value = 0;
    if (B[row - 6] >= 2) {
        int open = 0;
        for (int k = 1; k <= 5; ++k) {
            if (B[row - k] < 2) {
                ++open;
                if (B[row - k - 6] >= 2) --open;
            }
        }
        value = 30 - open * open;
    }
    gOppSixBlockValue = static_cast<i16>(gOppSixBlockValue + value * -B[row]);
}

void ownSixBlockValue(i16 row) {
    const SignedBoard& B = gEvalBoardWork;
    int value = 0;
    if (B[row + 6] <= -2) {
        int open = 0;
        for (int k = 1; k <= 5; ++k) {
            if (B[row + k] > -2) {
                ++open;
                if (B[row + k + 6] <= -2) --open;
            }
        }
        value = 30 - open * open;
    }
    gOwnSixBlockValue = static_cast<i16>(gOwnSixBlockValue + value * B[row]);
}
