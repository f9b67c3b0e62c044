/*
 * Runs the event loop on top of Qt: a pass lets Qt process its events, then takes one event off an
 * internal queue and routes it to a handler slot or to the control, key, mouse or menu code.
 * Injected input and posted events share that queue and leave it in order, except that mouse
 * tracking pulls moves and releases out ahead of the rest. Modal loops keep a stack of windows,
 * and its top decides which queued events get through. Mouse state and the current dialog event
 * are plain globals without locks, so all of this belongs on one thread.
 */
#include "platform/Events.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <chrono>
#include <deque>
#include <thread>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/WindowRecords.h"

EventHandlerProc gOnDialogHandler = nullptr;
EventHandlerProc gOnMenuHandler = nullptr;
EventHandlerProc gOnRawEventHandler = nullptr;
EventHandlerProc gOnMouseHandler = nullptr;

DialogEvent gDialogEvent;
MenuEvent gMenuEvent;
EventRecord gRawEvent;
Point gMousePoint;
i16 gClickCount = 0;
WindowNumber gMouseWindow = 0;

namespace {

std::deque<QueuedEvent>& queue() {
    static std::deque<QueuedEvent> q;
    return q;
}

std::vector<WindowNumber>& modalStack() {
    static std::vector<WindowNumber> stack;
    return stack;
}

// A count rather than a flag, so isTracking() stays true until the outermost tracking call or
// flush has ended.
int gTrackingDepth = 0;
bool gButtonDown = false;
QPoint gMouseGlobal;
// While this is set, gHeldModifiers replaces the real keyboard state, and a zero there means that
// no modifier is held.
bool gHeldOverride = false;
u16 gHeldModifiers = 0;
bool gApplicationActive = true;

// Without a Qt application this does nothing, and queued events can still be delivered.
void processQt(bool userInput) {
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

QPoint globalOf(WindowNumber window, Point local) {
    Point p = local;
    localToGlobal(window, p);
    return QPoint(p.h, p.v);
}

// Delivers one queued event as the router does for real input.
void deliver(const QueuedEvent& e) {
    WindowNumber modal = modalWindow();
    switch (e.kind) {
    case QueuedEvent::Kind::Dialog:
        // While a modal window is up, close boxes, keys and control hits meant for another window
        // are dropped for good, not postponed. Other codes, such as draw-content, still pass, so
        // the windows behind can be redrawn. Events with window 0 belong to no window and pass
        // too.
        if (modal != 0 && e.window != 0 && e.window != modal &&
            (e.code == kEventCloseBox || e.code == kEventKey || e.code == kEventControlHit))
            return;
        deliverDialogEvent(e.code, e.id, e.extra, e.window);
        return;
    case QueuedEvent::Kind::ControlClick: {
        if (modal != 0 && e.window != modal) return;
        if (WindowRecord* w = findWindow(e.window)) controlHit(w, static_cast<i16>(e.id), e.extra, true);
        return;
    }
    case QueuedEvent::Kind::Key: {
        // Keys go to whichever window is in front at delivery time, not at the time they were
        // queued.
        WindowRecord* w = findWindow(frontWindow());
        if (w) routeKey(w, static_cast<u8>(e.id), e.modifiers, e.autoRepeat, false, e.text, true);
        return;
    }
    case QueuedEvent::Kind::MouseDown: {
        WindowRecord* w = findWindow(e.window);
        if (!w) return;
        noteMousePosition(globalOf(e.window, e.where));
        // Found before routing because routeMouseDown needs to know whether the press landed on a
        // control. If it returns true the press is used up, and the control hit below is skipped.
        i16 onControl = controlAtPoint(w, e.where);
        if (routeMouseDown(w, e.where, e.modifiers, e.clicks, e.rightButton, onControl != 0, true) ||
            !onControl)
            return;
        // A press on a control is a click on it once the button comes up.
        noteMouseButton(false);
        // The button is already marked as up here, so a handler that polls stillDown() during the
        // hit does not start a drag.
        controlHit(w, onControl, 0, true);
        return;
    }
    case QueuedEvent::Kind::MouseMove:
        // The local point is converted at delivery, so a window moved since the event was queued
        // gives the position relative to its new place.
        noteMousePosition(globalOf(e.window, e.where));
        return;
    case QueuedEvent::Kind::MouseUp:
        noteMousePosition(globalOf(e.window, e.where));
        noteMouseButton(false);
        return;
    case QueuedEvent::Kind::Menu:
        if (modal == 0) chooseMenuItem(static_cast<i16>(e.id), static_cast<i16>(e.extra));
        return;
    }
}

bool deliverNext() {
    if (queue().empty()) return false;
    // The event is copied and removed before delivery, because a handler may queue more events or
    // run a nested loop that takes from the same queue.
    QueuedEvent e = queue().front();
    queue().pop_front();
    deliver(e);
    return true;
}

// While tracking, only moves and the release count: one of them per call, so that a drag loop
// sees every step of injected input.
void applyQueuedMouse() {
    auto& q = queue();
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->kind == QueuedEvent::Kind::MouseMove || it->kind == QueuedEvent::Kind::MouseUp) {
            // Copied and erased first, as in deliverNext(), and the search ends right after
            // delivery because the iterator is no longer valid. Events of other kinds are stepped
            // over and keep their order.
            QueuedEvent e = *it;
            q.erase(it);
            deliver(e);
            return;
        }
    }
}

