/*
 * Checks the doubling factor that depends on the program's version text, first through the plain
 * function and then through the start-up routine that stores it in Dblfact3, and spot-checks
 * entries of the constant tables.
 */
#include <gtest/gtest.h>

#include "evaluation/DataTables.h"
#include "evaluation/EvaluationFactors.h"
#include "shell/ProgramRecord.h"

namespace {

TEST(EvaluationFactors, Dblfact3FollowsTheVersionText) {
    struct Case {
        const char* version;
        f32 value;
    };
    // A leading number of 7 or more gives 0.87, anything else 0.96. 10.2.1 shows that the
    // comparison is numeric and not by text, and 6.999999 that nothing is rounded up.
    const Case cases[] = {{"6.1.0", 0.96f}, {"7", 0.87f},       {"7.0", 0.87f},  {"10.2.1", 0.87f},
                          {"6.99", 0.96f},  {"", 0.96f},        {"beta", 0.96f}, {" 7.1", 0.87f},
                          {"-8", 0.96f},    {"6.999999", 0.96f}};
    for (const Case& c : cases)
        EXPECT_EQ(dblfact3ForVersion(c.version), c.value) << '"' << c.version << '"';
}

TEST(EvaluationFactors, StartUpReadsTheProgramVersion) {
    Str255 saved = gProgram.version;
    gProgram.version = "7.2";
    EvaluationFactors();
    EXPECT_EQ(Dblfact3, 0.87f);
    gProgram.version = "6.1.0";
    EvaluationFactors();
    EXPECT_EQ(Dblfact3, 0.96f);
    // The factor is recomputed after the version is restored, or Dblfact3 would keep the value for
    // 6.1.0.
    gProgram.version = saved;
    EvaluationFactors();
}

TEST(DataTables, OpeningBooksPlayTheSamePiecesInEitherDieOrder) {
    for (int book = 0; book <= 1; ++book)
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                // For a double both indices are the same, yet its two entries may differ, as 24
                // and 22 do for 2-2 in book 1.
                if (a == b) continue;
                int ab = (a - 1) * 6 + (b - 1);
                int ba = (b - 1) * 6 + (a - 1);
                EXPECT_EQ(gOpeningBook[book][1][ab], gOpeningBook[book][2][ba])
                    << book << ": " << a << "-" << b;
            }
    EXPECT_EQ(gOpeningBook[0][1][1], 6); // book 0, 1-2: 6 and 13
    EXPECT_EQ(gOpeningBook[0][2][1], 13);
    EXPECT_EQ(gOpeningBook[1][1][7], 24); // book 1, 2-2: 24 and 22
    EXPECT_EQ(gOpeningBook[1][2][7], 22);
}

TEST(DataTables, OutfieldBands) {
    struct Case {
        int from, to, difference;
    };
    // Only the differences are fixed, not the values themselves: -4 for 25 to 24 means that row
    // 24's value is 4 higher.
    const Case cases[] = {{10, 7, 0}, {6, 0, 0}, {19, 14, 2}, {25, 24, -4}, {11, 6, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(gOutfieldValues[c.from] - gOutfieldValues[c.to], c.difference) << c.from << " to " << c.to;
}

TEST(DataTables, TheMiddlePersonalityChangesNothing) {
    for (int k : {0, 1, 2, 4, 5})
        EXPECT_EQ(gPersonalityFactors[2][k], 1.0f) << k;
}

} // namespace
