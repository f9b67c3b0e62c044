/*
 * Finds resources by type and id in a chain of sets: the program's built-in files come first,
 * followed by resource files in the order they were opened. getResource searches from the current
 * set back to the first, and the string and picture functions build on it. Opening a file makes it
 * current, useResFile moves that position and closing a file repairs it. The built-in set stores
 * paths and reads bytes on each lookup, while opened files are held in memory. Separate functions
 * read and write the container format and collect entries from a folder, without touching the
 * chain.
 */
#include "platform/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/Files.h"

namespace {

constexpr char kMagic[8] = {'Q', 'Z', 'Z', 'R', 'S', 'R', 'C', '1'};
// Eight bytes of kMagic, four of file type, four of creator and four for the entry count.
constexpr size_t kHeaderSize = 20;
// Type 4, id 2, two zero bytes, offset 4 and length 4. Offsets count from the start of the file.
constexpr size_t kEntrySize = 16;
// Applies to writing and reading alike, and keeps offsets and lengths well within 32 bits.
constexpr size_t kMaxResourceFile = 256u * 1024u * 1024u;
constexpr i16 kAppRefNum = 1;

using Key = std::pair<ResType, i16>;

struct ResourceSet {
    i16 refNum = 0;
    std::string fileType;
    std::string creator;
    std::map<Key, std::string> data; // board files: the bytes
    std::map<Key, QString> paths;    // the program's own set: where the bytes are
};

// sets is never empty and current is a valid index, because the program's own set cannot be
// closed.
struct Chain {
    std::vector<ResourceSet> sets; // in the order they were opened; the program's own first
    size_t current = 0;
    // Closing a file does not give its number back, so an old number does not come to mean the
    // next file opened.
    i16 nextRefNum = kAppRefNum + 1;
};

// Packs four characters into a number, the first in the highest byte, after turning "_" into a
// space and "-" into "#". So "STR-" becomes 'STR#', 0x53545223.
bool parseTypeFolder(const std::string& name, ResType& type) {
    if (name.size() != 4) return false;
    type = 0;
    for (char c : name) {
        char t = c == '_' ? ' ' : c == '-' ? '#' : c;
        type = (type << 8) | static_cast<u8>(t);
    }
    return true;
}

// "<id>.<ext>" with an optional minus sign; false for anything else.
bool parseIdFile(const std::string& name, i16& id) {
    size_t dot = name.find('.');
    std::string digits = name.substr(0, dot);
    // Six characters are enough for "-32768" and keep std::stol from overflowing. The checks below
    // leave it nothing it would throw on, such as a lone "-".
    if (digits.empty() || digits.size() > 6) return false;
    size_t start = digits[0] == '-' ? 1 : 0;
    if (start == digits.size()) return false;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return false;
    long value = std::stol(digits);
    if (value < -32768 || value > 32767) return false;
    id = static_cast<i16>(value);
    return true;
}

// Built on the first call by scanning the embedded files. The folder gives the type and the file
// name the id: ".../STR-/128.txt" is 'STR#' 128. Files whose names do not parse are passed over.
Chain& chain() {
    static Chain c = [] {
        Chain made;
        ResourceSet app;
        app.refNum = kAppRefNum;
        QDirIterator it(QStringLiteral(":/resources/rsrc"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString path = it.next();
            QStringList parts = path.split(QLatin1Char('/'));
            if (parts.size() < 2) continue;
            ResType type;
            i16 id;
            if (!parseTypeFolder(parts[parts.size() - 2].toStdString(), type)) continue;
            if (!parseIdFile(parts.last().toStdString(), id)) continue;
            app.paths[{type, id}] = path;
        }
        made.sets.push_back(std::move(app));
        return made;
    }();
    return c;
}

// The pointer goes stale when a file is opened or closed, as the vector may move its sets. index
// is written only when the set is found.
ResourceSet* setOf(i16 refNum, size_t* index = nullptr) {
    Chain& c = chain();
    for (size_t i = 0; i < c.sets.size(); ++i)
        if (c.sets[i].refNum == refNum) {
            if (index) *index = i;
            return &c.sets[i];
        }
    return nullptr;
}

bool lookIn(const ResourceSet& set, ResType type, i16 id, std::string& bytes) {
    Key key{type, id};
    if (auto it = set.data.find(key); it != set.data.end()) {
        bytes = it->second;
        return true;
    }
    if (auto it = set.paths.find(key); it != set.paths.end()) {
        QFile file(it->second);
        // A file that cannot be opened counts as missing here, so getResource goes on to earlier
        // sets.
        if (!file.open(QIODevice::ReadOnly)) return false;
        QByteArray all = file.readAll();
        bytes.assign(all.constData(), static_cast<size_t>(all.size()));
        return true;
    }
    return false;
}

// High byte first; the caller must make sure that four bytes exist at that position. The u8 casts
// stop bytes above 127 from being sign-extended into the higher ones.
uint32_t readU32(const std::string& s, size_t at) {
    return (uint32_t(u8(s[at])) << 24) | (uint32_t(u8(s[at + 1])) << 16) | (uint32_t(u8(s[at + 2])) << 8) |
           u8(s[at + 3]);
}

void putU32(std::string& s, uint32_t v) {
    s += static_cast<char>(v >> 24);
    s += static_cast<char>(v >> 16);
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v);
}

// Cuts or pads with spaces to exactly four bytes, which the fixed header layout depends on.
std::string fourChars(std::string_view s) {
    std::string out(s.substr(0, 4));
    out.resize(4, ' ');
    return out;
}

// Splits a string list's bytes into lines; a final line end adds no empty entry.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Lines may end in CR LF or LF. Blank lines in the middle are kept, so the numbers of
        // later strings hold.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string resTypeName(ResType type) {
    std::string name(4, ' ');
    for (int i = 0; i < 4; ++i)
        name[i] = static_cast<char>((type >> (8 * (3 - i))) & 0xFF);
    return name;
}