void pumpForTracking() {
    ++gTrackingDepth;
    // The raised depth makes isTracking() true while Qt dispatches, which lets the router tell
    // input arriving during a drag from ordinary input.
    processQt(true);
    applyQueuedMouse();
    --gTrackingDepth;
}

} // namespace

// ---- Shared with the router

void queueEvent(const QueuedEvent& event) {
    queue().push_back(event);
}
void noteMousePosition(QPoint global) {
    gMouseGlobal = global;
}
void noteMouseButton(bool down) {
    gButtonDown = down;
}
WindowNumber modalWindow() {
    return modalStack().empty() ? 0 : modalStack().back();
}
bool isTracking() {
    return gTrackingDepth > 0;
}

// ---- The loop

bool gRealInputHandled = false;

bool runEventLoopPass(uint32_t timeSliceTicks) {
    // Cleared at the start so that a true value below means real input was handled during this
    // pass. Qt runs first, yet a queued event is still tried before the flag is looked at, so one
    // pass can handle both.
    gRealInputHandled = false;
    processQt(true);
    if (deliverNext()) return true;
    if (gRealInputHandled) return true;
    // A tick is a sixtieth of a second: 2 ticks give 2000 / 60 = 33 ms after integer division.
    // With 0 ticks the deadline has passed at once, so the pass polls without sleeping.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeSliceTicks * 1000 / 60);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        processQt(true);
        if (deliverNext() || gRealInputHandled) return true;
    }
    return false;
}

void runEventLoopUntilIdle(int maxPasses) {
    for (int i = 0; i < maxPasses; ++i) {
        runEventLoopPass(0);
        if (queue().empty()) {
            // Qt work such as a timer may queue new events, so the queue counts as idle only if it
            // is still empty after one more round. If handlers keep posting, the loop gives up
            // after maxPasses with events left over.
            processQt(true);
            if (queue().empty()) return;
        }
    }
}

i16 checkEvents() {
    // Qt holds back user input under this flag and delivers it on a later call that allows it.
    processQt(false);
    return 0;
}

void flushEvents() {
    ++gTrackingDepth; // real input arriving now is eaten
    processQt(true);
    --gTrackingDepth;
    auto& q = queue();
    for (auto it = q.begin(); it != q.end();) {
        // Dialog events stay queued in their order, so a pending redraw or activation notice
        // survives the flush.
        bool input = it->kind != QueuedEvent::Kind::Dialog;
        it = input ? q.erase(it) : std::next(it);
    }
}

