/*
 * Builds the offscreen picture of the empty board and fits the board window to it.
 * loadBoardPicture has to run first, since it sets the size from which window, button strip and
 * clip rect are derived. The window is then created hidden at start, or resized in place when
 * another board is loaded. The rest keeps the window title and the drawer's names and scores in
 * step with the game state.
 */
#include "board/BoardPicture.h"

#include <string>
#include <string_view>

#include "board/StandIns.h"
#include "engine/GameState.h"
#include "engine/NumberForm.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Windows.h"
#include "shell/ProgramRecord.h"
#include "shell/StandIns.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardPictures.h"
#include "skins/ZBoard.h"

Rect gBoardRect;
i16 gBoardWidth = 0;
i16 gBoardHeight = 0;
Rect gBoardWindowRect;
// Null until fitBoardToScreen has created the window; drawing code tests for that.
GWorldPtr gBoardPort = nullptr;

namespace {

constexpr i16 kBackgroundId = 3000;
constexpr i16 kUpperNumbersIds[2] = {3001, 3003}; // by play direction; the whole set when not split
constexpr i16 kLowerNumbersIds[2] = {3002, 3004};
constexpr i16 kMenuBarHeight = 22;
constexpr i16 kTitleBarHeight = 27;
constexpr i16 kFrameSide = 5;
constexpr i16 kSkillLevelsMenu = 15;
constexpr WindowNumber kDrawerWindow = 6;
// The size of the board window when a board has no background picture.
constexpr i16 kFallbackBoardWidth = 640;
constexpr i16 kFallbackBoardHeight = 450;

// rowNumber before the board's name moved it: a remade picture starts from here, so that the
// correction is applied once per board and not once more at every change of direction.
Point gRowNumberAsGiven;

// Moves the picture's own bounds by the point, so bounds that do not begin at 0, 0 add to the
// position. A null picture draws nothing.
void drawAt(PicHandle picture, Point at) {
    if (!picture) return;
    Rect r = getPictureBounds(picture);
    offsetRect(r, at.h, at.v);
    drawPicture(picture, r);
}

PicHandle rowNumbersPicture(i16 id, Rect* frame = nullptr) {
    PicHandle picture = getBoardPicture(id);
    if (frame) *frame = getPictureBounds(picture);
    return picture;
}

} // namespace

// Sets gBoardGWorld, the board size and the row number position for the current board and play
// direction. It overwrites the image pointer without disposing the old image, which is why
// remakeBoardPicture does that beforehand.
void loadBoardPicture() {
    const i16 direction = gMovePrefs.playDirection == 1 ? 1 : 0;
    const bool xml = gBoardKind == kXmlBoard;

    // 1-2. The background and its frame.
    PicHandle background = nullptr;
    if (xml) {
        // Folder and name are joined with nothing between them, so the folder path has to end in
        // its separator.
        background = loadPictureFile(std::string(gZBoard.folderPath.view()) +
                                     std::string(gZBoard.backgroundName.view()));
        if (!background) {
            moveTo(10, 20);
            drawString("Could not convert image file.");
        }
    } else {
        background = getBoardPicture(kBackgroundId);
    }
    gBoardRect = getPictureBounds(background);
    if (emptyRect(gBoardRect)) {
        // Without a background the board stays absent, but the window keeps a usable size.
        setRect(gBoardRect, 0, 0, kFallbackBoardWidth, kFallbackBoardHeight);
    }
    // Null without a background. The drawing below is then skipped, but the size is still set,
    // here to 640 by 450.
    gBoardGWorld = background ? newGWorld(gBoardRect) : nullptr;

    // 3.
    GWorldPtr previous = getGWorld();
    if (gBoardGWorld) {
        setGWorld(gBoardGWorld);
        rgbBackColor(kWhiteColor);
        eraseRect(gBoardRect);
        drawPicture(background, gBoardRect);
    }
    killPicture(background);

    // 4-5. Where the row numbers go.
    if (gBoardKind != kDescribedBoard && !xml) rowNumber = Point{196, 63};
    // Saved before the shifts by board name. One of them moves the numbers by -2 and -9; starting
    // again from the shifted value would make that -4 and -18 after one change of direction.
    gRowNumberAsGiven = rowNumber;
    if (!xml) {
        if (gBoardName == "Ovrin's gold board") {
            rowNumber.h = 50;
        } else if (gBoardName == "Pellam's French Marble Board") {
            rowNumber.h = static_cast<i16>(rowNumber.h - 2);
            rowNumber.v = static_cast<i16>(rowNumber.v - 9);
        }
    }

    // 6. Draw them.
    if (gBoardGWorld) {
        if (xml) {
            const std::string folder(gZBoard.folderPath.view());
            const std::string name(direction == 0 ? gZBoard.numbersLRDName.view()
                                                  : gZBoard.numbersRLDName.view());
            PicHandle numbers = loadPictureFile(folder + name);
            // With one image for all numbers, its place comes from the board description and
            // replaces rowNumber. An offset of 20 and a picture 100 high put the centre at 70.
            if (gZBoard.numbersType == "oneImage") {
                rowNumber = Point{gZBoard.numbersYoff, gZBoard.numbersXoff};
                gZBoard.numbersCentreY =
                    static_cast<i16>(gZBoard.numbersYoff + getPictureBounds(numbers).bottom / 2);
            }
            drawAt(numbers, rowNumber);
            killPicture(numbers);
        } else if (gSplitRowNumbers) {
            // Split numbers use two pictures with a position each, both chosen by direction.
            PicHandle upper = rowNumbersPicture(kUpperNumbersIds[direction]);
            PicHandle lower = rowNumbersPicture(kLowerNumbersIds[direction]);
            drawAt(upper, topRowNumber);
            drawAt(lower, bottomRowNumber);
            killPicture(upper);
            killPicture(lower);
        } else {
            PicHandle single = rowNumbersPicture(kUpperNumbersIds[direction]);
            drawAt(single, rowNumber);
            killPicture(single);
        }
    }

    // 7.
    gBoardWidth = static_cast<i16>(gBoardRect.right - gBoardRect.left);
    gBoardHeight = static_cast<i16>(gBoardRect.bottom - gBoardRect.top);
    // Drawing went into the offscreen image, so the caller's port has to be made current again.
    setGWorld(previous);
}

