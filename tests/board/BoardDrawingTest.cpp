// The built-in board and board files, loaded into images and composed offscreen: pieces, dice, cube,
// pip counts, the two play directions and the swapped colours, checked by pixel probes.
// With QUORVANE_BOARD_PNG_DIR set, the composed boards are also saved there for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardDirection.h"
#include "board/BoardDrawing.h"
#include "board/BoardItems.h"
#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "engine/Dice.h"
#include "engine/GameState.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Windows.h"
#include "shell/StartUp.h"
#include "skins/BoardArtwork.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"
#include "skins/BoardPictures.h"
#include "skins/BoardSources.h"

namespace {

Point centreOf(const Rect& r) {
    return Point{static_cast<i16>((r.top + r.bottom) / 2), static_cast<i16>((r.left + r.right) / 2)};
}

// Colour components have 16 bits; the shift brings each to 0-255 before the three are averaged.
int brightness(RGBColor c) {
    return ((c.red >> 8) + (c.green >> 8) + (c.blue >> 8)) / 3;
}

RGBColor at(GWorldPtr world, Point p) {
    return pixelAt(world, p.h, p.v);
}

// Bright and not bluish. Together with isEbony this leaves a gap: a brightness from 90 to 170
// counts as neither, so a mid-tone pixel fails both probes.
bool isIvory(RGBColor c) {
    return brightness(c) > 170 && (c.red >> 8) >= (c.blue >> 8);
}
bool isEbony(RGBColor c) {
    return brightness(c) < 90;
}

// Does nothing unless the environment variable names a folder, so ordinary runs leave no pictures
// behind.
void savePng(GWorldPtr world, const char* name) {
    const char* folder = std::getenv("QUORVANE_BOARD_PNG_DIR");
    if (folder && *folder) saveGWorldImage(world, joinPath(folder, std::string(name) + ".png"));
}

// A PNG of one colour, through an offscreen image.
std::string solidPng(int width, int height, RGBColor colour) {
    // Each call writes over the same solid.png in the test's HOME. That works for several pictures
    // in one list because the bytes are read back before the call returns. No port is current
    // afterwards.
    Rect r;
    setRect(r, 0, 0, width, height);
    GWorldPtr world = newGWorld(r);
    setGWorld(world);
    rgbForeColor(colour);
    paintRect(r);
    setGWorld(nullptr);
    const std::string path = joinPath(std::getenv("HOME"), "solid.png");
    EXPECT_TRUE(saveGWorldImage(world, path));
    disposeGWorld(world);
    std::string bytes;
    EXPECT_EQ(readWholeFile(path, bytes), FileResult::Ok);
    return bytes;
}

// A PNG header that claims a size, with nothing behind it.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    // The explicit lengths keep the zero bytes, which would otherwise end the literals early. The
    // result has 8 + 4 + 4 + 8 + 5 = 29 bytes, with the width at offset 16 and the height at 20,
    // enough for pictureHeaderSize, which wants at least 24.
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += std::string("\0\0\0\x0d", 4);
    s += "IHDR";
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x02\0\0\0", 5);
    return s;
}

// Loads the built-in board for each test and gives it an image of the board's size to compose
// into. The board's state lives in globals, so SetUp puts the preferences, rules, position and
// last rolls at known values before the test changes them.
class BoardDrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        gMovePrefs.playDirection = 0;
        gGeneralPrefs.pieceColor = 0;
        gGeneralPrefs.showPipCount = 255;
        gSetupMode = 0;
        gDroppedBoardPending = 0;
        gRules.piecePlacement = 1;
        gRules.cubeUsed = 255;
        setupStartingPosition();
        gStartingUp = 255;
        // Asks for the built-in board, so the load needs neither a stored path nor the open
        // dialog.
        gBuiltInBoard = 255;
        gBoardKind = kDescribedBoard;
        loadComputerFacePictures();
        ASSERT_EQ(loadGraphics(), 255);
        gStartingUp = 0;
        gActiveDialog = kBoardWindow;
        gLastRolls[0][0].value = 5;
        gLastRolls[0][1].value = 3;
        gLastRolls[1][0].value = 6;
        gLastRolls[1][1].value = 2;
        for (auto& player : gLastRolls)
            for (DieRecord& die : player)
                die.used = 0;
        // Made after the load, because its size is that of the board just loaded.
        world_ = newGWorld(gBoardRect);
        ASSERT_NE(world_, nullptr);
    }
    void TearDown() override {
        disposeGWorld(world_);
        setGWorld(nullptr);
        disposeBoardGraphics();
    }

    // The board as the program composes it, with the last rolls, the centred cube and both pip counts.
    void compose() { composeInto(world_); }
    // Order matters: drawBoard comes first, since the dice, the cube and the texts are painted
    // over it. It takes every rectangle for the current play direction, so it can be called again
    // unchanged after toggleBoardDirection.
    void composeInto(GWorldPtr port) {
        drawBoard(port);
        const int d = gMovePrefs.playDirection;
        for (int p = 0; p <= 1; ++p)
            for (int k = 0; k <= 1; ++k)
                drawDieImage(gLastRolls[p][k].value, static_cast<i16>(p), false, gLastRollRects[d][p][k],
                             port);
        drawCubeImage(d == 0 ? 8 : 7, gCubeRects[d][2], port);
        // The counts are computed into gPipCounts and have to be copied to gPlayerInfo before the
        // texts are drawn. Without the copy the texts would show what an earlier test left there.
        computePipCounts();
        for (int p = 0; p <= 1; ++p)
            gPlayerInfo[p].pipCount = gPipCounts[p];
        gPlayerInfo[0].pipCountPlace = 0;
        gPlayerInfo[1].pipCountPlace = 1;
        drawPipCountTexts(port);
    }

    // Compares the composed pixel with the same pixel of gBoardGWorld, the board without pieces,
    // dice or cube. It therefore needs a loaded board image, and a thing drawn in exactly the
    // board's colour at that pixel would count as empty.
    bool emptyAt(Point p) { return at(world_, p) == pixelAt(gBoardGWorld, p.h, p.v); }

    GWorldPtr world_ = nullptr;
};

