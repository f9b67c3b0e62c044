// The position of the game in progress: thirty rows with their piece stacks, thirty numbered
// pieces, the pieces moved this turn, the pip counts, and the four signed-board views.
#pragma once

#include "platform/Types.h"

// Rows: 1-24 the points; 0 and 25 the start rows of player 0 and player 1; 26 and 27 their bars;
// 28 and 29 their trays; 99 no row. Row 30 exists and is never used.
constexpr i16 kRowCount = 31;
constexpr i16 kMaxPiecesOnRow = 15;
constexpr i16 kPiecesPerPlayer = 15;
constexpr i16 kPieceCount = 30;

struct BoardRow {
    i16 count = 0;             // pieces on the row
    i16 owner = 99;            // PlayerNumber of those pieces; 99 when empty
    i16 pointNumber = 0;       // distance for pip counts: the point itself, 25 start rows and bars, 0 trays
    i16 stack[16] = {};        // slots 1..count: piece indices, bottom to top; slot 0 unused
    i16 possibleMoves[6] = {}; // kept by the board window's highlighting
    i16 possibleMoveCount = 0;
    i16 piecesInHand = 0; // pieces lifted from this row still in hand
};

struct PieceRecord {
    i16 row = 99;         // where the piece stands; 99 while it is in hand
    i16 previousRow = 99; // the row it was last lifted from
    i16 owner = 0;
};

struct LiftedPiece {
    i16 piece = 99; // piece index; 99 = empty entry
    i16 sourceRow = 99;
};

struct PlayerInfo {
    i16 pipCountPlace = 0; // 0 at the upper end of the lower tray, 1 at the lower end of the upper tray
    i16 pipCount = 0;      // as last computed by doPipCount
};

// Signed piece counts, indices 0-27 (see the conversions below for each view's rules).
using SignedBoard = i16[28];

extern BoardRow gBoardRows[kRowCount];
extern PieceRecord gPieces[kPieceCount + 1]; // pieces 1-30; entry 0 unused
extern LiftedPiece gLiftedPieces[16];        // entries 1-15; entry 0 unused
extern i16 gLiftedCount;
extern i16 gPiecesPlaced[2];
extern PlayerInfo gPlayerInfo[2];
extern i16 gPipCounts[2]; // the raw result of the board window's computePipCounts

extern SignedBoard gMoverBoard;      // the side asked about moves from 24 towards 1, own pieces negative
extern SignedBoard gBoardBeforeMove; // player 0 positive; [0] player 1's bar, [25] player 0's bar
extern SignedBoard gBoardAfterMove;
extern SignedBoard gFileBoard; // as gBoardBeforeMove, plus the start rows in [26] and [27]

// Row routines: any player but 1 counts as player 0, any row but 28 as tray 29.
i16 trayRow(i16 player);
i16 barRow(i16 player);
i16 startRow(i16 player);
i16 trayOwner(i16 row);

// Placement and clearing.
void placePieces(i16 player, i16 row, i16 n);
void setRowPointNumbers();
void clearPosition();
void fillTrays();
void setupStartingPosition();

// Conversions: each writes its view as the comments above say; the before and after views leave
// [26] and [27] alone.
void convertBoardRows(i16 player);
void convertBoardRowsBefore();
void convertBoardRowsAfter();
void convertBoardRowsForFile();

// Pip counts.
struct GWorld;
void doPipCount();
void drawPipCount(GWorld* port);
