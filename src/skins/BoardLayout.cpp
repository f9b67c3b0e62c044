// layoutBoard: first the board's geometry is settled (description, default, fixed rows of three
// XML boards, or derived from an XML board's checker columns) and corrected by the board's name;
// then every rect is derived from it and from the frames of the loaded pictures.
//
// The arithmetic is the old one on purpose: halves of integers truncate toward zero, float
// results are truncated, and the sums the old code did in single precision are done in float.
#include "skins/BoardLayout.h"

#include <cmath>
#include <cstdint>

#include "board/BoardDirection.h"
#include "board/BoardPicture.h"
#include "board/MoveHighlights.h"
#include "files/Preferences.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/PipCountFont.h"
#include "skins/ZBoard.h"

float gPointWidth = 0;
Rect gMoveLightRect;
Rect gComputerFaceRect;
Point gPieceGrabOffset;
i16 gPieceLayerStep = 4;
i16 gPieceWidth = 0;
i16 gPieceHeight = 0;
Rect gPlayingFieldRect;
Rect gCursorZoneRects[4];
Rect gRowRects[28];
Rect gPieceSlotRects[28][6];
i16 gTrayPieceHeight = 0;
Rect gTrayRects[2][2];
Rect gTraySlotRects[2][2][16];
Rect gDiceSlotRects[2][4];
Rect gLastRollRects[2][2][2];
i16 gCubeTop[3] = {0, 0, 0};
Rect gCubeRects[2][3];
i16 gPipCountFontSize = 0;
Rect gUndoZoneRect;
Rect gOwnDiceZoneRect;
Rect gRollZoneRect;
Rect gButtonBarRect;

namespace {

// Truncates toward zero and keeps 16 bits, as the old stores did; never undefined for wild values.
i16 trunc16(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) x = 2147483647.0;
    if (x <= -2147483648.0) x = -2147483648.0;
    return static_cast<i16>(static_cast<int32_t>(x));
}

int half(int x) {
    return x / 2;
}

Rect rectAt(int left, int top, int right, int bottom) {
    Rect r;
    setRect(r, left, top, right, bottom);
    return r;
}

Rect moved(Rect r, int dh, int dv) {
    offsetRect(r, dh, dv);
    return r;
}

struct FixedGeometry {
    i16 leftTop[2];    // h, v
    i16 leftBottom[2]; // h, v
    i16 rightTopH;
    i16 trayTop[2]; // h, v
    i16 trayTopRightH;
    i16 trayBottomV;
    i16 trayColumnWidth;
};

constexpr FixedGeometry kDefaultGeometry{{54, 9}, {271, 441}, 306, {9, 8}, 533, 441, 34};
constexpr FixedGeometry kThreeLeathers{{117, 42}, {472, 656}, 545, {44, 41}, 913, 658, 60};
constexpr FixedGeometry kTwoLeathers{{115, 48}, {446, 622}, 515, {48, 48}, 859, 622, 54};
constexpr FixedGeometry kGoldChromeLeather{{112, 25}, {466, 658}, 532, {24, 25}, 910, 658, 68};
constexpr FixedGeometry kOvrinsGoldBoard{{78, 17}, {326, 459}, 372, {18, 17}, 638, 459, 42};

void setFixedGeometry(const FixedGeometry& g) {
    leftTopLeft = Point{g.leftTop[1], g.leftTop[0]};
    leftBottomRight = Point{g.leftBottom[1], g.leftBottom[0]};
    rightTopLeft = Point{leftTopLeft.v, g.rightTopH};
    rightBottomRight =
        Point{leftBottomRight.v, static_cast<i16>(rightTopLeft.h + (leftBottomRight.h - leftTopLeft.h))};
    trayTopLeft = Point{g.trayTop[1], g.trayTop[0]};
    trayTopRight = Point{trayTopLeft.v, g.trayTopRightH};
    trayBottomLeft = Point{g.trayBottomV, trayTopLeft.h};
    trayBottomRight = Point{trayBottomLeft.v, trayTopRight.h};
    trayWidth = g.trayColumnWidth;
}

