// Turns the toolkit's input into the program's events: keys and mouse-downs pass the raw-event slot,
// Command keys choose menu items, other keys become key events of the window, clicks on controls
// become control hits and clicks in a document's content go to the mouse slot.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Clock.h"
#include "platform/Menus.h"
#include "platform/WindowRecords.h"

namespace {

// Keeps the modifiers of the event being routed visible to currentKeyModifiers.
class RoutingModifiers {
  public:
    // Saves the outer values, so an event routed from inside another event's handler puts them
    // back when it ends. Instances must therefore live on the stack of the routing call.
    explicit RoutingModifiers(u16 modifiers) : savedSet_(gRoutingModifiersSet), saved_(gRoutingModifiers) {
        gRoutingModifiersSet = true;
        gRoutingModifiers = modifiers;
    }
    ~RoutingModifiers() {
        gRoutingModifiersSet = savedSet_;
        gRoutingModifiers = saved_;
    }

  private:
    bool savedSet_;
    u16 saved_;
};

// The toolkit's ControlModifier counts as Command and its MetaModifier as Control. On macOS that
// matches the physical keys, since Qt swaps the two there; elsewhere the Ctrl key acts as Command.
u16 modifierBits(Qt::KeyboardModifiers m) {
    u16 bits = 0;
    if (m & Qt::ControlModifier) bits |= kCmdKey;
    if (m & Qt::ShiftModifier) bits |= kShiftKey;
    if (m & Qt::AltModifier) bits |= kOptionKey;
    if (m & Qt::MetaModifier) bits |= kControlKey;
    return bits;
}

// The character code of a key press: special keys by their old codes, letters as typed.
u8 charCodeOf(const QKeyEvent* e, bool command) {
    switch (e->key()) {
    case Qt::Key_Return:
        return kReturnChar;
    case Qt::Key_Enter:
        return kEnterChar;
    case Qt::Key_Escape:
        return kEscapeChar;
    case Qt::Key_Backspace:
        return kBackspaceChar;
    case Qt::Key_Tab:
        return kTabChar;
    case Qt::Key_Delete:
        return kDeleteChar;
    case Qt::Key_Left:
        return kLeftArrowChar;
    case Qt::Key_Right:
        return kRightArrowChar;
    case Qt::Key_Up:
        return kUpArrowChar;
    case Qt::Key_Down:
        return kDownArrowChar;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return 4;
    case Qt::Key_PageUp:
        return 11;
    case Qt::Key_PageDown:
        return 12;
    default:
        break;
    }
    if (command && e->key() >= 0x20 && e->key() < 0x7F) {
        // With Command held the toolkit gives control characters: take the key itself.
        char c = static_cast<char>(e->key());
        // Letter key codes are the capitals, whatever Shift does. Command-S without Shift arrives
        // as 0x53 and becomes 0x53 - 0x41 + 0x61 = 0x73, 's'; with Shift it stays 'S'.
        if (c >= 'A' && c <= 'Z' && !(e->modifiers() & Qt::ShiftModifier))
            c = static_cast<char>(c - 'A' + 'a');
        return static_cast<u8>(c);
    }
    QString text = e->text();
    if (text.isEmpty()) return 0;
    // Only the first code point counts, and it must fit in a byte: U+00E9 gives 233, while U+20AC
    // gives 0, the same as a key with no text.
    uint code = text.toUcs4().value(0);
    return code < 256 ? static_cast<u8>(code) : 0;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

// Calls the raw-event slot; true when it consumed the event.
bool rawEventConsumed(u16 what, uint32_t message, Point where, u16 modifiers) {
    // Without a slot, or while a modal loop runs, the event counts as not consumed and routing
    // goes on.
    if (!gOnRawEventHandler || modalWindow() != 0) return false;
    gRawEvent.what = what;
    gRawEvent.message = message;
    gRawEvent.when = tickCount();
    gRawEvent.where = where;
    gRawEvent.modifiers = modifiers;
    gOnRawEventHandler();
    // The handler takes no arguments and returns nothing: it reads gRawEvent and swallows the
    // event by setting its what to kNullEvent.
    return gRawEvent.what == kNullEvent;
}

// True for widgets at any depth below the content, so a control's inner widgets count too. The
// content itself does not.
bool isControlWidget(WindowRecord* w, const QWidget* widget) {
    return widget && w && w->content && widget != w->content && w->content->isAncestorOf(widget);
}

class InputFilter : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    i16 lastControlUnderMouse_ = 0;
    WindowNumber lastWindowUnderMouse_ = 0;
};

// Sees the events of the whole application before their targets do. Returning true stops an event
// here; false lets the widget handle it as usual.
bool InputFilter::eventFilter(QObject* object, QEvent* event) {
    if (!object->isWidgetType()) {
        if (event->type() == QEvent::ApplicationStateChange)
            noteApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
        return false;
    }
    auto* widget = static_cast<QWidget*>(object);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    WindowRecord* w = windowOfWidget(widget);
    if (!w) return false;

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (isModifierKey(k->key())) return false;
        if (isTracking()) return true;
        u16 mods = modifierBits(k->modifiers());
        u8 ch = charCodeOf(k, (mods & kCmdKey) != 0);
        i16 edit = focusedEditText(w);
        ControlRecord* editRecord = edit ? findControl(w, edit) : nullptr;
        // True only if this event is going to the focused edit text's own widget, because only
        // then can the toolkit do the typing.
        bool editFocus = editRecord && editRecord->widget == widget;
        // A key without a byte code is dropped, except in a focused edit text: a character above
        // 255 has code 0 but must still reach the field.
        if (ch == 0 && !editFocus) return true;
        gRealInputHandled = true;
        return routeKey(w, ch, mods, k->isAutoRepeat(), editFocus, k->text().toStdString(), false);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        noteMousePosition(m->globalPosition().toPoint());
        if (isTracking()) return true;
        // The menu bar is the toolkit's own, unless a modal loop runs elsewhere.
        if (w->menuBar && (widget == w->menuBar || w->menuBar->isAncestorOf(widget)))
            return modalWindow() != 0 && modalWindow() != w->number;
        if (!(widget == w->content || isControlWidget(w, widget))) return false;
        QPoint local = w->content->mapFromGlobal(m->globalPosition().toPoint());
        // Point holds the vertical coordinate first, hence y before x.
        Point where{static_cast<i16>(local.y()), static_cast<i16>(local.x())};
        bool right = m->button() == Qt::RightButton;
        i16 clicks = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
        gRealInputHandled = true;
        // A left click on a control that routeMouseDown leaves alone returns false below, so the
        // widget gets its press. Clicks on the bare content stop here.
        bool onControl = widget != w->content;
        bool eaten = routeMouseDown(w, where, modifierBits(m->modifiers()), clicks, right, onControl, false);
        // Right-clicks never work a control.
        return eaten || !onControl || right;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        noteMousePosition(m->globalPosition().toPoint());
        // Must come before the tracking test, which returns early; otherwise the button would
        // still be recorded as down after a release during tracking.
        noteMouseButton(false);
        if (isTracking()) return true;
        return false;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        noteMousePosition(m->globalPosition().toPoint());
        if (isTracking()) return true;
        QPoint local = w->content->mapFromGlobal(m->globalPosition().toPoint());
        i16 id = controlAtPoint(w, Point{static_cast<i16>(local.y()), static_cast<i16>(local.x())});
        // Edit texts are reported by negated id: hovering over edit text 7 queues -7, over another
        // control 7, and over none 0.
        if (id != 0 && findControl(w, id) && findControl(w, id)->kind == ControlKind::EditText)
            id = static_cast<i16>(-id);
        // Queues an event only on a change, not for each pixel moved. The window is compared as
        // well, because two windows can use the same control id.
        if (id != lastControlUnderMouse_ || w->number != lastWindowUnderMouse_) {
            lastControlUnderMouse_ = id;
            lastWindowUnderMouse_ = w->number;
            QueuedEvent e;
            e.kind = QueuedEvent::Kind::Dialog;
            e.window = w->number;
            e.code = kEventMouseControl;
            e.id = id;
            queueEvent(e);
        }
        return false;
    }
    case QEvent::Enter:
    case QEvent::Leave: {
        // Child widgets get their own enter and leave events; only those of the frame concern the
        // whole window.
        if (widget != w->frame) return false;
        QueuedEvent e;
        e.kind = QueuedEvent::Kind::Dialog;
        e.window = w->number;
        e.code = kEventMouseWindow;
        e.id = w->number;
        queueEvent(e);
        return false;
    }
    default:
        return false;
    }
}

} // namespace

