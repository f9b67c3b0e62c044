/*
 * Works out both pip counts from the board rows and keeps an on/off state per button, written
 * through setButtonState and read back by isButtonEnabled. Most of the other routines do nothing,
 * so callers can run their usual sequence without a visible effect.
 */
#include "board/StandIns.h"

#include "engine/Position.h"

void computePipCounts() {
    i16 pips0 = 0;
    i16 pips1 = 0;
    for (i16 row = 1; row <= 24; ++row) {
        const BoardRow& r = gBoardRows[row];
        // The two sides count in opposite directions: three pieces on point 6 add 18 for owner 0
        // but 57 for owner 1.
        if (r.owner == 0) pips0 = static_cast<i16>(pips0 + r.pointNumber * r.count);
        if (r.owner == 1) pips1 = static_cast<i16>(pips1 + (25 - r.pointNumber) * r.count);
    }
    // Pieces in these rows cost 25 pips each, and the row's owner isn't checked.
    pips0 = static_cast<i16>(pips0 + 25 * (gBoardRows[26].count + gBoardRows[0].count));
    pips1 = static_cast<i16>(pips1 + 25 * (gBoardRows[27].count + gBoardRows[25].count));
    gPipCounts[0] = pips0;
    gPipCounts[1] = pips1;
}

void clearPossibleMoves() {}
void showPossibleMoves() {}

namespace {
i16 gStandInButtonStates[26] = {};
}

void setButtonState(i16 id, i16 on) {
    // Other ids are ignored here and read back as 0, which keeps the index inside the table.
    if (id >= 1 && id <= 25) gStandInButtonStates[id] = on;
}
i16 isButtonEnabled(i16 id) {
    return (id >= 1 && id <= 25) ? gStandInButtonStates[id] : 0;
}
void disableRollButtons() {
    setButtonState(1, 0);
    setButtonState(13, 0);
}
void disableMoveButtons() {
    setButtonState(2, 0);
    setButtonState(6, 0);
    setButtonState(4, 0);
    setButtonState(5, 0);
}
void updateButtons() {}
void nextPieceRect(i16, Rect& rect) {
    rect = Rect{};
}
void clearStatusText() {}

void handleMouseClicks() {}
i16 gStandInPressedButton = 0;
void rollButtonPressed() {
    gStandInPressedButton = 1;
}
void undoLastMove() {}
void doubleButtonPressed() {}
void doneButtonPressed() {
    gStandInPressedButton = 13;
}
void showRemainingRolls() {}
void showPipCounts() {}
void showCubeHint(i16) {}
void showPositionAnalysis() {}
void toggleDrawer() {}
DrawerState gDrawer;
void createDrawer() {}
void layoutDrawerScores() {}
void adjustCursor() {}
void setCursorIDs() {}
void createBoardButtons() {}
void retitleBoardButtons() {}
void relayoutBoardButtons() {}
void toggleFullScreen() {}
void saveBoardScreenShot() {}
