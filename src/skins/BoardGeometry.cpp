/*
 * Holds the loaded board's kind, name and geometry, which its description or layoutBoard fills in.
 */
#include "skins/BoardGeometry.h"

BoardKind gBoardKind = kNoBoardYet;
Str63 gBoardName;
BoardInfo gBoardInfo;
u8 gSplitRowNumbers = 0;

Point leftTopLeft;
Point leftBottomRight;
Point rightTopLeft;
// Zeroed before a description is read; if h is still 0 afterwards, it is derived from the left
// half's width.
Point rightBottomRight;
Point trayTopLeft;
Point trayTopRight;
Point trayBottomLeft;
Point trayBottomRight;
i16 trayWidth = 0;
i16 trayHeight = 0;
Point rowNumber;
Point topRowNumber;
Point bottomRowNumber;
i16 barPieceOffset = 0;
Point dieShadowOffset;
Point cubeShadowOffset;
i16 moveLightOffset[2] = {0, 0};
i16 OffRowOffset[2] = {0, 0};
RGBColor pipcountColor;
