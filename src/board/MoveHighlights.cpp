/*
 * Draws the lit rows, as a masked picture or a plain green fill depending on the board kind; rects
 * and lit flags are only read here.
 */
#include "board/MoveHighlights.h"

#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"

RowHighlight gRowHighlights[31];

void drawMoveHighlight(i16 row, GWorldPtr port) {
    if (row < 0 || row > 30 || !port) return;
    const Rect& rect = gRowHighlights[row].rect;
    if (gBoardKind == kDescribedBoard || gBoardKind == kXmlBoard) {
        // With either image absent, these boards show no highlight; they don't fall back to the
        // green bar.
        if (!gHighlightPicture || !gHighlightMask) return;
        copyMaskBlit(gHighlightPicture, gHighlightMask, port, gHighlightPictureRect, gHighlightPictureRect,
                     rect);
        return;
    }
    GWorldPtr previous = getGWorld();
    setGWorld(port);
    rgbForeColor(RGBColor{0, 65000, 0});
    paintRect(rect);
    // Black returns before the port is switched back, so the reset applies to the port that was
    // painted.
    rgbForeColor(kBlackColor);
    setGWorld(previous);
}

void drawPossibleMoves(GWorldPtr port) {
    for (i16 row = 1; row <= 29; ++row)
        if (gRowHighlights[row].highlighted) drawMoveHighlight(row, port);
}
