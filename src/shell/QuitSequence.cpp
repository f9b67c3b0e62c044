#include "shell/QuitSequence.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

#include "dialogs/StandIns.h"
#include "engine/DiceFiles.h"
#include "engine/GameState.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Windows.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "speech/StandIns.h"

u8 gQuitting = 0;
ExitProgramHook gExitProgramHook = nullptr;

namespace {

volatile std::sig_atomic_t gTerminationSignals = 0;

void onTerminationSignal(int) {
    // A second signal while the first is still waiting for the main loop ends at once.
    if (gTerminationSignals != 0) std::_Exit(0);
    gTerminationSignals = 1;
}

} // namespace

Str255 farewellText(i32 gamesFinished, std::string_view timeText) {
    Str255 text;
    if (gamesFinished > 0) {
        text = gMessages[159];
        text += " ";
        text += gamesFinished == 1 ? gMessages[160] : gMessages[161];
        text += ".";
    }
    int hour = 0;
    for (size_t i = 0; i < 2 && i < timeText.size(); ++i) {
        if (timeText[i] < '0' || timeText[i] > '9') break;
        hour = hour * 10 + (timeText[i] - '0');
    }
    text += " ";
    if (hour < 18) {
        text += gMessages[162];
    } else if (hour <= 20) {
        text += gMessages[163];
    } else {
        text += gMessages[164];
    }
    return text;
}

Str255 localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
    return Str255(buffer);
}

void quitProgram() {
    // 1. A dialog in front is closed first.
    if (frontNonFloatingWindow() != 1) closeDialog();
    // 2. From here on no game event is acted on and the closing routines stay silent.
    gQuitting = 255;
    gTerminationSignals = 0;
    // 3. The human's own names, play direction and session statistics are the ones saved.
    if (gGameState.twoHumanMode) endHumanPlay();
    // 4. The saves, in this order.
    savePreferences();
    saveGameStatsFile();
    saveDiceRollsStats();
    // 5. A finished game is replaced by a fresh one, so that the saved game can be played on.
    if (gGeneralPrefs.saveGameOnExit) {
        if (gGameState.gameOver) newGame(0);
        saveGame(0, 0, 0);
    }
    // 6, 7. The farewell is waited for until it has been spoken.
    gWaitForSpeech = 255;
    if (gSoundPrefs.speech) {
        const Str255 now = localTimeText();
        showMessage(farewellText(gProgram.gamesFinished, now.view()).view(), 255);
    }
    // 8.
    exitProgram();
}

void exitProgram() {
    if (gSoundPrefs.speechRecognition) closeSpeechRecognition();
    if (gExitProgramHook != nullptr) gExitProgramHook(0);
    std::_Exit(0);
}

void installTerminationHandler() {
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

i16 terminationRequested() {
    return gTerminationSignals != 0 ? -1 : 0;
}
