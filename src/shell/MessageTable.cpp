/*
 * Holds the texts of the current language and swaps them when another is chosen. loadGameMessages
 * fills gMessages from the string list that gProgram.language selects and renews the default names
 * from it. changeLanguage runs it between comparing the players' names and replacing them, then
 * refreshes the board's labels and buttons.
 */
#include "shell/MessageTable.h"

#include <string>
#include <vector>

#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/GameState.h"
#include "files/Preferences.h"
#include "platform/Menus.h"
#include "platform/Resources.h"
#include "shell/Menus.h"
#include "shell/MessageLine.h"

MessageTable gMessages;
i16 gLanguageCodes[kLanguageMenuItems + 1] = {};
u8 gLanguageTable[kLanguageMenuItems + 1] = {};
Text16 gSkillNames[6];

void loadGameMessages() {
    std::vector<std::string> list;
    if (getStringList(messageListId(gProgram.language), list)) {
        // List index 0 becomes message 1. Entries past 390 are dropped, and a shorter list leaves
        // the remaining messages as they were.
        const size_t count = list.size() < size_t(kMessageCount) ? list.size() : size_t(kMessageCount);
        for (size_t i = 0; i < count; ++i)
            gMessages[int(i + 1)] = list[i];
    }
    gProgram.defaultNames[0] = gMessages[83];
    gProgram.defaultNames[1] = gMessages[82];
}

void changeLanguage(i16 code) {
    // 1.
    if (code == gProgram.language) return;
    // 2. Names still at their defaults follow the language.
    const bool humanDefault = gGameState.names[0] == gMessages[83];
    // Both comparisons have to come before loadGameMessages, which overwrites messages 82 and 83.
    const bool computerDefault = gGameState.names[1] == gMessages[82];
    // 3.
    gProgram.language = code;
    loadMenuBars();
    loadGameMessages();
    // 4.
    if (humanDefault) gGameState.names[0] = gProgram.defaultNames[0];
    if (computerDefault) gGameState.names[1] = gProgram.defaultNames[1];
    // 5.
    updatePlayerLabels();
    setBoardTextSize();
    retitleBoardButtons();
    relayoutBoardButtons();
    // 7. The voices speak English only.
    if (gSoundPrefs.speech && code != 1) turnSpeechOffDialog();
}

i16 languageMenuItem(i16 code) {
    for (i16 item = 1; item <= kLanguageMenuItems; ++item) {
        if (gLanguageCodes[item] == code) return item;
    }
    // 99 lies outside items 1 to 10, so it cannot be mistaken for a found item.
    return 99;
}

void loadSkillNames() {
    const i16 menu = static_cast<i16>(gProgram.language * 100 + 15);
    for (i16 item = 1; item <= 5; ++item)
        gSkillNames[item] = getMenuItemText(menu, item);
}
