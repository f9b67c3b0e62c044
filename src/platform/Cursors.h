// The mouse cursor over the program's windows. setCursorById takes a 'CURS' resource (a PNG whose
// "hotspot" text gives "v h") through the resource chain; without one, ids 1-4 are the system's
// I-beam, cross, plus and watch cursors, and 0 (or any other id) is the arrow.
#pragma once

#include "platform/Images.h"
#include "platform/Types.h"

constexpr i16 kArrowCursor = 0;
constexpr i16 kIBeamCursor = 1;
constexpr i16 kCrossCursor = 2;
constexpr i16 kPlusCursor = 3;
constexpr i16 kWatchCursor = 4;

void setCursorById(i16 id);
void setArrowCursor();
// A cursor from an image as it is (RGB32 has no transparency: use a 'CURS' PNG for that).
void setCursorImage(GWorldPtr image, Point hotspot);
void hideCursor();
void showCursor();
i16 currentCursorId(); // the last id set; -1 for an image cursor
