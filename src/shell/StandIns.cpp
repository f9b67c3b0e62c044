/*
 * Gives shell routines that other folders call plain bodies: the two event routines pass the work
 * on to the event loop's own calls, while the others do nothing or answer 0 or false.
 */
#include "shell/StandIns.h"

// A reference, not a copy: writing through it changes the text that showMessage stores.
Str255& gStandInMessageLine = gMessageLine.text;

void flushAllEvents() {
    flushEvents();
}
void handlePendingEventsOnce() {
    runEventLoopPass(0);
}

void showSplashScreen() {}
void showBoardOverlay() {}

UpdateCheckRecord gUpdateCheck;
u8 pingHost(std::string_view, u8) {
    return 0;
}
u8 daysSinceLastShown(i16) {
    return 0;
}
void checkForUpdate(u8) {}
void menuCheckForUpdate() {}
void openURL(std::string_view) {}

void displayButtonHelp() {}
void showHelpTopic(i16, i16) {}
void showNotePad() {}
bool notePadOpen() {
    return false;
}
bool helpWindowOpen() {
    return false;
}
void printNotePad() {}
void printHelpWindow() {}

i16 printGame() {
    return 0;
}