TEST_F(BoardDrawingTest, TheBuiltInBoardFitsItsOwnLayout) {
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_EQ(gBoardName.view(), "builtInBoard");
    EXPECT_EQ(gBoardWidth, 640);
    EXPECT_EQ(gBoardHeight, 450);
    // Rect lists top, left, bottom, right. The window is 39 pixels taller than the board: 450 + 39
    // = 489. The probe at 450 + 20 further down falls into that strip.
    EXPECT_EQ(gBoardWindowRect, (Rect{0, 0, 489, 640}));
    EXPECT_EQ(gPieceWidth, 28);
    EXPECT_GT(gPipCountFontSize, 8);
    EXPECT_EQ(pixelAt(gBoardPort, 320, 450 + 20), kBoardWindowBackground);

    // Everything the board draws lies on the board, and the dice and cube inside the columns meant for them.
    std::vector<Rect> onBoard = {gRowRects[0],  gRowRects[25],    gRowRects[26],    gRowRects[27],
                                 gUndoZoneRect, gOwnDiceZoneRect, gComputerFaceRect};
    // The highlights run from 0 to 29, two more than the row rectangles, which end at 27.
    for (int row = 0; row <= 29; ++row)
        onBoard.push_back(gRowHighlights[row].rect);
    for (int p = 0; p <= 1; ++p)
        for (int d = 0; d <= 1; ++d) {
            onBoard.push_back(gTrayRects[p][d]);
            for (int s = 1; s <= 15; ++s)
                onBoard.push_back(gTraySlotRects[p][d][s]);
            for (int k = 0; k <= 1; ++k)
                onBoard.push_back(gLastRollRects[d][p][k]);
            for (int o = 0; o <= 2; ++o)
                onBoard.push_back(gCubeRects[d][o]);
        }
    // The intersection with the board equals the rectangle only when no part of it sticks out. The
    // message prints left, top, right, bottom, since the loop does not otherwise tell which
    // rectangle failed.
    for (const Rect& r : onBoard) {
        Rect inside;
        EXPECT_TRUE(sectRect(r, gBoardRect, inside) && inside == r)
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
    for (int d = 0; d <= 1; ++d) {
        // Play direction 0 has its cube column at the right trays, direction 1 at the left ones.
        // All three owner places must fit that column's width.
        const int column = d == 0 ? trayTopRight.h : trayTopLeft.h;
        for (int o = 0; o <= 2; ++o) {
            EXPECT_GE(gCubeRects[d][o].left, column);
            EXPECT_LE(gCubeRects[d][o].right, column + trayWidth);
        }
    }
    // Only player 0's four dice slots are checked, against the right half of the board.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_GE(gDiceSlotRects[0][i].left, rightTopLeft.h);
        EXPECT_LE(gDiceSlotRects[0][i].right, rightBottomRight.h);
    }
    // The face fits between the bars' pieces.
    EXPECT_GE(gComputerFaceRect.top, gRowRects[27].bottom);
    EXPECT_LE(gComputerFaceRect.bottom, gRowRects[26].top);
}

