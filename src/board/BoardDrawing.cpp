/*
 * Paints the board in layers, later ones over earlier: empty board, dice and cube, face, pieces,
 * possible moves. The same path serves a window port or an offscreen image, and drawBoard adds the
 * pip counts on top. Pictures come from the shared image set, where null means absent and makes
 * the step that needs it drop out. The other routines exchange the two players' pictures in that
 * set or dispose of it.
 */
#include "board/BoardDrawing.h"

#include <utility>

#include "board/BoardItems.h"
#include "board/BoardPicture.h"
#include "board/MoveHighlights.h"
#include "engine/Dice.h"
#include "engine/Position.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"

namespace {

// Clearing the pointer makes a second disposal harmless and lets the null tests in the drawing
// code see the image as absent.
void dispose(GWorldPtr& world) {
    if (world) disposeGWorld(world);
    world = nullptr;
}

// The pieces of a row stand in slots 1-5; every further five lie on the first five, a layer up.
Rect layeredSlot(const Rect* slots, int j) {
    // Piece 5 gets slot 5 on layer 0, piece 6 slot 1 on layer 1, and piece 11 slot 1 on layer 2.
    // Each layer is shifted up by gPieceLayerStep.
    const int slot = j % 5 == 0 ? 5 : j % 5;
    const int layer = (j - 1) / 5;
    Rect r = slots[slot];
    offsetRect(r, 0, -layer * gPieceLayerStep);
    return r;
}

// The empty board, the dice and cube, the face, the pieces and the highlights.
void drawBoardLayers(GWorldPtr port) {
    if (gBoardGWorld) copyBitsPlain(gBoardGWorld, port, gBoardRect, gBoardRect);
    if (!gSetupMode) {
        drawDice(port);
        drawCube(port);
    }
    if (gLearnMode.faceShown) drawComputerFace(port);
    drawPieces(port);
    setGWorld(port);
    drawPossibleMoves(port);
}

} // namespace

// Draws rows first, then trays. XML boards carry transparency in the piece picture itself; other
// boards need the separate mask.
void drawPieces(GWorldPtr world) {
    if (!world) return;
    const bool xml = gBoardKind == kXmlBoard;
    for (int row = 0; row <= 27; ++row) {
        const BoardRow& r = gBoardRows[row];
        // An owner other than 0 or 1 would index outside the picture array.
        if (r.count <= 0 || (r.owner != 0 && r.owner != 1)) continue;
        GWorldPtr picture = gPiecePictures[r.owner];
        if (!picture || (!xml && !gPieceMask)) continue;
        // Ascending order matters, because pieces of a higher layer must be painted after those
        // they lie on.
        for (int j = 1; j <= r.count && j <= kPieceCount; ++j) {
            const Rect rect = layeredSlot(gPieceSlotRects[row], j);
            if (xml)
                copyBitsTransparent(picture, world, gPieceRect, rect);
            else
                copyMaskBlit(picture, gPieceMask, world, gPieceRect, gPieceRect, rect);
        }
    }

    const int direction = gMovePrefs.playDirection == 1 ? 1 : 0;
    for (int p = 0; p <= 1; ++p) {
        const int count = gBoardRows[trayRow(static_cast<i16>(p))].count;
        for (int j = 1; j <= count && j <= kMaxPiecesOnRow; ++j) {
            if (xml) {
                // The picture cannot appear during the loop, so this ends the tray of this player
                // and goes on with the next.
                if (!gPiecePictures[p]) break;
                // Tray pieces of XML boards stack in fives as on the rows; the other boards have a
                // separate rect for each tray piece.
                const Rect rect = layeredSlot(gTraySlotRects[p][direction], j);
                if (gPieceMask)
                    copyMaskBlit(gPiecePictures[p], gPieceMask, world, gPieceRect, gPieceRect, rect);
                copyBitsTransparent(gPiecePictures[p], world, gPieceRect, rect);
            } else {
                // Each tray piece is composed over the empty board and replaces what is under it.
                if (!gTrayPiecePictures[p] || !gTrayPieceMask || !gBoardGWorld || !gComposeGWorld) break;
                const Rect& rect = gTraySlotRects[p][direction][j];
                // Board, compose image and target share one coordinate system, so the same rect
                // serves as source and destination in all three copies.
                copyBitsPlain(gBoardGWorld, gComposeGWorld, rect, rect);
                copyMaskBlit(gTrayPiecePictures[p], gTrayPieceMask, gComposeGWorld, gTrayPieceRect,
                             gTrayPieceRect, rect);
                copyBitsPlain(gComposeGWorld, world, rect, rect);
            }
        }
    }
}

void drawBoard(GWorldPtr port) {
    if (!port) return;
    // 1-5.
    drawBoardLayers(port);
    // 6. The pip counts into the port and into the board window.
    clipPort(port, gBoardWindowRect);
    drawPipCount(port);
    // Leaves the board window as the current port with its full clip, whichever port was drawn.
    if (gBoardPort) {
        setGWorld(gBoardPort);
        clipRect(gBoardWindowRect);
        // When port is the board window itself, its pip counts have just been drawn.
        if (port != gBoardPort) drawPipCount(gBoardPort);
    }
}

void redrawBoard(GWorldPtr port) {
    if (!port) return;
    clipPort(port, gBoardWindowRect);
    drawBoardLayers(port);
    if (gBoardPort) {
        setGWorld(gBoardPort);
        clipRect(gBoardWindowRect);
    }
}

// The images change hands, not the owners of the pieces, so a second call restores the first
// state. With redraw 0 the preference stays as it was.
void swapPieceColors(i16 redraw) {
    std::swap(gPiecePictures[0], gPiecePictures[1]);
    std::swap(gTrayPiecePictures[0], gTrayPiecePictures[1]);
    for (int face = 1; face <= 6; ++face) {
        std::swap(gDiePictures[0][face], gDiePictures[1][face]);
        std::swap(gUsedDiePictures[0][face], gUsedDiePictures[1][face]);
    }
    if (redraw != 0) {
        if (gBoardPort) {
            clipPort(gBoardPort, gBoardWindowRect);
            drawBoard(gBoardPort);
        }
        gGeneralPrefs.pieceColor = static_cast<i16>(1 - gGeneralPrefs.pieceColor);
    }
}

// Null entries are passed over, so a partly loaded set can be disposed too. gBoardPort is left
// alone because it belongs to the window.
void disposeBoardGraphics() {
    dispose(gBoardGWorld);
    for (int c = 0; c <= 1; ++c) {
        for (int face = 1; face <= 6; ++face) {
            dispose(gDiePictures[c][face]);
            dispose(gUsedDiePictures[c][face]);
        }
    }
    dispose(gDieMaskGWorld);
    dispose(gDieWorkGWorld);
    for (int i = 1; i <= 8; ++i)
        dispose(gCubePictures[i]);
    dispose(gCubeMaskGWorld);
    dispose(gCubeWorkGWorld);
    for (int p = 0; p <= 1; ++p) {
        dispose(gPiecePictures[p]);
        dispose(gTrayPiecePictures[p]);
    }
    dispose(gPieceMask);
    dispose(gTrayPieceMask);
    dispose(gComposeGWorld);
    dispose(gDragBackGWorld);
    dispose(gHighlightPicture);
    dispose(gHighlightMask);
}
