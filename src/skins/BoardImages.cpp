/*
 * Holds the images and frames that the artwork loaders fill and layoutBoard measures to place
 * things.
 */
#include "skins/BoardImages.h"

GWorldPtr gBoardGWorld = nullptr;
GWorldPtr gPiecePictures[2] = {};
GWorldPtr gPieceMask = nullptr;
GWorldPtr gTrayPiecePictures[2] = {};
GWorldPtr gTrayPieceMask = nullptr;
GWorldPtr gDiePictures[2][7] = {};
GWorldPtr gUsedDiePictures[2][7] = {};
GWorldPtr gDieMaskGWorld = nullptr;
GWorldPtr gDieWorkGWorld = nullptr;
GWorldPtr gCubePictures[9] = {};
GWorldPtr gCubeMaskGWorld = nullptr;
GWorldPtr gCubeWorkGWorld = nullptr;
GWorldPtr gHighlightPicture = nullptr;
GWorldPtr gHighlightMask = nullptr;
GWorldPtr gComposeGWorld = nullptr;
GWorldPtr gDragBackGWorld = nullptr;
GWorldPtr gComputerFaceGood = nullptr;
GWorldPtr gComputerFaceBad = nullptr;
GWorldPtr gComputerFaceMask = nullptr;
RgnHandle gPieceRegion = nullptr;

Rect gPieceRect;
Rect gTrayPieceRect;
Rect gDieRect;
Rect gCubeRect;
// Slices keep their offset in the strip: with faces 40 wide, face 3 spans 80 to 120.
Rect gCubeFaceRects[9];
Rect gHighlightPictureRect;
Rect gComputerFacePictureRect;
// Computed by loadCubePictures from the tray columns, so one layoutBoard must run before it and
// another after.
i16 gCubeLeft[2] = {0, 0};
