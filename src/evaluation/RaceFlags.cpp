#include "evaluation/RaceFlags.h"

#include <cmath>

#include "doubling/RemainingRolls.h"
#include "engine/Rules.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"

f32 gRollsToFinish[2] = {};
i16 gFarBehind = 0;
u8 gRaceAhead = 0;

void estimateRollsToFinish() {
    gRollsToFinish[1] =
        remainingRolls(gOwnMenHome, gOwnOuterPips, gOwnHomeGaps, gOwnMenOutside, gOwnPips, gEvalBoardWork, 1);
    gRollsToFinish[0] =
        remainingRolls(gOppMenHome, gOppOuterPips, gOppHomeGaps, gOppMenOutside, gOppPips, gEvalBoardWork, 0);
}

void setRaceFlags() {
    // 1.
    gRaceAhead = 0;
    gFarBehind = 0;

    // 2. Far behind: by pips, or by rolls.
    if (gPipLag - gRollPips > (gOwnPips + 200) / 200.0 * 10 - 11)
        gFarBehind = -1;
    else if (0.5 - (gOwnPips + 170) / 170.0 > static_cast<double>(RollsAheadStart) + gRollPips / 8.17)
        gFarBehind = -1;

    // 3. In a race there is nothing to score as one.
    if (gNoContact != 0) return;

    // 4. A lead in rolls larger than the limit.
    f32 limit = static_cast<f32>(gOwnPips / 50.0);
    if (limit < 1.5f) limit = 1.5f;
    f32 lead = static_cast<f32>(static_cast<double>(RollsAheadStart) + gRollPips / 8.17);
    if (lead > limit) gRaceAhead = 255;

    // 5. Every own piece can get past with one opponent piece left to pass.
    if (gAllPast != 0 && raceLeadTest() == 255 && gOwnRearRow - gOppRearRow < 6) {
        int sum = 0;
        for (int r = gOwnRearRow - 1; r >= gOppRearRow; --r)
            if (gEvalBoardWork[r] > 0) sum += gEvalBoardWork[r];
        if (sum == 1) gRaceAhead = 255;
    }
}

u8 raceLeadTest() {
    // 1.
    if (gRules.backgammonFlavor == kFlavorVodeVedadu || gRules.backgammonFlavor == kFlavorEuropeanVodeVedadu)
        return 0;
    const SignedBoard& B = gEvalBoardBefore;

    // 2. Own rear row, the bar counting as 25.
    int rear = 0;
    if (B[26] < 0) {
        rear = 25;
    } else {
        for (int r = 25; r >= 1; --r)
            if (B[r] < 0) {
                rear = r;
                break;
            }
    }

    // 3. Rolls to bring the pieces home.
    int pipsHome = 0;
    for (int r = 10; r <= rear; ++r)
        if (B[r] < 0) pipsHome += -B[r] * (r - 6);
    int nearHome = 0;
    for (int r = 7; r <= 9; ++r)
        if (B[r] < 0) nearHome += -B[r];
    f32 ownRolls = static_cast<f32>(pipsHome / 8.33333);
    ownRolls = static_cast<f32>(static_cast<double>(ownRolls) + nearHome / 2.0);

    // 4. Halves round to even.
    double own = std::nearbyint(static_cast<double>(ownRolls) + 0.9 + 0.5);
    double opp = std::nearbyint(static_cast<double>(gRollsToFinish[0]) - 1 + 0.9);
    return own >= opp ? 255 : 0;
}