void sleepMilliseconds(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
int gDeliveryDepth = 0;

// A routine that posts an event (a game event, a button the key filter presses) goes on handling
// its own event afterwards, so a nested delivery gives the outer event back when it returns,
// however it is left.
struct OuterEventKept {
    // Both members are initialised before the constructor body raises the depth. The outermost
    // delivery therefore sees depth 0 and restores nothing, while one made inside a handler sees 1
    // or more and puts the saved event back.
    DialogEvent outer = gDialogEvent;
    bool nested = gDeliveryDepth > 0;
    OuterEventKept() { ++gDeliveryDepth; }
    ~OuterEventKept() {
        --gDeliveryDepth;
        if (nested) gDialogEvent = outer;
    }
};
} // namespace

void deliverDialogEvent(i32 code, i32 id, i32 extra, WindowNumber window) {
    // Tested before the guard is built, so with an empty slot gDialogEvent and the depth stay
    // untouched.
    if (!gOnDialogHandler) return;
    OuterEventKept kept;
    gDialogEvent.code = code;
    gDialogEvent.id = id;
    gDialogEvent.extra = extra;
    gDialogEvent.window = window;
    gOnDialogHandler();
}

void postDrawContent(WindowNumber window) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Dialog;
    e.window = window;
    e.code = kEventDrawContent;
    e.id = window;
    queueEvent(e);
}

// ---- Modifiers and the mouse

u16 gRoutingModifiers = 0;
bool gRoutingModifiersSet = false;

u16 currentKeyModifiers() {
    // Modifiers set for the event being routed win over the test override, and that wins over the
    // keyboard. A handler thus sees the keys that belong to its event, even if they have been
    // released since.
    if (gRoutingModifiersSet) return gRoutingModifiers;
    if (gHeldOverride) return gHeldModifiers;
    if (QGuiApplication::instance() == nullptr) return 0;
    Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    u16 bits = 0;
    // Ctrl takes the command role and Meta the control role; Ctrl with Shift gives 0x0100 | 0x0200
    // = 0x0300.
    if (m & Qt::ControlModifier) bits |= kCmdKey;
    if (m & Qt::ShiftModifier) bits |= kShiftKey;
    if (m & Qt::AltModifier) bits |= kOptionKey;
    if (m & Qt::MetaModifier) bits |= kControlKey;
    return bits;
}

void setHeldModifiersForTesting(u16 modifiers) {
    gHeldOverride = true;
    gHeldModifiers = modifiers;
}

void clearHeldModifiersForTesting() {
    gHeldOverride = false;
    gHeldModifiers = 0;
}

bool button() {
    pumpForTracking();
    return gButtonDown;
}

// Each call pumps once and applies at most one queued move or release, so a drag loop must keep
// calling it to make progress.
bool stillDown() {
    pumpForTracking();
    return gButtonDown;
}

bool waitMouseUp() {
    // Does not block: true means the button is still down, so callers loop until it returns false.
    return stillDown();
}

Point getGlobalMouse() {
    QPoint g = gMouseGlobal;
    // Point takes the vertical coordinate first, the reverse of QPoint.
    return Point{static_cast<i16>(g.y()), static_cast<i16>(g.x())};
}

void getMouse(Point& where) {
    where = getGlobalMouse();
    WindowNumber window = currentPortWindow();
    if (window != 0) globalToLocal(window, where);
}

void setContextClickHook(WindowNumber window, void (*hook)()) {
    if (WindowRecord* w = findWindow(window)) w->contextHook = hook;
}

bool isApplicationActive() {
    return gApplicationActive;
}

void noteApplicationActive(bool active) {
    // Repeated reports of the same state queue nothing, so handlers see only real changes.
    if (active == gApplicationActive) return;
    gApplicationActive = active;
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Dialog;
    e.code = kEventApplication;
    e.id = active ? 1 : 2;
    queueEvent(e);
}

// ---- Modal loops