// Probes the highest occupied slot of each start row, which shows that the whole stack is there.
// The human has 2, 5, 3 and 5 pieces on rows 24, 13, 8 and 6. The computer's rows are the mirror
// places, 25 minus the row: 1, 12, 17 and 19.
TEST_F(BoardDrawingTest, StandardStartShowsEachPlayersPiecesDiceCubeAndPipCounts) {
    compose();
    savePng(world_, "built-in-start");

    struct Probe {
        int row, slot;
        bool ivory;
    } probes[] = {{24, 1, true}, {24, 2, true}, {13, 5, true},  {8, 3, true},   {6, 5, true},
                  {1, 1, false}, {1, 2, false}, {12, 5, false}, {17, 3, false}, {19, 5, false}};
    for (const Probe& p : probes) {
        const RGBColor c = at(world_, centreOf(gPieceSlotRects[p.row][p.slot]));
        EXPECT_TRUE(p.ivory ? isIvory(c) : isEbony(c))
            << "row " << p.row << " slot " << p.slot << " brightness " << brightness(c);
    }
    // Row 24 holds two pieces, so its slot 3 must still show the bare board; row 23 holds none.
    EXPECT_TRUE(emptyAt(centreOf(gPieceSlotRects[24][3])));
    EXPECT_TRUE(emptyAt(centreOf(gPieceSlotRects[23][1])));

    // The last rolls: ivory dice of the human at the bottom, ebony ones of the computer at the top.
    EXPECT_TRUE(isIvory(at(world_, Point{static_cast<i16>(gLastRollRects[0][0][0].top + 4),
                                         static_cast<i16>(gLastRollRects[0][0][0].left + 4)})));
    EXPECT_TRUE(isEbony(at(world_, Point{static_cast<i16>(gLastRollRects[0][1][0].top + 4),
                                         static_cast<i16>(gLastRollRects[0][1][0].left + 4)})));
    // The centred cube.
    EXPECT_FALSE(emptyAt(
        Point{static_cast<i16>(gCubeRects[0][2].top + 3), static_cast<i16>(gCubeRects[0][2].left + 3)}));

    // Both pip counts (167 each) are written in the board's pip-count colour.
    int penPixels = 0;
    // Scans the cube column between the computer's cube place and the human's. The count is 24 x 2
    // + 13 x 5 + 8 x 3 + 6 x 5 = 167 for either player. The centred cube stands in the same
    // stretch, so pixels are picked by the yellowish text colour and not by their difference from
    // the board.
    for (int v = gCubeRects[0][1].bottom; v < gCubeRects[0][0].top; ++v)
        for (int h = trayTopRight.h; h < trayTopRight.h + trayWidth; ++h) {
            const RGBColor c = pixelAt(world_, static_cast<i16>(h), static_cast<i16>(v));
            if ((c.red >> 8) > 200 && (c.green >> 8) > 170 && (c.blue >> 8) < 160) ++penPixels;
        }
    EXPECT_GT(penPixels, 20);

    // The same in the board window.
    composeInto(gBoardPort);
    flushBoardWindow();
    const char* folder = std::getenv("QUORVANE_BOARD_PNG_DIR");
    if (folder && *folder) saveWindowImage(kBoardWindow, joinPath(folder, "board-window.png"), "PNG", -1);
    for (const Probe& p : probes) {
        const RGBColor c = at(gBoardPort, centreOf(gPieceSlotRects[p.row][p.slot]));
        EXPECT_TRUE(p.ivory ? isIvory(c) : isEbony(c)) << "window: row " << p.row;
    }
}

TEST_F(BoardDrawingTest, TogglingTheDirectionMirrorsPiecesAndNumbers) {
    compose();
    // Copies, not references: the toggle lays the board out again and overwrites gPieceSlotRects.
    const Rect row18Before = gPieceSlotRects[18][1], row19Before = gPieceSlotRects[19][1];
    GWorldPtr before = newGWorld(gBoardRect);
    // The row numbers are part of gBoardGWorld itself, so the old image has to be kept before the
    // toggle changes it.
    copyBitsPlain(gBoardGWorld, before, gBoardRect, gBoardRect);

    toggleBoardDirection();
    EXPECT_EQ(gMovePrefs.playDirection, 1);
    compose();
    savePng(world_, "built-in-direction-1");
    // Row 19 (five ebony pieces) now stands where row 18 stood, and row 18 (empty) where row 19 was.
    EXPECT_EQ(gPieceSlotRects[19][1], row18Before);
    EXPECT_TRUE(isEbony(at(world_, centreOf(row18Before))));
    EXPECT_TRUE(emptyAt(centreOf(row19Before)));
    // The start rows changed sides, and the numbers are the other direction's.
    EXPECT_GT(gRowRects[0].left, trayBottomRight.h);
    int changed = 0;
    // Looks only at a strip 14 pixels high near the top edge, across both halves, and compares the
    // bare board images. Pieces drawn into world_ therefore cannot add to the count.
    for (int h = leftTopLeft.h; h < rightBottomRight.h; ++h)
        for (int v = 5; v < 19; ++v)
            if (!(pixelAt(before, static_cast<i16>(h), static_cast<i16>(v)) ==
                  pixelAt(gBoardGWorld, static_cast<i16>(h), static_cast<i16>(v))))
                ++changed;
    EXPECT_GT(changed, 100);

    // Two toggles must be an exact round trip; a layout that shifted a little at each change would
    // fail here.
    toggleBoardDirection();
    EXPECT_EQ(gMovePrefs.playDirection, 0);
    EXPECT_EQ(gPieceSlotRects[18][1], row18Before);
    disposeGWorld(before);
}

