// The position store: starting positions, placement limits, the signed-board views and pip counts.
#include <array>

#include "GameFixture.h"

namespace {

using Board = std::array<i16, 28>;

// Takes a snapshot of a view as a std::array, so that one EXPECT_EQ compares all 28 entries and a
// later conversion of the global board can't alter the value under test.
Board copy(const SignedBoard& b) {
    Board out{};
    for (int i = 0; i < 28; ++i)
        out[i] = b[i];
    return out;
}

// Builds an expected view from its occupied indexes. Entries not listed stay 0, so a piece that
// shows up anywhere else fails the comparison. Indexes are not checked and must lie in 0 to 27.
Board boardOf(std::initializer_list<std::pair<int, i16>> entries) {
    Board out{};
    for (auto [index, value] : entries)
        out[index] = value;
    return out;
}

class Position : public GameFixture {};

TEST_F(Position, RowRoutinesTreatAnyOtherValueAsPlayerZero) {
    struct Case {
        i16 arg, tray, bar, start;
    };
    // Only the argument 1 selects player 1's rows; 2, -1 and 99 get the same rows as player 0.
    for (Case c : {Case{0, 28, 26, 0}, Case{1, 29, 27, 25}, Case{2, 28, 26, 0}, Case{-1, 28, 26, 0},
                   Case{99, 28, 26, 0}}) {
        EXPECT_EQ(trayRow(c.arg), c.tray) << c.arg;
        EXPECT_EQ(barRow(c.arg), c.bar) << c.arg;
        EXPECT_EQ(startRow(c.arg), c.start) << c.arg;
    }
    EXPECT_EQ(trayOwner(28), 0);
    // The reverse lookup leans the other way: 28 alone gives player 0, while these rows give 1
    // whether or not they are trays.
    for (i16 row : {29, 0, 27, 99})
        EXPECT_EQ(trayOwner(row), 1) << row;
}

TEST_F(Position, StandardStartIsTheSameArrayFromEitherSide) {
    gRules.piecePlacement = kStandardStart;
    setupStartingPosition();
    // The mover's pieces are negative and points are counted from the mover's side, so player 1's
    // row n appears at 25 - n. Player 1's two pieces on row 1 therefore land at 24, just where
    // player 0's pair on row 24 shows when player 0 moves.
    const Board mover = boardOf({{24, -2}, {13, -5}, {8, -3}, {6, -5}, {1, 2}, {12, 5}, {17, 3}, {19, 5}});
    convertBoardRows(1);
    EXPECT_EQ(copy(gMoverBoard), mover);
    convertBoardRows(0);
    EXPECT_EQ(copy(gMoverBoard), mover);

    const Board playerZeroPositive =
        boardOf({{24, 2}, {13, 5}, {8, 3}, {6, 5}, {1, -2}, {12, -5}, {17, -3}, {19, -5}});
    // These three conversions take no mover: player 0 is positive and the rows are not mirrored,
    // which makes the expected board the mover array with its signs flipped.
    convertBoardRowsBefore();
    convertBoardRowsAfter();
    convertBoardRowsForFile();
    for (int i = 0; i <= 25; ++i) {
        EXPECT_EQ(gBoardBeforeMove[i], playerZeroPositive[i]) << i;
        EXPECT_EQ(gBoardAfterMove[i], playerZeroPositive[i]) << i;
    }
    EXPECT_EQ(copy(gFileBoard), playerZeroPositive);
}

TEST_F(Position, AllOffStartShowsOnlyWhereTheStartRowsAreKept) {
    gRules.piecePlacement = kAllOffStart;
    setupStartingPosition();
    convertBoardRows(0);
    // All 30 pieces wait on the start rows. The mover's own row shows at 25 and the opponent's at
    // 0, whichever player moves.
    EXPECT_EQ(copy(gMoverBoard), boardOf({{25, -15}, {0, 15}}));
    convertBoardRows(1);
    EXPECT_EQ(copy(gMoverBoard), boardOf({{25, -15}, {0, 15}}));
    convertBoardRowsBefore();
    // The before-move view has no place for start-row pieces in 0 to 25, so a full start row reads
    // as an empty board.
    for (int i = 0; i <= 25; ++i)
        EXPECT_EQ(gBoardBeforeMove[i], 0) << i;
    convertBoardRowsForFile();
    // The file view does keep them, at 26 for player 1 and 27 for player 0.
    EXPECT_EQ(copy(gFileBoard), boardOf({{26, -15}, {27, 15}}));
}

TEST_F(Position, MoverViewOfAPlayerOneBarAndStartRow) {
    // Each stack is player, row, count, and every count on a bar or start row differs from its
    // neighbours', so swapped indexes would show.
    setPosition({{0, 26, 1}, {0, 0, 2}, {1, 27, 3}, {1, 25, 4}, {0, 5, 2}, {1, 20, 1}});
    convertBoardRows(0);
    EXPECT_EQ(copy(gMoverBoard), boardOf({{5, -2}, {20, 1}, {25, -2}, {26, -1}, {27, 3}, {0, 4}}));
    convertBoardRows(1);
    EXPECT_EQ(copy(gMoverBoard), boardOf({{20, 2}, {5, -1}, {25, -4}, {26, -3}, {27, 1}, {0, 2}}));
    convertBoardRowsForFile();
    // In the file view the bars sit at the ends of the board: player 1's three pieces at 0 and
    // player 0's one at 25.
    EXPECT_EQ(copy(gFileBoard), boardOf({{5, 2}, {20, -1}, {0, -3}, {25, 1}, {26, -4}, {27, 2}}));
}

TEST_F(Position, StartingPlacementsNumberThePiecesInOrder) {
    struct Case {
        i16 placement;
        Board mover; // convertBoardRows(0)
    };
    const Case cases[] = {
        {kStandardStart, boardOf({{24, -2}, {13, -5}, {8, -3}, {6, -5}, {1, 2}, {12, 5}, {17, 3}, {19, 5}})},
        {kNackgammonStart,
         boardOf(
             {{24, -2}, {23, -2}, {13, -4}, {8, -3}, {6, -4}, {1, 2}, {2, 2}, {12, 4}, {17, 3}, {19, 4}})},
    };
    for (const Case& c : cases) {
        gRules.piecePlacement = c.placement;
        setupStartingPosition();
        convertBoardRows(0);
        EXPECT_EQ(copy(gMoverBoard), c.mover) << c.placement;
        // Player 0's pieces are 1-15, player 1's 16-30, bottom to top in the order placed.
        EXPECT_EQ(gBoardRows[24].stack[1], 1);
        // Slot 1 is the bottom piece of a stack, so the top piece is at the index given by count.
        EXPECT_EQ(gBoardRows[24].stack[2], 2);
        EXPECT_EQ(gBoardRows[1].stack[1], 16);
        EXPECT_EQ(gBoardRows[19].stack[gBoardRows[19].count], 30);
        for (i16 piece = 1; piece <= 30; ++piece) {
            EXPECT_EQ(gPieces[piece].owner, piece <= 15 ? 0 : 1);
            // Pieces and rows refer to each other, so the row a piece names must carry the same
            // owner.
            const BoardRow& row = gBoardRows[gPieces[piece].row];
            EXPECT_EQ(row.owner, gPieces[piece].owner);
        }
        EXPECT_EQ(gBoardRows[28].count + gBoardRows[29].count, 0);
    }
}

TEST_F(Position, InvalidPlacementAlertsOncePerSideAndFillsTheTrays) {
    gRules.piecePlacement = 3;
    setupStartingPosition();
    // Stops here on any other number of alerts, since the next lines index the list.
    ASSERT_EQ(gamefixture::gAlerts.size(), 2u);
    EXPECT_EQ(gamefixture::gAlerts[0], "invalid piece placement");
    EXPECT_EQ(gamefixture::gAlerts[1], "piece placement is invalid");
    EXPECT_EQ(gBoardRows[28].count, 15);
    EXPECT_EQ(gBoardRows[29].count, 15);
}

TEST_F(Position, FillTraysCompletesEachSideToFifteen) {
    clearPosition();
    placePieces(0, 6, 13);
    placePieces(1, 19, 15);
    fillTrays();
    // Player 0 has 13 pieces on the board, so 15 - 13 = 2 go to its tray. Player 1 has all 15
    // placed, and its untouched tray keeps the empty owner 99.
    EXPECT_EQ(gBoardRows[28].count, 2);
    EXPECT_EQ(gBoardRows[28].owner, 0);
    EXPECT_EQ(gBoardRows[29].count, 0);
    EXPECT_EQ(gBoardRows[29].owner, 99);
}

TEST_F(Position, PlacementPastTheTablesIsRefused) {
    clearPosition();
    placePieces(0, 6, 16); // a 16th piece on one row
    EXPECT_EQ(gBoardRows[6].count, 15);
    // The refused piece must not be counted either, or fillTrays would work from a wrong total.
    EXPECT_EQ(gPiecesPlaced[0], 15);
    placePieces(1, 19, 15);
    placePieces(1, 20, 1); // a 31st piece on the board
    EXPECT_EQ(gBoardRows[20].count, 0);
    EXPECT_EQ(gPiecesPlaced[1], 15);
    placePieces(0, 5, 0);
    placePieces(0, 5, -3);
    EXPECT_EQ(gBoardRows[5].count, 0);
}

TEST_F(Position, ClearingEmptiesRowsAndSetsPointNumbers) {
    setPosition({{0, 6, 5}});
    clearPosition();
    for (i16 row = 0; row <= 29; ++row) {
        EXPECT_EQ(gBoardRows[row].count, 0);
        EXPECT_EQ(gBoardRows[row].owner, 99);
        EXPECT_EQ(gBoardRows[row].stack[1], 99);
    }
    for (i16 row = 1; row <= 24; ++row)
        EXPECT_EQ(gBoardRows[row].pointNumber, row);
    // Both bars and both start rows carry 25, one step beyond the farthest point, while the trays
    // carry 0.
    for (i16 row : {0, 25, 26, 27})
        EXPECT_EQ(gBoardRows[row].pointNumber, 25);
    EXPECT_EQ(gBoardRows[28].pointNumber, 0);
    EXPECT_EQ(gBoardRows[29].pointNumber, 0);
}

TEST_F(Position, PipCounts) {
    struct Case {
        const char* what;
        std::initializer_list<Stack> stacks;
        i16 pips0, pips1;
    };
    // A piece of player 0 on row n is n pips from home and one of player 1 is 25 - n: fifteen on
    // row 19 make 15 * 6 = 90. Pieces in the trays add nothing.
    const Case cases[] = {
        {"one piece of player 0 on its bar", {{0, 26, 1}, {1, 19, 15}}, 25, 90},
        {"one piece of player 1 on its bar", {{1, 27, 1}, {0, 6, 15}}, 90, 25},
        {"start rows count 25 each", {{0, 0, 2}, {1, 25, 3}}, 50, 75},
        {"a count of 0 beside pips", {{1, 24, 1}}, 0, 1},
    };
    for (const Case& c : cases) {
        setPosition(c.stacks);
        doPipCount();
        EXPECT_EQ(gPlayerInfo[0].pipCount, c.pips0) << c.what;
        EXPECT_EQ(gPlayerInfo[1].pipCount, c.pips1) << c.what;
    }
    gRules.piecePlacement = kStandardStart;
    setupStartingPosition();
    doPipCount();
    // 24 * 2 + 13 * 5 + 8 * 3 + 6 * 5 = 167, and player 1's mirrored setup gives the same.
    EXPECT_EQ(gPlayerInfo[0].pipCount, 167);
    EXPECT_EQ(gPlayerInfo[1].pipCount, 167);
}

} // namespace
