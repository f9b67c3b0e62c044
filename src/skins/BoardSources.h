// Where the next board load takes its resources from: the program's own set (the built-in
// board) or a board file, a single file holding a resource set. The chosen set is made current.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

// The built-in board's name, as the preferences store it.
constexpr const char* kBuiltInBoardName = "builtInBoard";
// The name ending of board files in the open dialog.
constexpr const char* kBoardFileExtensions = "qzb";

// A board file: the folder that holds it and its name.
struct BoardFileSpec {
    Str255 folder;
    Str63 name;
};

extern BoardFileSpec gBoardFileSpec; // the board file to open
extern Str255 gBoardFilePath;        // full path of the current board file (BOARDFILEPATH)
extern Str63 gSavedBoardName;        // BOARDNAME as read at start-up
extern u8 gBuiltInBoard;             // 255: the next load takes the built-in board
extern u8 gDroppedBoardPending;      // 255: the next load opens gBoardFileSpec without a search
extern i16 gAppResFile;              // the program's own resource set
extern i16 gBoardResFile;            // the current board's resource set
extern i16 gPreviousResFile;         // the set that was current before the board's

void useBuiltInBoard();
// Opens gBoardFileSpec, or falls back to the built-in board; 255 either way.
u8 openBoardResourceFile();
// Finds the board file to load and opens it (or falls back to the built-in board): 255 when a
// board is ready to load, 0 when the user cancelled the open dialog.
u8 findBoardFile();