TEST_F(BoardDrawingTest, SwappingColoursExchangesPiecesAndDice) {
    // Each call exchanges the pictures, but only a nonzero argument also flips the preference.
    // After 1 and then 0 the preference stands at 1 while the human's pieces are ivory again.
    swapPieceColors(1);
    EXPECT_EQ(gGeneralPrefs.pieceColor, 1);
    compose();
    savePng(world_, "built-in-swapped");
    EXPECT_TRUE(isEbony(at(world_, centreOf(gPieceSlotRects[24][1]))));
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[1][1]))));
    EXPECT_TRUE(isEbony(at(world_, Point{static_cast<i16>(gLastRollRects[0][0][0].top + 4),
                                         static_cast<i16>(gLastRollRects[0][0][0].left + 4)})));

    // The loader applies the colours without flipping the preference.
    swapPieceColors(0);
    EXPECT_EQ(gGeneralPrefs.pieceColor, 1);
    compose();
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
    // Brings the preference back to 0, while the pictures are exchanged once more.
    swapPieceColors(1);
    EXPECT_EQ(gGeneralPrefs.pieceColor, 0);
}

TEST_F(BoardDrawingTest, PiecesBeyondFiveLieInLayersOnTheFirstFive) {
    clearPosition();
    // Eleven pieces are 5 + 5 + 1: two full layers and the first piece of a third, on slot 1. Row
    // 29 is the computer's tray, whose pieces are looked up in gTraySlotRects below instead of the
    // row slots.
    placePieces(0, 6, 11);
    placePieces(1, 29, 15);
    compose();
    savePng(world_, "built-in-layers");
    // Piece 11 lies on slot 1 moved up by 8: the pixel just above slot 1 is covered now.
    const Rect slot1 = gPieceSlotRects[6][1];
    EXPECT_TRUE(
        isIvory(at(world_, Point{static_cast<i16>(slot1.top + 14 - 8), static_cast<i16>(slot1.left + 14)})));
    // A tray of fifteen uses all fifteen slots.
    EXPECT_FALSE(emptyAt(centreOf(gTraySlotRects[1][0][15])));
    EXPECT_FALSE(emptyAt(centreOf(gTraySlotRects[1][0][1])));
}

TEST_F(BoardDrawingTest, MidTurnShowsTheRollWithItsUsedDieDimmedTheOwnedCubeAndTheHighlights) {
    // The dice places must be laid out before drawing, since the probes below read gDice[0].rect
    // and gDice[1].rect.
    layoutDiceRects();
    gDice[0].value = 6;
    gDice[1].value = 4;
    gDice[0].used = 255;
    gDice[1].used = 0;
    gDice[0].colour = gDice[1].colour = 0;
    // A 6-4 is no double, so the third and fourth die stay without a value.
    gDice[2].value = gDice[3].value = 0;
    gGameState.diceShown = 255;
    gGameState.takingBack = 0;
    gCube.value = 4;
    gCube.owner = 1;
    gRowHighlights[20].highlighted = 255;
    gRowHighlights[9].highlighted = 255;
    gLearnMode.faceShown = 255;
    gLearnMode.verdict = 1;
    // Calls drawBoard alone rather than compose, which would add the last rolls and a centred cube
    // and so spoil the probes for the owned cube.
    drawBoard(world_);
    computePipCounts();
    for (int p = 0; p <= 1; ++p)
        gPlayerInfo[p].pipCount = gPipCounts[p];
    drawPipCountTexts(world_);
    savePng(world_, "built-in-mid-turn");

    // The played die is clearly darker than the one still to play, and both differ from the felt.
    auto faceBrightness = [&](const Rect& r) {
        int sum = 0;
        for (int v = r.top + 2; v < r.bottom - dieShadowOffset.v - 2; ++v)
            for (int h = r.left + 2; h < r.right - dieShadowOffset.h - 2; ++h)
                sum += brightness(pixelAt(world_, static_cast<i16>(h), static_cast<i16>(v)));
        return sum /
               ((r.bottom - r.top - 4 - dieShadowOffset.v) * (r.right - r.left - 4 - dieShadowOffset.h));
    };
    const int used = faceBrightness(gDice[0].rect), unused = faceBrightness(gDice[1].rect);
    // On the 0-255 scale a gap of more than 40 is asked for, so a slight difference between the
    // faces does not pass as dimming.
    EXPECT_GT(unused - used, 40) << unused << " " << used;
    EXPECT_FALSE(emptyAt(centreOf(gDice[0].rect)));

    // The cube stands at its owner's place beside the trays, not in the middle.
    const Rect& owned = gCubeRects[0][1];
    EXPECT_FALSE(emptyAt(Point{static_cast<i16>(owned.top + 4), static_cast<i16>(owned.left + 4)}));
    EXPECT_TRUE(emptyAt(centreOf(gCubeRects[0][2])));
    // The lit rows and the face on the bar.
    EXPECT_FALSE(emptyAt(centreOf(gRowHighlights[20].rect)));
    EXPECT_FALSE(emptyAt(centreOf(gRowHighlights[9].rect)));
    EXPECT_TRUE(emptyAt(centreOf(gRowHighlights[21].rect)));
    EXPECT_FALSE(emptyAt(centreOf(gComputerFaceRect)));

    // SetUp does not assign the highlights, the face, the shown dice or the cube itself, so they
    // are put back here for the tests that follow.
    gRowHighlights[20].highlighted = gRowHighlights[9].highlighted = 0;
    gLearnMode.faceShown = 0;
    gGameState.diceShown = 0;
    gCube.value = 1;
    gCube.owner = 2;
    for (DieRecord& die : gDice)
        die = DieRecord{};
}

