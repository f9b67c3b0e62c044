/*
 * Checks resource files: lists of typed, numbered entries packed into one file, opened as sets and
 * searched by type and id. The tests build entries, write them with writeResourceFile and open the
 * result, which also makes it the current set. Lookups start at the current set and go back
 * through sets opened earlier, so the order of opening and useResFile decide what is found. Other
 * tests feed in damaged files, string lists with odd line ends, and a folder tree that is packed
 * into a file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Images.h"
#include "platform/Resources.h"

namespace {

std::string inHome(const std::string& name) {
    return joinPath(std::getenv("HOME"), name);
}

ResourceEntry entry(ResType type, i16 id, std::string data) {
    ResourceEntry e;
    e.type = type;
    e.id = id;
    e.data = std::move(data);
    return e;
}

// A small PNG of the given size.
std::string pngBytes(i16 width, i16 height) {
    // Height comes before width in the Rect. The image passes through a scratch file that each
    // call overwrites, and the result is a real PNG, so getPicture can decode it.
    GWorldPtr w = newGWorld(Rect{0, 0, height, width});
    std::string path = inHome("tmp.png");
    saveGWorldImage(w, path);
    disposeGWorld(w);
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
}

// Open sets and the current set are shared by the whole process. The fixture notes each set opened
// through open, closes them after the test and makes the program's own set current again.
class ResourcesTest : public testing::Test {
  protected:
    void TearDown() override {
        for (i16 ref : opened)
            closeResourceFile(ref);
        useResFile(appResourceFile());
    }
    i16 open(const std::string& path) {
        i16 ref = openResourceFile(path);
        // Only a positive number stands for an opened set. Failures are returned to the test but
        // not kept for closing.
        if (ref > 0) opened.push_back(ref);
        return ref;
    }
    std::vector<i16> opened;
};

} // namespace

TEST_F(ResourcesTest, BoardFileRoundTrip) {
    // The entries cover a negative id, binary picture data with its own NUL bytes, and an entry
    // with no data at all.
    std::vector<ResourceEntry> entries = {entry(kStringListType, 2000, "name Oak\nauthor Someone\n"),
                                          entry(kPictureType, 3000, pngBytes(7, 5)),
                                          entry(kStringType, -5, "negative id\n"), entry(kSoundType, 1, "")};
    std::string path = inHome("oak board");
    ASSERT_TRUE(writeResourceFile(path, "Wlpk", "QZZ", entries));

    std::string type, creator;
    std::vector<ResourceEntry> read;
    ASSERT_TRUE(readResourceFile(path, type, creator, read));
    EXPECT_EQ(type, "Wlpk");
    EXPECT_EQ(creator, "QZZ ") << "codes are four characters, padded with blanks";
    ASSERT_EQ(read.size(), entries.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].type, entries[i].type);
        EXPECT_EQ(read[i].id, entries[i].id);
        // The stored bytes come back unchanged, including the final line end. It is the string
        // calls below that drop it.
        EXPECT_EQ(read[i].data, entries[i].data);
    }

    // Goes through the fixture so that the set is closed again; readResourceFile above only read
    // the entries and opened no set.
    i16 ref = open(path);
    ASSERT_GT(ref, 0);
    EXPECT_EQ(curResFile(), ref) << "opening makes the file current";
    EXPECT_EQ(resourceFileType(ref), "Wlpk");
    EXPECT_EQ(getIndString(2000, 1), "name Oak");
    EXPECT_EQ(getIndString(2000, 2), "author Someone");
    EXPECT_EQ(countIndStrings(2000), 2) << "the final line end adds no entry";
    EXPECT_EQ(getStringResource(-5), "negative id");
    PicHandle pic = getPicture(3000);
    ASSERT_NE(pic, nullptr);
    // Made 7 wide and 5 high, which as top, left, bottom, right reads 0, 0, 5, 7.
    EXPECT_EQ(getPictureBounds(pic), (Rect{0, 0, 5, 7}));
    killPicture(pic);
    EXPECT_TRUE(hasResource(kSoundType, 1)) << "an empty resource still exists";
}

TEST_F(ResourcesTest, ChainSearchesCurrentThenOlderSetsOnly) {
    ASSERT_TRUE(writeResourceFile(inHome("a"), "Wlpk", "QZZ ",
                                  {entry(kStringType, 1, "a one"), entry(kStringType, 2, "a two")}));
    ASSERT_TRUE(writeResourceFile(inHome("b"), "Hrqt", "QZZ ",
                                  {entry(kStringType, 1, "b one"), entry(kStringType, 3, "b three")}));
    // The order matters: b is opened after a, so a search from b can fall back to a, but not the
    // other way round.
    i16 a = open(inHome("a"));
    i16 b = open(inHome("b"));
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_NE(a, b);

    struct Case {
        i16 current;
        i16 id;
        const char* text;
        i16 home;
    };
    // Id 1 is in both files and shows which set wins; ids 2 and 3 are in one file each and show
    // how far the search goes. A home of 0 means not found. The last row relies on the program's
    // own set having no string 2.
    const Case cases[] = {
        {b, 1, "b one", b}, // the newest set first
        {b, 2, "a two", a}, // then the ones opened before it
        {b, 3, "b three", b},
        {a, 1, "a one", a},
        {a, 3, "", 0}, // sets opened after the current one are not searched
        {appResourceFile(), 2, "", 0},
    };
    for (const Case& c : cases) {
        useResFile(c.current);
        std::string bytes;
        // Reset for each row, so a number left over from the row before cannot pass as a result.
        i16 home = 0;
        bool found = getResource(kStringType, c.id, bytes, &home);
        EXPECT_EQ(found, c.home != 0) << c.current << "/" << c.id;
        EXPECT_EQ(home, c.home) << c.current << "/" << c.id;
        EXPECT_EQ(getStringResource(c.id), c.text) << c.current << "/" << c.id;
    }
    useResFile(b);
    std::string bytes;
    // String 2 is in a, where getResource found it from b in the table above.
    EXPECT_FALSE(get1Resource(kStringType, 2, bytes)) << "get1Resource looks in the current set only";
    EXPECT_TRUE(get1Resource(kStringType, 3, bytes));

    useResFile(999);
    EXPECT_EQ(curResFile(), b) << "an unknown set number changes nothing";
}

TEST_F(ResourcesTest, DamagedBoardFilesCannotBeOpened) {
    std::string good;
    ASSERT_TRUE(writeResourceFile(inHome("good"), "Wlpk", "QZZ ",
                                  {entry(kStringType, 1, "hello"), entry(kStringType, 2, "world")}));
    ASSERT_EQ(readWholeFile(inHome("good"), good), FileResult::Ok);
    // Layout: magic 0-7, codes 8-15, count 16-19, entries from 20 (16 bytes each), data from 52.
    auto withByte = [&](size_t at, char value) {
        std::string s = good;
        s[at] = value;
        return s;
    };
    auto withU32 = [&](size_t at, uint32_t v) {
        std::string s = good;
        // Numbers in the file are stored with the highest byte first.
        s[at] = static_cast<char>(v >> 24);
        s[at + 1] = static_cast<char>(v >> 16);
        s[at + 2] = static_cast<char>(v >> 8);
        s[at + 3] = static_cast<char>(v);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Two entries put the table at 20 to 51. The first one has its offset at 28 and its length at
    // 32; the second has its id at 40 and its length at 48. A count of 3 would end the table at 20
    // + 3 * 16 = 68. A length of 0xFFFFFFFF added to an offset in 32 bits gives offset - 1, which
    // looks valid unless the check allows for overflow. Byte 41 is the low byte of the second id
    // and turns 2 into 1.
    const Case cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 19)},
        {"table cut", good.substr(0, 40)},
        {"data cut", good.substr(0, good.size() - 1)},
        {"wrong magic", withByte(0, 'X')},
        {"count beyond the file", withU32(16, 3)},
        {"huge count", withU32(16, 0xFFFFFFFFu)},
        {"offset inside the table", withU32(28, 20)},
        {"offset beyond the end", withU32(28, 100000)},
        {"length beyond the end", withU32(32, 1000)},
        {"length wraps around", withU32(48, 0xFFFFFFFFu)},
        {"two entries for one id", withByte(41, 1)},
        {"a plain text file", std::string("name Oak\nauthor Someone\n")},
    };
    // A refused file must leave the current set as it was, so lookups go on as before.
    i16 before = curResFile();
    for (const Case& c : cases) {
        std::string path = inHome("damaged");
        ASSERT_EQ(writeFileAtomically(path, c.bytes), FileResult::Ok);
        EXPECT_EQ(openResourceFile(path), -1) << c.what;
        std::string type, creator;
        std::vector<ResourceEntry> entries;
        EXPECT_FALSE(readResourceFile(path, type, creator, entries)) << c.what;
        // On failure no entries are handed out, not even those read before the damage was met.
        EXPECT_TRUE(entries.empty()) << c.what;
        EXPECT_EQ(curResFile(), before) << c.what;
    }
    EXPECT_EQ(openResourceFile(inHome("no such file")), -1);
    EXPECT_EQ(openResourceFile(std::getenv("HOME")), -1) << "a folder is no board file";
    EXPECT_GT(open(inHome("good")), 0) << "the undamaged file opens";
}

TEST_F(ResourcesTest, StringListsAsLines) {
    struct Case {
        const char* what;
        std::string data;
        std::vector<std::string> lines;
    };
    // A line end closes an entry instead of separating two: "" has no entries, while a single line
    // end makes one empty entry. The CR of a CRLF is removed as well.
    const Case cases[] = {
        {"empty list", "", {}},
        {"no final line end", "one\ntwo", {"one", "two"}},
        {"CRLF", "one\r\ntwo\r\n", {"one", "two"}},
        {"empty entries stay", "one\n\nthree\n", {"one", "", "three"}},
        {"only a line end", "\n", {""}},
        {"UTF-8", "Grüße\n", {"Grüße"}},
    };
    i16 id = 100;
    std::vector<ResourceEntry> entries;
    for (const Case& c : cases)
        entries.push_back(entry(kStringListType, id++, c.data));
    // 300 characters in one line, to go past the 255 that a Str255 can hold.
    entries.push_back(entry(kStringListType, 200, std::string(300, 'x') + "\n"));
    ASSERT_TRUE(writeResourceFile(inHome("lists"), "Wlpk", "QZZ ", entries));
    ASSERT_GT(open(inHome("lists")), 0);
    // The ids were handed out in the order of the cases, so counting again from 100 pairs each
    // list with its case.
    id = 100;
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        EXPECT_TRUE(getStringList(id, lines)) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(countIndStrings(id), static_cast<i16>(c.lines.size())) << c.what;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(getIndString(id, static_cast<i16>(i + 1)), c.lines[i]) << c.what;
        // Entries are counted from 1. Index 0 and the index after the last give an empty string,
        // the same as an entry that is really empty, so countIndStrings is needed to tell them
        // apart.
        EXPECT_EQ(getIndString(id, 0), "") << c.what;
        EXPECT_EQ(getIndString(id, static_cast<i16>(c.lines.size() + 1)), "") << c.what;
        ++id;
    }
    EXPECT_EQ(getIndString(200, 1).size(), 255u) << "a long line is cut to a Str255";
    EXPECT_EQ(getIndString(31999, 1), "") << "a missing list gives empty strings";
    EXPECT_EQ(countIndStrings(31999), 0);
}

TEST_F(ResourcesTest, FolderPacksIntoABoardFile) {
    std::string root = inHome("board folder");
    // A folder name stands for a type code, with "-" for "#" and "_" for a blank: "STR-" holds
    // string lists and "STR_" single strings. A name that is not four characters long is no type.
    ASSERT_TRUE(createFolderPath(joinPath(root, "STR-")));
    ASSERT_TRUE(createFolderPath(joinPath(root, "PICT")));
    ASSERT_TRUE(createFolderPath(joinPath(root, "STR_")));
    ASSERT_TRUE(createFolderPath(joinPath(root, "toolong")));
    // The number in the file name becomes the id and the extension is dropped.
    ASSERT_EQ(writeFileAtomically(joinPath(root, "STR-/2000.txt"), "name Pine\n"), FileResult::Ok);
    ASSERT_EQ(writeFileAtomically(joinPath(root, "PICT/3101.png"), pngBytes(3, 3)), FileResult::Ok);
    ASSERT_EQ(writeFileAtomically(joinPath(root, "STR_/7.txt"), "seven"), FileResult::Ok);
    ASSERT_EQ(writeFileAtomically(joinPath(root, "PICT/notes.txt"), "not a resource"), FileResult::Ok);
    // An id must fit 16 signed bits, at most 32767, so this file is passed over without making the
    // whole folder fail.
    ASSERT_EQ(writeFileAtomically(joinPath(root, "PICT/99999.png"), "id out of range"), FileResult::Ok);
    ASSERT_EQ(writeFileAtomically(joinPath(root, "toolong/1.txt"), "no such type"), FileResult::Ok);

    std::vector<ResourceEntry> entries;
    ASSERT_TRUE(readResourceFolder(root, entries));
    ASSERT_EQ(entries.size(), 3u);
    // The order follows the type codes, not the folder names: a blank sorts before "#", although
    // "-" sorts before "_".
    EXPECT_EQ(resTypeName(entries[0].type), "PICT");
    EXPECT_EQ(entries[0].id, 3101);
    EXPECT_EQ(resTypeName(entries[1].type), "STR ");
    EXPECT_EQ(resTypeName(entries[2].type), "STR#");
    EXPECT_EQ(resTypeFolderName(kStringListType), "STR-");
    EXPECT_EQ(resTypeFolderName(kSoundType), "snd_");

    // Entries read from a folder have the same form as those built by hand, so they can be written
    // and opened without any conversion.
    ASSERT_TRUE(writeResourceFile(inHome("pine"), "Wlpk", "QZZ ", entries));
    ASSERT_GT(open(inHome("pine")), 0);
    EXPECT_EQ(getIndString(2000, 1), "name Pine");
    EXPECT_EQ(getStringResource(7), "seven");
    EXPECT_FALSE(readResourceFolder(inHome("missing"), entries));
}