void installInputFilter() {
    static InputFilter* filter = nullptr;
    // Safe to repeat: a call before the application object exists does nothing, and once the
    // filter is in place later calls return at once.
    if (filter || !QApplication::instance()) return;
    filter = new InputFilter;
    QApplication::instance()->installEventFilter(filter);
}

// Returns true when the key is used up and false when the toolkit's widget must process it. The
// steps run in order and the first taker wins. Injected keys never return false, whatever has the
// focus.
bool routeKey(WindowRecord* w, u8 charCode, u16 modifiers, bool autoRepeat, bool realEditFocus,
              std::string_view utf8, bool injected) {
    WindowNumber modal = modalWindow();
    if (modal != 0 && w->number != modal) return true;
    RoutingModifiers held(modifiers);
    WindowNumber number = w->number;

    // 1. The raw-event slot may swallow the key.
    uint32_t message = charCode;
    if (rawEventConsumed(autoRepeat ? kAutoKey : kKeyDown, message, Point{}, modifiers)) return true;
    // The slot's handler may have disposed of the window, so the record is looked up again by
    // number before it is used.
    w = findWindow(number);
    if (!w) return true;

    // 2. In a modal loop the default and cancel buttons answer Return, Enter, Escape and Command-period.
    if (modal != 0) {
        bool command = (modifiers & kCmdKey) != 0;
        if (!command && (charCode == kReturnChar || charCode == kEnterChar) && w->defaultButton) {
            // Holding the key down presses the button once; the repeats are swallowed without a
            // press.
            if (!autoRepeat) pressControl(w, w->defaultButton);
            return true;
        }
        if (((!command && charCode == kEscapeChar) || (command && charCode == '.')) && w->cancelButton) {
            if (!autoRepeat) pressControl(w, w->cancelButton);
            return true;
        }
    }

    // 3. Command keys choose menu items.
    if ((modifiers & kCmdKey) && modal == 0) {
        MenuEvent choice;
        // A Command key that matches no menu item goes on to the steps below.
        if (menuKey(static_cast<char>(charCode), choice)) {
            chooseMenuItem(choice.menu, choice.item);
            return true;
        }
    }

    // 4. An edit text with the focus takes the key.
    i16 edit = focusedEditText(w);
    // Return, Enter, Escape and Tab pass by the field even while it has the focus, and end as key
    // events of the window.
    if (edit != 0 && !(modifiers & kCmdKey) && charCode != kReturnChar && charCode != kEnterChar &&
        charCode != kEscapeChar && charCode != kTabChar) {
        if (!injected && realEditFocus) return false; // the toolkit edits the text itself
        typeIntoEditText(w, edit, charCode, utf8);
        return true;
    }
    if (!injected && realEditFocus && (modifiers & kCmdKey)) return false; // copy and paste in the field

    // 5. Otherwise the window's key event.
    deliverDialogEvent(kEventKey, charCode, modifiers, number);
    return true;
}

