// The board window's dialog-event routine, the hub of play: board buttons, keys typed in the board
// window, window and application events, and the game events (Roll leads to the human's turn, its
// end to the computer's turn, whose end prepares the human's turn again).
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"
#include "shell/ProgramRecord.h"

struct WorkStrings {
    Text16 lastKey; // the upper-cased key being handled
};
extern WorkStrings gWorkStrings;
extern Text16 gPreviousKey; // the upper-cased previous key handled in the board window
extern i16 gAppActive;      // -1 while the program is in front, 0 in the background
extern i16 gTrackedRow;     // the row the possible-move highlight follows; 99 none

// Reads gDialogEvent and acts on it (tables by code, control id, game event and key).
void handleDialogEvent();
// The drawer's push buttons (window 6), by control id.
void controlHitHandler(i16 controlId);
// Installs the drawer-button handler on one control of the drawer.
void installControlHitHandler(i16 controlId);
// A contextual-menu click in the board window: counted as the Control key until the mouse handler
// has handled the click.
void contextClickHandler();
void installContextClickHandler();
