/*
 * Turns the event in gDialogEvent into calls on the game. handleDialogEvent switches on the event
 * code and hands board button ids to boardButtonHit, typed characters to keyTyped, and posted
 * events through runGameEvent to gameEvent. The drawer's buttons arrive by another route, a window
 * command handler that ends in controlHitHandler. Buttons and keys often lead to the same action,
 * but each route makes its own checks first. Between events the code remembers the previous key,
 * whether the program is in front, and the tracked row.
 */
#include "shell/DialogEventDispatcher.h"

#include <cctype>
#include <string>

#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/Dice.h"
#include "engine/DiceAnalysis.h"
#include "engine/GameState.h"
#include "engine/Position.h"
#include "engine/StandIns.h"
#include "evaluation/StandIns.h"
#include "files/Preferences.h"
#include "platform/Controls.h"
#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "shell/GameEvents.h"
#include "shell/MessageTable.h"
#include "shell/QuitSequence.h"
#include "shell/StandIns.h"
#include "shell/ToolboxUtilities.h"
#include "speech/StandIns.h"

WorkStrings gWorkStrings;
Text16 gPreviousKey;
i16 gAppActive = -1;
i16 gTrackedRow = 99;

namespace {

constexpr WindowNumber kDrawerWindow = 6;

// These ids belong to the board window and differ from the drawer's: 16 doubles here, while 16 in
// controlHitHandler replays the computer's move.
void boardButtonHit(i32 id) {
    switch (id) {
    case 1:
        rollButtonPressed();
        break;
    case 2:
        undoLastMove();
        break;
    case 3:
        showRemainingRolls();
        break;
    case 4:
        doubleButtonPressed();
        break;
    case 5:
        displayButtonHelp();
        break;
    case 6:
        displaySuggestionsDialog();
        break;
    case 7:
        showPipCounts();
        break;
    case 10:
        leaveSetupMode();
        break;
    case 12:
        toggleDrawer();
        break;
    case 13:
        doneButtonPressed();
        break;
    case 14:
        showCubeHint(0);
        break;
    case 16:
        doubleButtonPressed();
        break; // takes the pending beaver
    default:
        break;
    }
}

// Runs as the callback of runGameEvent, either at once or later, when a held event is finally
// released. By then gDialogEvent may describe another event, so work only from the id passed in.
void gameEvent(i32 id) {
    switch (id) {
    case kEventComputerTurn:
        pauseSeconds(0.1f);
        computerTurnStart();
        break;
    case 101:
        computerTurnLoop();
        break;
    case kEventHumanTurn:
        pauseSeconds(0.1f);
        humanTurnStart();
        break;
    case kEventQuit:
        quitProgram();
    case kEventGameOver:
        gameOver();
        break;
    case kEventSwapDice:
        SwapDiceDialog();
        break;
    case kEventDrawer:
        toggleDrawer();
        break;
    default:
        break; // 98, 99 and the rest
    }
}

// The key as one upper-cased character.
Text16 keyText(i32 code) {
    std::string key;
    // The cast turns a negative code into a very large number, which falls past the last range and
    // gives an empty text.
    const uint32_t c = static_cast<uint32_t>(code);
    // Only codes below 0x80 are upper-cased; higher ones are encoded as UTF-8 with their case
    // unchanged. For example, 0xE9 becomes the two bytes C3 A9, and anything from 0x110000 up
    // leaves the text empty.
    if (c < 0x80) {
        key.push_back(static_cast<char>(std::toupper(static_cast<int>(c))));
    } else if (c < 0x800) {
        key.push_back(static_cast<char>(0xC0 | (c >> 6)));
        key.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        key.push_back(static_cast<char>(0xE0 | (c >> 12)));
        key.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        key.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x110000) {
        key.push_back(static_cast<char>(0xF0 | (c >> 18)));
        key.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        key.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        key.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return Text16(key);
}

void keyTyped(i32 code) {
    const Text16 key = keyText(code);
    // 1. Listening can be switched even while the computer plays.
    if (key == "T" && gSoundPrefs.speechRecognition) {
        if (!gSpeechRecognition.listening) {
            listeningOn();
            showPossibleMoves();
        } else {
            listeningOff();
        }
    }
    // 2. The computer's turn: the key is not even remembered.
    if (gGameState.activePlayer == 1 && !gGameState.twoHumanMode) return;
    // 3.
    gWorkStrings.lastKey = key;
    // A key whose text is not of size 1 becomes '\0', which matches no command below but is still
    // remembered as the previous key.
    const char k = key.size() == 1 ? key.c_str()[0] : '\0';
    switch (k) {
    case 'Z':
        toggleFullScreen();
        break;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        // A digit counts only straight after L. Typing L then 7 sets level 7; a further 5 does
        // nothing, because the previous key is then 7.
        if (gPreviousKey == "L") {
            gSoundPrefs.soundLevel = static_cast<i16>(k - '0');
            setSoundLevel(gSoundPrefs.soundLevel, 0);
        }
        break;
    case 'C':
        showCubeHint(0);
        break;
    case 'D':
        showDiceRollsAnalysis(gDiceRollCounts);
        break;
    case 'H':
        displayButtonHelp();
        break;
    case 'I':
        replayComputerMove();
        break;
    case 'M':
        // Button 6 is the suggestions button, so M works only while that button is enabled.
        if (isButtonEnabled(6)) {
            playCandidateMove(0, 0);
            questionDialog(gMessages[236].view(), 1);
        }
        break;
    case 'N':
        if (modifierKeyDown(9)) showNotePad();
        break;
    case 'P':
        showPipCounts();
        break;
    case 'R':
        showRemainingRolls();
        break;
    case 'S':
        displaySuggestionsDialog();
        break;
    case 'W':
        showPositionAnalysis();
        break;
    case 'B':
        convertBoardRows(1);
        evaluateMove(EvalBlotRiskAlert, gMoverBoard, gEvalContext, 1, -1, 5, 2);
        break;
    default:
        break; // "L" is only the prefix of a sound level
    }
    // 4. Space and "+" press the turn buttons.
    if (!gComputerBusy) {
        // Setup mode counts as after the roll, so neither key can roll there. Space rolls before
        // the roll and presses Done after it, if button 13 is enabled; "+" only ever rolls.
        const bool afterRoll = gGameState.diceShown || gSetupMode;
        if (k == ' ') {
            if (afterRoll) {
                if (isButtonEnabled(13)) doneButtonPressed();
            } else {
                rollButtonPressed();
            }
        } else if (k == '+' && !afterRoll) {
            rollButtonPressed();
        }
    }
    // 5.
    gPreviousKey = key;
}

// Keys count only when they were typed into the board window.
bool typedInBoardWindow() {
    // Window 0 means the event names no window; the frontmost non-floating window then decides.
    if (gDialogEvent.window != 0) return gDialogEvent.window == kBoardWindow;
    return frontNonFloatingWindow() == kBoardWindow;
}

} // namespace

void handleDialogEvent() {
    // Copied first, since the calls below can post events that nest inside this one and refill
    // gDialogEvent.
    const i32 code = gDialogEvent.code;
    const i32 id = gDialogEvent.id;
    switch (code) {
    case kEventDrawContent:
        if (id == kBoardWindow) redrawBoard(gBoardPort);
        break;
    case kEventControlHit:
        if (frontNonFloatingWindow() == kBoardWindow) boardButtonHit(id);
        sleepMilliseconds(8);
        break;
    case kEventMouseControl:
        // A negative id gives the I-beam, a positive one the arrow, and 0 leaves the cursor as it
        // is.
        if (id < 0) setCursorById(kIBeamCursor);
        if (id > 0) setArrowCursor();
        break;
    case kEventMouseWindow:
        if (id == kBoardWindow) {
            gTrackedRow = 99;
            showPossibleMoves();
            adjustCursor();
        } else {
            setArrowCursor();
            setPortWindow(kBoardWindow);
        }
        break;
    case kEventApplication:
        if (id == 1) {
            gAppActive = -1;
            adjustCursor();
        } else if (id == 2) {
            gAppActive = 0;
            setArrowCursor();
        }
        break;
    case kEventCloseBox:
        if (id == kBoardWindow) quitProgram();
        break;
    case kEventKey:
        // A Command key is a menu shortcut; one that no enabled item took (Undo while it is
        // disabled, say) must not act as the plain letter ("Z" would switch full screen).
        if (typedInBoardWindow() && !(gDialogEvent.extra & kCmdKey)) keyTyped(id);
        break;
    case kEventPosted:
        // Calling gameEvent directly would let long automatic chains nest without bound and would
        // run events after quitting has begun; runGameEvent prevents both.
        runGameEvent(id, gameEvent);
        break;
    default:
        break; // 22 (window moved) and the rest
    }
}

void controlHitHandler(i16 controlId) {
    switch (controlId) {
    case 16:
        replayComputerMove();
        break;
    case 17:
        showPipCounts();
        break;
    case 18:
        showRemainingRolls();
        break;
    case 19:
        showPositionAnalysis();
        break;
    case 20:
        showCubeHint(0);
        break;
    case 21:
        toggleDrawer();
        break;
    default:
        break;
    }
}

void installControlHitHandler(i16 controlId) {
    // The control's id doubles as its command: control 18 sends command 18, which
    // controlHitHandler turns into showRemainingRolls.
    setControlCommandId(kDrawerWindow, controlId, static_cast<uint32_t>(controlId));
    installWindowCommandHandler(
        kDrawerWindow,
        [](uint32_t command, void*) {
            // This range must match the cases of controlHitHandler; a new drawer button outside 16
            // to 21 would be refused here.
            if (command < 16 || command > 21) return false;
            controlHitHandler(static_cast<i16>(command));
            return true;
        },
        nullptr);
}

void contextClickHandler() {
    // Only raises the flag; acting on the click and clearing the flag are left to other code.
    gContextClickPending = 255;
}

void installContextClickHandler() {
    setContextClickHook(kBoardWindow, contextClickHandler);
}
