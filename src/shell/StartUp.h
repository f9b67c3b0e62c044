// The program's start-up in its fixed order, the main loop, the first position before any game,
// the start of play and the handlers of what the desktop sends (files to open, quit).
#pragma once

#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/Types.h"
#include "shell/ProgramRecord.h"

extern u8 gStartingUp;           // 255 while starting up and while beginPlay starts the first game
extern u8 gQuitFlag;             // the main loop ends when it is set
extern u8 gRunningOSX;           // 255: the system answers a version of 0x1000 or above
extern i16 gSystemMinorVersion;  // read by the animations
extern uint32_t gEventTimeSlice; // ticks one pass of the event loop waits for an event
extern u8 gEnforceLegalDrops;    // 255: a piece drop the rules reject is refused
extern Str255 gGameFolder;       // the user's Desktop folder
extern Text16 gVariantCodes[11]; // the short code of each BackgammonFlavor, used in file names
extern i16 gActiveDialog;        // the window whose events are current; 1 the board window

// Start-up runs until the newer-version notice has closed: play begins then.
extern u8 gBeginPlayDeferred;
extern u8 gPlayBegun;

// The program: start-up, then the main loop; the normal way out is quitProgram.
int runProgram(int argc, char** argv);
// The first half of start-up: system answers, defaults, preferences, menus, messages, rules, names,
// the evaluation's factors.
void initProgram();
i16 getSystemMinorVersion();
void setStartupDefaults();
void setupFirstGame();
// Loads the saved game or starts a new one.
void beginPlay();

// True when the splash wait is over: 3 seconds since start (counted across midnight) or a click.
bool splashWaitOver(i32 startSeconds, i32 nowSeconds, bool clicked);

// What the desktop hands the program: files to open (the first one counts) and the quit request.
i16 installSpeechDoneHandler();
void installDocumentAndQuitHandlers(const std::vector<std::string>& documents);
i16 speechDoneHandler();
i16 openDocumentsHandler(const std::vector<std::string>& documents);
[[noreturn]] void quitEventHandler();