TEST_F(BoardDrawingTest, PipCountsAreShownOnlyWhenTheirRulesAllow) {
    // Pixels in the pip-count colour in the column beside the trays, between its dice.
    auto penPixels = [&](GWorldPtr world) {
        int n = 0;
        const Rect& top = gLastRollRects[0][1][0];
        const Rect& bottom = gLastRollRects[0][0][0];
        for (int v = top.bottom; v < bottom.top; ++v)
            for (int h = trayTopRight.h; h < trayTopRight.h + trayWidth; ++h) {
                const RGBColor c = pixelAt(world, static_cast<i16>(h), static_cast<i16>(v));
                if ((c.red >> 8) > 200 && (c.green >> 8) > 170 && (c.blue >> 8) < 160) ++n;
            }
        return n;
    };
    // trayHeight is a layout global that the last case sets to 0. It has to be restored, or the
    // later part of this test would draw no counts.
    const i16 savedTrayHeight = trayHeight;
    struct Case {
        const char* what;
        i16 pips0, pips1;
        u8 show;
        i16 activeDialog;
        i16 trayHeight;
        bool drawn;
    } cases[] = {
        {"both counts", 167, 167, 255, kBoardWindow, savedTrayHeight, true},
        {"one player at 0, the other not", 0, 40, 255, kBoardWindow, savedTrayHeight, true},
        {"both at 0", 0, 0, 255, kBoardWindow, savedTrayHeight, false},
        {"pip counts off", 167, 167, 0, kBoardWindow, savedTrayHeight, false},
        {"another window active", 167, 167, 255, 7, savedTrayHeight, false},
        {"no tray area", 167, 167, 255, kBoardWindow, 0, false},
    };
    for (const Case& c : cases) {
        // Repaints the board for each case, so that texts left by the case before cannot be
        // counted as this one's.
        drawBoard(world_);
        gPlayerInfo[0].pipCount = c.pips0;
        gPlayerInfo[1].pipCount = c.pips1;
        gPlayerInfo[0].pipCountPlace = 0;
        gPlayerInfo[1].pipCountPlace = 1;
        gGeneralPrefs.showPipCount = c.show;
        gActiveDialog = c.activeDialog;
        trayHeight = c.trayHeight;
        drawPipCountTexts(world_);
        EXPECT_EQ(penPixels(world_) > 20, c.drawn) << c.what;
    }
    trayHeight = savedTrayHeight;
    gActiveDialog = kBoardWindow;
    gGeneralPrefs.showPipCount = 255;

    // A new count replaces the old one: the wider old text leaves nothing behind.
    drawBoard(world_);
    // 888 is three wide digits and 1 a single narrow one. The board is deliberately not redrawn
    // between the two, so the text drawing has to clear the old count itself. With 90 pixels for
    // the wide pair, at most 29 may be left for the narrow one.
    gPlayerInfo[0].pipCount = 888;
    gPlayerInfo[1].pipCount = 888;
    drawPipCountTexts(world_);
    const int wide = penPixels(world_);
    gPlayerInfo[0].pipCount = 1;
    gPlayerInfo[1].pipCount = 1;
    drawPipCountTexts(world_);
    EXPECT_LT(penPixels(world_) * 3, wide);
}

