/*
 * Keeps a table of menu records by id and mirrors it in Qt widgets: the records hold the state,
 * and a QMenu is refilled from its record. Title and item edits change the record and then call
 * changed, which runs rebuildMenu, while window bars show those same QMenu objects through
 * rebuildWindowMenuBar. A click on an entry passes its menu id and item number to
 * injectMenuChoice. menuKey finds an item by its key without delivering it, and chooseMenuItem
 * checks a choice and calls gOnMenuHandler. A bar may name a menu that does not exist yet and
 * passes over it.
 */
#include "platform/Menus.h"
#include "platform/QtText.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/Resources.h"
#include "platform/WindowRecords.h"

namespace {

struct MenuItemRecord {
    std::string text;
    char commandKey = 0;
    i16 submenu = 0;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
};

struct MenuRecord {
    std::string title;
    std::vector<MenuItemRecord> items;
    bool enabled = true;
    // Made on demand by qmenuOf; a QPointer turns null by itself if Qt deletes the widget, so a
    // stale pointer is never reused.
    QPointer<QMenu> qmenu;
};

// std::map keeps its elements in place when others are added, so a MenuRecord pointer stays valid
// while a submenu is created during a rebuild. Erasing that id ends it.
std::map<i16, MenuRecord>& menus() {
    static std::map<i16, MenuRecord> all;
    return all;
}

MenuRecord* findMenu(i16 id) {
    auto it = menus().find(id);
    return it == menus().end() ? nullptr : &it->second;
}

// Item numbers start at 1, so item 1 is index 0, and 0 or a number past the end gives null. The
// pointer points into the items vector: don't keep it across an insertion or removal.
MenuItemRecord* findItem(i16 menuId, i16 item) {
    MenuRecord* m = findMenu(menuId);
    if (!m || item < 1 || item > static_cast<i16>(m->items.size())) return nullptr;
    return &m->items[static_cast<size_t>(item) - 1];
}

QMenu* qmenuOf(i16 id);

// Empties the QMenu and fills it again from the record, so whatever was set on the old actions is
// lost unless the record holds it too.
void rebuildMenu(i16 id) {
    MenuRecord* m = findMenu(id);
    if (!m) return;
    QMenu* q = qmenuOf(id);
    q->clear();
    q->setTitle(toQString(m->title));
    q->menuAction()->setEnabled(m->enabled);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItemRecord& item = m->items[i];
        if (item.separator) {
            q->addSeparator();
            continue;
        }
        QString text = toQString(item.text);
        // Qt shows the text after a tab in the shortcut column. No QAction shortcut is set, so
        // this is display only and menuKey does the matching. The cast to u8 keeps toupper from
        // getting a negative value.
        if (item.commandKey)
            text += QStringLiteral("\tCtrl+") + QChar(std::toupper(static_cast<u8>(item.commandKey)));
        QAction* action = q->addAction(text);
        action->setEnabled(item.enabled);
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item.submenu != 0) {
            // A missing submenu is created empty, titled with the item's text, so that qmenuOf
            // below does not return null. Loading that menu later fills the same record.
            if (!findMenu(item.submenu)) newMenu(item.submenu, item.text);
            action->setMenu(qmenuOf(item.submenu));
        } else {
            // The id and number are captured by value because the records may move or vanish
            // before the click. Separators count too: in a menu of Open, a separator and Quit,
            // Quit is number 3.
            i16 menuId = id;
            i16 number = static_cast<i16>(i + 1);
            // Delivered by the next pass, outside the menu's own code: the command may rebuild this menu.
            QObject::connect(action, &QAction::triggered, action, [menuId, number] {
                // Tested at the time of the click, so a choice made while a modal window is up is
                // dropped, not postponed.
                if (modalWindow() == 0) injectMenuChoice(menuId, number);
            });
        }
    }
}

QMenu* qmenuOf(i16 id) {
    MenuRecord* m = findMenu(id);
    if (!m) return nullptr;
    // The QMenu has no parent widget, since several window bars can share it; disposeMenu is what
    // deletes it.
    if (!m->qmenu) m->qmenu = new QMenu;
    return m->qmenu;
}

// Bars are left alone: they refer to the same QMenu, so its new items show without a bar rebuild.
void changed(i16 id) {
    rebuildMenu(id);
}

// The bars of all windows (a window's bar follows its menus' titles and enabling).
void rebuildAllBars() {
    for (WindowNumber n : allWindowNumbers())
        if (WindowRecord* w = findWindow(n)) rebuildWindowMenuBar(w);
}

