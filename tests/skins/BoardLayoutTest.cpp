// The layout of rows, slots, bars, trays, dice, cube and zones from a board's geometry.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardDirection.h"
#include "board/BoardPicture.h"
#include "board/MoveHighlights.h"
#include "files/Preferences.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"
#include "skins/ZBoard.h"

namespace {

// Takes left, top, right, bottom, horizontal first. The Point values in these tests are written
// the other way round, vertical first: Point{9, 54} is the corner at which R(54, 9, ...) begins.
Rect R(int left, int top, int right, int bottom) {
    Rect r;
    setRect(r, left, top, right, bottom);
    return r;
}

// Prints a rect in the argument order of R, so that a failure message can be compared directly
// with the expected value in the table.
std::string show(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

// A board file without a description, with pieces 30 x 30, tray pieces 30 x 10, dice 28 x 28,
// a cube 40 x 40 and a face 32 x 32, on a 640 x 450 picture.
class BoardLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        // With this kind layoutBoard sets the default geometry itself before it computes the
        // rects, so corners left in the globals by an earlier test have no influence. The tests
        // for described and XML boards change the kind first.
        gBoardKind = kUndescribedBoard;
        gBoardName = "Some Board";
        gMovePrefs.playDirection = 0;
        gBoardRect = R(0, 0, 640, 450);
        gPieceRect = R(0, 0, 30, 30);
        gTrayPieceRect = R(0, 0, 30, 10);
        gDieRect = R(0, 0, 28, 28);
        gCubeRect = R(0, 0, 40, 40);
        // Cube faces are numbered from 1, so index 0 is not filled.
        for (int i = 1; i <= 8; ++i)
            gCubeFaceRects[i] = R((i - 1) * 40, 0, i * 40, 40);
        gCubeLeft[0] = 540;
        gCubeLeft[1] = 10;
        gComputerFacePictureRect = R(0, 0, 32, 32);
        gHighlightPictureRect = R(0, 0, 30, 8);
        // The offsets start at zero so that nonzero values seen after a layout, such as 2 for
        // moveLightOffset and {5, 4} for dieShadowOffset, are known to come from layoutBoard.
        OffRowOffset[0] = OffRowOffset[1] = 0;
        moveLightOffset[0] = moveLightOffset[1] = 0;
        dieShadowOffset = Point{};
        barPieceOffset = 0;
        // Clears the base name that the XML test sets, as the record is global and outlives the
        // fixture.
        gZBoard = ZBoardRecord{};
    }
};

// Holds a pointer to the global rect, so the value is read when the case is compared and not when
// the table is built.
struct RectCase {
    const char* what;
    const Rect* actual;
    Rect expected;
};