TEST_F(BoardDrawingTest, ALoadWithTheOtherColoursShowsThemAndKeepsThePreference) {
    gGeneralPrefs.pieceColor = 1;
    // The load in SetUp used up the earlier request. With gStartingUp at 0 and no new request,
    // findBoardFile would put up the open dialog.
    gBuiltInBoard = 255;
    ASSERT_EQ(loadGraphics(), 255);
    // The load applies the other colours to the pictures but must not flip the preference, or
    // every second load would show the wrong colours.
    EXPECT_EQ(gGeneralPrefs.pieceColor, 1);
    compose();
    EXPECT_TRUE(isEbony(at(world_, centreOf(gPieceSlotRects[24][1]))));
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[1][1]))));
    EXPECT_TRUE(isEbony(at(world_, Point{static_cast<i16>(gLastRollRects[0][0][0].top + 4),
                                         static_cast<i16>(gLastRollRects[0][0][0].left + 4)})));
    gGeneralPrefs.pieceColor = 0;
}

TEST_F(BoardDrawingTest, BoardSetupModeLeavesOutDiceAndCube) {
    gSetupMode = 255;
    // drawBoard is called alone, because compose would draw the dice and the cube itself, whatever
    // the mode.
    drawBoard(world_);
    gSetupMode = 0;
    EXPECT_TRUE(emptyAt(centreOf(gLastRollRects[0][0][0])));
    // The pieces must still be there in setup mode; this also shows that the empty place above is
    // not due to an unpainted board.
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
}

// The label starts with two spaces, or with a star in their place for the player to move. While
// moveCount is 0 nobody gets the star, not even the active player.
TEST(DrawerLabels, StarBeforeThePlayerToMove) {
    gGameState.twoHumanMode = 0;
    gGameState.names[0] = "Ann";
    gGameState.names[1] = "Computer";
    gGameState.activePlayer = 1;
    gGameState.moveCount = 0;
    EXPECT_EQ(drawerPlayerLabel(1).view(), "  Computer");
    gGameState.moveCount = 1;
    EXPECT_EQ(drawerPlayerLabel(1).view(), "*Computer");
    EXPECT_EQ(drawerPlayerLabel(0).view(), "  Ann");
    // A name of 40 characters must give a label of 31 characters in all.
    gGameState.names[0] = std::string(40, 'x');
    EXPECT_EQ(drawerPlayerLabel(0).size(), 31u);
    // In two-human mode the names come from twoHumanNames and the star follows humanToMove:
    // activePlayer is still 1 here, yet player 0 is starred.
    gGameState.twoHumanMode = 255;
    gGameState.twoHumanNames[0] = "Bea";
    gGameState.humanToMove = 0;
    EXPECT_EQ(drawerPlayerLabel(0).view(), "*Bea");
    gGameState.twoHumanMode = 0;
    gGameState.moveCount = 0;
}

// Board files: the built-in board stands in for what they lack.
class BoardFileTest : public BoardDrawingTest {
  protected:
    // Writes the entries as a board file into the test's HOME and loads it as a dropped file,
    // which needs no search or dialog. The name must not be empty, since openBoardResourceFile
    // would then take the built-in board. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void loadBoardFile(const std::string& name, const std::vector<ResourceEntry>& entries) {
        const std::string folder = std::getenv("HOME");
        ASSERT_TRUE(writeResourceFile(joinPath(folder, name), "Wlpk", "QZZZ", entries));
        gBoardFileSpec.folder = folder;
        gBoardFileSpec.name = name;
        gBoardName = name;
        gBoardKind = kBoardFilePending;
        gBuiltInBoard = 0;
        gDroppedBoardPending = 255;
        ASSERT_EQ(loadGraphics(), 255);
        gDroppedBoardPending = 0;
        // The new board may have another size, so the image made for the built-in board in SetUp
        // is replaced.
        disposeGWorld(world_);
        world_ = newGWorld(gBoardRect);
    }
};

// The file has no string list 2000, which makes the board an undescribed one: its geometry comes
// from defaults and its size from PICT 3000.
TEST_F(BoardFileTest, WithoutADescriptionTheDefaultGeometryAndTheOtherDiceStrips) {
    const RGBColor red{65535, 0, 0}, blue{0, 0, 65535};
    loadBoardFile("Plain Board.qzb",
                  {ResourceEntry{kPictureType, 3000, solidPng(600, 450, RGBColor{0, 30000, 0})},
                   ResourceEntry{kPictureType, 3500, solidPng(95, 28, red)},
                   ResourceEntry{kPictureType, 3501, solidPng(95, 28, blue)}});
    EXPECT_EQ(gBoardKind, kUndescribedBoard);
    EXPECT_EQ(gBoardWidth, 600);
    EXPECT_EQ(gBoardFilePath.view(), joinPath(std::getenv("HOME"), "Plain Board.qzb"));
    EXPECT_EQ(leftTopLeft, (Point{9, 54}));
    // (95 + 1) / 6: dice 16 wide; colour 0 from PICT 3500 on such a board.
    EXPECT_EQ(gDieRect, (Rect{0, 0, 28, 16}));
    EXPECT_EQ(pixelAt(gDiePictures[0][1], 5, 5), red);
    EXPECT_EQ(pixelAt(gDiePictures[1][1], 5, 5), blue);
    // A described board gets the built-in highlight picture when its file has none; an undescribed
    // board goes without.
    EXPECT_EQ(gHighlightPicture, nullptr);
    EXPECT_EQ(cubeShadowOffset, (Point{5, 5}));
    EXPECT_EQ(rowNumber, (Point{196, 63}));
    // The pieces come from the built-in set.
    compose();
    savePng(world_, "plain-board-file");
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
    EXPECT_TRUE(isEbony(at(world_, centreOf(gPieceSlotRects[1][1]))));
}

