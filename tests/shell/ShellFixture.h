// A clean shell for each test: the English messages and menus loaded, preferences at their
// defaults, no handler in the slots, nothing quitting, and a board window when asked for.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "board/StandIns.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "files/Preferences.h"
#include "platform/Alerts.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "shell/StandIns.h"

// Thrown by the exit hook in place of ending the process.
struct ProgramExited : std::runtime_error {
    ProgramExited() : std::runtime_error("exited") {}
};

class ShellFixture : public testing::Test {
  protected:
    void SetUp() override {
        gOnDialogHandler = nullptr;
        gOnMenuHandler = nullptr;
        gOnRawEventHandler = nullptr;
        gOnMouseHandler = nullptr;
        gQuitting = 0;
        gStartingUp = 0;
        gExitProgramHook = [](int) { throw ProgramExited(); };
        gGameState = GameState{};
        gMovePrefs = MovePrefs{};
        gSoundPrefs = SoundPrefs{};
        gGeneralPrefs = GeneralPrefs{};
        gGeneralPrefs.fastPlay = 255;
        gPreviousKey.clear();
        gContextClickPending = 0;
        gStandInPressedButton = 0;
        gProgram = ProgramRecord{};
        initProgramRecord();
        gProgram.language = 1;
        for (i16 item = 1; item <= 5; ++item)
            gLanguageCodes[item] = item;
        for (i16 k = 1; k <= kLanguageCount; ++k)
            gLanguageTable[k] = k <= 5 ? 255 : 0;
        gRules = RulesRecord{};
        loadGameMessages();
        loadMenuBars();
        resetAlertsForTesting();
        flushEvents();
    }
    void TearDown() override {
        gOnDialogHandler = nullptr;
        gOnMenuHandler = nullptr;
        gExitProgramHook = nullptr;
        gQuitting = 0;
        clearHeldModifiersForTesting();
        for (WindowNumber w : {1, 6, 222, 239, 250}) {
            if (windowExists(w)) disposeWindow(w);
        }
    }

    // The board window at the built-in board's size, in front, with its menu bar.
    static void openBoardWindow() {
        Rect content;
        setRect(content, 0, 0, 640, 489);
        createWindow(1, WindowKind::Document, content, "Quorvane Zora Zezizo", true);
        selectWindow(1);
        attachBoardMenuBar();
    }

    // A key typed in the board window, as the router delivers it.
    static void typeKey(char key) {
        gDialogEvent = DialogEvent{};
        gDialogEvent.code = kEventKey;
        gDialogEvent.id = static_cast<u8>(key);
        gDialogEvent.window = 1;
        handleDialogEvent();
    }
};
