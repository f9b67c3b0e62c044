// Whole-file reads and safe writes with plain results. writeFileAtomically writes a temporary file
// in the same folder and renames it over the old one, so a failed write leaves the old file intact.
// Paths are plain UTF-8 strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class FileResult {
    Ok,
    NotFound, // no such file, or a folder on the way is missing
    AccessDenied,
    IsFolder, // the path names a folder
    TooLarge, // longer than the limit given
    IOError,  // anything else (disk full, read error, ...)
};

constexpr size_t kDefaultFileLimit = 64u * 1024u * 1024u;

FileResult readWholeFile(std::string_view path, std::string& contents, size_t limit = kDefaultFileLimit);
FileResult writeFileAtomically(std::string_view path, std::string_view contents);
FileResult deleteFile(std::string_view path);

bool pathExists(std::string_view path); // file or folder
bool isFolder(std::string_view path);
bool isPlainFile(std::string_view path);
std::string joinPath(std::string_view folder, std::string_view name);
std::string fileNameOf(std::string_view path); // last component
std::string parentFolderOf(std::string_view path);
// Names in a folder (no "." or ".."), sorted; empty when it cannot be read.
std::vector<std::string> folderEntries(std::string_view path);
