// Menus by id (language x 100 + n). Items are counted as the system counts them: separators are
// items too, numbered from 1; item 0 stands for the whole menu in enable and disable. A menu is made
// from a 'MENU' resource (loadMenu) or in code (newMenu, appendMenuItem); a window shows the menus
// of its bar (setWindowMenuBar). A chosen item reaches gOnMenuHandler through gMenuEvent; Command
// (Ctrl) with a key chooses the enabled item of the front window's bar that carries that command key.
#pragma once

#include <string_view>

#include "platform/Events.h"
#include "platform/Text.h"
#include "platform/Types.h"

bool loadMenu(i16 menuId);                        // from 'MENU' resource menuId; false when missing
void newMenu(i16 menuId, std::string_view title); // replaces any menu of that id
void disposeMenu(i16 menuId);
bool menuExists(i16 menuId);
Str255 getMenuTitle(i16 menuId);
void setMenuTitle(i16 menuId, std::string_view title);

// "-" makes a separator. commandKey 0 for none; submenuId 0 for none.
void appendMenuItem(i16 menuId, std::string_view text, char commandKey = 0, i16 submenuId = 0);
void insertMenuItem(i16 menuId, std::string_view text, i16 afterItem); // 0 inserts first
void deleteMenuItem(i16 menuId, i16 item);                             // later items move up
void deleteAllMenuItems(i16 menuId);
i16 countMenuItems(i16 menuId);

void setMenuItemText(i16 menuId, i16 item, std::string_view text);
Str255 getMenuItemText(i16 menuId, i16 item);
void setMenuItemCommandKey(i16 menuId, i16 item, char key);
char getMenuItemCommandKey(i16 menuId, i16 item);
void setMenuItemSubmenu(i16 menuId, i16 item, i16 submenuId);
void enableMenuItem(i16 menuId, i16 item); // item 0: the whole menu
void disableMenuItem(i16 menuId, i16 item);
bool isMenuItemEnabled(i16 menuId, i16 item); // item 0: the menu as a whole
void checkMenuItem(i16 menuId, i16 item, bool checked);
bool isMenuItemChecked(i16 menuId, i16 item);

// Menu bars: the ids of the menus shown, left to right.
// Reads 'MBAR' resource mbarId into ids; returns the count (0 when missing), at most maxIds.
int loadMenuBarIds(i16 mbarId, i16* ids, int maxIds);
void setWindowMenuBar(WindowNumber window, const i16* menuIds, int count);
void clearWindowMenuBar(WindowNumber window);
int getWindowMenuBar(WindowNumber window, i16* menuIds, int maxIds);
void drawMenuBar(); // refreshes every bar after changes of titles or items

// The enabled item carrying Command-key `key` in the front window's bar (submenus included),
// case-blind; false when none. Disabled items and items of disabled menus never match.
bool menuKey(char key, MenuEvent& choice);
// Delivers a menu choice through gOnMenuHandler, unless the item or its menu is disabled.
bool chooseMenuItem(i16 menuId, i16 item);
