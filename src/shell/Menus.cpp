/*
 * Loads the menus of the current language, builds the board window's bar from them and carries out
 * the chosen commands. loadMenuBars fills the list of menu ids that attachBoardMenuBar shows, then
 * calls buildMenuBar to set checks, enable menus and move items. A choice arrives in gMenuEvent:
 * handleMenuEvent picks a routine by menu id, and that routine reads the item number from the same
 * record. Item numbers are positions in the menus, so the switches here and the menu data must
 * change together.
 */
#include "shell/Menus.h"

#include <string>

#include "board/BoardDirection.h"
#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/Dice.h"
#include "engine/DiceAnalysis.h"
#include "engine/DiceFiles.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Events.h"
#include "platform/Images.h"
#include "platform/Menus.h"
#include "platform/Windows.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/QuitSequence.h"
#include "shell/StandIns.h"
#include "shell/StartUp.h"
#include "shell/ToolboxUtilities.h"
#include "skins/BoardGeometry.h"
#include "skins/StandIns.h"
#include "speech/StandIns.h"

namespace {

constexpr int kMaxBarMenus = 16;
constexpr i16 kEnglish = 1;

// The ids in the board window's bar, filled by loadMenuBars; while the count is 0,
// attachBoardMenuBar does nothing.
i16 gBoardBar[kMaxBarMenus];
int gBoardBarCount = 0;
i16 gPreferencesItem = 0; // the application menu's item that stands for Edit item 3

// Each language has a block of one hundred ids: menu 4 of language 3 is 304.
i16 idOf(i16 language, i16 n) {
    return static_cast<i16>(language * 100 + n);
}

// A menu of the current language; a language without its own menus keeps the English ones, under
// the current language's ids.
void loadLanguageMenu(i16 id, i16 englishId) {
    // The language's own menu is tried first. If 301 does not load, the English 101 is loaded and
    // copied item by item under the id 301.
    if (loadMenu(id)) return;
    // English has nothing to fall back on, so a menu it lacks is simply not made.
    if (id == englishId || !loadMenu(englishId)) return;
    newMenu(id, getMenuTitle(englishId).view());
    const i16 count = countMenuItems(englishId);
    for (i16 item = 1; item <= count; ++item) {
        // Appending in order keeps the English item numbers, on which the command switches depend.
        appendMenuItem(id, getMenuItemText(englishId, item).view(), getMenuItemCommandKey(englishId, item));
        if (!isMenuItemEnabled(englishId, item)) disableMenuItem(id, item);
    }
}

// An id of the English menus as the current language numbers it, and back.
i16 inLanguage(i16 id, i16 language) {
    // With language 3, 105 becomes 305 and the language menu 231 becomes 233; other ids stay as
    // they are.
    if (id >= 100 && id < 200) return static_cast<i16>(id + (language - 1) * 100);
    if (id == 230 + kEnglish) return static_cast<i16>(230 + language);
    return id;
}

i16 englishOf(i16 id, i16 language) {
    // With language 3, 305 goes back to 105, the menu to copy when 305 itself does not load.
    if (id >= language * 100 && id < language * 100 + 100) return static_cast<i16>(id - (language - 1) * 100);
    if (id > 230 && id <= 230 + kLanguageCount) return 230 + kEnglish;
    return id;
}

// Loads the menus of one bar; returns their ids as the current language numbers them.
int loadBar(i16 n, i16* ids) {
    const i16 language = gProgram.language;
    int count = loadMenuBarIds(idOf(language, n), ids, kMaxBarMenus);
    // A language without its own bar takes the English list, renumbered so that the ids still
    // match what menuId returns in handleMenuEvent.
    if (count == 0) {
        count = loadMenuBarIds(idOf(kEnglish, n), ids, kMaxBarMenus);
        for (int i = 0; i < count; ++i)
            ids[i] = inLanguage(ids[i], language);
    }
    for (int i = 0; i < count; ++i)
        loadLanguageMenu(ids[i], englishOf(ids[i], language));
    return count;
}

void chooseVariant(i16 flavor) {
    // Choosing the variant already in play changes nothing, so the running game goes on.
    if (flavor == gRules.backgammonFlavor) return;
    // Saved while the records and the flavor still belong to the old variant; after the lines
    // below its figures would be gone.
    saveGameStatsFile();
    // The blank records with no previous winner, so the new variant's file brings its own.
    gSessionStats = gBlankStats;
    gSessionStats.previousWinner = 99;
    gRunningStats = gBlankStats;
    gRunningStats.previousWinner = 99;
    // The rules must be set before newGame, so that the new game starts under them.
    setRulesForFlavor(flavor);
    newGame(-1);
}

// The reverse of cases 6 to 11 in doGameMenu; keep the two in step. An unknown flavor gives 0,
// which matches no item, so buildMenuBar checks none.
i16 variantMenuItem(i16 flavor) {
    switch (flavor) {
    case kFlavorVodeVedadu:
        return 6;
    case kFlavorBackgammon:
        return 7;
    case kFlavorDutchBackgammon:
        return 8;
    case kFlavorNackgammon:
        return 9;
    case kFlavorSheshBesh:
        return 10;
    case kFlavorEuropeanVodeVedadu:
        return 11;
    default:
        return 0;
    }
}

void eraseButtonStrip() {
    // setPortWindow changes the current port, so the caller's is kept here and put back at the
    // end.
    GWorldPtr saved = getGWorld();
    setPortWindow(kBoardWindow);
    clipToWholePort();
    // The strip shows the window's own background, not the port's (copies leave that white).
    rgbForeColor(kBoardWindowBackground);
    paintRect(gButtonBarRect);
    // Black goes back in, or later drawing in this port would come out in the background colour.
    rgbForeColor(RGBColor{0, 0, 0});
    setGWorld(saved);
}

} // namespace

