// Loading a board's artwork into the image set: the single entry of a load of the built-in board
// or a board file, and its steps.
#pragma once

#include "platform/Types.h"

// Loads the board the board choice names and makes it current: 255 when a board was loaded (also
// the built-in board as a fallback), 0 when the user cancelled the choice of a board file.
u8 loadGraphics();
// The computer's two faces and their mask, once at start-up.
void loadComputerFacePictures();

void loadPiecePictures();
void makePieceRegion();
void loadDicePictures();
void loadHighlightPictures();
void loadCubePictures();