TEST_F(BoardFileTest, APictureMissingFromTheFileIsTakenFromTheBuiltInSet) {
    std::string lines;
    // Copies the built-in description line by line and changes only the name. String-list indices
    // start at 1. The rfind call with position 0 tests whether the line begins with the word.
    for (int i = 1; i <= countIndStrings(2000); ++i) {
        const std::string line(getIndString(2000, static_cast<i16>(i)).view());
        if (line.rfind("name ", 0) == 0)
            lines += "name Blue Board\n";
        else
            lines += line + "\n";
    }
    loadBoardFile("Blue Board.qzb",
                  {ResourceEntry{kStringListType, 2000, lines},
                   ResourceEntry{kPictureType, 3000, solidPng(640, 450, RGBColor{0, 0, 40000})}});
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_EQ(gBoardInfo.name.view(), "Blue Board");
    // The image keeps 8 bits per component, so 40000 does not come back exactly: 40000 >> 8 is
    // 156, and 156 x 257 = 40092.
    EXPECT_EQ(pixelAt(gBoardGWorld, 320, 225), (RGBColor{0, 0, (40000 >> 8) * 257}));
    ASSERT_NE(gPiecePictures[0], nullptr);
    ASSERT_NE(gHighlightPicture, nullptr);
    compose();
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
}

TEST_F(BoardFileTest, PicturesThatClaimHugeSizesOrAreDamagedStayAbsent) {
    // Three ways to be refused: 60000 exceeds the side limit of 4096, the 640 by 450 header passes
    // the size check but has no pixels behind it, and three bytes are too few for a JPEG header.
    loadBoardFile("Hostile Board.qzb", {ResourceEntry{kPictureType, 3100, pngHeaderClaiming(60000, 60000)},
                                        ResourceEntry{kPictureType, 3000, pngHeaderClaiming(640, 450)},
                                        ResourceEntry{kPictureType, 3400, std::string("\xFF\xD8\xFF", 3)}});
    EXPECT_EQ(gBoardGWorld, nullptr);
    EXPECT_EQ(gBoardWidth, 640); // the window keeps a usable size
    // A picture that is present but refused stays null and is not replaced from the built-in set,
    // unlike one the file lacks, such as the other colour's pieces.
    EXPECT_EQ(gPiecePictures[1], nullptr);
    EXPECT_NE(gPiecePictures[0], nullptr);
    EXPECT_EQ(gCubePictures[1], nullptr);
    // Drawing skips what is absent and draws the rest.
    compose();
    // Probed by colour, because emptyAt reads gBoardGWorld, which is null here.
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
    // A change of direction must also get by without a board image.
    toggleBoardDirection();
    toggleBoardDirection();
}

// Loads the same description under different names, so a difference in the cube's shadow or place
// comes from the name alone.
TEST_F(BoardFileTest, NamedBoardsCorrectTheCubeAndTheRowNumbers) {
    std::string lines;
    for (int i = 1; i <= countIndStrings(2000); ++i)
        lines += std::string(getIndString(2000, static_cast<i16>(i)).view()) + "\n";
    const std::vector<ResourceEntry> described = {ResourceEntry{kStringListType, 2000, lines}};

    loadBoardFile("Plain Named", described);
    // Copied, because the next loads overwrite gCubeLeft.
    const i16 plainLeft[2] = {gCubeLeft[0], gCubeLeft[1]};
    EXPECT_EQ(cubeShadowOffset, (Point{3, 3}));

    loadBoardFile("Tavers' Titanium Board", described);
    EXPECT_EQ(cubeShadowOffset, (Point{7, 7}));

    loadBoardFile("Tamsel's Wood Board O", described);
    EXPECT_EQ(gCubeLeft[0], plainLeft[0] + 4);
    EXPECT_EQ(gCubeLeft[1], plainLeft[1] + 4);
    // The correction must also reach the laid-out rectangles, not only gCubeLeft.
    EXPECT_EQ(gCubeRects[1][2].left, plainLeft[1] + 4);

    // This file has no description either, so the values replace the defaults seen in the
    // undescribed board above: rowNumber 196,63 and leftTopLeft 9,54.
    loadBoardFile("Ovrin's gold board", {ResourceEntry{kPictureType, 3000, solidPng(660, 480, RGBColor{})}});
    EXPECT_EQ(rowNumber, (Point{196, 50}));
    EXPECT_EQ(leftTopLeft, (Point{17, 78}));

    // Pellam's board moves its one row-number picture once per load, not again at each change of direction.
    std::string single;
    // Builds a description with one row-number place: the rowNumber line gets fixed values, and
    // the lines for separate places, whose names contain RowNumber with a capital R, are dropped.
    for (int i = 1; i <= countIndStrings(2000); ++i) {
        const std::string line(getIndString(2000, static_cast<i16>(i)).view());
        if (line.rfind("rowNumber ", 0) == 0)
            single += "rowNumber 100,200\n";
        else if (line.find("RowNumber ") == std::string::npos)
            single += line + "\n";
    }
    loadBoardFile("Pellam's French Marble Board", {ResourceEntry{kStringListType, 2000, single}});
    EXPECT_EQ(gSplitRowNumbers, 0);
    EXPECT_EQ(rowNumber, (Point{191, 98}));
    toggleBoardDirection();
    EXPECT_EQ(rowNumber, (Point{191, 98}));
    toggleBoardDirection();
    EXPECT_EQ(rowNumber, (Point{191, 98}));
}

