/*
 * Defines the working values shared by the scoring terms, and the terms themselves. Each term here
 * returns 0 and reads neither its arguments nor any global, so the order of the calls changes no
 * score component and no working value. The values have external linkage: what another source file
 * stores in them stays until it is overwritten.
 */
#include "evaluation/ScoringTerms.h"

i16 gNearlyRace = 0;
i16 gWellAhead = 0;
i16 gOwnHasBorneOff = 0;
// This is a multiplier, so a candidate scored while it is still 0 would lose its whole own point
// value.
f32 gPointsFactor = 0;
f32 gBackGameSum = 0;
f32 gOwnBuilderValue = 0;
i16 gOwnHomeSpares = 0;
i16 gOppOuterOddRows = 0;
i16 gOwnOuterBlotsAfter = 0;
i16 gOwnHomeBlotsAfter = 0;
i16 gOwnBlockAfter = 0;
i16 gOwnTopBlotRow = 0;
i16 gOwnLowestBlotRow = 0;

i16 scoreBar() {
    return 0;
}
i16 scorePoints() {
    return 0;
}
i16 scoreAnchors() {
    return 0;
}
i16 scoreRunning() {
    return 0;
}
i16 scoreBrokenHome() {
    return 0;
}
i16 scoreBlocking(i16) {
    return 0;
}
i16 scoreBackGameIfPlanned(i16) {
    return 0;
}
i16 scoreBackGame(i16) {
    return 0;
}

i16 scoreInnerBoard() {
    return 0;
}
i16 scoreBlockBlots() {
    return 0;
}
i16 scoreOutfieldRows() {
    return 0;
}
i16 scoreBlots() {
    return 0;
}
i16 scoreBlotTable() {
    return 0;
}
i16 scorePrimeMoves() {
    return 0;
}
i16 scoreSpares() {
    return 0;
}
i16 scoreHitting() {
    return 0;
}
i16 scoreBlock() {
    return 0;
}
i16 scorePrimes() {
    return 0;
}
i16 scoreBuilders() {
    return 0;
}
i16 scoreHomePoints() {
    return 0;
}
i16 countBuilders(const i16*) {
    return 0;
}

i16 scoreRaceSteps() {
    return 0;
}
i16 scoreOutfield() {
    return 0;
}
i16 scoreBearOffContact() {
    return 0;
}
i16 scoreDistribution() {
    return 0;
}
i16 scoreBearOff() {
    return 0;
}

i16 scoreMisc(i16, i16) {
    return 0;
}
i16 scoreRaceAdjust() {
    return 0;
}

i16 scoreEntering() {
    return 0;
}
i16 scoreBonus() {
    return 0;
}
