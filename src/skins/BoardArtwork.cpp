#include "skins/BoardArtwork.h"

#include <string>
#include <string_view>

#include "board/BoardDrawing.h"
#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "engine/Dice.h"
#include "files/Preferences.h"
#include "platform/Images.h"
#include "shell/GameEvents.h"
#include "shell/Menus.h"
#include "shell/MessageLine.h"
#include "shell/StandIns.h"
#include "skins/BoardDescription.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"
#include "skins/BoardPictures.h"
#include "skins/BoardSources.h"
#include "skins/ZBoard.h"

namespace {

constexpr i16 kComputerFaceGoodId = 129;
constexpr i16 kComputerFaceBadId = 130;
constexpr i16 kComputerFaceMaskId = 132;
constexpr i16 kPieceIds[2] = {3101, 3100}; // by player
constexpr i16 kPieceMaskId = 3102;
constexpr i16 kTrayPieceIds[2] = {3201, 3200}; // by player
constexpr i16 kTrayPieceMaskId = 3202;
constexpr i16 kCubeStripId = 3400;
constexpr i16 kCubeMaskId = 3401;
constexpr i16 kDieStripIds[2] = {3501, 3500}; // by colour, on described boards
constexpr i16 kDieMaskId = 3502;
constexpr i16 kHighlightId = 3900;
constexpr i16 kHighlightMaskId = 3901;

constexpr i16 kDrawerGameEvent = 109;
constexpr i16 kGameEventCode = 23;

Rect boundsOf(i16 id) {
    PicHandle picture = getBoardPicture(id);
    const Rect bounds = getPictureBounds(picture);
    killPicture(picture);
    return bounds;
}

// Makes an image of `frame` from picture `id`, drawn into `drawRect`.
GWorldPtr imageFromId(i16 id, const Rect& frame, const Rect& drawRect) {
    PicHandle picture = getBoardPicture(id);
    GWorldPtr image = imageFromPicture(picture, frame, drawRect);
    killPicture(picture);
    return image;
}

// Makes an image of the picture's own bounds; `bounds` receives them.
GWorldPtr imageFromId(i16 id, Rect* bounds = nullptr) {
    PicHandle picture = getBoardPicture(id);
    const Rect frame = getPictureBounds(picture);
    if (bounds) *bounds = frame;
    GWorldPtr image = imageFromPicture(picture, frame, frame);
    killPicture(picture);
    return image;
}

// The strip of a picture drawn into a temporary image of its bounds.
GWorldPtr stripImage(i16 id, Rect& bounds) {
    return imageFromId(id, &bounds);
}

void useBoardPort() {
    setGWorld(gBoardPort);
}

} // namespace

void loadComputerFacePictures() {
    // Made once per run; a second call replaces them.
    for (GWorldPtr* face : {&gComputerFaceGood, &gComputerFaceBad, &gComputerFaceMask}) {
        disposeGWorld(*face);
        *face = nullptr;
    }
    gComputerFaceGood = imageFromId(kComputerFaceGoodId, &gComputerFacePictureRect);
    gComputerFaceBad = imageFromId(kComputerFaceBadId, &gComputerFacePictureRect);
    gComputerFaceMask = imageFromId(kComputerFaceMaskId, &gComputerFacePictureRect);
    useBoardPort();
}

void loadPiecePictures() {
    gPieceRect = boundsOf(kPieceIds[0]);
    for (int p = 0; p <= 1; ++p)
        gPiecePictures[p] = imageFromId(kPieceIds[p], gPieceRect, gPieceRect);
    gPieceMask = imageFromId(kPieceMaskId, gPieceRect, gPieceRect);

    gTrayPieceRect = boundsOf(kTrayPieceIds[0]);
    gTrayPiecePictures[0] = imageFromId(kTrayPieceIds[0], gTrayPieceRect, gTrayPieceRect);
    gTrayPiecePictures[1] = imageFromId(kTrayPieceIds[1], gTrayPieceRect, boundsOf(kTrayPieceIds[1]));
    gTrayPieceMask = imageFromId(kTrayPieceMaskId, gTrayPieceRect, boundsOf(kTrayPieceIds[1]));
    useBoardPort();
}

