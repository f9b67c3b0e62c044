// The fixed tables of the computer opponent: personality multipliers, the two opening books and
// the whole-number values of points, anchors, shots and outfield rows. Constant for the whole run.
#pragma once

#include "platform/Types.h"

// Multipliers by PERSONALITY (rows 1-3; row 0 all 0): 0 blot score, 1 bar score, 2 the StFact1
// penalty, 4 the doubling window, 5 the take window. Column 3 is not used.
inline constexpr f32 gPersonalityFactors[4][6] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1.25f, 1.0f, 0.75f, 0.0f, 1.2f, 1.0f},
    {1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f},
    {0.85f, 1.2f, 1.0f, 0.0f, 0.9f, 0.9f},
};

// [book][die 1-2][(die1 - 1) x 6 + (die2 - 1)]: the row the piece moved by that die starts from.
// Die index 0 is not used; one line per die1 1-6, die2 1-6 along it.
// clang-format off
inline constexpr i16 gOpeningBook[2][3][36] = {
    {
        {},
        {8, 6, 6, 6, 6, 8,
         13, 13, 13, 6, 13, 13,
         8, 13, 13, 13, 6, 13,
         13, 8, 24, 13, 24, 13,
         13, 13, 8, 13, 13, 18,
         13, 24, 24, 24, 24, 24},
        {6, 13, 8, 13, 13, 13,
         6, 6, 13, 8, 13, 24,
         6, 13, 8, 24, 8, 24,
         6, 6, 13, 9, 13, 24,
         6, 13, 6, 24, 8, 24,
         8, 13, 13, 13, 18, 13},
    },
    {
        {},
        {8, 24, 6, 24, 24, 8,
         13, 24, 13, 6, 13, 13,
         8, 13, 24, 13, 6, 13,
         13, 8, 13, 24, 13, 18,
         13, 13, 8, 13, 13, 18,
         13, 24, 24, 24, 24, 24},
        {6, 13, 8, 13, 13, 13,
         24, 22, 13, 8, 13, 24,
         6, 13, 8, 13, 8, 24,
         24, 6, 13, 8, 13, 24,
         24, 13, 6, 13, 8, 24,
         8, 13, 13, 18, 18, 13},
    },
};
// clang-format on

// By row 1-24 counted from the home side of the point's holder; entry 0 unused.
inline constexpr i16 gPointValues[25] = {0, 1, 2, 3, 6, 7, 8, 5, 3, 3, 3, 2, 2,
                                         2, 2, 2, 2, 2, 5, 6, 5, 3, 1, 0, 0};

// By own row 1-24 in the mover's view; entry 0 unused.
inline constexpr i16 gAnchorValues[25] = {0, 0, 0, 1, 6, 7, 8, 5, 3, 1, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 3, 7, 8, 7, 9};

// [1 when the shooter's row holds exactly two shooters, else 0][shooter row 0-24].
inline constexpr i16 gShotWeights[2][25] = {
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {6, 6, 6, 6, 5, 5, 5, 5, 6, 6, 6, 6, 5, 6, 6, 6, 5, 5, 5, 0, 0, 0, 4, 4, 4},
};

// By row 0-25 in the mover's view.
inline constexpr i16 gOutfieldValues[26] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2,
                                            2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 0};

// The tables are constant data; these keep their place in the start-up sequence.
void readDataTables();
void setPersonalityFactors();
