// Routines of the game files that other folders call before the game files provide them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

// Reads the current variant's statistics file; while gLoadGameStatsFileHook is set the hook
// runs in its place.
void loadGameStatsFile();
using LoadGameStatsFileHook = void (*)();
extern LoadGameStatsFileHook gLoadGameStatsFileHook;

// Folders and file errors. A URL here is a plain UTF-8 path.
constexpr i16 kUserDomain = -32763;
constexpr uint32_t kApplicationSupportFolderType = 0x61737570;  // 'asup'
constexpr uint32_t kDocumentsFolderType = 0x646F6373;           // 'docs'
constexpr uint32_t kPreferencesFolderType = 0x70726566;         // 'pref'
constexpr uint32_t kDesktopFolderType = 0x6465736B;             // 'desk'
constexpr i16 kFolderExisted = -48;
constexpr i16 kNoSuchItem = -32021;
constexpr i16 kBadFolderName = -32022;

// A standard folder of the user, created when missing: 0, or an error status.
i16 findFolder(i16 domain, uint32_t folderType, std::string& url);
// The named folder inside the parent, created when missing: 0 created, -48 it existed (url holds it
// in both cases), else an error status and url is left as it was.
i16 createFolder(std::string_view name, std::string_view parentUrl, std::string& url);
bool urlHasFSRef(std::string_view url);
// Application Support / Tovrelin / Quorvane Zora Zezizo, each missing level created.
void locateProgramFolder(std::string& url);

// 255 when a file operation failed since the flag was last cleared.
extern u8 gFileError;
i16 trapFileError(i16 fileNumber, i16 error);

// The preferences, statistics and saved-game files.
void loadPreferences();
void savePreferences();
void saveGameStatsFile();
// Non-zero when a game was loaded.
u8 loadGame(i16 chooseFile);
void saveGame(i16 askName, i16 askComment, i16 unused);

// The board window's bounds kept in the preferences (WINDOWY1, WINDOWX1, WINDOWY2, WINDOWX2).
extern Rect gSavedWindowRect;
