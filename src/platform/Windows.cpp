/*
 * Manages the program's numbered windows as Qt widgets over backing images. A map owns one record
 * per window, and a separate front-to-back list orders the shown ones except drawers. Game code
 * draws into a record's port; portDrawn marks that area of the content widget for repainting, and
 * paintEvent copies the image to the screen. The first createWindow call installs portDrawn and
 * the input filter. Lookups go through findWindow, whose pointers must not be kept across
 * disposeWindow, since that destroys the record.
 */
#include "platform/Windows.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/WindowRecords.h"

namespace {

std::map<WindowNumber, std::unique_ptr<WindowRecord>>& windows() {
    static std::map<WindowNumber, std::unique_ptr<WindowRecord>> all;
    return all;
}

// Visible windows, front first; drawers never appear here.
std::vector<WindowNumber>& zOrder() {
    static std::vector<WindowNumber> order;
    return order;
}

void removeFromOrder(WindowNumber n) {
    auto& order = zOrder();
    order.erase(std::remove(order.begin(), order.end(), n), order.end());
}

// Called through gWindowPortDrawn with the area drawn. An image whose window number matches no
// record is passed over. update only schedules a paint, which flushWindow can force.
void portDrawn(GWorld* world, const QRect& localRect) {
    WindowRecord* w = findWindow(world->window);
    if (w && w->content) w->content->update(localRect);
}

// The drawer's size comes from its port. With a parent content spanning 300 to 700 and a 150 wide
// drawer, Left gives 300 - 150 = 150 and Right gives 700; both keep the parent's top. Without an
// existing parent the drawer stays where it is.
void placeDrawer(WindowRecord* drawer) {
    WindowRecord* parent = findWindow(drawer->drawerParent);
    if (!parent || !drawer->frame) return;
    Rect p = getWindowContentRect(parent->number);
    Rect d = drawer->port->bounds;
    int left = p.right, top = p.top;
    switch (drawer->drawerEdge) {
    case DrawerEdge::Left:
        left = p.left - d.width();
        break;
    case DrawerEdge::Right:
        left = p.right;
        break;
    case DrawerEdge::Top:
        top = p.top - d.height();
        left = p.left;
        break;
    case DrawerEdge::Bottom:
        top = p.bottom;
        left = p.left;
        break;
    }
    drawer->frame->move(left, top);
}

} // namespace

// ---- Widgets

ContentWidget::ContentWidget(WindowRecord* r) : record(r) {
    // Qt need not erase the background first: the image covers the whole widget, as both have the
    // same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ContentWidget::paintEvent(QPaintEvent* event) {
    if (!record || !record->port) return;
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(0, 0, record->port->image);
}

FrameWidget::FrameWidget(WindowRecord* r) : record(r) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The program decides what a close box does.
    event->ignore();
    if (!record) return;
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Dialog;
    e.window = record->number;
    e.code = kEventCloseBox;
    e.id = record->number;
    queueEvent(e);
}

// ---- Records

WindowRecord* findWindow(WindowNumber number) {
    auto it = windows().find(number);
    return it == windows().end() ? nullptr : it->second.get();
}

WindowRecord* windowOfWidget(const QWidget* widget) {
    if (!widget) return nullptr;
    const QWidget* top = widget->window();
    for (auto& [n, w] : windows())
        if (w->frame == top) return w.get();
    return nullptr;
}

std::vector<WindowNumber> allWindowNumbers() {
    std::vector<WindowNumber> numbers;
    for (auto& [n, w] : windows())
        numbers.push_back(n);
    return numbers;
}

// Moves w to the front of its own group. With order [floating 5, document 1, document 2], bringing
// 2 forward removes it, steps past 5 and inserts, giving [5, 2, 1]; a floating window goes to the
// very start. The window should already be shown, which is why selectWindow sends hidden ones
// through showWindow.
void bringToFront(WindowRecord* w) {
    if (!w || w->kind == WindowKind::Drawer) return;
    removeFromOrder(w->number);
    auto& order = zOrder();
    // Floating windows stay above the others.
    auto pos = order.begin();
    if (w->kind != WindowKind::Floating)
        while (pos != order.end() && findWindow(*pos) && findWindow(*pos)->kind == WindowKind::Floating)
            ++pos;
    order.insert(pos, w->number);
    if (w->frame && !headlessPlatform()) {
        w->frame->raise();
        w->frame->activateWindow();
    }
    // Raising the parent may cover its open drawers, so they are raised after it.
    for (auto& [n, d] : windows())
        if (d->kind == WindowKind::Drawer && d->drawerParent == w->number && d->drawerOpen && d->frame &&
            !headlessPlatform())
            d->frame->raise();
}

// ---- Windows

