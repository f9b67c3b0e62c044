/*
 * Scores an ended game, credits it to the statistics and words the result. computeScore must run
 * first: it leaves winner, result and points in gGameState, where updateGameStats and
 * buildGameResultText pick them up. Counting goes through updateStats, whose table maps a kind to
 * its counter and to the records it enters. The two resets at the end are independent of that
 * chain.
 */
#include "engine/ScoresAndStats.h"

#include "board/StandIns.h"
#include "engine/GameState.h"
#include "engine/MoveLegality.h"
#include "engine/NumberForm.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/StandIns.h"
#include "platform/Controls.h"
#include "shell/StandIns.h"

StatsRecord gGameStats;
StatsRecord gSessionStats;
StatsRecord gRunningStats;
StatsRecord gSavedSessionStats;
const StatsRecord gBlankStats;

namespace {

struct KindCounter {
    i16 kind;
    i32 (StatsRecord::*counter)[2];
    // When false, an event counts as one, whatever amount is passed.
    bool addsAmount;
    // When false, gGameStats is left out.
    bool inGameStats;
};

const KindCounter kKinds[] = {
    {kStatPointsWon, &StatsRecord::pointsWon, true, true},
    {kStatGamesWon, &StatsRecord::gamesWon, false, true},
    {kStatGammonsWon, &StatsRecord::gammonsWon, false, false},
    {kStatBackgammonsWon, &StatsRecord::backgammonsWon, false, false},
    {kStatGamesConceded, &StatsRecord::gamesConceded, false, false},
    {kStatCubesDeclined, &StatsRecord::cubesDeclined, false, false},
    {kStatAceDeuceRolls, &StatsRecord::aceDeuceRolls, true, true},
    {kStatDoublesRolled, &StatsRecord::doublesRolled, false, true},
    {kStatDiceTotals, &StatsRecord::diceTotals, true, true},
    {kStatFirstRollsWon, &StatsRecord::firstRollsWon, false, false},
};

} // namespace

i16 updateStats(i16 player, i16 kind, i16 amount) {
    if (gGameState.noStats) return 0;
    if (player != 0 && player != 1) return 0;
    for (const KindCounter& k : kKinds) {
        if (k.kind != kind) continue;
        const i32 added = k.addsAmount ? amount : 1;
        if (k.inGameStats) (gGameStats.*k.counter)[player] += added;
        (gSessionStats.*k.counter)[player] += added;
        // Games between two humans stay out of the running totals.
        if (!gGameState.twoHumanMode) (gRunningStats.*k.counter)[player] += added;
        if (kind == kStatPointsWon) updatePlayerLabels();
        break;
    }
    return 0;
}

i16 computeScore() {
    GameState& g = gGameState;
    g.winner = determineWinner();
    g.result = determineResult();
    if (gRules.scoringRules == kVodeVedaduCount) {
        const i16 loser = static_cast<i16>(1 - g.winner);
        // The loser's pieces not yet borne off are the points: four in the tray give 15 - 4 = 11.
        g.gamePoints = static_cast<i16>(kPiecesPerPlayer - gBoardRows[trayRow(loser)].count);
    } else if (gRules.scoringRules == kResultTimesCube) {
        // A dropped double counts at half the cube's value: with the cube at 4 the factor is 2
        // after a drop and 4 otherwise.
        g.cubeFactor = static_cast<u8>(g.endedByDrop ? gCube.value / 2 : gCube.value);
        g.gamePoints = static_cast<i16>(g.result * g.cubeFactor);
    } else {
        alertMessage("No scoring rules for this game yet");
    }
    return 0;
}

// The amounts are added on each call, so one ended game must lead to one call. Concessions and
// declined cubes are booked to the loser.
i16 updateGameStats() {
    const GameState& g = gGameState;
    const i16 winner = g.winner;
    const i16 loser = static_cast<i16>(1 - winner);
    updateStats(winner, kStatPointsWon, g.gamePoints);
    updateStats(winner, kStatGamesWon, 1);
    if (g.result == kGammon) updateStats(winner, kStatGammonsWon, 1);
    if (g.result == kBackgammon) updateStats(winner, kStatBackgammonsWon, 1);
    if (g.endedByConcession) updateStats(loser, kStatGamesConceded, 1);
    if (g.endedByDrop) updateStats(loser, kStatCubesDeclined, 1);
    return 0;
}

Str255 buildGameResultText() {
    const GameState& g = gGameState;
    Str255 text;
    // The test keeps the index within the two names; without a winner the text starts with the
    // blank.
    if (g.winner == 0 || g.winner == 1) text = g.names[g.winner];
    text += " ";
    if (gRules.scoringRules == kVodeVedaduCount) {
        text += gMessages[264];
    } else if (gRules.scoringRules == kResultTimesCube) {
        text += gMessages[84];
        text += " ";
        text += gMessages[84 + g.result];
        text += " ";
        text += gMessages[88];
    }
    // numberForm supplies the blank before the number, so none is added here.
    text += numberForm(static_cast<i32>(g.gamePoints));
    text += " ";
    text += gMessages[89];
    text += "\r";
    if (g.endedByConcession) text += gMessages[243];
    if (g.endedByDrop) text += gMessages[244];
    if (g.noStats) {
        text += " - ";
        text += gMessages[245];
    }
    return text;
}

i16 clearStatsFields() {
    // Only the fields of the counters the variant can have; fields 34 to 39 keep their values.
    const Str255 zero = numberForm(static_cast<i32>(0));
    // Both ends of a range are included. This changes the displayed titles, not the records behind
    // them.
    auto clear = [&](i16 first, i16 last) {
        for (i16 field = first; field <= last; ++field)
            setControlTitle(gActiveDialog, field, zero.view());
    };
    clear(26, 29);
    if (gRules.gammonsAllowed) clear(30, 31);
    if (gRules.backgammonsAllowed) clear(32, 33);
    if (gRules.aceDeuceRule) clear(46, 47);
    clear(40, 45);
    return 0;
}

i16 resetStatsRecord() {
    // The whole record is replaced, so the previous winner and the pending-reset flag return to 0
    // as well.
    gRunningStats = gBlankStats;
    return 0;
}