// The pointer is cleared at once, so it does not refer to a disposed image should the load leave
// the board absent. rowNumber goes back to its unshifted value before the load corrects it again.
void remakeBoardPicture() {
    if (gBoardGWorld) disposeGWorld(gBoardGWorld);
    gBoardGWorld = nullptr;
    rowNumber = gRowNumberAsGiven;
    loadBoardPicture();
}

// The strip lies below the board picture and is not covered by it, so it needs its own painting.
void paintButtonStrip() {
    if (!windowExists(kBoardWindow)) return;
    GWorldPtr previous = getGWorld();
    setPortWindow(kBoardWindow);
    // A clip left at the board's area would cut the strip off.
    clipToWholePort();
    Rect strip;
    setRect(strip, 0, gBoardHeight, gBoardWidth, gBoardHeight + kButtonStripHeight);
    rgbForeColor(kBoardWindowBackground);
    paintRect(strip);
    rgbForeColor(kBlackColor);
    setGWorld(previous);
}

// Needs the board size from loadBoardPicture. It ends with the window created but hidden, its port
// stored and the drawer set up.
void fitBoardToScreen() {
    // 1. Centred on the main screen unless the preferences kept a place.
    const Rect screen = screenBounds();
    const int screenW = screen.right - screen.left, screenH = screen.bottom - screen.top;
    int left, top;
    // A saved place of 0, 0 counts as none. A board 640 wide on a screen 1280 wide then starts 320
    // from the left edge.
    if (gSavedWindowRect.left == 0 && gSavedWindowRect.top == 0) {
        left = screen.left + (screenW - gBoardWidth) / 2;
        top = screen.top + (screenH - gBoardHeight + kButtonStripHeight) / 2;
        // Screens exactly 1024 wide use a fixed top, 44 below the screen's edge, instead of the
        // centred one.
        if (screenW == 1024) top = screen.top + 2 * kMenuBarHeight;
    } else {
        left = gSavedWindowRect.left;
        top = gSavedWindowRect.top;
    }

    // 2.
    if (screenW < gBoardWidth) {
        std::string text =
            "This board is larger than your display. You can either increase the resolution of your "
            "monitor or try a smaller board";
        text += "\r\r";
        text += gProgram.otherBoardsPageURL.view();
        text += "\r\r";
        text += "Use the Help menu for how to use other boards";
        alertMessage(text);
    }

    // 3-5. The window, hidden; start-up shows it.
    setRect(gBoardWindowRect, 0, 0, gBoardWidth, gBoardHeight + kButtonStripHeight);
    Rect content;
    setRect(content, left, top, left + gBoardWidth, top + gBoardHeight + kButtonStripHeight);
    createWindow(kBoardWindow, WindowKind::Document, content, "", false);
    gBoardPort = windowPort(kBoardWindow);
    // The pip counts are drawn just while this names the board window.
    gActiveDialog = kBoardWindow;
    // The window's own background shows in the strip under the board.
    paintButtonStrip();

    // 6.
    gDrawer.available = 255;
    createDrawer();
}

