/*
 * Holds the board tables and builds a position in them: clearing empties the rows, placing numbers
 * the pieces and stacks them, and the trays take what is left of a player's fifteen. The signed
 * views are then derived from row owners and counts. They are snapshots, so a change to the rows
 * shows in a view only after its conversion has run again. Placement counts on from gPiecesPlaced,
 * which is why clearing must come before a new set-up.
 */
#include "engine/Position.h"

#include "board/BoardItems.h"
#include "board/StandIns.h"
#include "engine/Rules.h"
#include "shell/StandIns.h"

BoardRow gBoardRows[kRowCount];
PieceRecord gPieces[kPieceCount + 1];
LiftedPiece gLiftedPieces[16];
i16 gLiftedCount = 0;
i16 gPiecesPlaced[2] = {0, 0};
PlayerInfo gPlayerInfo[2] = {{0, 0}, {1, 0}};
i16 gPipCounts[2] = {0, 0};

SignedBoard gMoverBoard = {};
SignedBoard gBoardBeforeMove = {};
SignedBoard gBoardAfterMove = {};
SignedBoard gFileBoard = {};

i16 trayRow(i16 player) {
    return player == 1 ? 29 : 28;
}
i16 barRow(i16 player) {
    return player == 1 ? 27 : 26;
}
i16 startRow(i16 player) {
    return player == 1 ? 25 : 0;
}
i16 trayOwner(i16 row) {
    return row == 28 ? 0 : 1;
}

// An invalid player or row is ignored, and a full row or board ends the loop early with the pieces
// placed so far left standing.
void placePieces(i16 player, i16 row, i16 n) {
    if (player != 0 && player != 1) return;
    if (row < 0 || row >= kRowCount) return;
    for (i16 i = 0; i < n; ++i) {
        // A 16th piece on a row or a 31st on the board would run past the tables.
        BoardRow& target = gBoardRows[row];
        if (target.count >= kMaxPiecesOnRow) return;
        if (gPiecesPlaced[0] + gPiecesPlaced[1] >= kPieceCount) return;
        gPiecesPlaced[player] += 1;
        // Both counts together give the next free number, and one of them has just gone up, so the
        // first piece is 1 and entry 0 stays unused. With player 0's fifteen placed first, player
        // 1's first piece is 16.
        i16 piece = static_cast<i16>(gPiecesPlaced[0] + gPiecesPlaced[1]);
        gPieces[piece].owner = player;
        gPieces[piece].row = row;
        target.count += 1;
        target.owner = player;
        target.stack[target.count] = piece;
    }
}

void setRowPointNumbers() {
    for (i16 row = 1; row <= 24; ++row)
        gBoardRows[row].pointNumber = row;
    gBoardRows[0].pointNumber = 25;
    gBoardRows[25].pointNumber = 25;
    gBoardRows[26].pointNumber = 25;
    gBoardRows[27].pointNumber = 25;
    gBoardRows[28].pointNumber = 0;
    gBoardRows[29].pointNumber = 0;
}

// Owner 99 matters as well as the zero count, because signedCount tests it. The piece records stay
// as they are; with the placed counts back at 0, placePieces rewrites their owner and row from
// piece 1 on.
void clearPosition() {
    for (i16 row = 0; row <= 29; ++row) {
        BoardRow& r = gBoardRows[row];
        r.owner = 99;
        r.count = 0;
        for (i16 slot = 1; slot <= 15; ++slot)
            r.stack[slot] = 99;
    }
    setRowPointNumbers();
    gPiecesPlaced[0] = 0;
    gPiecesPlaced[1] = 0;
}

// With ten pieces of player 0 on the board, five go to row 28; a full fifteen leaves nothing to
// add.
void fillTrays() {
    i16 missing0 = static_cast<i16>(kPiecesPerPlayer - gPiecesPlaced[0]);
    if (missing0 > 0) placePieces(0, 28, missing0);
    i16 missing1 = static_cast<i16>(kPiecesPerPlayer - gPiecesPlaced[1]);
    if (missing1 > 0) placePieces(1, 29, missing1);
}

