// The program record: the program's constants (name, version, web addresses, file codes, default
// file and folder names) and the little program-wide state that belongs to no game.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

using Text16 = FixedText<16>;
using Text64 = FixedText<64>;
using Str15 = FixedText<16>;

// The host of the maker's web server: the versions file, the home page and the reachability test.
// Names under .invalid are refused by the network layer without any lookup.
constexpr const char* kMakerWebHost = "www.tovrelin.invalid";

struct ProgramRecord {
    Str255 productName;
    Str255 version;
    FixedText<32> buildText;
    Str255 homePageURL;
    Str255 boardDownloadPageURL;
    Str255 makerSiteURL;
    Str255 otherBoardsPageURL;
    Str255 updateFileURL;
    Str255 productPageURL;
    Str255 contactAddress; // the maker's contact e-mail address, shown by the about dialog
    u8 closedOutTold[2] = {};
    Str255 playerNames[2];  // PLAYERNAME0, PLAYERNAME1
    Str255 defaultNames[2]; // message 83 for the human, 82 for the computer
    Text64 builtInBoardName;
    i16 language = 1;      // LanguageNumber, LANGUAGE
    i32 gamesStarted = 0;  // GAMESSTARTED
    i32 gamesFinished = 0; // games finished in this run
    Text16 boardFileType;
    Text16 boardFileType2;
    Text16 savedGameType;
    Text16 creatorCode;
    Text16 otherCreator1;
    Text16 otherCreator2;
    u8 passPending = 0; // the closed-out human passes with the next Roll or Done
    i16 endGameOption = 0;
    Text64 savedGameName;
    Text64 statsFolderName;
    Text64 makerFolderName;
    Str15 newestVersion;
    i16 newestVersionNumber = 0;
    u8 newerVersionFound = 0;
    Text16 updateProductKey;
};

extern ProgramRecord gProgram;

// Writes the constants; counters, names, language, flags and update results stay as they are.
void initProgramRecord();
