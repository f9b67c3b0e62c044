// Typed, numbered resources looked up through a chain of open resource sets. The program's own set
// (compiled in from resources/rsrc/) is always open; a board file opened with openResourceFile joins
// the chain and becomes current. A lookup searches the current set, then the sets opened before it,
// the program's own last. Board files stay open for the run.
// The board-file container: see writeResourceFile and resources/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Images.h"
#include "platform/Text.h"
#include "platform/Types.h"

using ResType = uint32_t;
constexpr ResType resType(const char (&s)[5]) {
    return (uint32_t(u8(s[0])) << 24) | (uint32_t(u8(s[1])) << 16) | (uint32_t(u8(s[2])) << 8) | u8(s[3]);
}
constexpr ResType kStringListType = resType("STR#");
constexpr ResType kStringType = resType("STR ");
constexpr ResType kPictureType = resType("PICT");
constexpr ResType kMenuType = resType("MENU");
constexpr ResType kMenuBarType = resType("MBAR");
constexpr ResType kCursorType = resType("CURS");
constexpr ResType kSoundType = resType("snd ");
constexpr ResType kTextType = resType("TEXT");
std::string resTypeName(ResType type); // "STR#"

// The program's own set.
i16 appResourceFile();
i16 curResFile();
void useResFile(i16 refNum); // unknown numbers are ignored
// Opens a board file read-only and makes it current; -1 when it cannot be read or is damaged.
i16 openResourceFile(std::string_view path);
void closeResourceFile(i16 refNum);  // the program's own set stays open
Str255 resourceFileType(i16 refNum); // the four-character file type, "" for the program's set
Str255 resourceFileCreator(i16 refNum);

// Raw bytes through the chain; homeFile (when given) receives the set it came from.
bool getResource(ResType type, i16 id, std::string& bytes, i16* homeFile = nullptr);
// Only in the current set.
bool get1Resource(ResType type, i16 id, std::string& bytes);
bool hasResource(ResType type, i16 id);

// 'STR#': the lines of the list. index is 1-based; a missing list or index gives "".
Str255 getIndString(i16 id, i16 index);
i16 countIndStrings(i16 id, i16* homeFile = nullptr); // 0 when missing
bool getStringList(i16 id, std::vector<std::string>& strings, i16* homeFile = nullptr);
// 'STR ': the whole text, "" when missing.
Str255 getStringResource(i16 id);
// 'PICT' decoded; null when missing or undecodable. The caller kills it.
PicHandle getPicture(i16 id);

// ---- The container format of board files (also used by the packing tool)
struct ResourceEntry {
    ResType type = 0;
    i16 id = 0;
    std::string data;
};
// Writes the entries as one board file (atomically). False when it cannot be written.
bool writeResourceFile(std::string_view path, std::string_view fileType, std::string_view creator,
                       const std::vector<ResourceEntry>& entries);
// Reads a board file's entries; false when it is missing or damaged (then entries is empty).
bool readResourceFile(std::string_view path, std::string& fileType, std::string& creator,
                      std::vector<ResourceEntry>& entries);
// Reads a folder laid out as resources/rsrc (<TYPE>/<id>.<ext>) into entries; false when missing.
bool readResourceFolder(std::string_view path, std::vector<ResourceEntry>& entries);
// The folder name used for a type: letters and digits as they are, ' ' as '_', '#' as '-'.
std::string resTypeFolderName(ResType type);
