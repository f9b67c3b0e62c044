/*
 * Runs the candidate plays of one roll and ranks the scored ones in two lists. searchMoves is the
 * shared loop: gHitPass and gEscapePass decide whether a candidate is only generated, tested for
 * escape or scored. combineScores weights the shared component globals, offers an unscaled record
 * to bestMovesDisplay, then scales the same globals and offers the result to bestMoves.
 * analysePosition has to run first, because the rear rows and piece counts come from it. Each pass
 * empties both lists, so the scoring pass has to be the last one.
 */
#include "evaluation/MoveSearch.h"

#include "engine/Dice.h"
#include "engine/Rules.h"
#include "evaluation/CandidateScoring.h"
#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/LegalMoveGenerator.h"
#include "evaluation/OpeningBook.h"
#include "evaluation/PositionAnalysis.h"

ScoredMove bestMovesDisplay[kBestMoveSlots];
ScoredMove bestMoves[kBestMoveSlots];
ScoredMove gCandidateMove;
const ScoredMove gEmptyMove{};

f32 barScore = 0;
f32 miscScore = 0;
f32 blockScore = 0;
f32 blotScore = 0;
f32 distrScore = 0;
f32 pointsScore = 0;
f32 gEnterScore = 0;
f32 gBonusScore = 0;

i16 gRollSteps = 0;
i16 gRollPips = 0;
i16 gMostSteps = 0;
i16 gMostPips = 0;
u8 gHitPass = 0;
i16 gEscapePass = 0;
u8 gAllPast = 0;

namespace {

// insertBestMove parks the offered record here, outside the ranked slots 0-5, so it survives the
// shifting.
constexpr i16 kSlotOffered = 6;

// The total of -999 lets a real play overtake an empty slot; the default 0 would outrank plays
// with negative totals.
void resetList(ScoredMove* list) {
    for (i16 i = 0; i < kBestMoveSlots; ++i) {
        list[i] = gEmptyMove;
        list[i].total = kNoMoveTotal;
    }
}

// The steps of the roll in the order received; doubles play the die four times.
void setRollDice(i16 die1, i16 die2) {
    gStepDie[1] = die1;
    gStepDie[2] = die2;
    gStepDie[3] = 0;
    gStepDie[4] = 0;
    if (die1 == die2) {
        gStepDie[3] = die1;
        gStepDie[4] = die1;
        gDoublesRolled = 255;
    }
}

f32 sumOfComponents() {
    f32 total = blockScore + miscScore;
    total = total - blotScore;
    total = total + barScore;
    total = total + distrScore;
    total = total + pointsScore;
    total = total + gEnterScore;
    total = total + gBonusScore;
    return total;
}

// Leaves pips and step alone: combineScores sets pips once for both records, and insertBestMove
// fills the steps in its own copy.
void fillCandidateMove(f32 total) {
    gCandidateMove.steps = gStepsPlayed;
    gCandidateMove.total = total;
    gCandidateMove.barScore = barScore;
    gCandidateMove.miscScore = miscScore;
    gCandidateMove.blockScore = blockScore;
    gCandidateMove.blotScore = blotScore;
    gCandidateMove.distrScore = distrScore;
    gCandidateMove.pointsScore = pointsScore;
    gCandidateMove.enterScore = gEnterScore;
    gCandidateMove.bonusScore = gBonusScore;
}

// Moves slots from..4 down one; slot 5's record is dropped.
void shiftDown(ScoredMove* slots, i16 from) {
    for (i16 i = 5; i > from; --i)
        slots[i] = slots[i - 1];
}

} // namespace

// Scores nothing: while gHitPass is set, searchMoves only steps the generator through the plays.
// gFirstHitRow is cleared first, so that 0 afterwards means no hit.
void searchHits(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue) {
    if (gNoContact != 0) return;
    gFirstHitRow = 0;
    gFullAnalysis = 0;
    gHitPass = 255;
    searchMoves(die1, die2, firstMove, skill, personality, cubeValue);
    gHitPass = 0;
}

