// Routines of the application shell that other folders call before the shell provides them.
#pragma once

#include <string_view>

#include "platform/Events.h"
#include "platform/Text.h"
#include "platform/Types.h"
#include "shell/DefaultSettings.h"
#include "shell/DialogEventDispatcher.h"
#include "shell/GameEvents.h"
#include "shell/Menus.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/ModalDialogLoop.h"
#include "shell/ProgramRecord.h"
#include "shell/QuitSequence.h"
#include "shell/StartUp.h"
#include "shell/ToolboxUtilities.h"

// The message line's text under its earlier name.
extern Str255& gStandInMessageLine;
// Tests: while set, alertMessage hands the text to the hook instead of showing an alert.
using AlertMessageHook = void (*)(std::string_view text);
extern AlertMessageHook gAlertMessageHook;

// Every pending event is discarded.
void flushAllEvents();
// One slice of the event loop: pending clicks, keys and window events are dispatched.
void handlePendingEventsOnce();

// The splash screen and the board overlay.
void showSplashScreen();
void showBoardOverlay();

// The update check.
struct UpdateCheckRecord {
    u8 dontShowNewerVersion = 0; // DONTSHOWNEWERVERSION
    Str15 lastShownDate;         // LASTSHOWNDATE, "MM/dd/yy"
};
extern UpdateCheckRecord gUpdateCheck;
u8 pingHost(std::string_view host, u8 timeout);
u8 daysSinceLastShown(i16 days);
void checkForUpdate(u8 silent);
void menuCheckForUpdate();
void openURL(std::string_view url);

// Help, button help and the note pad.
void displayButtonHelp();
void showHelpTopic(i16 topic, i16 item);
void showNotePad();
bool notePadOpen();
bool helpWindowOpen();
void printNotePad();
void printHelpWindow();

// The printed game record.
i16 printGame();
