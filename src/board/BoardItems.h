// The dice, the cube, the computer's face and the pip counts, each composed over the empty board.
// These are the drawing steps under the game's own drawing routines; each does nothing while the
// images it needs are absent.
#pragma once

#include "platform/Images.h"
#include "platform/Types.h"

// A die face (1-6) of a colour, normal or dimmed, composed over the board and copied to rect.
void drawDieImage(i16 value, i16 colour, bool dimmed, const Rect& rect, GWorldPtr port);
// Clips port to r, leaving the current port as it was.
void clipPort(GWorldPtr port, const Rect& r);
// The empty board copied back into rect of port.
void restoreBoardImage(const Rect& rect, GWorldPtr port);
// Cube face `face` (1-8) composed over the board at `place`.
void drawCubeImage(i16 face, const Rect& place, GWorldPtr port);
// The learn-mode face: the good one for verdict 1, else the bad one.
void drawComputerFaceImage(i16 verdict, GWorldPtr port);
// Both players' pip counts (gPlayerInfo) beside the trays, while the board window is active and
// the board has a tray area.
void drawPipCountTexts(GWorldPtr port);
