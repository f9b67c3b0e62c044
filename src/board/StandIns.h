// Routines of the board window that other folders call before the board window provides them.
#pragma once

#include "board/BoardDirection.h"
#include "board/BoardDrawing.h"
#include "board/BoardItems.h"
#include "board/BoardPicture.h"
#include "board/MoveHighlights.h"
#include "platform/Text.h"
#include "platform/Types.h"
#include "skins/BoardLayout.h"

void computePipCounts();
void clearPossibleMoves();
void showPossibleMoves();
void setButtonState(i16 id, i16 on);
i16 isButtonEnabled(i16 id);
void disableRollButtons();
void disableMoveButtons();
void updateButtons();
void nextPieceRect(i16 row, Rect& rect);
void clearStatusText();
void flushBoardWindow();

// The drawer beside the board window.
struct DrawerState {
    u8 available = 0; // 255 where the system offers drawers
    u8 open = 0;
};
extern DrawerState gDrawer;
void createDrawer();
void layoutDrawerScores();

// The mouse handler, the turn buttons, the analysis displays, the cursor, the button layout,
// full-screen mode, the piece colours and the board picture.
void handleMouseClicks();
// Tests: the last turn button the stand-ins below were pressed as (1 Roll, 13 Done), 0 none.
extern i16 gStandInPressedButton;
void rollButtonPressed();
void undoLastMove();
void doubleButtonPressed();
void doneButtonPressed();
void showRemainingRolls();
void showPipCounts();
void showCubeHint(i16 takeQuestion);
void showPositionAnalysis();
void toggleDrawer();
void adjustCursor();
void setCursorIDs();
void createBoardButtons();
void retitleBoardButtons();
void relayoutBoardButtons();
void toggleFullScreen();
void saveBoardScreenShot();