// Fits the existing window to a newly loaded board. With content from 100, 100 to 740, 600 and a
// new board of 500 by 400, the frame centre is 420, 336 and the new content starts at 170, 136.
void positionBoardWindow() {
    if (!windowExists(kBoardWindow)) return;
    // 1-4. Keep the window's centre, or its bottom edge when the new board is taller.
    const Rect content = getWindowContentRect(kBoardWindow);
    const int frameTop = content.top - kTitleBarHeight;
    const int frameHeight = content.bottom - frameTop;
    const int centreX = content.left + (content.right - content.left) / 2;
    const int centreY = frameTop + frameHeight / 2;
    int left = centreX - gBoardWidth / 2;
    int top;
    // The old content height includes the button strip, the new board height does not. When the
    // board is at least as tall, the bottom edge is kept and the window grows upward.
    if (content.bottom - content.top > gBoardHeight)
        top = centreY - gBoardHeight / 2;
    else
        top = frameTop + frameHeight - gBoardHeight - kButtonStripHeight;
    // Keeps the frame on the screen and its title bar below the menu bar: left is at least 5 and
    // top at least 22 + 27 = 49.
    if (left < kFrameSide) left = kFrameSide;
    if (top < kMenuBarHeight + kTitleBarHeight) top = kMenuBarHeight + kTitleBarHeight;

    // 5-7.
    setRect(gBoardWindowRect, 0, 0, gBoardWidth, gBoardHeight + kButtonStripHeight);
    setBoardWindowTitle();
    sizeWindow(kBoardWindow, gBoardWidth, static_cast<i16>(gBoardHeight + kButtonStripHeight));
    moveWindow(kBoardWindow, static_cast<i16>(left), static_cast<i16>(top));
    // Fetched again after the resize, before the strip is painted in its new place.
    gBoardPort = windowPort(kBoardWindow);
    paintButtonStrip();
}

// Returns the title even when there is no window. If the window exists it becomes the current
// port, and a hidden one is shown here.
Str255 setBoardWindowTitle() {
    Str255 title = gProgram.productName;
    title += " - ";
    title += gRules.variantName;
    title += " (";
    // Menus are numbered by language: language 2 gives menu 215, and the skill level picks the
    // item.
    title += getMenuItemText(static_cast<i16>(gProgram.language * 100 + kSkillLevelsMenu), gRules.skillLevel);
    title += ")";
    if (windowExists(kBoardWindow)) {
        setPortWindow(kBoardWindow);
        if (!isWindowVisible(kBoardWindow)) showWindow(kBoardWindow);
        setWindowTitle(kBoardWindow, title.view());
    }
    return title;
}

Str255 drawerPlayerLabel(i16 player) {
    // A star before the player to move once the game has begun, two blanks before the other.
    const int p = player == 1 ? 1 : 0;
    // With two humans the turn is kept in humanToMove, otherwise in activePlayer; the names come
    // from different arrays in the same way.
    const i16 toMove = gGameState.twoHumanMode ? gGameState.humanToMove : gGameState.activePlayer;
    Str255 label = (gGameState.moveCount > 0 && p == toMove) ? "*" : "  ";
    label += gGameState.twoHumanMode ? gGameState.twoHumanNames[p] : gGameState.names[p];
    // The result passes through a 32-size text, which bounds the length of the label.
    return FixedText<32>(label);
}

// Brings the drawer in line with its open flag, then refreshes scores and names. The score layout
// and the pip count run even when neither window exists.
void updatePlayerLabels() {
    // 1.
    if (windowExists(kDrawerWindow)) {
        if (gDrawer.open)
            showWindow(kDrawerWindow);
        else
            hideWindow(kDrawerWindow);
    }

    // 2.
    const Str255 labels[2] = {drawerPlayerLabel(0), drawerPlayerLabel(1)};

    // 3-4.
    layoutDrawerScores();
    if (windowExists(kDrawerWindow)) {
        // Controls 22 and 23 hold the points of players 0 and 1, controls 24 and 25 their names.
        setControlTitle(kDrawerWindow, 22, numberForm(gSessionStats.pointsWon[0]).view());
        setControlTitle(kDrawerWindow, 23, numberForm(gSessionStats.pointsWon[1]).view());
        setControlTitle(kDrawerWindow, 24, labels[0].view());
        setControlTitle(kDrawerWindow, 25, labels[1].view());
    }

    // 5.
    if (windowExists(kBoardWindow)) setPortWindow(kBoardWindow);
    // Comes last, after the board window has been made the current port, since the drawer's
    // controls were handled before.
    doPipCount();
}

void flushBoardWindow() {
    if (windowExists(kBoardWindow)) flushWindow(kBoardWindow);
}
