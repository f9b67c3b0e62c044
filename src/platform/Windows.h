// Windows by number. createWindow makes a window whose content is a backing image (its port,
// windowPort) that game code draws into with the routines of Images.h; flushWindow shows what was
// drawn at once. The layer keeps its own record of which window is in front (selectWindow,
// frontWindow); a mouse-down in a window brings it to the front as well.
#pragma once

#include <string_view>

#include "platform/Events.h"
#include "platform/Images.h"
#include "platform/Text.h"
#include "platform/Types.h"

enum class WindowKind : i16 {
    Document,     // title bar and close box; may carry a menu bar
    MovableModal, // dialog frame with a title, no close box
    Floating,     // tool window that stays above documents
    Plain,        // no frame at all (splash, backdrop)
    Drawer,       // slides out of a parent window's edge (setDrawerParent)
};

enum class DrawerEdge : i16 { Left, Right, Top, Bottom };

// Makes window `number` (replacing any window of that number) with the given content size and
// place in global coordinates. A rect whose top-left is (0,0) is centred on the main screen.
// Hidden windows stay out of the front record until shown. Returns false when it cannot be made.
// Mouse-downs in the content (outside controls) reach gOnMouseHandler for Document windows only.
// Drawers never come to the front record: they travel with their parent.
bool createWindow(WindowNumber number, WindowKind kind, const Rect& content, std::string_view title,
                  bool visible);
void disposeWindow(WindowNumber number);
bool windowExists(WindowNumber number);

void showWindow(WindowNumber number); // shows and brings to the front
void hideWindow(WindowNumber number);
bool isWindowVisible(WindowNumber number);
void selectWindow(WindowNumber number); // brings to the front (shows it when hidden)
WindowNumber frontWindow();             // front visible window, 0 when none
WindowNumber frontNonFloatingWindow();  // the same, leaving out floating windows and drawers

void setWindowTitle(WindowNumber number, std::string_view title);
Str255 getWindowTitle(WindowNumber number);
void setWindowAlpha(WindowNumber number, f32 alpha);

// Content rect in global (screen) coordinates.
Rect getWindowContentRect(WindowNumber number);
void moveWindow(WindowNumber number, i16 left, i16 top);
// Resizes the content; the backing image keeps its pixels, new parts are white.
void sizeWindow(WindowNumber number, i16 width, i16 height);
Rect screenBounds(); // the main screen, global coordinates

// The window's port: draw into it, copy to and from it like any GWorld. Null when no such window.
GWorldPtr windowPort(WindowNumber number);
// Makes the window's port the current port (no effect when there is no such window).
void setPortWindow(WindowNumber number);
// The window whose port is the current port, 0 when the current port is an offscreen image.
WindowNumber currentPortWindow();
// Repaints the window from its backing image now.
void flushWindow(WindowNumber number);

void localToGlobal(WindowNumber number, Point& p);
void globalToLocal(WindowNumber number, Point& p);

// Drawers: a Drawer window attached to a parent's edge; open and close it with toggleDrawer.
void setDrawerParent(WindowNumber drawer, WindowNumber parent, DrawerEdge edge);
void openDrawer(WindowNumber drawer);
void closeDrawer(WindowNumber drawer);
void toggleDrawer(WindowNumber drawer);
bool isDrawerOpen(WindowNumber drawer);

// Hides the menu bars and covers the screen with the window (and back).
void setWindowFullScreen(WindowNumber number, bool on);

// Writes the window's content (as last flushed) to a file; format "PNG" or "JPEG", quality 0-100.
bool saveWindowImage(WindowNumber number, std::string_view path, std::string_view format, int quality);
