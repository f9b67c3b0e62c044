// The scoring terms that the candidate scoring calls in its fixed order, and their working values.
// Each term adds to the score components of MoveSearch.h for the candidate on gEvalBoardWork.
#pragma once

#include "platform/Types.h"

// Working values of the terms, cleared for every candidate.
extern i16 gNearlyRace; // -1 when contact is almost broken after the play
extern i16 gWellAhead;
extern i16 gOwnHasBorneOff;
extern f32 gPointsFactor; // multiplies the own point value; starts at PFactStart
extern f32 gBackGameSum;
extern f32 gOwnBuilderValue;
extern i16 gOwnHomeSpares;
extern i16 gOppOuterOddRows;
extern i16 gOwnOuterBlotsAfter;
extern i16 gOwnHomeBlotsAfter;
extern i16 gOwnBlockAfter;
extern i16 gOwnTopBlotRow; // 0 when no own blot
extern i16 gOwnLowestBlotRow;

// Bar, points, anchors, running, broken home, blocking and back game.
i16 scoreBar();
i16 scorePoints();
i16 scoreAnchors();
i16 scoreRunning();
i16 scoreBrokenHome();
i16 scoreBlocking(i16 flag); // the argument is ignored
i16 scoreBackGameIfPlanned(i16 skill);
i16 scoreBackGame(i16 skill);

// Builders, primes, blocks and blots.
i16 scoreInnerBoard();
i16 scoreBlockBlots();
i16 scoreOutfieldRows();
i16 scoreBlots();
i16 scoreBlotTable();
i16 scorePrimeMoves();
i16 scoreSpares();
i16 scoreHitting();
i16 scoreBlock();
i16 scorePrimes();
i16 scoreBuilders();
i16 scoreHomePoints();
i16 countBuilders(const i16* board); // the builder count of a board of 28 entries

// Race and bear-off.
i16 scoreRaceSteps();
i16 scoreOutfield();
i16 scoreBearOffContact();
i16 scoreDistribution();
i16 scoreBearOff();

// Miscellaneous.
i16 scoreMisc(i16 cubeValue, i16 personality);
i16 scoreRaceAdjust();

// Entering and bonus terms of the variants.
i16 scoreEntering();
i16 scoreBonus();
