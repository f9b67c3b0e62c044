// The two play directions: the home board on the right (0) or on the left (1).
#pragma once

#include "platform/Types.h"

// Lays out the start rows 0 and 25 beside the trays of the given direction.
void layoutOffRows(i16 direction);
// Exchanges the rects of the rows that change places between the two directions.
void mirrorBoardRects();
// Changes the play direction, remakes the empty board with its row numbers and redraws.
void toggleBoardDirection();