// Searches depth first and takes the first match in item order; choice is written only on a match.
// For a hit in a submenu, choice names the submenu's id and the item's number there, not the
// parent's.
bool searchKey(i16 menuId, char key, MenuEvent& choice, int depth) {
    MenuRecord* m = findMenu(menuId);
    // Bar menus start at depth 0, so levels 0 to 8 are searched. The limit ends the recursion when
    // submenus refer to each other in a circle.
    if (!m || !m->enabled || depth > 8) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItemRecord& item = m->items[i];
        // Skipping a disabled item also skips its whole submenu.
        if (item.separator || !item.enabled) continue;
        if (item.submenu && searchKey(item.submenu, key, choice, depth + 1)) return true;
        if (item.commandKey &&
            std::toupper(static_cast<u8>(item.commandKey)) == std::toupper(static_cast<u8>(key))) {
            choice.menu = menuId;
            choice.item = static_cast<i16>(i + 1);
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

// isHidden rather than isVisible: a bar inside a window that is not on screen yet still counts
// with its height.
int shownBarHeight(const WindowRecord* w) {
    return w->menuBar && !w->menuBar->isHidden() ? w->menuBar->sizeHint().height() : 0;
}

// The bar sits above the content: move the frame so that the content stays where it was put.
void keepContentInPlace(WindowRecord* w, int heightBefore) {
    // Applies pending layout changes first, so that the bar's new state is in effect before the
    // frame moves.
    if (w->frame && w->frame->layout()) w->frame->layout()->activate();
    int delta = shownBarHeight(w) - heightBefore;
    if (delta == 0 || !w->frame) return;
    QPoint pos = w->frame->pos();
    // If a 24-pixel bar appears on a frame at y 100, delta is 24 and the frame moves to 76; when
    // the bar goes, delta is -24 and it moves back down. The clamp stops the frame at the top of
    // the screen, so there the content does shift.
    int top = std::max(screenBounds().top + 0, pos.y() - delta);
    w->frame->move(pos.x(), top);
}

} // namespace

void rebuildWindowMenuBar(WindowRecord* w) {
    if (!w) return;
    // Must be measured before the bar is hidden, filled or shown, as keepContentInPlace works from
    // the difference.
    int heightBefore = shownBarHeight(w);
    if (w->menuIds.empty()) {
        if (w->menuBar) w->menuBar->hide();
        keepContentInPlace(w, heightBefore);
        return;
    }
    if (!w->menuBar) {
        w->menuBar = new QMenuBar(w->frame);
        // Keeps the bar inside the window on platforms that would otherwise move it to a
        // system-wide menu bar.
        w->menuBar->setNativeMenuBar(false);
        if (auto* layout = w->frame->layout()) layout->setMenuBar(w->menuBar);
    }
    // Removes the entries but not the menus, whose actions belong to their QMenus.
    w->menuBar->clear();
    for (i16 id : w->menuIds) {
        QMenu* q = qmenuOf(id);
        if (q) w->menuBar->addMenu(q);
    }
    w->menuBar->show();
    keepContentInPlace(w, heightBefore);
}

// The first line is the title and each further line an item: its text, then attributes split by
// tabs. "/S" sets the command key, ">130" the submenu, "!" checks and "~" disables, so "Save",
// tab, "/S", tab, "~" is a disabled Save with key S. Unknown attributes are ignored, and an empty
// line still makes an item and takes a number.
bool loadMenu(i16 menuId) {
    std::string bytes;
    if (!getResource(kMenuType, menuId, bytes)) return false;
    std::istringstream in(bytes);
    std::string line;
    bool first = true;
    MenuRecord parsed;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            parsed.title = line;
            first = false;
            continue;
        }
        MenuItemRecord item;
        size_t tab = line.find('\t');
        item.text = line.substr(0, tab);
        // Any run of dashes is a separator and is stored as a single "-".
        if (item.text == "-" ||
            (!item.text.empty() && item.text.find_first_not_of('-') == std::string::npos)) {
            item.separator = true;
            item.enabled = false;
            item.text = "-";
        }
        while (tab != std::string::npos) {
            size_t next = line.find('\t', tab + 1);
            std::string attr =
                line.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1);
            if (attr.size() == 2 && attr[0] == '/')
                item.commandKey = attr[1];
            else if (attr.size() > 1 && attr[0] == '>')
                item.submenu = static_cast<i16>(std::atoi(attr.c_str() + 1));
            else if (attr == "!")
                item.checked = true;
            else if (attr == "~")
                item.enabled = false;
            tab = next;
        }
        parsed.items.push_back(item);
    }
    // No line at all means an empty resource; returning here leaves an existing menu of this id
    // untouched.
    if (first) return false;
    newMenu(menuId, parsed.title);
    MenuRecord* m = findMenu(menuId);
    // Only the items are copied: assigning the whole record would drop the qmenu pointer that bars
    // already show.
    m->items = parsed.items;
    changed(menuId);
    return true;
}

