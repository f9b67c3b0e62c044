// What the program keeps of an XML board's file: image names, row-number placement, cube places,
// and three of its checker columns.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

struct ZBoardRecord {
    Str255 folderPath;      // ends with the path separator
    FixedText<64> baseName; // the XML file's name without ".xml"
    i16 textLength = 0;
    FixedText<64> backgroundName;
    FixedText<64> numbersType; // "oneImage" places the row numbers as one image
    i16 numbersXoff = 0;
    i16 numbersYoff = 0;
    FixedText<64> numbersLRDName;
    FixedText<64> numbersRLDName;
    FixedText<64> diceType;
    FixedText<64> diceRed;
    FixedText<64> diceGreen;
    FixedText<64> cubeType;
    FixedText<64> cubeName;
    i16 cubeLeftX = 0;
    i16 cubeRightX = 0;
    FixedText<64> checkerRed;
    FixedText<64> checkerGreen;
    i16 numbersCentreY = 0; // centre line of the one row-number image
};

extern ZBoardRecord gZBoard;
extern i16 gCheckerColumn2;
extern i16 gCheckerColumn7;
extern i16 gCheckerColumn9;
