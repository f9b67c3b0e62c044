// The current board's image set and the frames the layout reads from it. Index 0 of each pair
// belongs to player 0 (the human). An image that could not be made is null (absent): drawing
// skips it.
#pragma once

#include "platform/Images.h"
#include "platform/Types.h"

extern GWorldPtr gBoardGWorld; // the empty board with its row numbers; frame gBoardRect
extern GWorldPtr gPiecePictures[2];
extern GWorldPtr gPieceMask;
extern GWorldPtr gTrayPiecePictures[2];
extern GWorldPtr gTrayPieceMask;
extern GWorldPtr gDiePictures[2][7];     // [colour][face 1-6]
extern GWorldPtr gUsedDiePictures[2][7]; // the same faces dimmed
extern GWorldPtr gDieMaskGWorld;
extern GWorldPtr gDieWorkGWorld;
extern GWorldPtr gCubePictures[9]; // faces 1-6 show 2 to 64; 7 and 8 the centred cube
extern GWorldPtr gCubeMaskGWorld;
extern GWorldPtr gCubeWorkGWorld;
extern GWorldPtr gHighlightPicture;
extern GWorldPtr gHighlightMask;
extern GWorldPtr gComposeGWorld;  // compose buffer for moving pieces and the cube
extern GWorldPtr gDragBackGWorld; // the board behind a moving piece
extern GWorldPtr gComputerFaceGood;
extern GWorldPtr gComputerFaceBad;
extern GWorldPtr gComputerFaceMask;
extern RgnHandle gPieceRegion; // the outline of a piece

extern Rect gPieceRect;        // a piece lying on a point
extern Rect gTrayPieceRect;    // a piece standing in the tray
extern Rect gDieRect;          // one die face
extern Rect gCubeRect;         // one cube face at (0,0)
extern Rect gCubeFaceRects[9]; // faces 1-8: each face's slice of the cube strip
extern Rect gHighlightPictureRect;
extern Rect gComputerFacePictureRect;
extern i16 gCubeLeft[2]; // the cube beside the trays: [0] right-hand column, [1] left-hand column
