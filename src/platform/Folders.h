// The user's standard folders, found the XDG way and read from the environment at every call:
// Application Support = $XDG_DATA_HOME or ~/.local/share, Preferences = $XDG_CONFIG_HOME or ~/.config,
// Documents and Desktop = the XDG user dirs (user-dirs.dirs) or ~/Documents, ~/Desktop.
// programFolderPath() is <Application Support>/Tovrelin/Quorvane Zora Zezizo. Nothing is created
// unless asked (createFolderPath).
#pragma once

#include <string>
#include <string_view>

enum class StandardFolder { ApplicationSupport, Preferences, Documents, Desktop, Home };

std::string standardFolderPath(StandardFolder folder); // without a trailing slash
constexpr std::string_view kMakerFolderName = "Tovrelin";
constexpr std::string_view kProductFolderName = "Quorvane Zora Zezizo";
std::string programFolderPath();
// The folder that holds the running program (for files kept beside it).
std::string applicationFolderPath();
// Creates the folder and its missing parents; true when it exists afterwards.
bool createFolderPath(std::string_view path);
