#include "shell/GameEvents.h"

#include "shell/QuitSequence.h"

namespace {

struct HeldEvent {
    i32 id = 0;
    void (*routine)(i32) = nullptr;
};

// Each held event comes from a game event that then returns, so only a few are ever waiting.
constexpr int kHeldCapacity = 64;
HeldEvent gHeld[kHeldCapacity];
int gHeldFirst = 0;
int gHeldCount = 0;
int gNesting = 0;

// The depth comes back however the routine is left.
struct Nested {
    Nested() { ++gNesting; }
    ~Nested() { --gNesting; }
};

} // namespace

void sendDialogEvent(i16 code, i16 id) {
    if (gOnDialogHandler == nullptr) return;
    deliverDialogEvent(code, id, 0, 0);
}

void runGameEvent(i32 id, void (*routine)(i32 id)) {
    if (gQuitting) return;
    if (gNesting >= kMaxNestedGameEvents) {
        if (gHeldCount < kHeldCapacity) {
            gHeld[(gHeldFirst + gHeldCount) % kHeldCapacity] = HeldEvent{id, routine};
            ++gHeldCount;
        }
        return;
    }
    {
        Nested nested;
        routine(id);
    }
    if (gNesting != 0) return;
    while (gHeldCount > 0) {
        const HeldEvent next = gHeld[gHeldFirst];
        gHeldFirst = (gHeldFirst + 1) % kHeldCapacity;
        --gHeldCount;
        if (gQuitting) continue;
        Nested nested;
        next.routine(next.id);
    }
}

int gameEventNesting() {
    return gNesting;
}
