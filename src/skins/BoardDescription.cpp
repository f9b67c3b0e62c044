#include "skins/BoardDescription.h"

#include <cmath>
#include <cstdint>

#include <string>
#include <vector>

#include "platform/Resources.h"
#include "skins/BoardGeometry.h"

namespace {

// Keeps the low 16 bits of a whole number, as a store into a 16-bit variable did.
i16 low16(double x) {
    if (std::isnan(x)) return 0;
    x = std::trunc(x);
    if (x > 9.0e18) x = 9.0e18;
    if (x < -9.0e18) x = -9.0e18;
    return static_cast<i16>(static_cast<uint16_t>(static_cast<int64_t>(x) & 0xFFFF));
}

// The text from pos on, at most count characters (count < 0: to the end).
std::string_view window(std::string_view s, size_t pos, long count = -1) {
    if (pos >= s.size()) return {};
    s.remove_prefix(pos);
    if (count >= 0 && static_cast<size_t>(count) < s.size()) s = s.substr(0, static_cast<size_t>(count));
    return s;
}

// "x,y" and "a,b": the first number up to the first comma, the second from the four characters after it.
void readPair(std::string_view value, i16& first, i16& second) {
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        first = readDescriptionNumber(value);
        second = 0;
        return;
    }
    first = readDescriptionNumber(value.substr(0, comma));
    second = readDescriptionNumber(window(value, comma + 1, 4));
}

void readPoint(std::string_view value, Point& p) {
    readPair(value, p.h, p.v);
}

// "b,g,r": blue up to the first comma, green up to the next, red from the five characters after it.
void readColour(std::string_view value, RGBColor& colour) {
    const size_t comma1 = value.find(',');
    if (comma1 == std::string_view::npos) {
        colour.blue = static_cast<uint16_t>(readDescriptionNumber(value));
        colour.green = 0;
        colour.red = 0;
        return;
    }
    colour.blue = static_cast<uint16_t>(readDescriptionNumber(value.substr(0, comma1)));
    const size_t comma2 = value.find(',', comma1 + 1);
    if (comma2 == std::string_view::npos) {
        colour.green = static_cast<uint16_t>(readDescriptionNumber(window(value, comma1 + 1)));
        colour.red = 0;
        return;
    }
    colour.green =
        static_cast<uint16_t>(readDescriptionNumber(value.substr(comma1 + 1, comma2 - comma1 - 1)));
    colour.red = static_cast<uint16_t>(readDescriptionNumber(window(value, comma2 + 1, 5)));
}

} // namespace

constexpr i16 kBoardDescriptionId = 2000;

i16 readBoardDescription() {
    // 1. Name, author and the split flag belong to this board alone.
    gSplitRowNumbers = 0;
    gBoardInfo.name.clear();
    gBoardInfo.author.clear();

    // 2-3. The list through the resource chain; the program's own description (or another board
    // file's) never stands in for a board file that has none.
    std::vector<std::string> strings;
    i16 home = 0;
    bool found = getStringList(kBoardDescriptionId, strings, &home);
    if (found && home != curResFile() && (gBoardKind == kBoardFilePending || gBoardKind == kUndescribedBoard))
        found = false;

    // 4. A board file is undescribed until its description is read.
    if (gBoardKind == kBoardFilePending) gBoardKind = kUndescribedBoard;

    // 5-7. Read the lines in order, then derive the right half's corner when it was left out.
    if (found && !strings.empty()) {
        gBoardKind = kDescribedBoard;
        rightBottomRight = Point{0, 0};
        for (const std::string& line : strings)
            readBoardDescriptionLine(line);
        if (rightBottomRight.h == 0) {
            rightBottomRight.h = static_cast<i16>(rightTopLeft.h + (leftBottomRight.h - leftTopLeft.h));
            rightBottomRight.v = leftBottomRight.v;
        }
    }
    return 0;
}

i16 readDescriptionNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (value < 1.0e18) value = value * 10 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any) return 0;
    return low16(negative ? -value : value);
}

void readBoardDescriptionLine(std::string_view line) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return; // no blank: an empty key
    const std::string_view key = line.substr(0, blank);
    const std::string_view value = line.substr(blank); // numbers are read from the blank on

    if (key == "leftTopLeft")
        readPoint(value, leftTopLeft);
    else if (key == "leftBottomRight")
        readPoint(value, leftBottomRight);
    else if (key == "rightTopLeft")
        readPoint(value, rightTopLeft);
    else if (key == "rightBottomRight")
        readPoint(value, rightBottomRight);
    else if (key == "trayTopLeft")
        readPoint(value, trayTopLeft);
    else if (key == "trayTopRight")
        readPoint(value, trayTopRight);
    else if (key == "trayBottomLeft")
        readPoint(value, trayBottomLeft);
    else if (key == "trayBottomRight")
        readPoint(value, trayBottomRight);
    else if (key == "trayWidth")
        trayWidth = readDescriptionNumber(window(line, blank + 1, 4));
    else if (key == "trayHeight")
        trayHeight = readDescriptionNumber(window(line, blank + 1, 4));
    else if (key == "rowNumber")
        readPoint(value, rowNumber);
    else if (key == "topRowNumber") {
        readPoint(value, topRowNumber);
        gSplitRowNumbers = 255;
    } else if (key == "bottomRowNumber")
        readPoint(value, bottomRowNumber);
    else if (key == "barPieceOffset")
        barPieceOffset = readDescriptionNumber(window(line, blank + 1, 4));
    else if (key == "dieShadowOffset")
        readPoint(value, dieShadowOffset);
    else if (key == "cubeShadowOffset")
        readPoint(value, cubeShadowOffset);
    else if (key == "moveLightOffset")
        readPair(value, moveLightOffset[0], moveLightOffset[1]);
    else if (key == "OffRowOffset")
        readPair(value, OffRowOffset[0], OffRowOffset[1]);
    else if (key == "name")
        gBoardInfo.name = window(line, blank + 1);
    else if (key == "author")
        gBoardInfo.author = window(line, blank + 1);
    else if (key == "pipcountColor")
        readColour(value, pipcountColor);
}