void makePieceRegion() {
    // 1. The piece's outline picture.
    PicHandle picture = nullptr;
    if (gBoardKind == kXmlBoard) {
        picture = loadPictureFile(std::string(gZBoard.folderPath.view()) +
                                  std::string(gZBoard.checkerGreen.view()));
    } else {
        picture = getBoardPicture(kPieceMaskId);
    }
    const Rect frame = getPictureBounds(picture);

    // 2-4. The dark pixels of the picture, as a 1-bit image.
    GWorldPtr a = imageFromPicture(picture, frame, frame);
    GWorldPtr b = a ? newGWorld(frame) : nullptr;
    GWorldPtr c = b ? newGWorld(frame, 1) : nullptr;
    GWorldPtr d = c ? newGWorld(frame, 1) : nullptr;
    if (d) {
        copyBitsGrey(a, b, frame, frame);
        setGWorld(c);
        rgbForeColor(kBlackColor);
        paintRect(frame);
        setGWorld(d);
        rgbBackColor(kWhiteColor);
        eraseRect(frame);
        drawPicture(picture, frame);
        copyMaskBlit(c, b, d, frame, frame, frame);
    }
    killPicture(picture);

    // 5. The region of the set pixels.
    if (gPieceRegion) disposeRgn(gPieceRegion);
    gPieceRegion = newRgn();
    if (d) bitMapToRegion(gPieceRegion, d);

    // 6.
    disposeGWorld(a);
    disposeGWorld(b);
    disposeGWorld(c);
    disposeGWorld(d);
    useBoardPort();
}

void loadDicePictures() {
    for (int colour = 0; colour <= 1; ++colour) {
        // 1. A board file without a description has the strips the other way round.
        const i16 id = gBoardKind == kUndescribedBoard ? kDieStripIds[1 - colour] : kDieStripIds[colour];
        // 2-3.
        Rect strip;
        GWorldPtr stripWorld = stripImage(id, strip);
        const int w = (strip.right + 1) / 6;
        setRect(gDieRect, 0, 0, w, strip.bottom);
        // 4. Each face once as it is and once dimmed.
        Rect source = gDieRect;
        for (int face = 1; face <= 6; ++face) {
            gDiePictures[colour][face] = stripWorld ? newGWorld(gDieRect) : nullptr;
            gUsedDiePictures[colour][face] = stripWorld ? newGWorld(gDieRect) : nullptr;
            if (gDiePictures[colour][face]) {
                setGWorld(gDiePictures[colour][face]);
                rgbBackColor(kWhiteColor);
                eraseRect(gDieRect);
                copyBitsPlain(stripWorld, gDiePictures[colour][face], source, gDieRect);
            }
            if (gUsedDiePictures[colour][face])
                copyBitsGrey(stripWorld, gUsedDiePictures[colour][face], source, gDieRect);
            offsetRect(source, w, 0);
        }
        // 5.
        disposeGWorld(stripWorld);
    }
    Rect maskBounds = boundsOf(kDieMaskId);
    gDieWorkGWorld = emptyRect(maskBounds) ? nullptr : newGWorld(maskBounds);
    gDieMaskGWorld = imageFromId(kDieMaskId, maskBounds, maskBounds);
    useBoardPort();
}

void loadHighlightPictures() {
    if (gBoardKind == kDescribedBoard) {
        gHighlightPictureRect = boundsOf(kHighlightId);
        gHighlightPicture = imageFromId(kHighlightId, gHighlightPictureRect, gHighlightPictureRect);
        gHighlightMask = imageFromId(kHighlightMaskId, gHighlightPictureRect, gHighlightPictureRect);
    }
    useBoardPort();
}

