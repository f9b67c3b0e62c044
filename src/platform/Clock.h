// The tick clock: 60 ticks a second since the program started.
#pragma once

#include <cstdint>

uint32_t tickCount();
// Microseconds since the program started (animation timing).
uint64_t microseconds();
