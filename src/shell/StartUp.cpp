/*
 * Brings the program from launch to its main loop. runProgram calls initProgram for settings and
 * texts, shows the splash, builds the first position and the board, waits out the splash, then
 * starts play or shows the newer-version notice. Messages must be loaded before default names are
 * used, and the random seed set before the first dice, so the steps cannot be reordered freely.
 * While gStartingUp is set, showMessage does not beep. The main loop then runs until gQuitFlag is
 * set or a termination request leads to quitProgram.
 */
#include "shell/StartUp.h"

#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/Dice.h"
#include "engine/DiceFiles.h"
#include "engine/GameRecord.h"
#include "engine/GameState.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/StandIns.h"
#include "evaluation/StandIns.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Application.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Windows.h"
#include "shell/DefaultSettings.h"
#include "shell/DialogEventDispatcher.h"
#include "shell/Menus.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/QuitSequence.h"
#include "shell/StandIns.h"
#include "shell/ToolboxUtilities.h"
#include "skins/BoardGeometry.h"
#include "skins/StandIns.h"
#include "speech/StandIns.h"

u8 gStartingUp = 0;
u8 gQuitFlag = 0;
u8 gRunningOSX = 0;
i16 gSystemMinorVersion = 0;
uint32_t gEventTimeSlice = 2;
u8 gEnforceLegalDrops = 0;
Str255 gGameFolder;
Text16 gVariantCodes[11];
i16 gActiveDialog = 1;
u8 gBeginPlayDeferred = 0;
u8 gPlayBegun = 0;

namespace {

constexpr WindowNumber kSplashWindow = 4;

// Packs four characters into one number, the first in the highest byte: "sysv" gives 0x73797376.
// The array size of 5 counts the ending zero, so a literal of another length does not compile.
constexpr uint32_t selector(const char (&s)[5]) {
    return (uint32_t(u8(s[0])) << 24) | (uint32_t(u8(s[1])) << 16) | (uint32_t(u8(s[2])) << 8) | u8(s[3]);
}

bool updateReminderDue() {
    // With the notice switched off, a reminder still comes due when daysSinceLastShown(90) is
    // nonzero.
    return !gUpdateCheck.dontShowNewerVersion || daysSinceLastShown(90);
}

} // namespace

i16 getSystemMinorVersion() {
    if (gestaltValue(selector("sys1")) == 0) return 0;
    return static_cast<i16>(gestaltValue(selector("sys2")));
}

void initProgram() {
    // 1.
    gRunningOSX = gestaltValue(selector("sysv")) >= 0x1000 ? 255 : 0;
    gSystemMinorVersion = getSystemMinorVersion();
    gEventTimeSlice = 2;
    gBoardResFile = 0;
    gPreviousResFile = 0;
    gProgram.language = 1;
    for (i16 item = 1; item <= 5; ++item)
        gLanguageCodes[item] = item;
    gBoardName = "";
    // 2.
    setStartupDefaults();
    initProgramRecord();
    setDefaultSettings();
    // Comes after the defaults, which would otherwise overwrite loaded settings. The messages
    // follow because the names below need gProgram.defaultNames.
    loadPreferences();
    loadMenuBars();
    loadGameMessages();
    // 3. Any other flavor runs no preset.
    setRulesForFlavor(gRules.backgammonFlavor);
    // 4.
    for (int p = 0; p < 2; ++p) {
        // Only an empty name takes the default. The copy in playerNames is what runProgram later
        // compares with message 83 to choose the greeting and to ask for a name.
        if (gGameState.names[p].empty()) {
            gGameState.names[p] = gProgram.defaultNames[p];
            gProgram.playerNames[p] = gGameState.names[p];
        }
    }
    // 5.
    EvaluationFactors();
    SkillLevel();
    gAppResFile = curResFile();
}

void setStartupDefaults() {
    gGameFolder = standardFolderPath(StandardFolder::Desktop);
    gCube.value = 1;
    gCube.owner = 2;
    setDiceVisible(0);
    for (i16 language = 1; language <= kLanguageCount; ++language)
        gLanguageTable[language] = language <= 5 ? 255 : 0;
    gGameState.aceVedaduState = 1;
    // Slot 0 is a filler, as the flavors here count from 1; flavor 3, for example, gets DB. Slots
    // 7 to 10 of gVariantCodes are left alone.
    static const char* const kCodes[7] = {"", "BG", "ZZ", "DB", "NG", "SB", "EZZ"};
    for (int flavor = 1; flavor <= 6; ++flavor)
        gVariantCodes[flavor] = kCodes[flavor];
}

void setupFirstGame() {
    setupStartingPosition();
    initDicePool();
    setCursorIDs();
    loadDiceRollsStats();
    for (int p = 0; p < 2; ++p) {
        if (gGameState.names[p].empty()) gGameState.names[p] = gProgram.defaultNames[p];
    }
    // Four draws: player 0's two dice, then player 1's.
    for (int p = 0; p < 2; ++p) {
        for (int d = 0; d < 2; ++d) {
            gLastRolls[p][d].value = static_cast<i16>(randomInt(6));
            gTurnList[0].lastRolls[p][d] = gLastRolls[p][d].value;
        }
    }
    setDiceVisible(0);
    gGameState.openingRollPending = 255;
    gAppActive = -1;
    gGameState.activePlayer = 0;
    gEnforceLegalDrops = 255;
    restoreSoundLevel();
    initSounds();
    readDataTables();
    setPersonalityFactors();
}