void setupStartingPosition() {
    clearPosition();
    switch (gRules.piecePlacement) {
    case kStandardStart:
        placePieces(0, 24, 2);
        placePieces(0, 13, 5);
        placePieces(0, 8, 3);
        placePieces(0, 6, 5);
        break;
    case kAllOffStart:
        placePieces(0, 0, 15);
        break;
    case kNackgammonStart:
        placePieces(0, 24, 2);
        placePieces(0, 23, 2);
        placePieces(0, 13, 4);
        placePieces(0, 8, 3);
        placePieces(0, 6, 4);
        break;
    // An unknown placement puts nothing on the points, so fillTrays below moves all fifteen into
    // the tray.
    default:
        alertMessage("invalid piece placement");
        break;
    }
    switch (gRules.piecePlacement) {
    case kStandardStart:
        placePieces(1, 1, 2);
        placePieces(1, 12, 5);
        placePieces(1, 17, 3);
        placePieces(1, 19, 5);
        break;
    case kAllOffStart:
        placePieces(1, 25, 15);
        break;
    case kNackgammonStart:
        placePieces(1, 1, 2);
        placePieces(1, 2, 2);
        placePieces(1, 12, 4);
        placePieces(1, 17, 3);
        placePieces(1, 19, 4);
        break;
    default:
        alertMessage("piece placement is invalid");
        break;
    }
    fillTrays();
}

namespace {

// The count of row with the sign of its owner: own (of player `negative`) pieces negative.
i16 signedCount(i16 row, i16 negativeOwner) {
    const BoardRow& r = gBoardRows[row];
    if (r.owner == negativeOwner) return static_cast<i16>(-r.count);
    if (r.owner == 99) return 0;
    return r.count;
}

} // namespace

void convertBoardRows(i16 player) {
    if (player == 0) {
        for (i16 row = 1; row <= 24; ++row)
            gMoverBoard[row] = signedCount(row, 0);
        // Start rows and bars belong to a fixed player, so their counts get a sign without a look
        // at the owner.
        gMoverBoard[25] = static_cast<i16>(-gBoardRows[0].count);
        gMoverBoard[26] = static_cast<i16>(-gBoardRows[26].count);
        gMoverBoard[27] = gBoardRows[27].count;
        gMoverBoard[0] = gBoardRows[25].count;
    } else {
        // Player 1 moves upwards, so its rows are mirrored: its two pieces on row 1 become -2 at
        // index 24, and player 0's five on row 6 become 5 at index 19.
        for (i16 row = 1; row <= 24; ++row)
            gMoverBoard[25 - row] = signedCount(row, 1);
        gMoverBoard[25] = static_cast<i16>(-gBoardRows[25].count);
        gMoverBoard[26] = static_cast<i16>(-gBoardRows[27].count);
        gMoverBoard[27] = gBoardRows[26].count;
        gMoverBoard[0] = gBoardRows[0].count;
    }
}

namespace {

// Player 0 positive, player 1 negative, with the bars in [0] and [25].
void convertPlayerZeroPositive(SignedBoard& board) {
    for (i16 row = 1; row <= 24; ++row)
        board[row] = signedCount(row, 1);
    board[0] = static_cast<i16>(-gBoardRows[27].count);
    board[25] = gBoardRows[26].count;
}

} // namespace

void convertBoardRowsBefore() {
    convertPlayerZeroPositive(gBoardBeforeMove);
}

void convertBoardRowsAfter() {
    convertPlayerZeroPositive(gBoardAfterMove);
}

void convertBoardRowsForFile() {
    convertPlayerZeroPositive(gFileBoard);
    gFileBoard[26] = static_cast<i16>(-gBoardRows[25].count);
    gFileBoard[27] = gBoardRows[0].count;
}

// Placing pieces leaves the pip counts as they were, so a changed position needs this call before
// the players' figures are current again.
void doPipCount() {
    computePipCounts();
    gPlayerInfo[0].pipCount = gPipCounts[0];
    gPlayerInfo[1].pipCount = gPipCounts[1];
    drawPipCount(gBoardPort);
}

// Without a board window or a tray area nothing is drawn.
void drawPipCount(GWorld* port) { drawPipCountTexts(port); }