void searchEscapes(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue) {
    // 1.
    gAllPast = 0;
    if (gNoContact != 0) {
        gAllPast = 255;
        return;
    }
    // 2.
    setRollDice(die1, die2);
    // 3.
    gFullAnalysis = 0;
    // gRollSteps still holds the value of the previous searchMoves call, so a pass for the same
    // roll, such as searchHits, has to come first. With 4 steps a 3-3 gives 12 pips.
    gRollPips = 0;
    for (i16 k = 1; k <= gRollSteps && k <= 4; ++k)
        gRollPips += gStepDie[k];
    // 4. The roll cannot carry every own piece past the opponent's.
    if (gOwnPipsBehind > gRollPips) return;
    // 5.
    gEscapePass = -1;
    searchMoves(die1, die2, firstMove, skill, personality, cubeValue);
    gEscapePass = 0;
}

// Judges one candidate on the played board. A success ends the enumeration through gGenDone, so no
// later candidate can put gAllPast back to 0.
void testAllPast() {
    gAllPast = 255;
    // A piece left on the bar (the play could not enter it) has not got past either; the rear row
    // of 25 stands for the bar, but the bar is entry 26 of the board.
    if (gEvalBoardWork[26] < 0) {
        gAllPast = 0;
        return;
    }
    // Own pieces move towards lower rows, so none stands above the rear row of the start position.
    // A piece has to be below gOppRearRow to be past.
    for (i16 r = gOppRearRow; r <= gOwnRearRow; ++r) {
        if (gEvalBoardWork[r] < 0) {
            gAllPast = 0;
            return;
        }
    }
    gGenDone = -1;
}

void searchMoves(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue) {
    // 1.
    resetList(bestMoves);
    resetList(bestMovesDisplay);

    // 2.
    gGenDone = 0;
    gMostPips = 0;
    gMostSteps = 0;
    gDiceSwapped = 0;
    gLastCandidatePips = 0;
    gPipsPlayed = 0;

    // 3.
    setRollDice(die1, die2);
    gRollPips = static_cast<i16>(gStepDie[1] + gStepDie[2] + gStepDie[3] + gStepDie[4]);
    gRollSteps = gStepDie[1] == gStepDie[2] ? 4 : 2;
    gStepsPlayed = gRollSteps;

    // 4.
    if (gHitPass == 0) setRaceFlags();

    // 5. Pieces on the bar enter first, in fixed steps.
    i16 onBar = static_cast<i16>(-gEvalBoardIn[26]);
    // With three pieces on the bar and a 5-2, both steps are entries. With one, only step 1 is,
    // and step 2 starts its odometer at gOwnRearRow, which is then 25.
    if (onBar > gRollSteps) onBar = gRollSteps;
    for (i16 k = 1; k <= 4; ++k)
        gStepFrom[k] = k <= onBar ? kBarEntryStep : gOwnRearRow;

    // 6.
    gCandidateReady = 0;
    for (i16 r = 0; r < 28; ++r)
        gEvalBoardWork[r] = gEvalBoardIn[r];

    // 7. The opening book; the enumeration starts from the same state afterwards.
    if (firstMove != 0 && gRules.piecePlacement == kStandardStart && gRules.skillLevel > 3) {
        // playOpeningBook overwrites gStepFrom and may swap entries of gStepDie; without these
        // copies the generator would start from the book's rows.
        i16 savedFrom[5];
        i16 savedDie[5];
        for (i16 k = 0; k <= 4; ++k) {
            savedFrom[k] = gStepFrom[k];
            savedDie[k] = gStepDie[k];
        }
        const i16 savedSteps = gStepsPlayed;
        playOpeningBook(die1, die2);
        for (i16 k = 0; k <= 4; ++k) {
            gStepFrom[k] = savedFrom[k];
            gStepDie[k] = savedDie[k];
        }
        gStepsPlayed = savedSteps;
    }

    // 8.
    gMostPips = 0;

    // 9.
    while (gGenDone != -1) {
        // The previous candidate may have borne pieces off, so each one starts again from the
        // count taken by analysePosition.
        gPiecesLeft[1] = gPiecesLeftStart[1];
        gOwnPiecesOnBoard = gPiecesLeft[1];
        gHitInHome = 0;
        nextCandidate(die1, die2);
        gEvalBoardWork[27] = gOppBarCount;
        gPiecesLeft[1] = gOwnPiecesOnBoard;
        if (gCandidateReady != 255) continue;

        // The scoring may change the step state, and the generator goes on from it.
        const i16 savedSteps = gStepsPlayed;
        i16 savedFrom[5];
        i16 savedDie[5];
        for (i16 k = 1; k <= savedSteps; ++k) {
            savedFrom[k] = gStepFrom[k];
            savedDie[k] = gStepDie[k];
        }
        if (gEscapePass != 0) {
            testAllPast();
        } else if (gHitPass == 0) {
            // The maxima grow as plays are found. With a 6-2, a play of the 2 alone may be listed
            // first; once the 6 alone turns up, gMostPips becomes 6 and dropShortMoves strikes the
            // earlier play.
            if (gStepsPlayed > gMostSteps) gMostSteps = gStepsPlayed;
            if (gPipsPlayed > gMostPips) gMostPips = gPipsPlayed;
            dropShortMoves();
            // Bearing off the last piece qualifies a play for scoring even when another play used
            // more steps.
            if (gStepsPlayed >= gMostSteps || gOwnPiecesOnBoard == 0)
                scoreCandidate(skill, personality, cubeValue);
            gStepsPlayed = savedSteps;
            for (i16 k = 1; k <= savedSteps; ++k) {
                gStepFrom[k] = savedFrom[k];
                gStepDie[k] = savedDie[k];
            }
        }
    }
}

