// Inside the platform layer only: the records behind windows, controls and the event queue.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/ImageInternals.h"
#include "platform/Windows.h"

struct WindowRecord;

// The window's content: shows the backing image; controls are its children.
class ContentWidget : public QWidget {
  public:
    explicit ContentWidget(WindowRecord* record);
    WindowRecord* record;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The top-level widget: the optional menu bar above the content.
class FrameWidget : public QWidget {
  public:
    explicit FrameWidget(WindowRecord* record);
    WindowRecord* record;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

struct ControlRecord {
    i16 id = 0;
    ControlKind kind = ControlKind::PushButton;
    Rect rect;
    std::string title;
    i32 value = 0;
    i32 minimum = 0;
    i32 maximum = 1;
    bool visible = true;
    bool enabled = true;
    i16 container = 0;
    uint32_t command = 0;
    ControlHitProc hitHandler = nullptr;
    ControlFontStyleRec style;
    std::vector<std::string> items; // popup items or tab titles
    QPointer<QWidget> widget;
};

struct WindowRecord {
    WindowNumber number = 0;
    WindowKind kind = WindowKind::Document;
    FrameWidget* frame = nullptr;
    ContentWidget* content = nullptr;
    QMenuBar* menuBar = nullptr;
    GWorld* port = nullptr;
    std::map<i16, ControlRecord> controls;
    std::vector<i16> controlOrder; // creation order: radio positions, topmost hit
    i16 defaultButton = 0;
    i16 cancelButton = 0;
    CommandHandlerProc commandHandler = nullptr;
    void* commandUserData = nullptr;
    std::vector<i16> menuIds;
    WindowNumber drawerParent = 0;
    DrawerEdge drawerEdge = DrawerEdge::Right;
    bool drawerOpen = false;
    bool visible = false;
    bool modalQuit = false;
    void (*contextHook)() = nullptr;
};

// Window records by number; null when there is none.
WindowRecord* findWindow(WindowNumber number);
WindowRecord* windowOfWidget(const QWidget* widget);
ControlRecord* findControl(WindowRecord* window, i16 id);
// Brings a window to the front of the layer's record.
void bringToFront(WindowRecord* window);
// All window numbers (any order).
std::vector<WindowNumber> allWindowNumbers();

// Controls: refresh a control's widget from its record (value, title, visibility, enabling).
void syncControlWidget(WindowRecord* window, ControlRecord& control);
void syncAllControls(WindowRecord* window);
// The topmost visible and enabled control at a local point, 0 when none.
i16 controlAtPoint(WindowRecord* window, Point local);
// A user's hit (real or injected): applies the control's own behaviour when `injected`, then
// hands the hit on (hit handler, command handler, dialog slot).
void controlHit(WindowRecord* window, i16 id, i32 part, bool injected);
// The edit text that receives keys, 0 when none.
i16 focusedEditText(WindowRecord* window);
// Applies one typed character to an edit text (for injected keys).
void typeIntoEditText(WindowRecord* window, i16 id, u8 charCode, std::string_view utf8);
void pressControl(WindowRecord* window, i16 id); // flash and hit (default and cancel buttons)

// Menus: rebuild a window's bar after its list changed.
void rebuildWindowMenuBar(WindowRecord* window);

// Events: the internal queue and routing.
struct QueuedEvent {
    enum class Kind { Dialog, ControlClick, Key, MouseDown, MouseMove, MouseUp, Menu } kind = Kind::Dialog;
    WindowNumber window = 0;
    i32 code = 0;
    i32 id = 0;
    i32 extra = 0;
    Point where;
    u16 modifiers = 0;
    i16 clicks = 1;
    bool rightButton = false;
    bool autoRepeat = false;
    std::string text; // the UTF-8 of a typed character
};
void queueEvent(const QueuedEvent& event);
void installInputFilter();
// Routing shared by real and injected input; each returns true when the input was used up.
bool routeKey(WindowRecord* window, u8 charCode, u16 modifiers, bool autoRepeat, bool realEditFocus,
              std::string_view utf8, bool injected);
bool routeMouseDown(WindowRecord* window, Point local, u16 modifiers, i16 clicks, bool rightButton,
                    bool onControl, bool injected);
// Mouse state kept by the layer (global coordinates).
void noteMousePosition(QPoint global);
void noteMouseButton(bool down);
WindowNumber modalWindow(); // the window of the innermost app-modal loop, 0 when none
bool isTracking();          // inside stillDown and friends
void noteApplicationActive(bool active);
// Set by the router when real input was handled during a pass.
extern bool gRealInputHandled;
// While an event is routed, currentKeyModifiers reports that event's modifiers.
extern u16 gRoutingModifiers;
extern bool gRoutingModifiersSet;
// True on the offscreen platform: nobody can see or answer a window.
bool headlessPlatform();
