// The application-modal loop of the dialogs that must be answered before play goes on (the comment,
// player-name and dice-entry dialogs). They build their window, call runModalDialog and read their
// fields when it returns; the window stays open for them to close.
#pragma once

#include <cstdint>

#include "platform/Types.h"

constexpr uint32_t kOkCommand = 0x6F6B2020;     // 'ok  ', control 1, the default button (Return)
constexpr uint32_t kCancelCommand = 0x6E6F7421; // 'not!', control 2, the cancel button (Escape)

// Runs the loop on the current output window: 255 when it ended by OK or by the second die picked
// (controls 3 to 8 pick 1 to 6 into gTypedDice), 0 when it ended by Cancel.
u8 runModalDialog();
// The command handler the loop installs; userData is the loop's state.
bool modalCommandHandler(uint32_t command, void* userData);