i16 menuId(i16 n) {
    return idOf(gProgram.language, n);
}
i16 languageMenuId() {
    return static_cast<i16>(230 + gProgram.language);
}

void handleMenuEvent() {
    const i16 menu = gMenuEvent.menu;
    const i16 item = gMenuEvent.item;
    if (menu == kQuitMenu) {
        quitProgram();
    } else if (menu == kApplicationMenu || menu == menuId(27)) {
        if (gPreferencesItem != 0 && item == gPreferencesItem) {
            // The item was moved here from the Edit menu. doEditMenu reads gMenuEvent and takes no
            // argument, so the event is rewritten as Edit item 3 before the call.
            gMenuEvent.menu = menuId(2);
            gMenuEvent.item = 3;
            doEditMenu();
        } else {
            doAppMenu();
        }
    } else if (menu == menuId(1)) {
        doFileMenu();
    } else if (menu == menuId(2)) {
        doEditMenu();
    } else if (menu == menuId(3)) {
        doGameMenu();
    } else if (menu == menuId(4)) {
        doOptionsMenu();
    } else if (menu == menuId(5)) {
        doStatsMenu();
    } else if (menu == menuId(6)) {
        doHelpMenu(0, 0);
    } else if (menu == languageMenuId()) {
        // The range is checked before the item is used as an index into gLanguageCodes.
        if (item >= 1 && item <= kLanguageMenuItems) changeLanguage(gLanguageCodes[item]);
    }
}

void loadMenuBars() {
    // The lists of the first two bars are discarded, as those calls serve only to load the menus;
    // the list of bar 28 alone is kept.
    i16 ids[kMaxBarMenus];
    loadBar(29, ids);
    loadBar(30, ids);
    gBoardBarCount = loadBar(28, gBoardBar);
    // The popups and submenus of the dialogs and the bars.
    static const i16 kOtherMenus[] = {12, 13, 15, 16, 17, 18, 20, 22, 27};
    for (i16 n : kOtherMenus)
        loadLanguageMenu(menuId(n), idOf(kEnglish, n));
    // Comes last because it checks, enables and moves items in menus that must already be loaded.
    buildMenuBar();
}