// Reuses an existing record's QMenu, so bars and parent items that hold it show the new contents.
void newMenu(i16 menuId, std::string_view title) {
    MenuRecord& m = menus()[menuId];
    m.title = std::string(title);
    m.items.clear();
    m.enabled = true;
    changed(menuId);
}

void disposeMenu(i16 menuId) {
    MenuRecord* m = findMenu(menuId);
    if (!m) return;
    // Deletion waits for the event loop, so a menu can be disposed of while its own signal is
    // still being handled.
    if (m->qmenu) m->qmenu->deleteLater();
    menus().erase(menuId);
}

bool menuExists(i16 menuId) {
    return findMenu(menuId) != nullptr;
}

Str255 getMenuTitle(i16 menuId) {
    MenuRecord* m = findMenu(menuId);
    return m ? Str255(m->title) : Str255();
}

void setMenuTitle(i16 menuId, std::string_view title) {
    if (MenuRecord* m = findMenu(menuId)) {
        m->title = std::string(title);
        changed(menuId);
    }
}

void appendMenuItem(i16 menuId, std::string_view text, char commandKey, i16 submenuId) {
    MenuRecord* m = findMenu(menuId);
    if (!m) return;
    MenuItemRecord item;
    item.text = std::string(text);
    item.commandKey = commandKey;
    item.submenu = submenuId;
    // Only a lone "-" makes a separator here, while loadMenu takes any run of dashes.
    if (text == "-") {
        item.separator = true;
        item.enabled = false;
    }
    m->items.push_back(item);
    changed(menuId);
}

void insertMenuItem(i16 menuId, std::string_view text, i16 afterItem) {
    MenuRecord* m = findMenu(menuId);
    if (!m) return;
    MenuItemRecord item;
    item.text = std::string(text);
    if (text == "-") {
        item.separator = true;
        item.enabled = false;
    }
    // The item number after which to insert equals the new item's index: 2 puts it at index 2, as
    // item 3. In a menu of three, 99 is clamped to 3 and appends. Later items gain one in number.
    size_t at = static_cast<size_t>(std::clamp<int>(afterItem, 0, static_cast<int>(m->items.size())));
    m->items.insert(m->items.begin() + static_cast<long>(at), item);
    changed(menuId);
}

void deleteMenuItem(i16 menuId, i16 item) {
    MenuRecord* m = findMenu(menuId);
    if (!m || !findItem(menuId, item)) return;
    m->items.erase(m->items.begin() + item - 1);
    changed(menuId);
}

void deleteAllMenuItems(i16 menuId) {
    if (MenuRecord* m = findMenu(menuId)) {
        m->items.clear();
        changed(menuId);
    }
}

i16 countMenuItems(i16 menuId) {
    MenuRecord* m = findMenu(menuId);
    return m ? static_cast<i16>(m->items.size()) : 0;
}

void setMenuItemText(i16 menuId, i16 item, std::string_view text) {
    if (MenuItemRecord* i = findItem(menuId, item)) {
        // Changes the text alone; "-" does not turn an existing item into a separator.
        i->text = std::string(text);
        changed(menuId);
    }
}

Str255 getMenuItemText(i16 menuId, i16 item) {
    MenuItemRecord* i = findItem(menuId, item);
    return i ? Str255(i->text) : Str255();
}

void setMenuItemCommandKey(i16 menuId, i16 item, char key) {
    if (MenuItemRecord* i = findItem(menuId, item)) {
        i->commandKey = key;
        changed(menuId);
    }
}

char getMenuItemCommandKey(i16 menuId, i16 item) {
    MenuItemRecord* i = findItem(menuId, item);
    return i ? i->commandKey : 0;
}

void setMenuItemSubmenu(i16 menuId, i16 item, i16 submenuId) {
    if (MenuItemRecord* i = findItem(menuId, item)) {
        i->submenu = submenuId;
        changed(menuId);
    }
}

