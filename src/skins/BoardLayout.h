// Every place at which the board window draws and tests something, laid out from the board's
// geometry and the frames of its pictures. Recomputed by every layoutBoard call.
#pragma once

#include <string_view>

#include "platform/Types.h"

extern float gPointWidth; // after the layout, the right half's value
extern Rect gMoveLightRect;
extern Rect gComputerFaceRect;
extern Point gPieceGrabOffset;
extern i16 gPieceLayerStep;
extern i16 gPieceWidth;
extern i16 gPieceHeight;
extern Rect gPlayingFieldRect;
extern Rect gCursorZoneRects[4];
extern Rect gRowRects[28];
extern Rect gPieceSlotRects[28][6]; // slots 1-5
extern i16 gTrayPieceHeight;
extern Rect gTrayRects[2][2];         // [player][direction]
extern Rect gTraySlotRects[2][2][16]; // [player][direction][slot 1-15]
extern Rect gDiceSlotRects[2][4];     // [player][slot]
extern Rect gLastRollRects[2][2][2];  // [direction][player][die]
extern i16 gCubeTop[3];               // by cube owner; [2] is set by the cube loaders
extern Rect gCubeRects[2][3];         // [direction][owner]
extern i16 gPipCountFontSize;
extern Rect gUndoZoneRect;
extern Rect gOwnDiceZoneRect;
extern Rect gRollZoneRect;
extern Rect gButtonBarRect;

void layoutBoard();

// The width of a text at a text size; layoutBoard measures "123" in the current port with it.
using TextWidthAtSize = i16 (*)(std::string_view text, i16 size);
// The largest size of 24 or below at which "123" is narrower than 0.67 of a tray column; 1 when none is.
i16 findPipCountFontSize(i16 columnWidth, TextWidthAtSize widthAt);