// An XML board without a fixed row: the point width and the halves' edges come from three of its
// checker columns (the leftmost and sixth point of the left half, the leftmost of the right half).
void deriveXmlGeometry() {
    const int c2 = gCheckerColumn2, c7 = gCheckerColumn7, c9 = gCheckerColumn9;
    gPointWidth = static_cast<float>((c7 - c2) / 5.0);
    const double pw = gPointWidth;
    gPieceWidth = static_cast<i16>(gPieceRect.right - gPieceRect.left);
    const int w = gPieceWidth;
    leftTopLeft.h = trunc16(c2 - (pw - w) / 2 + 1);
    leftBottomRight.h = trunc16(static_cast<float>(leftTopLeft.h + (c7 - c2)) + gPointWidth);
    leftBottomRight.v = static_cast<i16>((gBoardRect.bottom - gBoardRect.top) - leftTopLeft.v);
    rightTopLeft.h = trunc16(c9 - (pw - w) / 2 + 1);
    rightTopLeft.v = leftTopLeft.v;
    rightBottomRight =
        Point{leftBottomRight.v, static_cast<i16>(rightTopLeft.h + (leftBottomRight.h - leftTopLeft.h))};
    trayTopLeft = Point{leftTopLeft.v, leftTopLeft.v};
    trayTopRight.v = trayTopLeft.v;
    trayBottomLeft = Point{leftBottomRight.v, trayTopLeft.h};
    trayBottomRight = Point{trayBottomLeft.v, trayTopRight.h};
    trayWidth = static_cast<i16>(w);
}

// Step 1: the geometry by the kind of board.
void settleGeometry() {
    if (gBoardKind == kUndescribedBoard) {
        setFixedGeometry(kDefaultGeometry);
    } else if (gBoardKind == kXmlBoard) {
        const std::string_view base = gZBoard.baseName.view();
        if (base == "Three_leathers")
            setFixedGeometry(kThreeLeathers);
        else if (base == "Two_leathers")
            setFixedGeometry(kTwoLeathers);
        else if (base == "Gold_chrome_leather")
            setFixedGeometry(kGoldChromeLeather);
        else
            deriveXmlGeometry();
    }
    // A described board keeps what its description gave.
}

void addToHalves(int dh) {
    leftTopLeft.h = static_cast<i16>(leftTopLeft.h + dh);
    leftBottomRight.h = static_cast<i16>(leftBottomRight.h + dh);
    rightTopLeft.h = static_cast<i16>(rightTopLeft.h + dh);
    rightBottomRight.h = static_cast<i16>(rightBottomRight.h + dh);
}

// Step 2: small corrections of named boards. They add to the geometry itself, so on a described
// board they add up over the three layouts of a load; the boards' artwork was made for that.
void correctGeometryByName() {
    const std::string_view name = gBoardName.view();
    if (name == "Pellam's French Marble Board") {
        addToHalves(1);
    } else if (name == "Tavers' Titanium Board") {
        trayTopLeft.h = static_cast<i16>(trayTopLeft.h + 1);
    } else if (name == "Tamsel's Felt Board") {
        leftTopLeft.h = static_cast<i16>(leftTopLeft.h + 1);
        trayTopLeft.h = static_cast<i16>(trayTopLeft.h - 1);
        trayTopRight.h = static_cast<i16>(trayTopRight.h - 2);
    } else if (name == "Tamsel's Wood Board") {
        leftTopLeft.h = static_cast<i16>(leftTopLeft.h + 1);
        rightTopLeft.h = static_cast<i16>(rightTopLeft.h + 1);
        trayTopRight.h = static_cast<i16>(trayTopRight.h - 2);
    } else if (name == "Grainlap™") {
        addToHalves(1);
    } else if (name == "Ovrin's gold board") {
        setFixedGeometry(kOvrinsGoldBoard);
    }
}

bool isXmlBoard() {
    return gBoardKind == kXmlBoard;
}

int diceTopCorrection() {
    const std::string_view name = gBoardName.view();
    if (name == "Antique Board") return 2;
    if (name == "Wessa's Wood Board 2") return 2;
    if (name == "Grainlap™") return -1;
    if (name == "Tamsel's Felt Board") return -2;
    if (name == "Tamsel's Wood Board") return -2;
    if (name == "Tavers' French Marble Board") return -1;
    return 0;
}

i16 measureWithCurrentPort(std::string_view text, i16 size) {
    return pipCountTextWidth(text, size);
}

} // namespace

i16 findPipCountFontSize(i16 columnWidth, TextWidthAtSize widthAt) {
    // The old search had no lower bound; it stops at size 1 here.
    const double room = 0.67 * columnWidth;
    i16 size = 25;
    do {
        --size;
        if (room > widthAt("123", size)) return size;
    } while (size > 1);
    return 1;
}

