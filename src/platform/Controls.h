// Controls by id inside a window, placed by absolute pixel rects of the window's content.
// Create one with createControl, then show, hide, enable, retitle and read or set its value by
// (window, id). A user's hit reaches gOnDialogHandler as kEventControlHit with the control id.
// Buttons take no keyboard focus; edit texts do. Radio buttons embedded in a radio group are
// selected by the group (its value is the 1-based position of the selected button).
#pragma once

#include <string_view>

#include "platform/Events.h"
#include "platform/Text.h"
#include "platform/Types.h"

enum class ControlKind : i16 {
    PushButton,
    BevelButton,
    CheckBox,           // the program toggles it
    AutoToggleCheckBox, // toggles itself when clicked
    RadioButton,
    RadioGroup,
    Popup, // items from a menu (setControlPopupMenu) or setPopupItems
    GroupBox,
    Tabs, // tab titles from setTabTitles; value = selected tab (1-based)
    UserPane,
    Slider,
    StaticText,
    EditText,
};

// A control's text style; flags say which fields count.
constexpr i16 kUseFontMask = 0x0001;
constexpr i16 kUseFaceMask = 0x0002;
constexpr i16 kUseSizeMask = 0x0004;
constexpr i16 kUseForeColorMask = 0x0008;
constexpr i16 kUseBackColorMask = 0x0010;
constexpr i16 kUseJustMask = 0x0040;
struct ControlFontStyleRec {
    i16 flags = 0;
    i16 font = 0;
    i16 size = 0;
    i16 style = 0;
    i16 mode = 0;
    i16 just = 0; // kJustLeft (0, the default), kJustCenter, kJustRight
    RGBColor foreColor;
    RGBColor backColor;
};

// Makes (or replaces) control `id` of the window. Value, minimum and maximum as the kind uses them
// (check boxes 0/1, popups the item, sliders the range). Returns false when there is no window.
bool createControl(WindowNumber window, i16 id, ControlKind kind, const Rect& rect, std::string_view title,
                   i32 value = 0, i32 minimum = 0, i32 maximum = 1);
void disposeControl(WindowNumber window, i16 id);
bool controlExists(WindowNumber window, i16 id);
ControlKind getControlKind(WindowNumber window, i16 id);
// Puts the control inside a container (group box, radio group, tab control or user pane): it is
// shown only while its containers are, and enabled only while they are.
void embedControl(WindowNumber window, i16 id, i16 containerId);

void showControl(WindowNumber window, i16 id);
void hideControl(WindowNumber window, i16 id);
bool isControlVisible(WindowNumber window, i16 id); // itself and all its containers
void enableControl(WindowNumber window, i16 id);    // active
void disableControl(WindowNumber window, i16 id);   // greyed
bool isControlEnabled(WindowNumber window, i16 id); // itself and all its containers

void setControlTitle(WindowNumber window, i16 id, std::string_view title); // static and edit texts too
Str255 getControlTitle(WindowNumber window, i16 id);
void setControlValue(WindowNumber window, i16 id, i32 value); // clamped to minimum..maximum
i32 getControlValue(WindowNumber window, i16 id);
void setControlMinimum(WindowNumber window, i16 id, i32 minimum);
void setControlMaximum(WindowNumber window, i16 id, i32 maximum);
i32 getControlMinimum(WindowNumber window, i16 id);
i32 getControlMaximum(WindowNumber window, i16 id);
void moveControl(WindowNumber window, i16 id, const Rect& rect);
Rect getControlRect(WindowNumber window, i16 id);
void setControlFontStyle(WindowNumber window, i16 id, const ControlFontStyleRec& style);

// Popups: the items of menu `menuId` (Menus.h) at the time of the call, or a plain list.
void setControlPopupMenu(WindowNumber window, i16 id, i16 menuId);
void setPopupItems(WindowNumber window, i16 id, const std::string_view* items, int count);
void setTabTitles(WindowNumber window, i16 id, const std::string_view* titles, int count);

// Edit texts: the one that receives typed keys.
void setKeyboardFocus(WindowNumber window, i16 id);
i16 getKeyboardFocus(WindowNumber window); // 0 when none

// A control with its own hit handler (the drawer's buttons): its hits go there, not to the dialog slot.
using ControlHitProc = void (*)(WindowNumber window, i16 controlId);
void setControlHitHandler(WindowNumber window, i16 id, ControlHitProc handler);

// The pressed look of a push button (value 1 while shown), as for a flash of the button.
void setControlHilite(WindowNumber window, i16 id, bool pressed);

// ---- Default and cancel buttons, commands and the app-modal loop
// Return and Enter press the default button, Escape and Command-period the cancel button, but only
// inside runAppModalLoopForWindow; elsewhere the marks are only looks (the raw-event slot sees the keys).
void setWindowDefaultButton(WindowNumber window, i16 id);
void setWindowCancelButton(WindowNumber window, i16 id);
// Command ids: a hit on a control with a command goes to the window's command handler first.
constexpr uint32_t fourCharCode(const char (&s)[5]) {
    return (uint32_t(u8(s[0])) << 24) | (uint32_t(u8(s[1])) << 16) | (uint32_t(u8(s[2])) << 8) | u8(s[3]);
}
void setControlCommandId(WindowNumber window, i16 id, uint32_t command);
uint32_t getControlCommandId(WindowNumber window, i16 id);
// Returns true when it handled the command; false lets the hit go on to the dialog slot.
using CommandHandlerProc = bool (*)(uint32_t command, void* userData);
void installWindowCommandHandler(WindowNumber window, CommandHandlerProc handler, void* userData);
void removeWindowCommandHandler(WindowNumber window);
// Runs event-loop passes until quitAppModalLoopForWindow(window) or the window is disposed.
// Meanwhile input to other windows and menu commands are ignored and the raw-event slot is not called.
void runAppModalLoopForWindow(WindowNumber window);
void quitAppModalLoopForWindow(WindowNumber window);
bool isModalLoopRunning();
