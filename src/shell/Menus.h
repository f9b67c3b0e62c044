// The menus of the board window and their commands. Menu ids are language x 100 + n (1 File,
// 2 Edit, 3 Game, 4 Options, 5 Statistics, 6 Help, 13 Voices, 15 skill levels, 17 personalities,
// 22 the File menu of the note pad and help windows, 27 the application items); the language menu
// is 230 + language. Bars: + 28 the board window's, + 29 the note pad's, + 30 the help window's.
#pragma once

#include "platform/Types.h"

constexpr i16 kQuitMenu = 1;          // the application menu's Quit command
constexpr i16 kApplicationMenu = 254; // the application menu as the system reports it

// The id of menu n of the current language.
i16 menuId(i16 n);
i16 languageMenuId();

// Reads gMenuEvent and dispatches the command.
void handleMenuEvent();
// Loads the three menu bars of gProgram.language and builds the board window's bar.
void loadMenuBars();
void buildMenuBar();
// Shows the board window's bar (once the window exists).
void attachBoardMenuBar();
// File, Edit, Game, Options, Statistics and Help as a whole; enableMenus acts only while the board
// window is in front.
void disableMenus();
void enableMenus();
void setMenuItemEnabled(i16 menuNumber, i16 item, i16 on); // item 0: the whole menu
void checkMenuItem(i16 menuNumber, i16 item, i16 checked);
void toggleManualDice();
void setFileMenuItem4(i16 state);
// The variant's name in gRules := the text of Game menu item `item`.
void setVariantName(i16 item);
void changeBoardType(i16 item, i16 isImageBoard);
void doPrintMenu(i16 item, u8 given);
void doAppMenu();
void doFileMenu();
void doEditMenu();
void doGameMenu();
void doOptionsMenu();
void doStatsMenu();
void doHelpMenu(i16 item, u8 given);