// A struck record keeps its slot but falls to -999, so the next insertion can go ahead of it.
// Plays with equal pips stay.
void dropShortMoves() {
    for (i16 i = 0; i < kBestMoveSlots; ++i) {
        if (bestMoves[i].pips < gMostPips) bestMoves[i].total = kNoMoveTotal;
        if (bestMovesDisplay[i].pips < gMostPips) bestMovesDisplay[i].total = kNoMoveTotal;
    }
}

// Expects skill above 0, because it divides by it, and fresh components, because it changes them
// in place. The display record has to be offered before the personality and skill steps overwrite
// its values.
void combineScores(i16 skill, i16 personality) {
    // 1.
    distrScore = distrScore * gDistrWeight;
    blockScore = blockScore * gBlockWeight;
    barScore = barScore * gBarWeight;
    miscScore = miscScore * gMiscWeight;
    blotScore = blotScore * gBlotWeight;

    // 2.-4. The unscaled record, for hints.
    fillCandidateMove(sumOfComponents());
    gCandidateMove.pips = gPipsPlayed;
    if (gStepsPlayed >= gMostSteps)
        insertBestMove(bestMovesDisplay, gCandidateMove, gStepFrom, gStepDie, gStepHit, gDice[0].value,
                       gDice[1].value);

    // 5. Personality.
    if (skill > 3) {
        blotScore = blotScore * gPersonalityFactors[personality][0];
        barScore = barScore * gPersonalityFactors[personality][1];
    }

    // 6. Skill: lower skill fears blots and the bar more and values the rest less.
    blotScore = static_cast<f32>(static_cast<double>(blotScore) * 5 / skill);
    // Skill 5 is neutral. At skill 4 a barScore of 8 becomes 10, a blockScore of 10 becomes 8 and
    // a miscScore of 10 becomes 9.
    barScore = static_cast<f32>(static_cast<double>(barScore) * 5 / skill);
    blockScore = static_cast<f32>(static_cast<double>(blockScore) * skill / 5);
    distrScore = static_cast<f32>(static_cast<double>(distrScore) * skill / 5);
    pointsScore = static_cast<f32>(static_cast<double>(pointsScore) * skill / 5);
    miscScore = static_cast<f32>(static_cast<double>(miscScore) * (skill + 5) / 10);

    // 7.-8. The scaled record, for the computer's own play.
    fillCandidateMove(sumOfComponents());
    if (gStepsPlayed >= gMostSteps)
        insertBestMove(bestMoves, gCandidateMove, gStepFrom, gStepDie, gStepHit, gDice[0].value,
                       gDice[1].value);
}