void runAppModalLoopForWindow(WindowNumber window) {
    WindowRecord* w = findWindow(window);
    if (!w) return;
    // Cleared on entry so that a quit request left from an earlier run cannot end this one at
    // once.
    w->modalQuit = false;
    // Pushed before the window is shown, so modalWindow() already names it for anything that
    // showing it triggers.
    modalStack().push_back(window);
    showWindow(window);
    for (;;) {
        // The record is looked up again before each pass, because a handler may close the window
        // and leave the first pointer dangling. A closed window ends the loop just as a quit
        // request does.
        WindowRecord* now = findWindow(window);
        if (!now || now->modalQuit) break;
        runEventLoopPass(2);
    }
    modalStack().erase(std::find(modalStack().begin(), modalStack().end(), window));
}

void quitAppModalLoopForWindow(WindowNumber window) {
    // Only sets a flag; the loop notices it once the running handler and its pass have returned.
    // An outer loop must also wait for the loops nested inside it.
    if (WindowRecord* w = findWindow(window)) w->modalQuit = true;
}

bool isModalLoopRunning() {
    return !modalStack().empty();
}

// ---- Injected input

void injectControlClick(WindowNumber window, i16 controlId, i32 part) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::ControlClick;
    e.window = window;
    e.id = controlId;
    e.extra = part;
    queueEvent(e);
}

void injectKey(u8 charCode, u16 modifiers, bool autoRepeat) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Key;
    e.id = charCode;
    e.modifiers = modifiers;
    e.autoRepeat = autoRepeat;
    // Only printable ASCII, 32 to 126, carries text; control codes and delete (127) travel as a
    // character code alone.
    if (charCode >= 32 && charCode < 127) e.text = std::string(1, static_cast<char>(charCode));
    queueEvent(e);
}

void injectText(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 1;
        u8 lead = static_cast<u8>(text[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        // A sequence cut off at the end of the text is shortened to the bytes left, so the reads
        // below stay in bounds.
        len = std::min(len, text.size() - i);
        QueuedEvent e;
        e.kind = QueuedEvent::Kind::Key;
        QString ch = QString::fromUtf8(text.data() + i, static_cast<qsizetype>(len));
        uint code = ch.isEmpty() ? 0 : ch.toUcs4().value(0);
        // Codes from 256 up do not fit a character code and become 0, with the character kept in
        // the text. For example C3 A9 is two bytes with code 233 and keeps its id, while E2 82 AC
        // is three bytes with code 8364 and gets id 0.
        e.id = code < 256 ? static_cast<i32>(code) : 0;
        e.text = std::string(text.substr(i, len));
        if (len == 1 && lead < 32) e.text.clear();
        queueEvent(e);
        i += len;
    }
}

void injectMouseDown(WindowNumber window, Point local, u16 modifiers, i16 clickCount, bool rightButton) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::MouseDown;
    e.window = window;
    e.where = local;
    e.modifiers = modifiers;
    e.clicks = clickCount;
    e.rightButton = rightButton;
    queueEvent(e);
}

void injectMouseMove(WindowNumber window, Point local) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::MouseMove;
    e.window = window;
    e.where = local;
    queueEvent(e);
}

void injectMouseUp(WindowNumber window, Point local) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::MouseUp;
    e.window = window;
    e.where = local;
    queueEvent(e);
}

void injectMenuChoice(i16 menuId, i16 item) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Menu;
    e.id = menuId;
    e.extra = item;
    queueEvent(e);
}

void injectCloseBox(WindowNumber window) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Dialog;
    e.window = window;
    e.code = kEventCloseBox;
    e.id = window;
    queueEvent(e);
}

void injectApplicationActive(bool active) {
    noteApplicationActive(active);
}

void injectMouseEnteredWindow(WindowNumber window) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Dialog;
    e.window = window;
    e.code = kEventMouseWindow;
    e.id = window;
    queueEvent(e);
}

int pendingEventCount() {
    return static_cast<int>(queue().size());
}
