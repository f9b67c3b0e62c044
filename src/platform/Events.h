// The event loop and the four handler slots. The shell fills the slots; one pass of the loop
// (runEventLoopPass) hands every user event to them: control hits, keys, close boxes and window
// activation reach gOnDialogHandler as a DialogEventCode in gDialogEvent, menu commands reach
// gOnMenuHandler through gMenuEvent, mouse-downs in a window's content reach gOnMouseHandler.
// checkEvents() only paints and runs timers: user input stays queued until the next pass.
#pragma once

#include <string_view>

#include "platform/Types.h"

using WindowNumber = i16;

// Codes of gDialogEvent.code.
using DialogEventCode = i32;
constexpr DialogEventCode kEventControlHit = 1;   // id: control id
constexpr DialogEventCode kEventCloseBox = 4;     // id: window number
constexpr DialogEventCode kEventDrawContent = 5;  // id: window number
constexpr DialogEventCode kEventKey = 16;         // id: character code; extra: modifiers
constexpr DialogEventCode kEventApplication = 19; // id: 1 activated, 2 deactivated
constexpr DialogEventCode kEventMouseWindow = 20; // id: window the mouse entered or left
constexpr DialogEventCode kEventMouseControl =
    21;                                           // id: control under the mouse (negative: edit text), 0 none
constexpr DialogEventCode kEventWindowMoved = 22; // id: window number
constexpr DialogEventCode kEventPosted = 23;      // id: posted button or game event

struct DialogEvent {
    i32 code = 0;
    i32 id = 0;
    i32 extra = 0;
    WindowNumber window = 0; // the window the event belongs to (0 for posted events)
};

struct MenuEvent {
    i16 menu = 0;
    i16 item = 0;
};

// A raw event as the raw-event slot sees it; the slot consumes it by setting what to kNullEvent.
constexpr u16 kNullEvent = 0;
constexpr u16 kMouseDown = 1;
constexpr u16 kMouseUp = 2;
constexpr u16 kKeyDown = 3;
constexpr u16 kKeyUp = 4;
constexpr u16 kAutoKey = 5;

// Modifier bits of EventRecord.modifiers and currentKeyModifiers().
constexpr u16 kCmdKey = 0x0100; // Ctrl
constexpr u16 kShiftKey = 0x0200;
constexpr u16 kOptionKey = 0x0800;  // Alt
constexpr u16 kControlKey = 0x1000; // Meta, or a right-click

struct EventRecord {
    u16 what = kNullEvent;
    uint32_t message = 0; // keys: character code in the low byte; mouse: window number
    uint32_t when = 0;    // ticks
    Point where;          // window-local
    u16 modifiers = 0;
};

// Character codes of the special keys.
constexpr u8 kEnterChar = 3;
constexpr u8 kBackspaceChar = 8;
constexpr u8 kTabChar = 9;
constexpr u8 kReturnChar = 13;
constexpr u8 kEscapeChar = 27;
constexpr u8 kLeftArrowChar = 28;
constexpr u8 kRightArrowChar = 29;
constexpr u8 kUpArrowChar = 30;
constexpr u8 kDownArrowChar = 31;
constexpr u8 kDeleteChar = 127;

using EventHandlerProc = void (*)();

// The four handler slots; an empty slot drops its events.
extern EventHandlerProc gOnDialogHandler;
extern EventHandlerProc gOnMenuHandler;
extern EventHandlerProc gOnRawEventHandler;
extern EventHandlerProc gOnMouseHandler;

extern DialogEvent gDialogEvent;  // filled before gOnDialogHandler is called
extern MenuEvent gMenuEvent;      // filled before gOnMenuHandler is called
extern EventRecord gRawEvent;     // filled before gOnRawEventHandler is called
extern Point gMousePoint;         // window-local point of the mouse-down for gOnMouseHandler
extern i16 gClickCount;           // 1 single click, 2 double click, ...
extern WindowNumber gMouseWindow; // the window of that mouse-down

// One pass: waits up to timeSliceTicks for an event and delivers at most one of the program's
// own queued events (real input is delivered as it arrives). Returns true when anything was handled.
bool runEventLoopPass(uint32_t timeSliceTicks);
// Runs passes without waiting until nothing is queued (tests; at most maxPasses passes).
void runEventLoopUntilIdle(int maxPasses = 100);
// Paint and timer work only; user input stays queued. Returns 0.
i16 checkEvents();
// Discards all queued user input.
void flushEvents();
void sleepMilliseconds(uint32_t ms);

// Delivers a dialog event at once (through the slot), as the router does. A delivery made while
// another is being handled restores the outer event in gDialogEvent when it returns.
void deliverDialogEvent(i32 code, i32 id, i32 extra, WindowNumber window);
// Queues a draw-content event (code 5) for the window, delivered by the next pass.
void postDrawContent(WindowNumber window);

// Modifier keys held now, as kCmdKey | kShiftKey | kOptionKey | kControlKey bits.
u16 currentKeyModifiers();

// Mouse tracking for drags: these pump the input needed (moves and the release) without
// dispatching anything else; other real input arriving meanwhile is dropped (queued test input waits).
bool button();    // the mouse button is down
bool stillDown(); // the button is still down after the mouse-down being handled
bool waitMouseUp();
void getMouse(Point& where); // local to the current port's window; global for an offscreen port
Point getGlobalMouse();

// The context-click hook: called before a right-click (or Control-click) mouse-down is handled.
void setContextClickHook(WindowNumber window, void (*hook)());

bool isApplicationActive();

// ---- Injected input for tests (no display needed). Each call queues one event, handled by the
// next runEventLoopPass (or by a modal loop or stillDown, like real input).
// Clicks a control as the user would: the control's own behaviour (check box toggle, radio
// selection, tab or popup item = part, slider value = part) and then the hit. A hidden or
// disabled control cannot be hit.
void injectControlClick(WindowNumber window, i16 controlId, i32 part = 0);
// A key typed into the front window; charCode as in EventRecord, modifiers as kCmdKey...
void injectKey(u8 charCode, u16 modifiers = 0, bool autoRepeat = false);
// Types text into the front window, one key per character (UTF-8).
void injectText(std::string_view text);
void injectMouseDown(WindowNumber window, Point local, u16 modifiers = 0, i16 clickCount = 1,
                     bool rightButton = false);
void injectMouseMove(WindowNumber window, Point local);
void injectMouseUp(WindowNumber window, Point local);
void injectMenuChoice(i16 menuId, i16 item);
void injectCloseBox(WindowNumber window);
void injectApplicationActive(bool active);
void injectMouseEnteredWindow(WindowNumber window);
// Modifiers reported as held by currentKeyModifiers while no key event says otherwise (tests).
void setHeldModifiersForTesting(u16 modifiers);
void clearHeldModifiersForTesting();
// Number of events still queued for delivery.
int pendingEventCount();
