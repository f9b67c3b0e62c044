// The message table of the current language and the switch between languages. Nearly every visible
// text is a message number: message n is gMessages[n], n = 1..390, loaded from the program's string
// list 'STR#' (language x 100 + 1000).
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"
#include "shell/ProgramRecord.h"

constexpr int kMessageCount = 390;

struct MessageTable {
    Str255 entries[kMessageCount + 1]; // entry 0 unused; numbers out of range read it
    Str255& operator[](int n) { return entries[(n >= 1 && n <= kMessageCount) ? n : 0]; }
    const Str255& operator[](int n) const { return entries[(n >= 1 && n <= kMessageCount) ? n : 0]; }
};
extern MessageTable gMessages;

constexpr i16 kLanguageCount = 8;      // LanguageNumber 1..8
constexpr i16 kLanguageMenuItems = 10; // items of the language menu, 1..10

extern i16 gLanguageCodes[kLanguageMenuItems + 1]; // language-menu item -> LanguageNumber
extern u8 gLanguageTable[kLanguageMenuItems + 1];  // by LanguageNumber: offered in the language menu
extern Text16 gSkillNames[6];                      // the skill levels 1..5 of the skill-levels menu

// The string-list id of a language's messages.
constexpr i16 messageListId(i16 language) {
    return static_cast<i16>(language * 100 + 1000);
}

// Loads the table of gProgram.language (a missing list keeps the texts in place) and renews the
// default names (messages 83 and 82).
void loadGameMessages();
// Switches the program to another language: menus, messages, default names, buttons.
void changeLanguage(i16 code);
// The language-menu item whose entry of gLanguageCodes is code; 99 when none.
i16 languageMenuItem(i16 code);
// Fills gSkillNames from items 1..5 of the current language's skill-levels menu (language x 100 + 15).
void loadSkillNames();