void buildMenuBar() {
    const i16 language = gProgram.language;
    // 1.
    attachBoardMenuBar();
    loadSkillNames();
    // 2. The language and Voices menus are the submenus.
    loadLanguageMenu(languageMenuId(), 230 + kEnglish);
    // 3.
    enableMenuItem(menuId(15), 0);
    enableMenuItem(menuId(17), 0);
    // 4.
    const i16 checked = variantMenuItem(gRules.backgammonFlavor);
    // All six variant items are visited, so the check on the earlier variant is cleared as the new
    // one is set.
    for (i16 item = 6; item <= 11; ++item)
        ::checkMenuItem(menuId(3), item, item == checked);
    // 5. Items of languages not offered go; the later ones move up.
    for (i16 k = kLanguageCount; k >= 1; --k) {
        // Counting down keeps the remaining numbers valid: deleting item 5 moves the old item 6 to
        // place 5, which will not be visited again, and leaves 1 to 4 where they were.
        if (!gLanguageTable[k] && k <= countMenuItems(languageMenuId())) deleteMenuItem(languageMenuId(), k);
    }
    // 7. Preferences moves from the Edit menu into the application menu.
    const i16 appMenu = menuId(27);
    // If Edit has fewer than three items, nothing moves and gPreferencesItem keeps its earlier
    // value.
    if (menuExists(appMenu) && countMenuItems(menuId(2)) >= 3) {
        // Text and key are read before the deletion, after which item 3 would be another item or
        // none.
        const Str255 text = getMenuItemText(menuId(2), 3);
        const char key = getMenuItemCommandKey(menuId(2), 3);
        deleteMenuItem(menuId(2), 3);
        appendMenuItem(appMenu, "-");
        appendMenuItem(appMenu, text.view(), key);
        // The item just appended is the last, so the count is its number: in a menu of two items
        // the separator becomes 3 and Preferences 4.
        gPreferencesItem = countMenuItems(appMenu);
        enableMenuItem(appMenu, gPreferencesItem);
    }
    // 8.
    const i16 languageItem = languageMenuItem(language);
    // 99 means that the language has no item to check.
    if (languageItem != 99) ::checkMenuItem(languageMenuId(), languageItem, true);
    // 9. The Voices menu was made anew: speech fills it again.
    if (!gStartingUp) {
        // The flag is up only while speech restarts. Left set, it would make later calls skip this
        // block and leave the Voices menu unfilled.
        gStartingUp = 255;
        disposeSpeechChannel();
        initSpeech();
        gStartingUp = 0;
    }
    // 10.
    if (gGameState.twoHumanMode) {
        // The loaded menu carries its ordinary text for item 13, so the wording for two-human play
        // has to be set again.
        setMenuItemText(menuId(3), 13, gMessages[218].view());
        enableMenuItem(menuId(3), 13);
    }
    // 6.
    drawMenuBar();
}

void attachBoardMenuBar() {
    // Nothing happens until both the window and the id list exist, so a call made too early does
    // no harm but must be repeated later.
    if (windowExists(kBoardWindow) && gBoardBarCount > 0)
        setWindowMenuBar(kBoardWindow, gBoardBar, gBoardBarCount);
}

void disableMenus() {
    for (i16 n = 1; n <= 6; ++n)
        disableMenuItem(menuId(n), 0);
}

void enableMenus() {
    if (frontNonFloatingWindow() != kBoardWindow) return;
    for (i16 n = 1; n <= 6; ++n)
        enableMenuItem(menuId(n), 0);
}

void setMenuItemEnabled(i16 menu, i16 item, i16 on) {
    if (on)
        enableMenuItem(menu, item);
    else
        disableMenuItem(menu, item);
}

// The bool argument selects the platform's routine of the same name; passing checked itself would
// call this routine again without end.
void checkMenuItem(i16 menu, i16 item, i16 checked) {
    ::checkMenuItem(menu, item, checked != 0);
}

void toggleManualDice() {
    gGeneralPrefs.diceTypedIn = gGeneralPrefs.diceTypedIn ? 0 : 255;
    enableMenuItem(menuId(4), 9);
    ::checkMenuItem(menuId(4), 9, gGeneralPrefs.diceTypedIn != 0);
}

void setFileMenuItem4(i16 state) {
    setMenuItemEnabled(menuId(1), 4, state);
}

void setVariantName(i16 item) {
    gRules.variantName = getMenuItemText(menuId(3), item);
}

// The item numbers are those of the File menu: 3 loads a board, 4 goes back to the built-in one.
// Other items do nothing.
void changeBoardType(i16 item, i16 isImageBoard) {
    if (frontNonFloatingWindow() != kBoardWindow) return;
    if (item == 3) {
        // The new kind is set before the loader runs. If loading fails, the old kind is put back
        // and the window is left undrawn.
        const BoardKind oldKind = gBoardKind;
        i16 loaded;
        if (modifierKeyDown(12) || isImageBoard) {
            gBoardKind = kXmlBoard;
            loaded = loadZBoards();
        } else {
            gBoardKind = kBoardFilePending;
            loaded = loadGraphics();
        }
        if (!loaded) {
            gBoardKind = oldKind;
            return;
        }
        // The strip is cleared before the buttons are laid out again, so that none of the old
        // layout stays visible.
        eraseButtonStrip();
        relayoutBoardButtons();
        showMessage(gMessageLine.text.view(), 0);
        retitleBoardButtons();
        gBoardPort = windowPort(kBoardWindow);
        redrawBoard(gBoardPort);
        showBoardOverlay();
    } else if (item == 4) {
        // The built-in board is already showing, so there is nothing to load or redraw.
        if (gBoardName == gProgram.builtInBoardName) return;
        gBuiltInBoard = 255;
        gBoardKind = kDescribedBoard;
        loadGraphics();
        eraseButtonStrip();
        relayoutBoardButtons();
        retitleBoardButtons();
        gBoardPort = windowPort(kBoardWindow);
        redrawBoard(gBoardPort);
        // The strip under the board once more, clipped to it.
        GWorldPtr saved = getGWorld();
        setPortWindow(kBoardWindow);
        clipRect(gButtonBarRect);
        redrawBoard(gBoardPort);
        // Without this the clip would stay on the strip, and later drawing on the board would be
        // cut off.
        clipToWholePort();
        setGWorld(saved);
    }
}