// Ranks the record in a copy of the list and writes the copy back. Slot 6 then holds the last
// offered record even if it was not ranked.
void insertBestMove(ScoredMove* list, const ScoredMove& record, const i16* stepFrom, const i16* stepDie,
                    const u8* stepHit, i16 die0, i16 die1) {
    // 1.
    ScoredMove work[kBestMoveSlots];
    for (i16 i = 0; i < kBestMoveSlots; ++i)
        work[i] = list[i];
    ScoredMove& fresh = work[kSlotOffered];
    fresh = record;

    // 2. The steps in the mover's numbering.
    for (i16 k = 1; k <= fresh.steps && k <= 4; ++k) {
        ScoredStep& s = fresh.step[k];
        const i16 from = stepFrom[k];
        s.from = from == kBarEntryStep ? 26 : from;
        // Both kinds of entry count down from 25: a bar piece with a 4 lands on row 21. A result
        // below 1 is a bear-off: row 3 with a 5 gives -2, stored as 29.
        const i16 base = (from == 25 || from == kBarEntryStep) ? 25 : from;
        const i16 to = static_cast<i16>(base - stepDie[k]);
        s.to = to < 1 ? 29 : to;
        s.hit = stepHit[k];
        if (die0 != die1)
            s.dieIndex = stepDie[k] == die0 ? 0 : 1;
        else
            s.dieIndex = static_cast<i16>(k - 1);
    }

    // 3. Two pieces entering: the deeper entry first.
    if (fresh.steps == 2 && fresh.step[1].from == 25 && fresh.step[2].from == 25 &&
        fresh.step[1].to > fresh.step[2].to) {
        // Entries with a 2 and a 6 land on 23 and 19. Storing 19 first gives both die orders the
        // same steps, which isDuplicateMove can match.
        const ScoredStep first = fresh.step[1];
        fresh.step[1] = fresh.step[2];
        fresh.step[2] = first;
    }

    // 4. Ties stay below the play listed first.
    const f32 t = fresh.total;
    if (t > work[0].total) {
        shiftDown(work, 0);
        work[0] = fresh;
    } else {
        // The first lower total marks the slot, and only the record directly above it is checked
        // for a duplicate. A total above none of the ranked slots leaves them unchanged.
        for (i16 j = 1; j <= 5; ++j) {
            if (t > work[j].total) {
                if (isDuplicateMove(work, static_cast<i16>(j - 1)) == 0) {
                    shiftDown(work, j);
                    work[j] = fresh;
                }
                break;
            }
        }
    }

    // 5.
    for (i16 i = 0; i < kBestMoveSlots; ++i)
        list[i] = work[i];
}

// A 3-2 can take one piece from 13 to 8 over 10 or over 11; both count as one play unless either
// hits on the way.
i16 isDuplicateMove(const ScoredMove* list, i16 index) {
    const ScoredMove& fresh = list[kSlotOffered];
    const ScoredMove& other = list[index];
    // 1.
    if (fresh.total != other.total || fresh.steps != other.steps) return 0;
    // 2. One piece moved by both dice reaches the same row as the other record.
    if (fresh.steps == 2 && fresh.step[1].from == other.step[1].from &&
        fresh.step[2].to == other.step[2].to && fresh.step[1].to == fresh.step[2].from &&
        fresh.step[1].hit == 0 && other.step[1].hit == 0)
        return -1;
    // 3.
    for (i16 k = 1; k <= fresh.steps && k <= 4; ++k) {
        // Steps are compared position by position, so two different moves listed in the other
        // order do not match. dieIndex is not compared.
        const ScoredStep& a = fresh.step[k];
        const ScoredStep& b = other.step[k];
        if (a.from != b.from || a.to != b.to || a.hit != b.hit) return 0;
    }
    return -1;
}
