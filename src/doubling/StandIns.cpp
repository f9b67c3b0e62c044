/*
 * Gives fixed answers to the cube and concession questions, some after running the position
 * analysis, whose outcome doesn't change them. Only the back-game anchor sum is worked out from
 * the board.
 */
#include "doubling/StandIns.h"

#include "engine/GameState.h"
#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/PositionAnalysis.h"

f32 PipDeltaAdj = 0;
u8 gTakeVerdict = 0;
i16 gBackGameAnchorSum = 0;

void shouldDouble(i16, i16 skill, i16, i16, i16) {
    analysePosition(skill);
    gGameState.aiDoubles = 0;
}

void decideTake(i16, i16 skill, i16) {
    analysePosition(skill);
    gTakeVerdict = 255;
}

i16 concedeAnalysis(i16, const SignedBoard&) {
    return 1;
}

i16 concedeGammonValue() {
    return 0;
}

i16 whoIsAhead(i16, i16, i16 skill) {
    analysePosition(skill);
    return 0;
}

void determinePipDeltaAdj(i16, i16) {
    PipDeltaAdj = CpipAdvantageStart;
}

void cubeRaceShortcut(i16, i16) {}

void backGameAnchorSum() {
    const SignedBoard& b = gEvalBoardBefore;
    i16 sum = 0;
    // A count of -2 or lower means at least two pieces of the negative side hold the row.
    for (i16 row = 24; row >= 20; --row)
        if (b[row] <= -2) sum = static_cast<i16>(sum + gAnchorValues[row]);
    sum = static_cast<i16>(sum / 2);
    // Only the first matching pair earns a bonus, added after the halving: a sum of 7 becomes 3,
    // then 8 with rows 24 and 22 held.
    if (b[24] <= -2 && b[22] <= -2)
        sum = static_cast<i16>(sum + 5);
    else if (b[23] <= -2 && b[22] <= -2)
        sum = static_cast<i16>(sum + 4);
    else if (b[23] <= -2 && b[21] <= -2)
        sum = static_cast<i16>(sum + 3);
    gBackGameAnchorSum = sum;
}