void loadCubePictures() {
    // 1-2. The eight faces of the strip.
    Rect strip;
    GWorldPtr stripWorld = stripImage(kCubeStripId, strip);
    const int w = (strip.right + 1) / 8;
    setRect(gCubeFaceRects[1], 0, 0, w, strip.bottom);
    Rect source = gCubeFaceRects[1];
    for (int i = 1; i <= 8; ++i) {
        gCubeFaceRects[i] = source;
        gCubePictures[i] = stripWorld ? newGWorld(source) : nullptr;
        if (gCubePictures[i]) {
            setGWorld(gCubePictures[i]);
            rgbBackColor(kWhiteColor);
            eraseRect(source);
            // The image's frame is the face's slice, so its pixels start at the slice's left edge.
            copyBitsPlain(stripWorld, gCubePictures[i], source, source);
        }
        offsetRect(source, w, 0);
    }

    // 3. The shadow the cube picture carries at its right and bottom.
    if (gBoardKind != kDescribedBoard) cubeShadowOffset = Point{5, 5};
    const std::string_view name = gBoardName.view();
    if (name == "Tavers' Titanium Board")
        cubeShadowOffset = Point{7, 7};
    else if (name == "Wessa's Wood Board 2")
        cubeShadowOffset = Point{10, 10};
    else if (name == "Pellam's French Marble Board")
        cubeShadowOffset = Point{0, 0};
    else if (name == "Tavers' French Marble Board")
        cubeShadowOffset = Point{0, 0};

    // 4-6. The cube without its shadow, centred on the board's height and on each tray column.
    setRect(gCubeRect, 0, 0, w, strip.bottom);
    gCubeTop[2] = static_cast<i16>((gBoardRect.bottom - (gCubeRect.bottom - cubeShadowOffset.v)) / 2);
    gCubeLeft[0] =
        static_cast<i16>(trayTopRight.h + (trayWidth - (gCubeRect.right - cubeShadowOffset.h)) / 2);
    gCubeLeft[1] = static_cast<i16>(trayTopLeft.h + (trayWidth - (gCubeRect.right - cubeShadowOffset.h)) / 2);

    // 7.
    if (name == "Grainlap™") {
        gCubeLeft[1] = static_cast<i16>(gCubeLeft[1] - 1);
    } else if (name == "Tamsel's Wood Board O") {
        gCubeLeft[0] = static_cast<i16>(gCubeLeft[0] + 4);
        gCubeLeft[1] = static_cast<i16>(gCubeLeft[1] + 4);
    } else if (name == "Tamsel's Felt Board") {
        gCubeLeft[0] = static_cast<i16>(gCubeLeft[0] - 1);
    }

    // 8. The centred cube's place in both directions.
    for (int d = 0; d <= 1; ++d) {
        setRect(gCubeRects[d][2], gCubeLeft[d], gCubeTop[2], gCubeLeft[d] + w, gCubeTop[2] + strip.bottom);
    }

    // 9. The mask and the work image.
    const Rect maskBounds = boundsOf(kCubeMaskId);
    gCubeMaskGWorld = imageFromId(kCubeMaskId, gCubeRect, maskBounds);
    gCubeWorkGWorld = emptyRect(gCubeRect) ? nullptr : newGWorld(gCubeRect);
    disposeGWorld(stripWorld);
    useBoardPort();
}

u8 loadGraphics() {
    // 1. The board's resources; a cancelled choice changes nothing.
    const u8 ready = gDroppedBoardPending ? openBoardResourceFile() : findBoardFile();
    if (!ready) return 0;

    // 2. The drawer is closed and opened again around the new board.
    if (gDrawer.open) {
        toggleDrawer();
        sendDialogEvent(kGameEventCode, kDrawerGameEvent);
    }

    // 3. At start-up there is nothing to dispose.
    if (!gStartingUp) disposeBoardGraphics();

    // 4-5. The description, the empty board and the window around it.
    readBoardDescription();
    loadBoardPicture();
    setBoardTextSize();
    if (gStartingUp)
        fitBoardToScreen();
    else
        positionBoardWindow();

    // 6-7. Pieces and dice, exchanged when the player asked for the other colours.
    loadPiecePictures();
    makePieceRegion();
    loadDicePictures();
    if (gGeneralPrefs.pieceColor != 0) swapPieceColors(0);

    // 8-12. The highlight, the layout, the cube and the work buffers.
    loadHighlightPictures();
    layoutBoard();
    layoutDiceRects();
    loadCubePictures();
    gDragBackGWorld = newGWorld(gBoardRect);
    gComposeGWorld = newGWorld(gBoardRect);
    layoutBoard();
    setFileMenuItem4(gBoardName == kBuiltInBoardName ? 0 : 1);
    layoutBoard();
    return 255;
}
