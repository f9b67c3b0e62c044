// The score of an ended game, the three statistics records and the result sentence.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

// StatKind.
constexpr i16 kStatPointsWon = 15;
constexpr i16 kStatGamesWon = 16;
constexpr i16 kStatGammonsWon = 17;
constexpr i16 kStatBackgammonsWon = 18;
constexpr i16 kStatGamesConceded = 19;
constexpr i16 kStatCubesDeclined = 20;
constexpr i16 kStatAceDeuceRolls = 22;
constexpr i16 kStatDoublesRolled = 23;
constexpr i16 kStatDiceTotals = 24;
constexpr i16 kStatFirstRollsWon = 25;

struct StatsRecord {
    uint16_t previousWinner = 0; // PlayerNumber; 99 none
    i32 pointsWon[2] = {};
    i32 gamesWon[2] = {};
    i32 gammonsWon[2] = {};
    i32 backgammonsWon[2] = {};
    i32 gamesConceded[2] = {};
    i32 cubesDeclined[2] = {};
    i32 doublesRolled[2] = {};
    i32 diceTotals[2] = {};
    i32 firstRollsWon[2] = {};
    i32 aceDeuceRolls[2] = {};
    u8 resetPending = 0; // running record only
};

extern StatsRecord gGameStats;
extern StatsRecord gSessionStats;
extern StatsRecord gRunningStats;
extern StatsRecord gSavedSessionStats;
extern const StatsRecord gBlankStats;

i16 updateStats(i16 player, i16 kind, i16 amount);
i16 computeScore();
i16 updateGameStats();
Str255 buildGameResultText();
// Shows 0 in the value fields of the open statistics window (the totals window's Reset).
i16 clearStatsFields();
i16 resetStatsRecord();
