// The dice: where every die comes from, the roll of a turn and the opening roll, the current and
// the previous rolls, the roll counts, and the drawing of the dice on the board.
#pragma once

#include "platform/Types.h"

struct DieRecord {
    i16 value = 0;  // 1-6; 0 = no die
    u8 used = 0;    // gDice, gForcedDice: played this turn; gLastRolls: hidden
    i16 colour = 0; // whose die pictures draw it
    Rect rect;      // where it is drawn on the board
};

constexpr int kDicePoolSlots = 30;

extern DieRecord gDice[4];         // the current roll; on doubles dice 2 and 3 repeat die 0
extern DieRecord gLastRolls[2][2]; // per player and die: the previous roll beside the board
extern DieRecord gForcedDice[2];   // taken by every roll while gForcedDicePending is set
extern u8 gForcedDicePending;
extern i16 gTypedDice[2];                 // the dice typed in the "Input Dice Roll" dialog
extern u8 gDoublesRolled;                 // 255 when the current roll is doubles
extern i16 gDicePool[kDicePoolSlots + 1]; // slots 1-30
extern i32 gDiceRollCounts[2][7][7];      // per player, first die 1-6, second die 1-6
extern i16 gPipsMoved;                    // pips moved so far in the current turn

// A random whole number from 1 to n (1 for n = 0); every random choice of the program uses it.
i32 randomInt(i32 n);
void initDicePool();
// The next pre-rolled die while the table is in use, else a die from the pool; always 1-6.
i16 nextDie();
// A die from the pool whatever the table: the slot taken is refilled at once.
i16 nextPoolDie();
// Rolls for the active player, or the opening roll while it is pending.
i16 rollDice();
i16 openingDieValue(i16 die);
void layoutDiceRects();
void setDiceVisible(i16 on);
void markDiceUsedForMove();
void redrawUsedDiceOfMove();

// Drawing. The port is the board window's or an offscreen image; while the board window's images
// do not exist these draw nothing.
struct GWorld;

void drawDice(GWorld* port);
void drawDie(i16 die, GWorld* port);
void drawUsedDie(i16 die, GWorld* port);
void drawLastRollDie(i16 player, i16 die, GWorld* port);
void drawLastRolls(GWorld* port);
void eraseLastRolls(GWorld* port);
void eraseDice();
void flashRandomDice();

// The two drawing steps under the routines above: a die face (value 1-6, colour 0-1) composed over
// the empty board and copied to rect in port, and the empty board copied back into rect. Both do
// nothing until the board window's images exist.
void drawDieFace(const DieRecord& die, i16 colour, bool dimmed, const Rect& rect, GWorld* port);
void restoreBoardBehind(const Rect& rect, GWorld* port);
