/*
 * Passes the two basic dice drawing steps to the board's image routines; the colour argument is
 * used, not die.colour.
 */
#include "board/BoardItems.h"
#include "engine/Dice.h"

void drawDieFace(const DieRecord& die, i16 colour, bool dimmed, const Rect& rect, GWorld* port) {
    drawDieImage(die.value, colour, dimmed, rect, port);
}

void restoreBoardBehind(const Rect& rect, GWorld* port) { restoreBoardImage(rect, port); }
