// The possible-move highlights: one per row, laid out with the rows and mirrored with them.
#pragma once

#include "platform/Images.h"
#include "platform/Types.h"

struct RowHighlight {
    Rect rect;          // where the row's highlight is drawn
    u8 highlighted = 0; // 255 lit
};

extern RowHighlight gRowHighlights[31];

// One highlight at the row's rect: the board's highlight picture, or a green bar on boards without one.
void drawMoveHighlight(i16 row, GWorldPtr port);
// Every lit highlight of rows 1-29.
void drawPossibleMoves(GWorldPtr port);
