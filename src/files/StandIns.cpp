/*
 * Resolves the user's standard folders to plain paths, creating missing ones on the way, and
 * defines the entry points for statistics, preferences and saved games. locateProgramFolder chains
 * the folder calls, each result being the parent of the next.
 */
#include "files/StandIns.h"

#include "platform/Files.h"
#include "platform/Folders.h"

LoadGameStatsFileHook gLoadGameStatsFileHook = nullptr;

void loadGameStatsFile() {
    if (gLoadGameStatsFileHook != nullptr) gLoadGameStatsFileHook();
}

// On a result of 0, url names a folder that exists. Another domain, an unknown code or a failed
// creation gives kNoSuchItem and leaves url unchanged.
i16 findFolder(i16 domain, uint32_t folderType, std::string& url) {
    if (domain != kUserDomain) return kNoSuchItem;
    StandardFolder folder;
    if (folderType == kApplicationSupportFolderType)
        folder = StandardFolder::ApplicationSupport;
    else if (folderType == kDocumentsFolderType)
        folder = StandardFolder::Documents;
    else if (folderType == kPreferencesFolderType)
        folder = StandardFolder::Preferences;
    else if (folderType == kDesktopFolderType)
        folder = StandardFolder::Desktop;
    else
        return kNoSuchItem;
    std::string path = standardFolderPath(folder);
    if (!createFolderPath(path)) return kNoSuchItem;
    url = path;
    return 0;
}

i16 createFolder(std::string_view name, std::string_view parentUrl, std::string& url) {
    // A slash would make the name span several levels, so only a single path component is
    // accepted.
    if (name.empty() || name.find('/') != std::string_view::npos) return kBadFolderName;
    if (!isFolder(parentUrl)) return kNoSuchItem;
    std::string path = joinPath(parentUrl, name);
    if (isFolder(path)) {
        url = path;
        return kFolderExisted;
    }
    if (!createFolderPath(path)) return kNoSuchItem;
    url = path;
    return 0;
}

bool urlHasFSRef(std::string_view url) { return !url.empty() && pathExists(url); }

void locateProgramFolder(std::string& url) {
    std::string support;
    std::string maker;
    findFolder(kUserDomain, kApplicationSupportFolderType, support);
    createFolder(kMakerFolderName, support, maker);
    // On later runs kFolderExisted is the normal result here, and url is filled in that case too.
    createFolder(kProductFolderName, maker, url);
}

u8 gFileError = 0;

// Both arguments are ignored; the flag is the only trace of the error and stays set until a caller
// clears it.
i16 trapFileError(i16, i16) {
    gFileError = 255;
    return 0;
}

void loadPreferences() {}
void savePreferences() {}
void saveGameStatsFile() {}
u8 loadGame(i16) { return 0; }
void saveGame(i16, i16, i16) {}
Rect gSavedWindowRect;