TEST_F(BoardLayoutTest, DefaultGeometryGivesTheDocumentedRects) {
    layoutBoard();

    EXPECT_EQ(leftTopLeft, (Point{9, 54}));
    EXPECT_EQ(leftBottomRight, (Point{441, 271}));
    EXPECT_EQ(rightTopLeft, (Point{9, 306}));
    EXPECT_EQ(rightBottomRight, (Point{441, 523}));
    EXPECT_EQ(trayTopLeft, (Point{8, 9}));
    EXPECT_EQ(trayTopRight, (Point{8, 533}));
    EXPECT_EQ(trayBottomLeft, (Point{441, 9}));
    EXPECT_EQ(trayBottomRight, (Point{441, 533}));
    EXPECT_EQ(trayWidth, 34);
    // A half is 271 - 54 = 217 wide and holds six rows. The width stays fractional, and the row
    // edges are cut to whole pixels: row 19 starts at 54 + 5 x 36.17 = 234.8, hence 234, and ends
    // at 270, one short of the half's edge.
    EXPECT_FLOAT_EQ(gPointWidth, 217.0f / 6.0f);
    EXPECT_EQ(moveLightOffset[0], 2);
    EXPECT_EQ(moveLightOffset[1], 2);
    EXPECT_EQ(gPieceGrabOffset, (Point{25, 15}));
    EXPECT_EQ(gPieceLayerStep, 4);
    EXPECT_EQ(dieShadowOffset, (Point{5, 4}));

    // Upper and lower rows meet at 225, midway between 9 and 441. A 30 pixel piece is centred in a
    // 36 pixel row, so slots start 3 in, at 57. Slots count from the outer edge: slot 5 of row 24
    // starts at 9 + 4 x 30 = 129, while slot 1 of row 1 starts at 441 - 30 = 411. On the bars,
    // slot 1 is at the end nearest the middle. Start rows begin at 9 - 30 - 4 = -25, partly left
    // of the picture. Tray slots use the 10 pixel tray piece: slot 15 starts at 441 - 150 = 291.
    // Dice stand 33 apart.
    const RectCase cases[] = {
        {"highlight frame", &gMoveLightRect, R(0, 0, 32, 5)},
        {"row 24 highlight", &gRowHighlights[24].rect, R(56, 2, 88, 7)},
        {"row 1 highlight", &gRowHighlights[1].rect, R(56, 443, 88, 448)},
        {"row 24", &gRowRects[24], R(54, 9, 90, 225)},
        {"row 23", &gRowRects[23], R(90, 9, 126, 225)},
        {"row 19", &gRowRects[19], R(234, 9, 270, 225)},
        {"row 1", &gRowRects[1], R(54, 225, 90, 441)},
        {"row 18", &gRowRects[18], R(306, 9, 342, 225)},
        {"row 13", &gRowRects[13], R(486, 9, 522, 225)},
        {"row 12", &gRowRects[12], R(486, 225, 522, 441)},
        {"row 24 slot 1", &gPieceSlotRects[24][1], R(57, 9, 87, 39)},
        {"row 24 slot 5", &gPieceSlotRects[24][5], R(57, 129, 87, 159)},
        {"row 1 slot 1", &gPieceSlotRects[1][1], R(57, 411, 87, 441)},
        {"row 1 slot 2", &gPieceSlotRects[1][2], R(57, 381, 87, 411)},
        {"row 27", &gRowRects[27], R(271, 9, 306, 159)},
        {"row 27 slot 1", &gPieceSlotRects[27][1], R(272, 129, 302, 159)},
        {"row 26", &gRowRects[26], R(271, 291, 306, 441)},
        {"row 26 slot 1", &gPieceSlotRects[26][1], R(272, 291, 302, 321)},
        {"playing field", &gPlayingFieldRect, R(54, 9, 523, 441)},
        {"cursor zone 0", &gCursorZoneRects[0], R(450, 9, 523, 441)},
        {"cursor zone 1", &gCursorZoneRects[1], R(54, 9, 126, 441)},
        {"cursor zone 2", &gCursorZoneRects[2], R(54, 291, 523, 441)},
        {"cursor zone 3", &gCursorZoneRects[3], R(54, 9, 523, 159)},
        {"computer's face", &gComputerFaceRect, R(272, 209, 304, 241)},
        {"start row 0", &gRowRects[0], R(-25, 9, 11, 225)},
        {"start row 0 slot 1", &gPieceSlotRects[0][1], R(-25, 9, 5, 39)},
        {"start row 25", &gRowRects[25], R(-25, 225, 11, 441)},
        {"start row 25 slot 1", &gPieceSlotRects[25][1], R(-25, 411, 5, 441)},
        {"tray [0][0]", &gTrayRects[0][0], R(9, 225, 39, 441)},
        {"tray [0][0] slot 1", &gTraySlotRects[0][0][1], R(9, 431, 39, 441)},
        {"tray [0][0] slot 15", &gTraySlotRects[0][0][15], R(9, 291, 39, 301)},
        {"tray [1][1]", &gTrayRects[1][1], R(533, 8, 563, 163)},
        {"tray [1][1] slot 1", &gTraySlotRects[1][1][1], R(533, 8, 563, 18)},
        {"tray row 28 highlight", &gRowHighlights[28].rect, R(10, 443, 42, 448)},
        {"tray row 29 highlight", &gRowHighlights[29].rect, R(534, 443, 566, 448)},
        {"human's die 0", &gDiceSlotRects[0][0], R(353, 214, 381, 242)},
        {"human's die 3", &gDiceSlotRects[0][3], R(452, 214, 480, 242)},
        {"computer's die 0", &gDiceSlotRects[1][0], R(101, 214, 129, 242)},
        {"computer's die 3", &gDiceSlotRects[1][3], R(200, 214, 228, 242)},
        {"last roll [0][1][1]", &gLastRollRects[0][1][1], R(538, 13, 566, 41)},
        {"last roll [0][1][0]", &gLastRollRects[0][1][0], R(538, 41, 566, 69)},
        {"last roll [0][0][1]", &gLastRollRects[0][0][1], R(538, 413, 566, 441)},
        {"last roll [0][0][0]", &gLastRollRects[0][0][0], R(538, 385, 566, 413)},
        {"last roll [1][0][0]", &gLastRollRects[1][0][0], R(14, 385, 42, 413)},
        {"cube of player 0, direction 0", &gCubeRects[0][0], R(540, 332, 580, 372)},
        {"cube of player 1, direction 1", &gCubeRects[1][1], R(10, 79, 50, 119)},
        {"undo zone", &gUndoZoneRect, R(271, 59, 306, 396)},
        {"own dice zone", &gOwnDiceZoneRect, R(353, 211, 480, 245)},
        {"roll zone", &gRollZoneRect, R(54, 9, 523, 441)},
        {"button bar", &gButtonBarRect, R(0, 450, 640, 489)},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names all the rects that are off.
    for (const RectCase& c : cases)
        EXPECT_EQ(*c.actual, c.expected) << c.what << " is " << show(*c.actual);
}

TEST_F(BoardLayoutTest, PlayDirectionOneMirrorsTheRowsAndMovesTheStartRows) {
    layoutBoard();
    // Copies, not references: the second layout overwrites the same global arrays.
    const Rect row24 = gRowRects[24], row18 = gRowRects[18], row1 = gRowRects[1];
    const Rect slot24 = gPieceSlotRects[24][3], light24 = gRowHighlights[24].rect;
    const Rect light28 = gRowHighlights[28].rect, light29 = gRowHighlights[29].rect;
    const Rect bar26 = gRowRects[26], bar27 = gRowRects[27], tray = gTraySlotRects[0][1][4];

    gMovePrefs.playDirection = 1;
    layoutBoard();
    // Upper rows change places as 37 - n (24 with 13, 18 with 19) and lower rows as 13 - n (1 with
    // 12). Slots and highlights must move with their row, or pieces would be drawn away from it.
    EXPECT_EQ(gRowRects[13], row24);
    EXPECT_EQ(gRowRects[19], row18);
    EXPECT_EQ(gRowRects[12], row1);
    EXPECT_EQ(gPieceSlotRects[13][3], slot24);
    EXPECT_EQ(gRowHighlights[13].rect, light24);
    // The rects of tray rows 28 and 29 trade highlights, whereas the bars and the tray slots below
    // keep their places.
    EXPECT_EQ(gRowHighlights[28].rect, light29);
    EXPECT_EQ(gRowHighlights[29].rect, light28);
    EXPECT_EQ(gRowRects[26], bar26);
    EXPECT_EQ(gRowRects[27], bar27);
    EXPECT_EQ(gTraySlotRects[0][1][4], tray);
    // Right of the right-hand trays: 533 + 30 + 4.
    EXPECT_EQ(gRowRects[0], R(567, 9, 603, 225));
    // Start row 25 shares the column of start row 0 and takes the lower half, from 225 to 441.
    EXPECT_EQ(gRowRects[25], R(567, 225, 603, 441));
    EXPECT_EQ(gUndoZoneRect, R(271, 59, 306, 396));

    // Mirroring twice restores every rect.
    mirrorBoardRects();
    // The layout with direction 1 has already mirrored once, so the single call above is the
    // second mirroring.
    EXPECT_EQ(gRowRects[24], row24);
    EXPECT_EQ(gRowHighlights[28].rect, light28);
    EXPECT_EQ(gPieceSlotRects[24][3], slot24);
}

TEST_F(BoardLayoutTest, CorrectionsByNameAddPerLayoutOnDescribedBoards) {
    // Default geometry: the correction is applied to freshly set values each time.
    gBoardName = "Pellam's French Marble Board";
    // Three layouts in a row would give 57 if the correction built up. The default 54 is set anew
    // each time, so the result stays 54 + 1 = 55.
    for (int i = 0; i < 3; ++i)
        layoutBoard();
    EXPECT_EQ(leftTopLeft.h, 55);
    EXPECT_EQ(leftBottomRight.h, 272);
    EXPECT_EQ(rightTopLeft.h, 307);
    EXPECT_EQ(rightBottomRight.h, 524);
    EXPECT_EQ(trayTopLeft, (Point{8, 9}));

    // A described board keeps its values, so the three layouts of a load add three times.
    gBoardKind = kDescribedBoard;
    // Only this corner is given a known start; the other corners also move with each layout but
    // are not checked.
    leftTopLeft.h = 60;
    for (int i = 0; i < 3; ++i)
        layoutBoard();
    EXPECT_EQ(leftTopLeft.h, 63);

    // Tamsel's Felt Board narrows the left half by one pixel: a smaller point width.
    gBoardKind = kUndescribedBoard;
    gBoardName = "Tamsel's Felt Board";
    layoutBoard();
    // Back on an undescribed board, the 63 from above is replaced by the default before the
    // correction. Against the defaults of 54, 9 and 533, the left half starts 1 further right, the
    // left tray 1 further left and the right tray 2 further left.
    EXPECT_EQ(leftTopLeft.h, 55);
    EXPECT_EQ(trayTopLeft.h, 8);
    EXPECT_EQ(trayTopRight.h, 531);
    EXPECT_EQ(gRowRects[24].left, 55);
}

TEST_F(BoardLayoutTest, OvrinsGoldBoardAlwaysEndsWithItsFixedValues) {
    gBoardKind = kDescribedBoard;
    gBoardName = "Ovrin's gold board";
    // Values that are plainly wrong for this board, so that the results below can only come from
    // its fixed set. Repeating the layout shows that this set replaces the geometry and does not
    // add to it.
    leftTopLeft = Point{1, 1};
    trayWidth = 99;
    for (int i = 0; i < 3; ++i)
        layoutBoard();
    EXPECT_EQ(leftTopLeft, (Point{17, 78}));
    EXPECT_EQ(leftBottomRight, (Point{459, 326}));
    EXPECT_EQ(rightTopLeft, (Point{17, 372}));
    EXPECT_EQ(rightBottomRight, (Point{459, 620}));
    EXPECT_EQ(trayTopLeft, (Point{17, 18}));
    EXPECT_EQ(trayBottomRight, (Point{459, 638}));
    EXPECT_EQ(trayWidth, 42);
    // Its own highlight heights: 4 above and 3 below the playing area.
    EXPECT_EQ(gRowHighlights[24].rect.top, 17 - 4 - gMoveLightRect.bottom);
    // The playing area ends at 459, and 459 + 3 = 462; with the default geometry the gap is 2,
    // from 441 to 443.
    EXPECT_EQ(gRowHighlights[1].rect.top, 462);
}

TEST_F(BoardLayoutTest, XmlBoardsTakeAFixedRowOrDeriveFromTheirCheckerColumns) {
    gBoardKind = kXmlBoard;
    // The base name selects the fixed geometry, and the comparison is case-sensitive, as the
    // second half of this test shows.
    gZBoard.baseName = "Three_leathers";
    layoutBoard();
    EXPECT_EQ(rightBottomRight, (Point{656, 900}));
    EXPECT_FLOAT_EQ(gPointWidth, 355.0f / 6.0f);
    EXPECT_EQ(dieShadowOffset, (Point{0, 0}));

    // Another case of the name is another board: derived.
    gZBoard.baseName = "three_leathers";
    // The point width comes from columns 2 and 7, five points apart: (350 - 100) / 5 = 50. Each
    // half then begins 4 left of its first column, at 96 and 496, and is 6 x 50 = 300 wide, ending
    // at 396 and 796.
    gCheckerColumn2 = 100;
    gCheckerColumn7 = 350;
    gCheckerColumn9 = 500;
    // The piece size has to be in place before the layout, since the tray width and gPieceWidth
    // below follow it.
    gPieceRect = R(0, 0, 40, 40);
    layoutBoard();
    EXPECT_EQ(leftTopLeft.h, 96);
    EXPECT_EQ(leftBottomRight.h, 396);
    EXPECT_EQ(rightTopLeft.h, 496);
    EXPECT_EQ(rightBottomRight.h, 796);
    EXPECT_EQ(trayWidth, 40);
    EXPECT_FLOAT_EQ(gPointWidth, 50.0f);
    EXPECT_EQ(gPieceWidth, 40);

    // Five whole pieces per tray, centred on the column.
    EXPECT_EQ(gTraySlotRects[0][0][1].left, gTrayRects[0][0].left);
    EXPECT_EQ(gTraySlotRects[0][0][1].bottom, gTrayRects[0][0].bottom);
    // Tray slots are a whole piece of 40 apart here, where the default geometry steps by the 10 of
    // a tray piece.
    EXPECT_EQ(gTraySlotRects[0][0][2].bottom, gTrayRects[0][0].bottom - 40);

    // A board file loaded afterwards gets its own default geometry again.
    gBoardKind = kUndescribedBoard;
    // Kind, name and piece size all go back to ordinary values; the corner at 900 or 796 from the
    // XML layouts must not survive in the shared globals.
    gBoardName = "Plain";
    gPieceRect = R(0, 0, 30, 30);
    layoutBoard();
    EXPECT_EQ(rightBottomRight, (Point{441, 523}));
}

TEST(PipCountFontSize, LargestSizeAtWhichThreeDigitsFit) {
    // A font whose digits are two thirds of the size wide: "123" is twice the size.
    auto twiceTheSize = [](std::string_view text, i16 size) -> i16 {
        // Multiplying before dividing keeps the width exact for three digits: size 11 gives 3 x 11
        // x 2 / 3 = 22. Passing the measuring function in keeps the test independent of installed
        // fonts.
        return static_cast<i16>(text.size() * size * 2 / 3);
    };
    // The digits may take 0.67 of the column width. For 200 that is 134, far more than the 48
    // pixels of size 24, so the upper limit decides; for 0 and below not even size 1 fits, yet 1
    // is returned.
    struct Case {
        i16 columnWidth;
        i16 expected;
    } cases[] = {
        {34, 11},  // 0.67 x 34 = 22.78: size 11 (22 pixels) fits, 12 (24) does not
        {200, 24}, // never above 24
        {0, 1},    // no size fits: the search stops at 1
        {-5, 1},
    };
    for (const Case& c : cases) {
        // The column width is added to the message to tell the cases apart.
        EXPECT_EQ(findPipCountFontSize(c.columnWidth, twiceTheSize), c.expected) << c.columnWidth;
    }
}

} // namespace