void doPrintMenu(i16 item, u8 given) {
    // A nonzero given makes the argument count; otherwise the item comes from the menu event.
    const i16 chosen = given ? item : gMenuEvent.item;
    if (chosen != 1) return;
    // With both windows open, the note pad is the one printed.
    if (notePadOpen())
        printNotePad();
    else if (helpWindowOpen())
        printHelpWindow();
}

void doAppMenu() {
    switch (gMenuEvent.item) {
    case 1:
        AboutDialog();
        break;
    case 2:
        CreditsDialog();
        break;
    default:
        break;
    }
}

void doFileMenu() {
    switch (gMenuEvent.item) {
    case 3:
        changeBoardType(3, 0);
        break;
    case 4:
        changeBoardType(4, 0);
        break;
    case 6:
        loadGame(0);
        break;
    case 7:
        loadGame(-1);
        break;
    case 8:
        saveGame(0, -1, -1);
        break;
    case 9:
        saveGame(-1, -1, -1);
        break;
    case 11:
        printGame();
        break;
    case 12:
        saveBoardScreenShot();
        break;
    case 14:
        quitProgram();
    default:
        break;
    }
}

void doEditMenu() {
    switch (gMenuEvent.item) {
    case 1:
        undoLastMove();
        break;
    case 3:
        showPreferencesDialog();
        break;
    default:
        break;
    }
}

void doGameMenu() {
    const i16 item = gMenuEvent.item;
    switch (item) {
    case 1:
        newGame(-1);
        break;
    case 2:
        questionDialog(gMessages[238].view(), 2);
        break;
    case 4:
        showConcedeDialog();
        break;
    case 6:
        chooseVariant(kFlavorVodeVedadu);
        break;
    case 7:
        chooseVariant(kFlavorBackgammon);
        break;
    case 8:
        chooseVariant(kFlavorDutchBackgammon);
        break;
    case 9:
        chooseVariant(kFlavorNackgammon);
        break;
    case 10:
        chooseVariant(kFlavorSheshBesh);
        break;
    case 11:
        chooseVariant(kFlavorEuropeanVodeVedadu);
        break;
    case 13:
        toggleHumanPlay();
        break;
    case 14:
        quitProgram();
    default:
        break;
    }
}

void doOptionsMenu() {
    switch (gMenuEvent.item) {
    case 1:
        toggleFullScreen();
        break;
    case 3:
        toggleBoardDirection();
        break;
    case 4:
        swapPieceColors(-1);
        break;
    case 6:
        enterSetupMode(0);
        break;
    case 7:
        enterSetupMode(-1);
        break;
    case 9:
        toggleManualDice();
        break;
    case 10:
        readRandomDiceRollsFile();
        break;
    case 12:
        takeBackTurn();
        break;
    default:
        break;
    }
}

void doStatsMenu() {
    switch (gMenuEvent.item) {
    case 1:
        // One item serves both modes: two human players get their own dialog, a single player the
        // name dialog.
        if (gGameState.twoHumanMode)
            showHumanPlayDialog();
        else
            showEnterNameDialog();
        break;
    case 2:
        GameStatsDialog();
        break;
    case 3:
        SessionStatsDialog();
        break;
    case 4:
        TotalStatsDialog();
        break;
    case 5:
        DiceRollsDialog(0);
        break;
    case 6:
        DiceRollsDialog(1);
        break;
    case 7:
        showDiceRollsAnalysis(gDiceRollCounts);
        break;
    default:
        break;
    }
}

void doHelpMenu(i16 item, u8 given) {
    const i16 chosen = given ? item : gMenuEvent.item;
    // Items 1 to 10 are used directly as topic numbers, so the menu must keep the order of the
    // topics. handleMenuEvent passes 0 for given, so its choice comes from gMenuEvent; other
    // callers can name an item themselves.
    if (chosen >= 1 && chosen <= 10) {
        showHelpTopic(chosen, chosen);
        return;
    }
    // Items 12 to 15 have no command here and end in the default.
    switch (chosen) {
    case 11:
        openURL(gProgram.otherBoardsPageURL.view());
        break;
    case 16:
        menuCheckForUpdate();
        break;
    case 17:
        openURL(gProgram.homePageURL.view());
        break;
    case 18:
        openURL(gProgram.boardDownloadPageURL.view());
        break;
    case 19:
        openURL(gProgram.makerSiteURL.view());
        break;
    default:
        break;
    }
}
