/*
 * Both counters come from the steady clock, so changing the system time does not move them, and
 * each counts from its own first call.
 */
#include "platform/Clock.h"

#include <chrono>

uint32_t tickCount() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Multiplying before dividing keeps short times: 50 ms gives 3000 / 1000 = 3 ticks.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * 60 /
                                 1000);
}

uint64_t microseconds() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}