// The reverse of parseTypeFolder for spaces and "#"; the two replacements must be changed
// together.
std::string resTypeFolderName(ResType type) {
    std::string name = resTypeName(type);
    for (char& c : name) {
        if (c == ' ') c = '_';
        if (c == '#') c = '-';
    }
    return name;
}

i16 appResourceFile() {
    return kAppRefNum;
}

i16 curResFile() {
    Chain& c = chain();
    return c.sets[c.current].refNum;
}

void useResFile(i16 refNum) {
    size_t index;
    // An unknown number leaves the current file as it was.
    if (setOf(refNum, &index)) chain().current = index;
}

i16 openResourceFile(std::string_view path) {
    std::string fileType, creator;
    std::vector<ResourceEntry> entries;
    // Nothing in the chain has changed yet, so a failed open leaves the current file and the next
    // number alone.
    if (!readResourceFile(path, fileType, creator, entries)) return -1;
    Chain& c = chain();
    ResourceSet set;
    set.refNum = c.nextRefNum++;
    set.fileType = fileType;
    set.creator = creator;
    // readResourceFile has refused duplicate keys, so no entry overwrites another here.
    for (ResourceEntry& e : entries)
        set.data[{e.type, e.id}] = std::move(e.data);
    c.sets.push_back(std::move(set));
    c.current = c.sets.size() - 1;
    return c.sets.back().refNum;
}

void closeResourceFile(i16 refNum) {
    size_t index;
    // Refusing the program's own set means that index is at least 1, so index - 1 below is valid.
    if (refNum == kAppRefNum || !setOf(refNum, &index)) return;
    Chain& c = chain();
    c.sets.erase(c.sets.begin() + static_cast<long>(index));
    // Closing the current file falls back to the one opened before it. Closing an earlier one
    // shifts the rest down: with current at 2, removing index 1 makes it 1, still the same file.
    if (c.current == index)
        c.current = index - 1;
    else if (c.current > index)
        --c.current;
}

Str255 resourceFileType(i16 refNum) {
    ResourceSet* set = setOf(refNum);
    return set ? Str255(set->fileType) : Str255();
}

Str255 resourceFileCreator(i16 refNum) {
    ResourceSet* set = setOf(refNum);
    return set ? Str255(set->creator) : Str255();
}

bool getResource(ResType type, i16 id, std::string& bytes, i16* homeFile) {
    Chain& c = chain();
    // Starting at current + 1 and decrementing in the test visits current down to 0 without an
    // unsigned underflow. Sets after the current one are not searched.
    for (size_t i = c.current + 1; i-- > 0;) {
        if (lookIn(c.sets[i], type, id, bytes)) {
            if (homeFile) *homeFile = c.sets[i].refNum;
            return true;
        }
    }
    // lookIn leaves bytes alone on failure, so old contents are cleared here; homeFile keeps its
    // value.
    bytes.clear();
    return false;
}

bool get1Resource(ResType type, i16 id, std::string& bytes) {
    Chain& c = chain();
    if (lookIn(c.sets[c.current], type, id, bytes)) return true;
    bytes.clear();
    return false;
}

bool hasResource(ResType type, i16 id) {
    std::string ignored;
    // A full lookup: a built-in file is read just to answer, and one that cannot be opened counts
    // as absent.
    return getResource(type, id, ignored);
}

bool getStringList(i16 id, std::vector<std::string>& strings, i16* homeFile) {
    std::string bytes;
    strings.clear();
    if (!getResource(kStringListType, id, bytes, homeFile)) return false;
    strings = splitLines(bytes);
    return true;
}

Str255 getIndString(i16 id, i16 index) {
    std::vector<std::string> strings;
    // Strings are numbered from 1. A missing list, an index out of range and a blank entry all
    // give an empty string.
    if (!getStringList(id, strings) || index < 1 || static_cast<size_t>(index) > strings.size())
        return Str255();
    return Str255(strings[static_cast<size_t>(index) - 1]);
}

i16 countIndStrings(i16 id, i16* homeFile) {
    std::vector<std::string> strings;
    if (!getStringList(id, strings, homeFile)) return 0;
    // Capped so that the count fits an i16.
    return static_cast<i16>(std::min<size_t>(strings.size(), 32767));
}