// Starts the first game. gStartingUp is raised again because runProgram clears it before getting
// here, and messages shown while the game is set up should not beep.
void beginPlay() {
    // 1.
    installContextClickHandler();
    gPlayBegun = 255;
    // 2.
    gStartingUp = 255;
    // 3, 4.
    if (!gGeneralPrefs.loadGameOnStartup) {
        newGame(0);
    } else if (!loadGame(0)) {
        newGame(-1);
    } else if (!gGameState.openingRollPending) {
        pauseSeconds(1.0f);
        showMessage(gMessages[142].view(), 255);
    }
    // 5.
    gStartingUp = 0;
}

bool splashWaitOver(i32 startSeconds, i32 nowSeconds, bool clicked) {
    if (clicked) return true;
    // In C++ % keeps the sign of a negative difference, so a day is added before the second %.
    // From 86399 to 1 the difference is -86398, which gives 2 and keeps waiting; at 2 it gives 3
    // and the wait ends.
    const i32 elapsed = ((nowSeconds - startSeconds) % 86400 + 86400) % 86400;
    return elapsed >= 3;
}

i16 speechDoneHandler() {
    return 0;
}

i16 installSpeechDoneHandler() {
    return 0;
}

i16 openDocumentsHandler(const std::vector<std::string>& documents) {
    if (documents.empty()) return -1;
    openDroppedFile(documents.front());
    return 0;
}

void quitEventHandler() {
    quitProgram();
}

void installDocumentAndQuitHandlers(const std::vector<std::string>& documents) {
    // The signal handler only sets a flag; the main loop, which starts right after this, does the
    // saving and quitting.
    installTerminationHandler();
    if (!documents.empty()) openDocumentsHandler(documents);
}

int runProgram(int argc, char** argv) {
    // 1.
    initPlatformApplication(argc, argv);
    installSpeechDoneHandler();
    gStartingUp = 255;
    std::vector<std::string> documents;
    for (int i = 1; i < argc; ++i) {
        // Arguments that begin with a dash are passed over. The documents are kept until start-up
        // is done and handed on just before the main loop.
        if (argv[i][0] != '-') documents.emplace_back(argv[i]);
    }
    // 2.
    initProgram();
    // 3.
    if (gGeneralPrefs.screenBlack) {
        gGeneralPrefs.screenBlack = 0;
        toggleFullScreen();
    }
    // 4.
    showSplashScreen();
    initSpeech();
    gWaitForSpeech = 0;
    if (gSoundPrefs.speech) {
        Str255 greeting = gMessages[1];
        greeting += " ";
        greeting += gProgram.productName;
        speakText(greeting.view());
    }
    // 5.
    seedRandomFromSystem();
    // Draws the first dice, so the generator has to be seeded before it.
    setupFirstGame();
    loadComputerFacePictures();
    loadGraphics();
    attachBoardMenuBar();
    installDragHandlers();
    createBoardButtons();
    selectWindow(kBoardWindow);
    gBoardPort = windowPort(kBoardWindow);
    redrawBoard(gBoardPort);
    flushWindow(kBoardWindow);
    setBoardWindowTitle();
    setPortWindow(kBoardWindow);
    // 6.
    if (!(gProgram.playerNames[0] == gMessages[83])) {
        Str255 hello = gMessages[109];
        hello += " ";
        hello += gProgram.playerNames[0];
        showMessage(hello.view(), 255);
    } else {
        Str255 welcome = gMessages[1];
        welcome += " ";
        welcome += gProgram.productName;
        // speak is 0 because step 4 has already spoken these words when speech is on.
        showMessage(welcome.view(), 0);
    }
    // 7.
    loadSpeechVocabulary();
    // Taken before the update check, so that time spent there counts towards the three seconds of
    // splash.
    const i32 startTime = secondsToday();
    // 8.
    if (updateReminderDue() && pingHost(kMakerWebHost, 4)) checkForUpdate(255);
    // 9.
    bool clicked = false;
    while (!splashWaitOver(startTime, secondsToday(), clicked)) {
        if (button()) clicked = true;
        runEventLoopPass(gEventTimeSlice);
    }
    // 10.
    if (windowExists(kSplashWindow)) disposeWindow(kSplashWindow);
    // Set only after the splash wait, so the passes above run before these handlers are in place.
    gOnDialogHandler = handleDialogEvent;
    gOnMenuHandler = handleMenuEvent;
    gOnMouseHandler = handleMouseClicks;
    gOnRawEventHandler = dialogKeyFilter;
    // 11.
    if (gSoundPrefs.speechRecognition) {
        if (!speechRecognitionAvailable()) {
            gSoundPrefs.speechRecognition = 0;
        } else if (initSpeechRecognition() == 0) {
            // Both initSpeechRecognition and listeningOn report success as 0. The pause between
            // them is skipped under fast play.
            pauseSeconds(0.5f);
            if (listeningOn() != 0) {
                gSoundPrefs.speechRecognition = 0;
                closeSpeechRecognition();
            }
        } else {
            closeSpeechRecognition();
        }
    }
    // 12.
    gStartingUp = 0;
    if (gProgram.playerNames[0] == gMessages[83]) showEnterNameDialog();
    // 13, 14.
    if (updateReminderDue() && gProgram.newerVersionFound) {
        gBeginPlayDeferred = 255;
        Str255 notice = gMessages[229];
        notice += " ";
        notice += gProgram.newestVersion;
        newerVersionDialog(notice.view());
    } else {
        beginPlay();
    }
    // 15.
    gStartingUp = 0;
    installDocumentAndQuitHandlers(documents);
    // 16.
    while (!gQuitFlag) {
        runEventLoopPass(gEventTimeSlice);
        // quitProgram does not return, so a noted signal is answered after the pass in progress,
        // and the return below is reached only through gQuitFlag.
        if (terminationRequested()) quitProgram();
        if (gActiveDialog == kBoardWindow) adjustCursor();
    }
    return 0;
}
