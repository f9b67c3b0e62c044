// Game events: the engine and the board window hand control on by posting a GameEvent, which is a
// synchronous nested call of the routine in the dialog-event slot (code 23, the event as id).
#pragma once

#include "platform/Events.h"
#include "platform/Types.h"

// Calls the routine in gOnDialogHandler at once with the code and id and returns after it has
// returned; dropped while the slot is empty (early start-up). Posting game event n is
// sendDialogEvent(23, n).
void sendDialogEvent(i16 code, i16 id);

// Runs the routine of a game event that reached the dialog-event routine. Once quitting has
// begun game events are dropped. Long automatic chains (the computer's turn posting the human's,
// which rolls automatically and posts the computer's again...) would nest without bound, so from
// kMaxNestedGameEvents nested game events on an event is held back and run by the outermost one,
// once the nested calls have returned. Below that depth every game event is a plain nested call.
void runGameEvent(i32 id, void (*routine)(i32 id));

constexpr int kMaxNestedGameEvents = 32;

// The number of game events now running (0 outside any); for tests.
int gameEventNesting();
