#include "evaluation/LegalMoveGenerator.h"

#include "engine/Rules.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"

i16 gStepDie[5] = {};
i16 gStepFrom[5] = {};
u8 gStepHit[5] = {};
i16 gStepsPlayed = 0;
i16 gPipsPlayed = 0;
i16 gDiceSwapped = 0;
i16 gGenDone = 0;
u8 gCandidateReady = 0;
i16 gLastCandidatePips = 0;
i16 gStepPlayed = 0;
i16 gStepRefused = 0;
i16 gOwnPiecesOnBoard = 0;
i16 gOppBarCount = 0;
i16 gFirstHitRow = 0;
i16 gHitInHome = 0;

namespace {

constexpr i16 kOwnBar = 26;
constexpr i16 kOppBar = 27;

// Own pieces on any row from low to high of the work board.
bool ownPiecesOnRows(i16 low, i16 high) {
    for (i16 r = low; r <= high; ++r)
        if (gEvalBoardWork[r] < 0) return true;
    return false;
}

void recordHit(i16 step, i16 d) {
    gOppBarCount += 1;
    gStepHit[step] = 255;
    if (gHitPass != 0 && gFirstHitRow == 0) gFirstHitRow = d;
    gEvalBoardWork[d] = 0;
}

// The end of one pass: the other die order, or one step fewer while nothing has been produced.
void swapDiceOrEnd(i16 die1, i16 die2) {
    if (die1 != die2) {
        if (gDiceSwapped == 0) {
            gDiceSwapped = 1;
            gStepDie[1] = die2;
            gStepDie[2] = die1;
            return;
        }
        gDiceSwapped = 0;
        gStepDie[1] = die1;
        gStepDie[2] = die2;
    }
    gStepsPlayed -= 1;
    if (gStepsPlayed <= 0 || gLastCandidatePips != 0) gGenDone = -1;
}

// The odometer carry into the previous step.
void backtrackStep(i16 step, i16 die1, i16 die2) {
    for (;;) {
        for (i16 k = step; k <= gStepsPlayed; ++k)
            gStepFrom[k] = gOwnRearRow;
        step -= 1;
        if (step == 0 || gStepFrom[step] == kBarEntryStep) {
            swapDiceOrEnd(die1, die2);
            return;
        }
        if (gStepFrom[step] >= 0) {
            gStepFrom[step] -= 1;
            return;
        }
    }
}

void tryBearOff(i16 step, i16 d) {
    const i16 f = gStepFrom[step];
    // Pieces outside the home board (with a rear row of 25 this includes those not yet entered).
    if (ownPiecesOnRows(7, gOwnRearRow)) {
        gStepRefused = -1;
        return;
    }
    // A larger die than needed bears off only the highest piece.
    if (d < 0 && ownPiecesOnRows(f + 1, 6)) {
        gStepRefused = -1;
        return;
    }
    if (gRules.exactBearOff != 0 && d < 0) {
        gStepRefused = -1;
        return;
    }
    gStepPlayed = -1;
    gEvalBoardWork[f] += 1;
    gOwnPiecesOnBoard -= 1;
}

i16 tryStep(i16 step) {
    const i16 f = gStepFrom[step];
    const i16 d = f - gStepDie[step];
    if (d < 1) {
        tryBearOff(step, d);
        return d;
    }
    const i16 target = gEvalBoardWork[d];
    if (target > 1) return d;
    if (gRules.fiveMaxOnRow != 0 && target < -4) return d;
    if (gRules.dutchHittingRule != 0 && target == 1 && gOwnFrontRow > 6) return d;
    // Once every own piece is home, a piece there may only be borne off.
    if (gRules.exactBearOffInMoves != 0 && f < 7) {
        if (gOwnRearRow <= 6 || !ownPiecesOnRows(7, gOwnRearRow)) return d;
    }
    gStepPlayed = -1;
    if (target == 1) {
        recordHit(step, d);
        if (d < 7) gHitInHome = -1;
    }
    gEvalBoardWork[d] -= 1;
    gEvalBoardWork[f] += 1;
    return d;
}

} // namespace

void nextCandidate(i16 die1, i16 die2) {
    // 1.
    gStepPlayed = 0;
    for (i16 k = 1; k <= 4; ++k)
        gStepHit[k] = 0;

    // 2. Advance the odometer past the candidate produced last time.
    if (gCandidateReady == 255) {
        gCandidateReady = 0;
        if (gStepFrom[gStepsPlayed] == kBarEntryStep) {
            swapDiceOrEnd(die1, die2);
            return;
        }
        gStepFrom[gStepsPlayed] -= 1;
        if (gStepFrom[gStepsPlayed] < 0) {
            backtrackStep(gStepsPlayed, die1, die2);
            return;
        }
    }

    // 3. A fresh copy of the start position.
    for (i16 r = 0; r < 28; ++r)
        gEvalBoardWork[r] = gEvalBoardIn[r];
    gOppBarCount = gEvalBoardIn[kOppBar];
    gPipsPlayed = 0;

    // 4. Play the steps.
    for (i16 k = 1; k <= gStepsPlayed; ++k) {
        gStepPlayed = 0;
        gStepRefused = 0;
        if (gStepFrom[k] == kBarEntryStep) {
            const i16 d = 25 - gStepDie[k];
            const i16 target = gEvalBoardWork[d];
            if (target > 1 || (gRules.fiveMaxOnRow != 0 && target < -4)) {
                swapDiceOrEnd(die1, die2);
                return;
            }
            if (target == 1) {
                if (gRules.dutchHittingRule != 0 && gOwnFrontRow > 6) {
                    swapDiceOrEnd(die1, die2);
                    return;
                }
                recordHit(k, d);
            }
            gEvalBoardWork[d] -= 1;
            gEvalBoardWork[kOwnBar] += 1;
            gStepPlayed = -1;
        }
        while (gStepFrom[k] >= 0 && gStepPlayed == 0 && gStepRefused == 0) {
            // A step never starts above the previous one; in the swapped order strictly below it.
            if (k > 1 && gStepFrom[k] + gDiceSwapped > gStepFrom[k - 1])
                gStepFrom[k] = static_cast<i16>(gStepFrom[k - 1] - gDiceSwapped);
            if (gStepFrom[k] >= 0) {
                if (gEvalBoardWork[gStepFrom[k]] < 0) tryStep(k);
                if (gStepPlayed == 0 && gStepRefused == 0) gStepFrom[k] -= 1;
            }
        }
        if (gStepPlayed == 0) {
            backtrackStep(k, die1, die2);
            return;
        }
        gPipsPlayed += gStepDie[k];
        if (gOwnPiecesOnBoard == 0) {
            gStepsPlayed = k;
            break;
        }
    }

    // 5. Fewer pips than an earlier candidate: the higher die alone wins.
    if (gPipsPlayed < gLastCandidatePips && gOwnPiecesOnBoard > 0) {
        swapDiceOrEnd(die1, die2);
        return;
    }

    // 6.
    gCandidateReady = 255;
    gLastCandidatePips = gPipsPlayed;
}
