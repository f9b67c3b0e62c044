/*
 * Draws the small movable items of the board and the pip counts. A die or cube is built up in its
 * own work image: the patch of empty board under it is copied in, the picture is merged over that,
 * and the finished result goes to the port in one copy. The port therefore does not show a
 * half-drawn item, and what was there before is replaced.
 */
#include "board/BoardItems.h"

#include <string>

#include "board/BoardPicture.h"
#include "engine/Position.h"
#include "files/Preferences.h"
#include "shell/StandIns.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"


void restoreBoardImage(const Rect& rect, GWorldPtr port) {
    if (!gBoardGWorld || !port) return;
    copyBitsPlain(gBoardGWorld, port, rect, rect);
}

// A value outside 1 to 6 draws nothing, and a colour other than 1 counts as 0. The mask is
// required just for boards that are not XML.
void drawDieImage(i16 value, i16 colour, bool dimmed, const Rect& rect, GWorldPtr port) {
    if (value < 1 || value > 6 || !port) return;
    const int c = colour == 1 ? 1 : 0;
    GWorldPtr face = dimmed ? gUsedDiePictures[c][value] : gDiePictures[c][value];
    const bool xml = gBoardKind == kXmlBoard;
    if (!face || !gBoardGWorld || !gDieWorkGWorld || (!xml && !gDieMaskGWorld)) return;
    // The clip is narrowed to the board while drawing and set back to the whole window rect,
    // button strip included, at the end.
    clipPort(port, gBoardRect);
    copyBitsPlain(gBoardGWorld, gDieWorkGWorld, rect, gDieRect);
    // Masked boards show a used die through its own picture alone; XML boards also copy that
    // picture in grey.
    if (!xml)
        copyMaskBlit(face, gDieMaskGWorld, gDieWorkGWorld, gDieRect, gDieRect, gDieRect);
    else if (dimmed)
        copyBitsTransparentGrey(face, gDieWorkGWorld, gDieRect, gDieRect);
    else
        copyBitsTransparent(face, gDieWorkGWorld, gDieRect, gDieRect);
    copyBitsPlain(gDieWorkGWorld, port, gDieRect, rect);
    clipPort(port, gBoardWindowRect);
}

// gCubeFaceRects gives the source area of the face inside its picture, while the mask and the work
// image use gCubeRect.
void drawCubeImage(i16 face, const Rect& place, GWorldPtr port) {
    if (face < 1 || face > 8 || !port) return;
    const bool xml = gBoardKind == kXmlBoard;
    GWorldPtr picture = gCubePictures[face];
    if (!picture || !gBoardGWorld || !gCubeWorkGWorld || (!xml && !gCubeMaskGWorld)) return;
    clipPort(port, gBoardRect);
    copyBitsPlain(gBoardGWorld, gCubeWorkGWorld, place, gCubeRect);
    if (!xml)
        copyMaskBlit(picture, gCubeMaskGWorld, gCubeWorkGWorld, gCubeFaceRects[face], gCubeRect, gCubeRect);
    else
        copyBitsTransparent(picture, gCubeWorkGWorld, gCubeFaceRects[face], gCubeRect);
    copyBitsPlain(gCubeWorkGWorld, port, gCubeRect, place);
    clipPort(port, gBoardWindowRect);
}

// Copied straight onto the port through the mask, without restoring the board beneath it first.
void drawComputerFaceImage(i16 verdict, GWorldPtr port) {
    GWorldPtr face = verdict == 1 ? gComputerFaceGood : gComputerFaceBad;
    if (!face || !gComputerFaceMask || !port) return;
    copyMaskBlit(face, gComputerFaceMask, port, gComputerFacePictureRect, gComputerFacePictureRect,
                 gComputerFaceRect);
}

// Each count is erased before the preference is looked at, so switching the display off also
// removes the old number.
void drawPipCountTexts(GWorldPtr port) {
    // 1. Only for the board in front, on a board with a tray area.
    if (gActiveDialog != kBoardWindow || trayWidth == 0 || trayHeight == 0 || !port) return;

    // 2.
    GWorldPtr previous = getGWorld();
    setGWorld(port);
    clipRect(gBoardWindowRect);
    textFont(kHelveticaFont);
    textSize(gPipCountFontSize);
    textFace(kNormalFace);
    const int size = gPipCountFontSize;
    // While both counts are zero or less, neither number is drawn.
    const bool anyPips = gPlayerInfo[0].pipCount > 0 || gPlayerInfo[1].pipCount > 0;

    // 3. Each count centred on the column that holds no trays, by its place.
    for (int p = 0; p <= 1; ++p) {
        // Shows the size of the count without its sign, at most four characters: -167 becomes 167.
        const std::string text =
            std::to_string(gPlayerInfo[p].pipCount < 0 ? -gPlayerInfo[p].pipCount : gPlayerInfo[p].pipCount)
                .substr(0, 4);
        const int left = gMovePrefs.playDirection == 0 ? trayBottomRight.h : trayBottomLeft.h;
        // Centres the text and moves it 2 to the left: with a column 50 wide and text 20 wide, x
        // is left + 13.
        const int x = left + (trayWidth - stringWidth(text)) / 2 - 2;
        const int top = gPlayerInfo[p].pipCountPlace == 0
                            ? trayBottomLeft.v - trayHeight + 10
                            : static_cast<int>(trayTopLeft.v + trayHeight - 1.8 * size - 10);
        // Text is placed by its baseline. With size 10 and top 100, y is 112 and the erased area
        // runs from 100 to 115.
        const int y = top + static_cast<int>(1.2 * size);

        const int eraseLeft = left + (trayWidth - stringWidth("222")) / 2 - 2;
        Rect erase;
        setRect(erase, eraseLeft, static_cast<int>(y - 1.2 * size), eraseLeft + stringWidth("222"), y + 3);
        if (gBoardGWorld) copyBitsPlain(gBoardGWorld, port, erase, erase);

        if (gGeneralPrefs.showPipCount && anyPips) {
            rgbForeColor(pipcountColor);
            moveTo(static_cast<i16>(x), static_cast<i16>(y));
            drawString(text);
        }
    }

    // 4.
    rgbForeColor(kBlackColor);
    setGWorld(previous);
}

// clipRect acts on the current port, so port is made current for the call and the previous one is
// put back.
void clipPort(GWorldPtr port, const Rect& r) {
    GWorldPtr previous = getGWorld();
    setGWorld(port);
    clipRect(r);
    setGWorld(previous);
}