void layoutBoard() {
    const bool xml = isXmlBoard();

    // 1-2. The geometry and its corrections.
    settleGeometry();
    correctGeometryByName();

    // 3. The left half's point width.
    gPointWidth = static_cast<float>((leftBottomRight.h - leftTopLeft.h) / 6.0);

    // 4. The possible-move highlight: its frame, its offset in a point, its two heights.
    if (gBoardKind == kDescribedBoard && !(gBoardName == "Antique Board")) {
        gMoveLightRect = gHighlightPictureRect;
    } else {
        gMoveLightRect = rectAt(0, 0, trunc16(static_cast<double>(gPointWidth) - 4), 5);
    }
    const int hlOff = trunc16((static_cast<double>(gPointWidth) - gMoveLightRect.right) / 2);
    if (gBoardKind != kDescribedBoard) {
        moveLightOffset[0] = 2;
        moveLightOffset[1] = 2;
    }
    int hlTop[2];
    hlTop[0] = leftTopLeft.v - moveLightOffset[0] - gMoveLightRect.bottom;
    hlTop[1] = leftBottomRight.v + moveLightOffset[1];
    if (gBoardName == "Ovrin's gold board") {
        hlTop[0] = leftTopLeft.v - 4 - gMoveLightRect.bottom;
        hlTop[1] = leftBottomRight.v + 3;
    }

    // 5. The computer's face, centred on the bar and on the playing area's height.
    {
        const int faceW = gComputerFacePictureRect.right - gComputerFacePictureRect.left;
        const int faceH = gComputerFacePictureRect.bottom - gComputerFacePictureRect.top;
        const int dh = leftBottomRight.h + half((rightTopLeft.h - leftBottomRight.h) - faceW);
        const int dv = rightTopLeft.v + half((leftBottomRight.v - leftTopLeft.v) - faceH);
        gComputerFaceRect = moved(gComputerFacePictureRect, dh, dv);
    }

    // 6. The pieces.
    gPieceGrabOffset = Point{static_cast<i16>(gPieceRect.bottom - 5),
                             static_cast<i16>(half(gPieceRect.right - gPieceRect.left))};
    gPieceLayerStep = 4;
    gPieceWidth = static_cast<i16>(gPieceRect.right - gPieceRect.left);
    gPieceHeight = static_cast<i16>(gPieceRect.bottom - gPieceRect.top);
    const int pieceW = gPieceWidth;
    const int pieceH = gPieceHeight;
    const int pieceOff = trunc16((static_cast<double>(gPointWidth) - pieceW) / 2);

    // 7. The playing field and the cursor zones.
    gPlayingFieldRect = rectAt(leftTopLeft.h, leftTopLeft.v, rightBottomRight.h, rightBottomRight.v);
    gCursorZoneRects[0] = rectAt(trunc16(static_cast<float>(rightBottomRight.h) - 2.0f * gPointWidth),
                                 leftTopLeft.v, rightBottomRight.h, rightBottomRight.v);
    gCursorZoneRects[1] =
        rectAt(leftTopLeft.h, leftTopLeft.v, trunc16(static_cast<float>(leftTopLeft.h) + 2.0f * gPointWidth),
               rightBottomRight.v);
    gCursorZoneRects[2] =
        rectAt(leftTopLeft.h, leftBottomRight.v - 5 * pieceH, rightBottomRight.h, rightBottomRight.v);
    gCursorZoneRects[3] =
        rectAt(leftTopLeft.h, leftTopLeft.v, rightBottomRight.h, leftTopLeft.v + 5 * pieceH);

    // 8. The rows of the points, quarter by quarter. Every row is placed from the quarter's first
    // one, so that the fractions of the point width do not add up.
    const int mid = gPlayingFieldRect.top + half(gPlayingFieldRect.bottom - gPlayingFieldRect.top);
    struct Quarter {
        int firstRow;
        int rowStep;
        bool rightHalf;
        bool upper;
    };
    const Quarter quarters[4] = {
        {24, -1, false, true}, {1, 1, false, false}, {18, -1, true, true}, {7, 1, true, false}};
    for (const Quarter& q : quarters) {
        if (q.rightHalf && q.upper) {
            gPointWidth = static_cast<float>((rightBottomRight.h - rightTopLeft.h) / 6.0);
        }
        const int left = q.rightHalf ? rightTopLeft.h : leftTopLeft.h;
        const Rect first =
            q.upper ? rectAt(left, q.rightHalf ? rightTopLeft.v : leftTopLeft.v,
                             trunc16(static_cast<float>(left) + gPointWidth), mid)
                    : rectAt(left, mid, trunc16(static_cast<float>(left) + gPointWidth), leftBottomRight.v);
        for (int k = 0; k <= 5; ++k) {
            const int row = q.firstRow + k * q.rowStep;
            const Rect r = moved(first, trunc16(static_cast<float>(k) * gPointWidth), 0);
            gRowRects[row] = r;
            for (int slot = 1; slot <= 5; ++slot) {
                const int step = (slot - 1) * pieceH;
                gPieceSlotRects[row][slot] = q.upper
                                                 ? rectAt(r.left + pieceOff, r.top + step,
                                                          r.left + pieceOff + pieceW, r.top + pieceH + step)
                                                 : rectAt(r.left + pieceOff, r.bottom - pieceH - step,
                                                          r.left + pieceOff + pieceW, r.bottom - step);
            }
            gRowHighlights[row].rect = moved(gMoveLightRect, r.left + hlOff, hlTop[q.upper ? 0 : 1]);
        }
    }

    // 9. The start rows beside the trays of the play direction.
    layoutOffRows(gMovePrefs.playDirection);

    // 10. The bars: player 1's at the top, player 0's at the bottom.
    {
        int barOff = half((rightTopLeft.h - leftBottomRight.h) - pieceW) - 1;
        if (gBoardKind == kDescribedBoard) barOff = barPieceOffset;
        const Rect r27 =
            rectAt(leftBottomRight.h, rightTopLeft.v, rightTopLeft.h, rightTopLeft.v + 5 * pieceH);
        gRowRects[27] = r27;
        for (int slot = 1; slot <= 5; ++slot) {
            const int step = (slot - 1) * pieceH;
            gPieceSlotRects[27][slot] = rectAt(r27.left + barOff, r27.bottom - pieceH - step,
                                               r27.left + barOff + pieceW, r27.bottom - step);
        }
        gRowHighlights[27].rect = moved(gMoveLightRect, r27.left + hlOff, hlTop[0]);

        const Rect r26 =
            rectAt(leftBottomRight.h, leftBottomRight.v - 5 * pieceH, rightTopLeft.h, leftBottomRight.v);
        gRowRects[26] = r26;
        for (int slot = 1; slot <= 5; ++slot) {
            const int step = (slot - 1) * pieceH;
            gPieceSlotRects[26][slot] = rectAt(r26.left + barOff, r26.top + step, r26.left + barOff + pieceW,
                                               r26.top + pieceH + step);
        }
        gRowHighlights[26].rect = moved(gMoveLightRect, r26.left + hlOff, hlTop[1]);
    }

    // 11. The trays: each tray's slots run from the end of its column towards the middle line.
    const int trayHlOff = half(trayWidth - gMoveLightRect.right);
    const int tpw = gTrayPieceRect.right - gTrayPieceRect.left;
    gTrayPieceHeight = static_cast<i16>(gTrayPieceRect.bottom - gTrayPieceRect.top);
    const int tph = gTrayPieceHeight;
    int trayMid = leftTopLeft.v + half(leftBottomRight.v - leftTopLeft.v);
    if (xml && gZBoard.numbersType == "oneImage") trayMid = gZBoard.numbersCentreY;
    const int trayOff = half(trayWidth - pieceW);
    {
        struct Tray {
            int player;
            int direction;
            Point column; // the end of the column the tray starts from
            bool fromBottom;
        };
        const Tray trays[4] = {{0, 0, trayBottomLeft, true},
                               {0, 1, trayBottomRight, true},
                               {1, 0, trayTopLeft, false},
                               {1, 1, trayTopRight, false}};
        for (const Tray& t : trays) {
            Rect& tray = gTrayRects[t.player][t.direction];
            const int width = xml ? trayWidth : tpw;
            if (t.fromBottom) {
                tray = rectAt(t.column.h, trayMid, t.column.h + width, t.column.v);
            } else {
                tray = rectAt(t.column.h, t.column.v, t.column.h + width,
                              xml ? trayMid : t.column.v + 15 * tph + 5);
            }
            Rect* slots = gTraySlotRects[t.player][t.direction];
            if (xml) {
                for (int slot = 1; slot <= 5; ++slot) {
                    const int step = (slot - 1) * pieceH;
                    slots[slot] = t.fromBottom
                                      ? rectAt(tray.left + trayOff, tray.bottom - pieceH - step,
                                               tray.left + trayOff + pieceW, tray.bottom - step)
                                      : rectAt(tray.left + trayOff, tray.top + step,
                                               tray.left + trayOff + pieceW, tray.top + pieceH + step);
                }
            } else {
                for (int slot = 1; slot <= 15; ++slot) {
                    const int step = (slot - 1) * tph;
                    slots[slot] =
                        t.fromBottom
                            ? rectAt(tray.left, tray.bottom - tph - step, tray.left + tpw, tray.bottom - step)
                            : rectAt(tray.left, tray.top + step, tray.left + tpw, tray.top + tph + step);
                }
            }
            // Only player 0's trays carry highlights: row 28 under direction 0's, row 29 under direction 1's.
            if (t.player == 0) {
                gRowHighlights[t.direction == 0 ? 28 : 29].rect =
                    moved(gMoveLightRect, tray.left + trayHlOff, tray.bottom + moveLightOffset[1]);
            }
        }
    }

    // 12. The other direction is the mirror image of this one.
    if (gMovePrefs.playDirection == 1) mirrorBoardRects();

    // 13. The dice, the last-roll dice and the cube beside the trays.
    const int gap = 5;
    if (xml)
        dieShadowOffset = Point{0, 0};
    else if (gBoardKind == kUndescribedBoard)
        dieShadowOffset = Point{5, 4};
    const int dieW = gDieRect.right - gDieRect.left;
    const int dieB = gDieRect.bottom;
    const int diceTop = trayMid - half(dieB - dieShadowOffset.v) + diceTopCorrection();
    const int halfW = leftBottomRight.h - leftTopLeft.h;
    for (int p = 0; p <= 1; ++p) {
        const int start = (p == 0 ? rightTopLeft.h : leftTopLeft.h) +
                          half(halfW - (4 * dieW + 3 * gap - dieShadowOffset.h));
        for (int i = 0; i <= 3; ++i) {
            const int left = start + i * (dieW + gap);
            gDiceSlotRects[p][i] = rectAt(left, diceTop, left + dieW, diceTop + dieB);
        }
    }
    {
        auto lastRoll = [&](Point column, int dy) {
            const int dx = column.h + half(trayWidth - (dieW - dieShadowOffset.h));
            return moved(gDieRect, dx, dy);
        };
        gLastRollRects[0][1][1] = lastRoll(trayTopRight, trayTopRight.v + 5);
        gLastRollRects[0][1][0] = lastRoll(trayTopRight, trayTopRight.v + dieB + 5);
        gLastRollRects[0][0][1] = lastRoll(trayBottomRight, trayBottomRight.v - dieB);
        gLastRollRects[0][0][0] = lastRoll(trayBottomRight, trayBottomRight.v - 2 * dieB);
        gLastRollRects[1][1][1] = lastRoll(trayTopLeft, trayTopLeft.v + 5);
        gLastRollRects[1][1][0] = lastRoll(trayTopLeft, trayTopLeft.v + dieB + 5);
        gLastRollRects[1][0][1] = lastRoll(trayBottomLeft, trayBottomLeft.v - dieB);
        gLastRollRects[1][0][0] = lastRoll(trayBottomLeft, trayBottomLeft.v - 2 * dieB);
    }
    const int cubeH = gCubeFaceRects[1].bottom - gCubeFaceRects[1].top;
    gCubeTop[0] = static_cast<i16>(gLastRollRects[1][0][0].top - cubeH - 13);
    gCubeTop[1] = static_cast<i16>(gLastRollRects[1][1][0].bottom + 10);
    for (int d = 0; d <= 1; ++d) {
        for (int o = 0; o <= 1; ++o)
            gCubeRects[d][o] = moved(gCubeRect, gCubeLeft[d], gCubeTop[o]);
    }

    // 14. The pip-count font size; the current port keeps it.
    gPipCountFontSize = findPipCountFontSize(trayWidth, measureWithCurrentPort);
    setPipCountTextSize(gPipCountFontSize);

    // 15. The zones and the button bar.
    gUndoZoneRect = rectAt(leftBottomRight.h, gPieceSlotRects[0][1].bottom + 20, rightTopLeft.h,
                           gPieceSlotRects[25][1].top - 15);
    gOwnDiceZoneRect = rectAt(gDiceSlotRects[0][0].left, gDiceSlotRects[0][0].top - 3,
                              gDiceSlotRects[0][3].right, gDiceSlotRects[0][0].bottom + 3);
    gRollZoneRect = rectAt(leftTopLeft.h, leftTopLeft.v, rightBottomRight.h, rightBottomRight.v);
    gButtonBarRect = rectAt(0, gBoardRect.bottom, gBoardRect.right, gBoardRect.bottom + kButtonStripHeight);
}