bool createWindow(WindowNumber number, WindowKind kind, const Rect& content, std::string_view title,
                  bool visible) {
    if (QApplication::instance() == nullptr) return false;
    static bool first = true;
    // One-time setup, left until a QApplication exists. Without the quit setting Qt would end the
    // event loop once the last visible window closed.
    if (first) {
        first = false;
        gWindowPortDrawn = portDrawn;
        QApplication::setQuitOnLastWindowClosed(false);
        installInputFilter();
    }
    // The old window goes before the new port is made, so a failure below leaves no window of this
    // number.
    disposeWindow(number);
    int width = std::max(1, content.right - content.left);
    int height = std::max(1, content.bottom - content.top);
    Rect bounds;
    setRect(bounds, 0, 0, width, height);
    GWorld* port = newGWorld(bounds);
    if (!port) return false;
    port->window = number;

    auto record = std::make_unique<WindowRecord>();
    WindowRecord* w = record.get();
    w->number = number;
    w->kind = kind;
    w->port = port;
    if (kind == WindowKind::MovableModal || kind == WindowKind::Drawer) {
        // The theme's dialog background.
        QColor bg = QApplication::palette().color(QPalette::Window);
        port->image.fill(bg.rgb());
    }

    Qt::WindowFlags flags = Qt::Window;
    switch (kind) {
    case WindowKind::Document:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                Qt::WindowMinimizeButtonHint;
        break;
    case WindowKind::MovableModal:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case WindowKind::Floating:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case WindowKind::Plain:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case WindowKind::Drawer:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    w->frame = new FrameWidget(w);
    w->frame->setWindowFlags(flags);
    w->frame->setWindowTitle(toQString(title));
    auto* layout = new QVBoxLayout(w->frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frame takes its size from the content's fixed size, so sizeWindow resizes only the
    // content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    w->content = new ContentWidget(w);
    w->content->setFixedSize(width, height);
    layout->addWidget(w->content);

    int left = content.left, top = content.top;
    if (content.left == 0 && content.top == 0) {
        Rect screen = screenBounds();
        left = screen.left + (screen.width() - width) / 2;
        top = screen.top + (screen.height() - height) / 2;
    }
    w->frame->move(left, top);
    // The record has to be in the map before moveWindow, which looks it up by number. w stays
    // valid, since only ownership moves.
    windows()[number] = std::move(record);
    // The move above placed the outer frame; this one shifts it so that the content's corner lands
    // on left, top.
    moveWindow(number, static_cast<i16>(left), static_cast<i16>(top));
    if (visible) showWindow(number);
    return true;
}

void disposeWindow(WindowNumber number) {
    auto it = windows().find(number);
    if (it == windows().end()) return;
    WindowRecord* w = it->second.get();
    removeFromOrder(number);
    // Drawers outlive their parent but lose the link, so a new window with the same number does
    // not inherit them; setDrawerParent has to attach them again.
    for (auto& [n, d] : windows())
        if (d->drawerParent == number) d->drawerParent = 0;
    if (getGWorld() == w->port) setGWorld(nullptr);
    w->modalQuit = true;
    if (w->frame) {
        // A window may be closed from inside one of its own buttons' clicks: delete it later.
        w->frame->record = nullptr;
        // Both widgets outlive the record until the event loop deletes them; their handlers test
        // for null.
        w->content->record = nullptr;
        w->frame->hide();
        w->frame->deleteLater();
    }
    disposeGWorld(w->port);
    windows().erase(it);
}

bool windowExists(WindowNumber number) {
    return findWindow(number) != nullptr;
}

void showWindow(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    if (!w) return;
    w->visible = true;
    if (w->kind == WindowKind::Drawer) {
        openDrawer(number);
        return;
    }
    w->frame->show();
    bringToFront(w);
}

void hideWindow(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    if (!w) return;
    w->visible = false;
    w->frame->hide();
    if (w->kind == WindowKind::Drawer) w->drawerOpen = false;
    removeFromOrder(number);
    for (auto& [n, d] : windows())
        if (d->kind == WindowKind::Drawer && d->drawerParent == number && d->frame) d->frame->hide();
}

bool isWindowVisible(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    return w && w->visible;
}

void selectWindow(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    if (!w) return;
    if (!w->visible) {
        showWindow(number);
        return;
    }
    bringToFront(w);
}

WindowNumber frontWindow() {
    return zOrder().empty() ? 0 : zOrder().front();
}

WindowNumber frontNonFloatingWindow() {
    for (WindowNumber n : zOrder()) {
        WindowRecord* w = findWindow(n);
        if (w && w->kind != WindowKind::Floating) return n;
    }
    return 0;
}

void setWindowTitle(WindowNumber number, std::string_view title) {
    if (WindowRecord* w = findWindow(number)) w->frame->setWindowTitle(toQString(title));
}

Str255 getWindowTitle(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    return w ? Str255(w->frame->windowTitle().toStdString()) : Str255();
}

void setWindowAlpha(WindowNumber number, f32 alpha) {
    if (WindowRecord* w = findWindow(number)) w->frame->setWindowOpacity(std::clamp(alpha, 0.0f, 1.0f));
}

// The position is the content widget's, the size the port's, so a port resize counts at once. An
// unknown window gives (0,0,0,0).
Rect getWindowContentRect(WindowNumber number) {
    Rect r;
    WindowRecord* w = findWindow(number);
    if (!w) return r;
    QPoint topLeft = w->content->mapToGlobal(QPoint(0, 0));
    setRect(r, topLeft.x(), topLeft.y(), topLeft.x() + w->port->bounds.width(),
            topLeft.y() + w->port->bounds.height());
    return r;
}

// left and top are for the content, not the frame. If the frame is at (100,100), the content at
// (104,130) and the target is (200,200), the frame moves to (196,170), which brings the content to
// the target.
void moveWindow(WindowNumber number, i16 left, i16 top) {
    WindowRecord* w = findWindow(number);
    if (!w) return;
    // The frame's decoration is the toolkit's: move by what the content is off.
    if (w->frame->layout()) w->frame->layout()->activate();
    Rect now = getWindowContentRect(number);
    QPoint pos = w->frame->pos();
    w->frame->move(pos.x() + (left - now.left), pos.y() + (top - now.top));
    for (auto& [n, d] : windows())
        if (d->kind == WindowKind::Drawer && d->drawerParent == number) placeDrawer(d.get());
}

void sizeWindow(WindowNumber number, i16 width, i16 height) {
    WindowRecord* w = findWindow(number);
    if (!w || width <= 0 || height <= 0) return;
    Rect bounds;
    setRect(bounds, 0, 0, width, height);
    // The port is resized before the drawers are placed: placeDrawer takes the parent's right and
    // bottom from the port's bounds.
    resizeGWorld(w->port, bounds);
    w->content->setFixedSize(width, height);
    w->content->update();
    for (auto& [n, d] : windows())
        if (d->kind == WindowKind::Drawer && d->drawerParent == number) placeDrawer(d.get());
}

Rect screenBounds() {
    Rect r;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setRect(r, 0, 0, 1024, 768);
        return r;
    }
    QRect g = screen->geometry();
    // The exclusive edges are built from width and height: for a 1920 wide screen starting at 0,
    // right is 1920, while QRect::right() would give 1919.
    setRect(r, g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    return r;
}

GWorldPtr windowPort(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    return w ? w->port : nullptr;
}

void setPortWindow(WindowNumber number) {
    if (WindowRecord* w = findWindow(number)) setGWorld(w->port);
}

WindowNumber currentPortWindow() {
    GWorld* port = getGWorld();
    return port ? port->window : 0;
}

void flushWindow(WindowNumber number) {
    WindowRecord* w = findWindow(number);
    // repaint paints before returning, so drawing shows even when the caller does not go back to
    // the event loop. A frame not on screen is skipped.
    if (w && w->content && w->frame->isVisible()) w->content->repaint();
}

// With content at left 100, top 50, local h 10, v 5 becomes h 110, v 55. For an unknown window the
// rect is all zero and p stays unchanged.
void localToGlobal(WindowNumber number, Point& p) {
    Rect c = getWindowContentRect(number);
    p.h = static_cast<i16>(p.h + c.left);
    p.v = static_cast<i16>(p.v + c.top);
}

void globalToLocal(WindowNumber number, Point& p) {
    Rect c = getWindowContentRect(number);
    p.h = static_cast<i16>(p.h - c.left);
    p.v = static_cast<i16>(p.v - c.top);
}

// ---- Drawers

void setDrawerParent(WindowNumber drawer, WindowNumber parent, DrawerEdge edge) {
    WindowRecord* d = findWindow(drawer);
    if (!d) return;
    d->drawerParent = parent;
    d->drawerEdge = edge;
    placeDrawer(d);
}

void openDrawer(WindowNumber drawer) {
    WindowRecord* d = findWindow(drawer);
    if (!d) return;
    // Placed before showing, so it does not appear at an old position first.
    placeDrawer(d);
    d->drawerOpen = true;
    d->visible = true;
    d->frame->show();
    if (!headlessPlatform()) d->frame->raise();
}

void closeDrawer(WindowNumber drawer) {
    WindowRecord* d = findWindow(drawer);
    if (!d) return;
    d->drawerOpen = false;
    d->visible = false;
    d->frame->hide();
}

void toggleDrawer(WindowNumber drawer) {
    if (isDrawerOpen(drawer))
        closeDrawer(drawer);
    else
        openDrawer(drawer);
}

bool isDrawerOpen(WindowNumber drawer) {
    WindowRecord* d = findWindow(drawer);
    return d && d->drawerOpen;
}

void setWindowFullScreen(WindowNumber number, bool on) {
    WindowRecord* w = findWindow(number);
    if (!w) return;
    // Menu bars of all windows go, not just this one's, and come back when on is false.
    for (auto& [n, other] : windows())
        if (other->menuBar) other->menuBar->setVisible(!on);
    if (on)
        w->frame->showFullScreen();
    else
        w->frame->showNormal();
}

bool saveWindowImage(WindowNumber number, std::string_view path, std::string_view format, int quality) {
    WindowRecord* w = findWindow(number);
    // The picture is taken from the port, so child widgets laid over the content are not in it.
    return w && saveGWorldImage(w->port, path, format, quality);
}
