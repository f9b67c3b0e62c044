// The loaded board's kind, name and geometry: one program-wide variable per description key.
// Points are (v, h) in pixels of the board picture, (0,0) at its top-left corner.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

// Which kind of board is loaded (gBoardKind).
using BoardKind = i16;
constexpr BoardKind kNoBoardYet = 0;
constexpr BoardKind kDescribedBoard = 1;   // the built-in board, or a board file with a description
constexpr BoardKind kUndescribedBoard = 2; // a board file without one: the default geometry
constexpr BoardKind kXmlBoard = 3;
constexpr BoardKind kBoardFilePending = 4; // a board file about to be loaded

extern BoardKind gBoardKind;
extern Str63 gBoardName;

struct BoardInfo {
    FixedText<64> name;
    FixedText<64> author;
};
extern BoardInfo gBoardInfo;

// 255 while the loaded board's description gave topRowNumber: upper and lower row-number pictures.
extern u8 gSplitRowNumbers;

extern Point leftTopLeft;
extern Point leftBottomRight;
extern Point rightTopLeft;
extern Point rightBottomRight;
extern Point trayTopLeft;
extern Point trayTopRight;
extern Point trayBottomLeft;
extern Point trayBottomRight;
extern i16 trayWidth;
extern i16 trayHeight; // the pip counts are drawn only while trayHeight and trayWidth are non-zero
extern Point rowNumber;
extern Point topRowNumber;
extern Point bottomRowNumber;
extern i16 barPieceOffset;
extern Point dieShadowOffset;
extern Point cubeShadowOffset;
extern i16 moveLightOffset[2]; // [0] gap above the upper rows, [1] below the lower rows
extern i16 OffRowOffset[2];    // horizontal shift of the off rows, by play direction
extern RGBColor pipcountColor;
