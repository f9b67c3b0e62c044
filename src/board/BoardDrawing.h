// Composing the whole board from the image set into a window port or an offscreen image.
#pragma once

#include "platform/Images.h"
#include "platform/Types.h"

// The whole board in layer order, and the pip counts also into the board window.
void drawBoard(GWorldPtr port);
// The same without the pip counts.
void redrawBoard(GWorldPtr port);
// The pieces of rows 0-27 and of both trays, over what is there.
void drawPieces(GWorldPtr world);
// Exchanges the two players' pictures; with redraw not 0 also redraws and flips PIECECOLOR.
void swapPieceColors(i16 redraw);
// Disposes the board image set (not the computer's faces); every image becomes absent.
void disposeBoardGraphics();
