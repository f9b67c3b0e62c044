/*
 * Works out where the user's standard folders and the program's own folders are on a Linux
 * desktop, following the XDG conventions. Environment variables come first, then the
 * user-dirs.dirs file for Documents and Desktop, then defaults under the home folder. Paths are
 * computed afresh on each call, and only createFolderPath() touches the disk to make anything.
 */
#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one look the same to callers, and both lead to the fallback.
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = envValue("HOME");
    if (!home.empty()) return home;
    // The user database serves when HOME is missing, and the root folder is the last resort.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps the root "/" from becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME.
std::string baseFolder(const char* variable, const char* fallback) {
    std::string value = envValue(variable);
    if (!value.empty() && value.front() == '/') return withoutTrailingSlash(value);
    return withoutTrailingSlash(homeFolder() + "/" + fallback);
}

// The value of KEY in user-dirs.dirs: KEY="$HOME/Name" or KEY="/absolute"; "" when absent or odd.
std::string userDirsEntry(const std::string& key) {
    std::ifstream in(baseFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, key.size(), key) != 0) continue;
        size_t eq = start + key.size();
        // The key must be followed directly by "=", so a longer key that merely starts with the
        // same text is passed over.
        if (eq >= line.size() || line[eq] != '=') continue;
        std::string value = line.substr(eq + 1);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        // The minimum of two characters stops a lone quote from counting as both the opening and
        // the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // $HOME must stand alone or be followed by a slash. With home /home/u, "$HOME/Docs"
        // becomes /home/u/Docs, while "$HOMEX/Docs" fails both tests and is skipped, as is a
        // relative path.
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
            value = homeFolder() + value.substr(5);
        else if (value.empty() || value.front() != '/')
            continue;
        found = value; // the last assignment wins, as in a shell
    }
    return found.empty() ? std::string() : withoutTrailingSlash(found);
}

std::string userDir(const char* variable, const char* fallback) {
    std::string value = envValue(variable);
    if (!value.empty() && value.front() == '/') return withoutTrailingSlash(value);
    // The environment variable and the key in the file share one name, so the same string serves
    // for both lookups.
    value = userDirsEntry(variable);
    if (!value.empty()) return value;
    return withoutTrailingSlash(homeFolder() + "/" + fallback);
}

} // namespace

std::string standardFolderPath(StandardFolder folder) {
    switch (folder) {
    case StandardFolder::ApplicationSupport:
        return baseFolder("XDG_DATA_HOME", ".local/share");
    case StandardFolder::Preferences:
        return baseFolder("XDG_CONFIG_HOME", ".config");
    case StandardFolder::Documents:
        return userDir("XDG_DOCUMENTS_DIR", "Documents");
    case StandardFolder::Desktop:
        return userDir("XDG_DESKTOP_DIR", "Desktop");
    case StandardFolder::Home:
        return withoutTrailingSlash(homeFolder());
    }
    // Reached only for a value outside the enumeration.
    return withoutTrailingSlash(homeFolder());
}

std::string programFolderPath() {
    // Only builds the path; the folder may not exist until createFolderPath() is called on it.
    return standardFolderPath(StandardFolder::ApplicationSupport) + "/" + std::string(kMakerFolderName) +
           "/" + std::string(kProductFolderName);
}

std::string applicationFolderPath() {
    std::error_code ec;
    // On Linux this link points to the running executable. If it cannot be read, the current
    // folder is used instead.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

bool createFolderPath(std::string_view path) {
    std::error_code ec;
    std::filesystem::path p{std::string(path)};
    std::filesystem::create_directories(p, ec);
    // The final check decides the result, because create_directories returns false for a folder
    // that already exists. Calling this again on an existing folder therefore succeeds.
    return std::filesystem::is_directory(p, ec);
}