// Returns false only when the press is on a control, leaving the widget to act on it; true means
// the click was dealt with here.
bool routeMouseDown(WindowRecord* w, Point local, u16 modifiers, i16 clicks, bool rightButton, bool onControl,
                    bool injected) {
    (void)injected;
    WindowNumber modal = modalWindow();
    if (modal != 0 && w->number != modal) {
        QApplication::beep();
        return true;
    }
    WindowNumber number = w->number;
    // A right click counts as a Control-click. The bit is added before the modifiers are
    // published, so handlers that ask for them see it too.
    if (rightButton) modifiers |= kControlKey;
    RoutingModifiers held(modifiers);
    // Drawers are not raised by a click. For other windows, the click that brings them forward
    // also carries on through the steps below.
    if (w->kind != WindowKind::Drawer && frontWindow() != number) bringToFront(w);
    if ((rightButton || (modifiers & kControlKey)) && w->contextHook) w->contextHook();

    if (rawEventConsumed(kMouseDown, static_cast<uint32_t>(number), local, modifiers)) return true;
    w = findWindow(number);
    if (!w) return true;
    // Recorded before the control and mouse-slot branches, so both run with the button marked as
    // down.
    noteMouseButton(true);
    if (onControl) return false;
    if (w->kind != WindowKind::Document) return true;
    // The mouse handler takes no arguments, so position, click count and window must be stored
    // before it is called.
    gMousePoint = local;
    gClickCount = clicks;
    gMouseWindow = number;
    if (gOnMouseHandler) gOnMouseHandler();
    return true;
}
