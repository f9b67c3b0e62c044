#include "evaluation/OpeningBook.h"

#include "engine/Dice.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "evaluation/DataTables.h"
#include "evaluation/LegalMoveGenerator.h"
#include "evaluation/MoveSearch.h"

namespace {

constexpr f32 kBookTotal = 99;

void swapSteps(i16 a, i16 b) {
    const i16 from = gStepFrom[a];
    const i16 die = gStepDie[a];
    gStepFrom[a] = gStepFrom[b];
    gStepDie[a] = gStepDie[b];
    gStepFrom[b] = from;
    gStepDie[b] = die;
}

} // namespace

i16 playOpeningBook(i16 die1, i16 die2) {
    // 1. Under the five-pieces limit the book's 6-5 would not be sound; leave it to the search.
    if (gRules.fiveMaxOnRow != 0 && die1 + die2 == 11) return 0;

    // 2. One draw per game.
    if (gGameState.openingBookChosen == 0) {
        gGameState.openingBookDraw = static_cast<i16>(randomInt(4));
        gGameState.openingBookChosen = 255;
    }
    const i16 book = gGameState.openingBookDraw == 4 ? 1 : 0;

    // 3.
    const i16 entry = static_cast<i16>((die1 - 1) * 6 + (die2 - 1));

    // 4. The step that starts on the higher row is played first.
    if (gDoublesRolled != 0) {
        gStepFrom[1] = gStepFrom[2] = gOpeningBook[book][1][entry];
        gStepFrom[3] = gStepFrom[4] = gOpeningBook[book][2][entry];
        if (gStepFrom[3] > gStepFrom[1]) {
            swapSteps(1, 3);
            swapSteps(2, 4);
        }
    } else {
        gStepFrom[1] = gOpeningBook[book][1][entry];
        gStepFrom[2] = gOpeningBook[book][2][entry];
        if (gStepFrom[2] > gStepFrom[1]) swapSteps(1, 2);
    }

    // 5.
    gPipsPlayed = static_cast<i16>(die1 + die2);
    if (gDoublesRolled != 0) gPipsPlayed = static_cast<i16>(gPipsPlayed * 2);

    // 6. Only the total, pips and steps of the book play mean anything: clear what the last scored
    // candidate left in the record and in the hit flags.
    gCandidateMove = gEmptyMove;
    gCandidateMove.pips = gPipsPlayed;
    gCandidateMove.total = kBookTotal;
    gCandidateMove.steps = gRollSteps;
    for (i16 k = 1; k <= 4; ++k)
        gStepHit[k] = 0;

    // 7.
    insertBestMove(bestMovesDisplay, gCandidateMove, gStepFrom, gStepDie, gStepHit, gDice[0].value,
                   gDice[1].value);
    insertBestMove(bestMoves, gCandidateMove, gStepFrom, gStepDie, gStepHit, gDice[0].value, gDice[1].value);
    return 0;
}
