// Small services every part uses: pauses, the time of day, the modifier keys, the system's version
// answers and file-existence tests.
#pragma once

#include <ctime>
#include <string_view>

#include "platform/Text.h"
#include "platform/Types.h"

// Waits that long (checking events once first, dispatching none); no wait at all under FASTPLAY.
void pauseSeconds(f32 seconds);
// Seconds since local midnight, 0..86399.
i32 secondsToday();
i32 secondsTodayAt(std::time_t when);
// -1 while the modifier whose bit number is key is held: 8 Command, 9 Shift, 11 Option, 12 Control
// (also while a contextual-menu click is pending); any other number gives 0.
i16 modifierKeyDown(i16 key);
extern u8 gContextClickPending; // 255 after a contextual-menu click in the board window

// The system's answer for a four-character selector, 0 for one it does not answer: 'sysv' the
// system version (0x1050), 'sys1' and 'sys2' its major and minor number.
i32 gestaltValue(uint32_t selector);

// -1 when the file or folder exists.
i16 fileSpecExists(std::string_view path);
i16 fileExists(std::string_view name, std::string_view folder);
// The full path of an item; "" when it would exceed 253 characters.
Str255 fullPath(std::string_view path);
