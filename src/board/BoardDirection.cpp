/*
 * Switches the board between its two mirrored layouts by exchanging stored rects instead of
 * computing them anew. Rows 1 to 24 trade places in pairs, while rows 0 and 25 are laid out again
 * beside the trays. A toggle mirrors the rects, flips the preference, remakes the board picture
 * and then redraws. The preference has to change before the picture is remade, because the row
 * numbers are chosen by it.
 */
#include "board/BoardDirection.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "board/BoardDrawing.h"
#include "board/BoardPicture.h"
#include "board/MoveHighlights.h"
#include "engine/GameState.h"
#include "files/Preferences.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"

namespace {

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN gives 0, and the limits are tested first
// because converting a float outside the 32-bit range is undefined. The narrowing then keeps the
// low 16 bits.
i16 truncFloat(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0f) return static_cast<i16>(INT32_MAX);
    if (x <= -2147483648.0f) return static_cast<i16>(INT32_MIN);
    return static_cast<i16>(static_cast<int32_t>(x));
}

void swapRows(int a, int b) {
    std::swap(gRowRects[a], gRowRects[b]);
    std::swap(gRowHighlights[a].rect, gRowHighlights[b].rect);
    for (int slot = 1; slot <= 5; ++slot)
        std::swap(gPieceSlotRects[a][slot], gPieceSlotRects[b][slot]);
}

} // namespace

// Both rows share one column, left of the trays for direction 0 and right of them otherwise. Row 0
// fills the upper half from the top down, row 25 the lower half from the bottom up.
void layoutOffRows(i16 direction) {
    const int mid = gPlayingFieldRect.top + (gPlayingFieldRect.bottom - gPlayingFieldRect.top) / 2;
    const int x = direction == 0 ? trayTopLeft.h - gPieceWidth - 4 + OffRowOffset[0]
                                 : trayBottomRight.h + gPieceWidth + 4 + OffRowOffset[1];
    // Centres the light in the point: a point 40.5 wide and a light 20 wide give 10.25, cut to 10.
    const int inset = truncFloat((gPointWidth - static_cast<float>(gMoveLightRect.right)) / 2);
    const int top0 = leftTopLeft.v - moveLightOffset[0] - gMoveLightRect.bottom;
    const int top25 = leftBottomRight.v + moveLightOffset[1];
    const int right = truncFloat(static_cast<float>(x) + gPointWidth);

    setRect(gRowRects[0], x, leftTopLeft.v, right, mid);
    for (int slot = 1; slot <= 5; ++slot) {
        const int top = leftTopLeft.v + (slot - 1) * gPieceHeight;
        setRect(gPieceSlotRects[0][slot], x, top, x + gPieceWidth, top + gPieceHeight);
    }
    // Starts from the unmoved light rect each time, so repeated calls do not add up their offsets.
    gRowHighlights[0].rect = gMoveLightRect;
    offsetRect(gRowHighlights[0].rect, gRowRects[0].left + inset, top0);

    setRect(gRowRects[25], x, mid, right, leftBottomRight.v);
    for (int slot = 1; slot <= 5; ++slot) {
        const int bottom = leftBottomRight.v - (slot - 1) * gPieceHeight;
        setRect(gPieceSlotRects[25][slot], x, bottom - gPieceHeight, x + gPieceWidth, bottom);
    }
    gRowHighlights[25].rect = gMoveLightRect;
    offsetRect(gRowHighlights[25].rect, gRowRects[25].left + inset, top25);
}

// Pairs 24 with 13 down to 19 with 18, and 1 with 12 up to 6 with 7. Calling it twice restores the
// first layout.
void mirrorBoardRects() {
    for (int r = 24; r >= 19; --r)
        swapRows(r, 37 - r);
    for (int r = 1; r <= 6; ++r)
        swapRows(r, 13 - r);
    std::swap(gRowHighlights[28].rect, gRowHighlights[29].rect);
}

void toggleBoardDirection() {
    mirrorBoardRects();
    gMovePrefs.playDirection = static_cast<i16>(1 - gMovePrefs.playDirection);
    // The direction is remembered per human player; a value other than 1 uses entry 0.
    const int human = gGameState.humanToMove == 1 ? 1 : 0;
    gGameState.savedPlayDirections[human] = gMovePrefs.playDirection;
    // The row numbers follow the direction.
    remakeBoardPicture();
    layoutOffRows(gMovePrefs.playDirection);
    drawBoard(gBoardPort);
}
