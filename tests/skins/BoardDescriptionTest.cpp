// Reading a board's description: which list is read, the kinds, and the number windows of its lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "skins/BoardDescription.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardSources.h"

namespace {

std::string tempBoardPath(const std::string& name) {
    return joinPath(std::getenv("HOME"), name + ".qzb");
}

// Writes a board file holding the given resources and opens it as the current resource set.
void openBoardFileWith(const std::string& name, const std::vector<ResourceEntry>& entries) {
    const std::string path = tempBoardPath(name);
    ASSERT_TRUE(writeResourceFile(path, "Wlpk", "QZZZ", entries));
    ASSERT_NE(openResourceFile(path), -1);
}

ResourceEntry description(const std::string& lines) {
    return ResourceEntry{kStringListType, 2000, lines};
}

TEST(BoardDescription, NumberWindowsColoursAndKeysOfSingleLines) {
    leftTopLeft = Point{7, 7};

    readBoardDescriptionLine("trayWidth  1234"); // the four characters after the first blank: " 123"
    EXPECT_EQ(trayWidth, 123);
    readBoardDescriptionLine("leftTopLeft 54,12345");
    EXPECT_EQ(leftTopLeft, (Point{1234, 54}));
    readBoardDescriptionLine("leftTopLeft 54, 9");
    EXPECT_EQ(leftTopLeft, (Point{9, 54}));
    readBoardDescriptionLine("leftTopLeft 54"); // no comma: the second number is 0
    EXPECT_EQ(leftTopLeft, (Point{0, 54}));
    readBoardDescriptionLine("LeftTopLeft 1,1"); // keys keep their case
    readBoardDescriptionLine("leftTopLeft");     // no blank: an empty key
    EXPECT_EQ(leftTopLeft, (Point{0, 54}));
    readBoardDescriptionLine("leftTopLeft -3.9,x"); // truncated toward zero; no number gives 0
    EXPECT_EQ(leftTopLeft, (Point{0, -3}));
    readBoardDescriptionLine("barPieceOffset 70000"); // four characters: 7000
    EXPECT_EQ(barPieceOffset, 7000);
    readBoardDescriptionLine("OffRowOffset 40000,5"); // 16 bits, no range check
    EXPECT_EQ(OffRowOffset[0], static_cast<i16>(40000));
    EXPECT_EQ(OffRowOffset[1], 5);

    readBoardDescriptionLine("pipcountColor 0,0,65535"); // blue, green, red
    EXPECT_EQ(pipcountColor, (RGBColor{65535, 0, 0}));
    readBoardDescriptionLine("pipcountColor 65535,0,0");
    EXPECT_EQ(pipcountColor, (RGBColor{0, 0, 65535}));
    readBoardDescriptionLine("pipcountColor 1,2,6553599"); // five characters for red
    EXPECT_EQ(pipcountColor, (RGBColor{65535, 2, 1}));
    readBoardDescriptionLine("pipcountColor 300"); // no commas: blue only
    EXPECT_EQ(pipcountColor, (RGBColor{0, 0, 300}));

    const std::string seventy(70, 'n');
    readBoardDescriptionLine("name " + seventy);
    EXPECT_EQ(gBoardInfo.name.view(), seventy.substr(0, 63));
    readBoardDescriptionLine("author  two blanks");
    EXPECT_EQ(gBoardInfo.author.view(), " two blanks");
}

TEST(BoardDescription, RightHalfCornerIsDerivedWhenMissingOrZero) {
    struct Case {
        const char* extraLine;
        Point expected;
    } cases[] = {
        {"", Point{400, 320}},
        {"rightBottomRight 0,77", Point{400, 320}},
        {"rightBottomRight 500,390", Point{390, 500}},
    };
    int n = 0;
    for (const Case& c : cases) {
        rightBottomRight = Point{1, 1};
        openBoardFileWith("corner" + std::to_string(n++),
                          {description("leftTopLeft 10,20\nleftBottomRight 150,400\nrightTopLeft 180,20\n" +
                                       std::string(c.extraLine) + "\n")});
        gBoardKind = kBoardFilePending;
        readBoardDescription();
        EXPECT_EQ(gBoardKind, kDescribedBoard);
        EXPECT_EQ(rightBottomRight, c.expected) << c.extraLine;
    }
}

TEST(BoardDescription, BoardFilesWithoutADescriptionBecomeKindTwoAndKeepTheGeometry) {
    // A described board with split row numbers first.
    openBoardFileWith("described", {description("name Split Board\nauthor Someone\ntopRowNumber 5,6\n"
                                                "trayWidth 40\nleftTopLeft 30,31\n")});
    gBoardKind = kBoardFilePending;
    readBoardDescription();
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_EQ(gSplitRowNumbers, 255);
    EXPECT_EQ(gBoardInfo.name.view(), "Split Board");
    EXPECT_EQ(topRowNumber, (Point{6, 5}));

    // A board file without list 2000: neither the program's list nor the earlier file's is taken.
    ASSERT_TRUE(hasResource(kStringListType, 2000));
    openBoardFileWith("undescribed", {ResourceEntry{kPictureType, 3000, "not read here"}});
    gBoardKind = kBoardFilePending;
    readBoardDescription();
    EXPECT_EQ(gBoardKind, kUndescribedBoard);
    EXPECT_EQ(gSplitRowNumbers, 0);
    EXPECT_TRUE(gBoardInfo.name.empty());
    EXPECT_TRUE(gBoardInfo.author.empty());
    EXPECT_EQ(trayWidth, 40);
    EXPECT_EQ(leftTopLeft, (Point{31, 30}));

    // A list 2000 without strings: the same.
    openBoardFileWith("empty", {description("")});
    gBoardKind = kBoardFilePending;
    readBoardDescription();
    EXPECT_EQ(gBoardKind, kUndescribedBoard);
    EXPECT_EQ(trayWidth, 40);
}

TEST(BoardDescription, TheBuiltInBoardReadsTheProgramsOwnDescription) {
    useBuiltInBoard();
    trayWidth = 0;
    readBoardDescription();
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_FALSE(gBoardInfo.name.empty());
    EXPECT_GT(trayWidth, 0);
}

} // namespace
