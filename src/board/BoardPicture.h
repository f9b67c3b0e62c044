// The empty board picture and the board window around it: its size and place, its title, and
// the players' labels in the drawer.
#pragma once

#include "platform/Images.h"
#include "platform/Text.h"
#include "platform/Types.h"

extern Rect gBoardRect; // the background picture's frame
extern i16 gBoardWidth;
extern i16 gBoardHeight;
extern Rect gBoardWindowRect; // the window's content: the board and the button strip under it
extern GWorldPtr gBoardPort;  // the board window's port, set when the window is made

constexpr i16 kBoardWindow = 1;
// Height of the strip under the board that holds the buttons and the status field.
constexpr i16 kButtonStripHeight = 39;

// The window's background, the dialog grey, as it shows in the strip under the board.
constexpr RGBColor kBoardWindowBackground{56540, 56540, 56540};

// Makes gBoardGWorld: the background with the row numbers of the play direction.
void loadBoardPicture();
// Makes gBoardGWorld again for the present play direction, the row numbers where the load put them.
void remakeBoardPicture();
// Paints the strip under the board in the window's background.
void paintButtonStrip();
// Creates the board window (hidden) for the first board at start-up.
void fitBoardToScreen();
// Moves and resizes the board window for a later board.
void positionBoardWindow();
Str255 setBoardWindowTitle();
void updatePlayerLabels();
// A player's name as the drawer shows it: "*" before the player to move, else two blanks; at most
// 31 characters.
Str255 drawerPlayerLabel(i16 player);
// Shows what was drawn into the board window.
void flushBoardWindow();