Str255 getStringResource(i16 id) {
    std::string bytes;
    if (!getResource(kStringType, id, bytes)) return Str255();
    // LF goes before CR, so that "Hi" with CR LF loses both; the other order would leave the CR.
    // At most one line end is removed.
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    return Str255(bytes);
}

PicHandle getPicture(i16 id) {
    std::string bytes;
    if (!getResource(kPictureType, id, bytes)) return nullptr;
    return pictureFromData(bytes);
}

// Builds the whole file in memory and writes it in one go, so going over the limit returns false
// before the disk is touched. Callers must pass distinct type and id pairs, since readResourceFile
// refuses repeats.
bool writeResourceFile(std::string_view path, std::string_view fileType, std::string_view creator,
                       const std::vector<ResourceEntry>& entries) {
    std::string out(kMagic, sizeof kMagic);
    out += fourChars(fileType);
    out += fourChars(creator);
    putU32(out, static_cast<uint32_t>(entries.size()));
    // The data follows the table: with two entries it starts at 20 + 32 = 52, and if the first has
    // 5 bytes the second starts at 57.
    uint64_t offset = kHeaderSize + kEntrySize * entries.size();
    for (const ResourceEntry& e : entries) {
        if (offset + e.data.size() > kMaxResourceFile) return false;
        putU32(out, e.type);
        out += static_cast<char>(static_cast<uint16_t>(e.id) >> 8);
        out += static_cast<char>(static_cast<uint16_t>(e.id) & 0xFF);
        out += '\0';
        out += '\0';
        putU32(out, static_cast<uint32_t>(offset));
        putU32(out, static_cast<uint32_t>(e.data.size()));
        offset += e.data.size();
    }
    // Must run in the same order as the table, whose offsets assume it.
    for (const ResourceEntry& e : entries)
        out += e.data;
    return writeFileAtomically(path, out) == FileResult::Ok;
}

// The outputs are cleared first and filled only after every check has passed, so a failure leaves
// them empty.
bool readResourceFile(std::string_view path, std::string& fileType, std::string& creator,
                      std::vector<ResourceEntry>& entries) {
    entries.clear();
    fileType.clear();
    creator.clear();
    std::string bytes;
    if (readWholeFile(path, bytes, kMaxResourceFile) != FileResult::Ok) return false;
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    uint64_t count = readU32(bytes, 16);
    // Dividing the space left avoids overflow from a huge count, and makes sure that all table
    // reads below stay inside the file.
    if (count > (bytes.size() - kHeaderSize) / kEntrySize) return false;
    uint64_t dataStart = kHeaderSize + kEntrySize * count;
    std::vector<ResourceEntry> read;
    read.reserve(static_cast<size_t>(count));
    std::map<Key, bool> seen;
    for (uint64_t i = 0; i < count; ++i) {
        size_t at = static_cast<size_t>(kHeaderSize + kEntrySize * i);
        ResourceEntry e;
        e.type = readU32(bytes, at);
        // Joined as unsigned and then converted, so the bytes FF FE give -2.
        e.id = static_cast<i16>((uint16_t(u8(bytes[at + 4])) << 8) | u8(bytes[at + 5]));
        uint64_t offset = readU32(bytes, at + 8);
        uint64_t length = readU32(bytes, at + 12);
        // offset is checked first so that the subtraction cannot wrap. In a 100-byte file, offset
        // 90 with length 20 fails, as only 10 bytes remain.
        if (offset < dataStart || offset > bytes.size() || length > bytes.size() - offset) return false;
        if (seen[{e.type, e.id}]) return false; // two entries for one resource: which one is meant?
        seen[{e.type, e.id}] = true;
        e.data = bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
        read.push_back(std::move(e));
    }
    fileType = bytes.substr(8, 4);
    creator = bytes.substr(12, 4);
    entries = std::move(read);
    return true;
}

// Names that do not parse and files that cannot be read are skipped, so true means only that the
// folder exists, even if entries is empty.
bool readResourceFolder(std::string_view path, std::vector<ResourceEntry>& entries) {
    entries.clear();
    if (!isFolder(path)) return false;
    for (const std::string& typeFolder : folderEntries(path)) {
        ResType type;
        std::string folder = joinPath(path, typeFolder);
        if (!parseTypeFolder(typeFolder, type) || !isFolder(folder)) continue;
        for (const std::string& file : folderEntries(folder)) {
            i16 id;
            if (!parseIdFile(file, id)) continue;
            ResourceEntry e;
            e.type = type;
            e.id = id;
            if (readWholeFile(joinPath(folder, file), e.data, kMaxResourceFile) != FileResult::Ok) continue;
            entries.push_back(std::move(e));
        }
    }
    // Sorting by type and then id brings duplicates together, which std::unique needs as it
    // compares neighbours only.
    std::sort(entries.begin(), entries.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
        return a.type != b.type ? a.type < b.type : a.id < b.id;
    });
    // Two files for one resource (1.png and 1.txt) keep the first.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const ResourceEntry& a, const ResourceEntry& b) {
                                  return a.type == b.type && a.id == b.id;
                              }),
                  entries.end());
    return true;
}