void enableMenuItem(i16 menuId, i16 item) {
    if (item == 0) {
        if (MenuRecord* m = findMenu(menuId)) {
            m->enabled = true;
            // The items keep their own flags, so updating the menu's action is enough and no
            // rebuild is needed.
            if (m->qmenu) m->qmenu->menuAction()->setEnabled(true);
        }
        return;
    }
    // Separators stay disabled for good, which keeps isMenuItemEnabled false for them.
    if (MenuItemRecord* i = findItem(menuId, item); i && !i->separator) {
        i->enabled = true;
        changed(menuId);
    }
}

void disableMenuItem(i16 menuId, i16 item) {
    if (item == 0) {
        if (MenuRecord* m = findMenu(menuId)) {
            m->enabled = false;
            if (m->qmenu) m->qmenu->menuAction()->setEnabled(false);
        }
        return;
    }
    if (MenuItemRecord* i = findItem(menuId, item)) {
        i->enabled = false;
        changed(menuId);
    }
}

bool isMenuItemEnabled(i16 menuId, i16 item) {
    if (item == 0) {
        MenuRecord* m = findMenu(menuId);
        return m && m->enabled;
    }
    // Reports the item's own flag even if its menu is disabled; chooseMenuItem tests both.
    MenuItemRecord* i = findItem(menuId, item);
    return i && i->enabled;
}

void checkMenuItem(i16 menuId, i16 item, bool checked) {
    if (MenuItemRecord* i = findItem(menuId, item)) {
        i->checked = checked;
        changed(menuId);
    }
}

bool isMenuItemChecked(i16 menuId, i16 item) {
    MenuItemRecord* i = findItem(menuId, item);
    return i && i->checked;
}

int loadMenuBarIds(i16 mbarId, i16* ids, int maxIds) {
    std::string bytes;
    if (!getResource(kMenuBarType, mbarId, bytes)) return 0;
    std::istringstream in(bytes);
    int count = 0;
    long value;
    while (count < maxIds && in >> value) {
        // A number that does not fit an id is skipped without using a slot: "128 99999 129" gives
        // 128 and 129. Text that is not a number ends the reading.
        if (value < -32768 || value > 32767) continue;
        ids[count++] = static_cast<i16>(value);
    }
    return count;
}

void setWindowMenuBar(WindowNumber window, const i16* menuIds, int count) {
    WindowRecord* w = findWindow(window);
    if (!w) return;
    w->menuIds.assign(menuIds, menuIds + std::max(0, count));
    rebuildWindowMenuBar(w);
}

void clearWindowMenuBar(WindowNumber window) {
    setWindowMenuBar(window, nullptr, 0);
}

int getWindowMenuBar(WindowNumber window, i16* menuIds, int maxIds) {
    WindowRecord* w = findWindow(window);
    if (!w) return 0;
    int n = std::min<int>(maxIds, static_cast<int>(w->menuIds.size()));
    std::copy_n(w->menuIds.begin(), n, menuIds);
    return n;
}

void drawMenuBar() {
    // Menus first, then bars. A rebuild may add a missing submenu to the map during this loop,
    // which std::map iterators survive.
    for (auto& [id, m] : menus())
        rebuildMenu(id);
    rebuildAllBars();
}

// The bar that Command keys go to: the frontmost window that has one, as the one menu bar of the
// screen stays while a dialog is in front.
static WindowRecord* keyBarWindow() {
    WindowNumber front = frontWindow();
    if (WindowRecord* w = findWindow(front); w && !w->menuIds.empty()) return w;
    for (WindowNumber n : allWindowNumbers()) {
        WindowRecord* w = findWindow(n);
        if (w && w->visible && !w->menuIds.empty()) return w;
    }
    return nullptr;
}

bool menuKey(char key, MenuEvent& choice) {
    WindowRecord* w = keyBarWindow();
    if (!w || key == 0) return false;
    // Menus are tried from left to right, so the leftmost one wins when two carry the same key.
    for (i16 id : w->menuIds)
        if (searchKey(id, key, choice, 0)) return true;
    return false;
}

bool chooseMenuItem(i16 menuId, i16 item) {
    MenuRecord* m = findMenu(menuId);
    MenuItemRecord* i = findItem(menuId, item);
    if (!m || !i || !m->enabled || !i->enabled || i->separator) return false;
    // Set before the call because the handler takes no arguments. It may change or dispose of
    // menus, so m and i must not be used after it.
    gMenuEvent.menu = menuId;
    gMenuEvent.item = item;
    if (gOnMenuHandler) gOnMenuHandler();
    return true;
}
