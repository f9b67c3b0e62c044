// The rules tests of the human's moves (always player 0; in two-human play the position is
// mirrored), and the tests that end a turn and a game.
#pragma once

#include "platform/Types.h"

// A refused move leaves a message here for the board window's mouse handler.
extern u8 gMoveErrorPending;
extern i16 gMoveErrorMessage;

// Left by isLegalMove when it accepts a move, for the dice marking.
extern i16 gDiceUsedByMove; // 1-4
extern i16 gDieUsedByMove;  // for a single-die move: die 0-3

// Flags are -1 or 0.
i16 isValidSourceRow(i16 row, i16 player);
i16 canPickUpFromRow(i16 row, i16 piece);
i16 checkCrowdedRowDrop(i16 row, i16 piece, i16 steps);
i16 isMouseOverTopPiece(i16 row);
i16 diceSumMatchesMove(i16 piece, i16 row);
i16 isRowBlocked(i16 player, i16 row);
i16 isOpponentBlot(i16 player, i16 row);
i16 isOpponentRow(i16 player, i16 row);
i16 isLegalDestination(i16 row, i16 player);
i16 findSourceForDestination(i16 row, i16 player);
i16 findBearOffSource();
i16 countLiftedFromBar();
i16 isLegalMove(i16 from, i16 to, i16 piece);
i16 isValidDrop(i16 from, i16 to, i16 piece);
i16 findDraggedPiece(i16 row);
i16 isTurnComplete();
i16 isGameOver();
i16 determineWinner();
i16 loserInWinnersHome(i16 winner);
i16 determineResult();