TEST_F(BoardFileTest, ATallerBoardKeepsTheWindowsBottomEdge) {
    const Rect before = getWindowContentRect(kBoardWindow);
    loadBoardFile("Tall Board.qzb", {ResourceEntry{kPictureType, 3000, solidPng(640, 500, RGBColor{})}});
    const Rect after = getWindowContentRect(kBoardWindow);
    EXPECT_EQ(after.bottom - after.top, 500 + 39);
    // Within the few pixels by which the window system's frame may shift a shown window.
    const int expectedTop = std::max<int>(before.bottom - 539, 22 + 27);
    EXPECT_NEAR(after.top, expectedTop, 3);
    EXPECT_NEAR(after.left, before.left, 3);
    EXPECT_EQ(gBoardWindowRect, (Rect{0, 0, 539, 640}));
    // The strip under the board shows the window's background, on the first board and on a later one.
    EXPECT_EQ(pixelAt(gBoardPort, 3, 500 + 20), kBoardWindowBackground);
    EXPECT_EQ(pixelAt(gBoardPort, 637, 500 + 38), kBoardWindowBackground);
}

TEST_F(BoardFileTest, TheBuiltInFolderPackedIntoABoardFileLoadsLikeTheBuiltInBoard) {
    std::vector<ResourceEntry> entries;
    ASSERT_TRUE(readResourceFolder(std::string(QUORVANE_TEST_DATA) + "/../../resources/rsrc", entries));
    loadBoardFile("Packed Board.qzb", entries);
    // The contents match the built-in set, so only the differing resource set shows that the file
    // was really opened and the load did not fall back.
    EXPECT_NE(gBoardResFile, gAppResFile);
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_EQ(gBoardInfo.name.view(), "Walnut and Felt");
    EXPECT_EQ(gBoardWidth, 640);
    compose();
    EXPECT_TRUE(isIvory(at(world_, centreOf(gPieceSlotRects[24][1]))));
    EXPECT_TRUE(isEbony(at(world_, centreOf(gPieceSlotRects[19][5]))));
}

// Feeds pictureHeaderSize hand-made headers. JPEG: the first segment runs from 2 to 20, and the
// frame there gives 01 C2 = 450 as height before 02 80 = 640 as width. GIF stores the low byte
// first, so 80 02 is 640. The BMP height 3E FE FF FF is -450 and must come out as 450. A PNG width
// of 0x80000000 does not fit an int and is refused.
TEST(BoardPictureHeaders, SizesAreReadBeforeAnythingIsDecoded) {
    struct Case {
        std::string bytes;
        bool known;
        int width, height;
    } cases[] = {
        {pngHeaderClaiming(640, 450), true, 640, 450},
        {pngHeaderClaiming(0x80000000u, 1), false, 0, 0},
        {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xFF\xC0\0\x11\x08\x01\xC2\x02\x80", 29),
         true, 640, 450},
        {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), false, 0, 0}, // cut off before its frame
        {std::string("GIF89a\x80\x02\xC2\x01", 10), true, 640, 450},
        {std::string("BM") + std::string(16, '\0') + std::string("\x80\x02\0\0\x3E\xFE\xFF\xFF", 8), true,
         640, 450},
        {"not a picture", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a success really writes both sizes.
        int w = -1, h = -1;
        // The message gives the byte count, since the headers themselves are binary and would not
        // print readably.
        EXPECT_EQ(pictureHeaderSize(c.bytes, w, h), c.known) << c.bytes.size();
        if (c.known) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        }
    }
}

} // namespace
