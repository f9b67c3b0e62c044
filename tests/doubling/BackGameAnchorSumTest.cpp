/*
 * Checks the anchor sum against fixed totals: each case clears a global board, lays out own pieces
 * on it as negative counts, calls the scorer, which takes no argument, and reads the result from a
 * second global.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "doubling/StandIns.h"
#include "evaluation/EvaluateMove.h"

namespace {

TEST(BackGameAnchorSum, HalvedAnchorValuesPlusTheBestPair) {
    struct Case {
        const char* what;
        std::initializer_list<int> points; // rows holding two own pieces
        std::initializer_list<int> blots;  // rows holding one
        i16 sum;
    };
    // The totals fit values of 9, 7, 8, 7 and 3 for rows 24 down to 20, added before halving: 24,
    // 23 and 22 give 24, halved to 12, plus 5 is 17.
    const Case cases[] = {
        {"no anchor", {}, {}, 0},
        {"20 alone: 3 halved drops the fraction", {20}, {}, 1},
        {"24 and 22: 17 halved, plus 5", {24, 22}, {}, 13},
        {"23 and 22: 15 halved, plus 4", {23, 22}, {}, 11},
        {"23 and 21: 14 halved, plus 3", {23, 21}, {}, 10},
        {"24, 23 and 22: the 24-22 pair wins", {24, 23, 22}, {}, 17},
        {"24 and 21: no pair", {24, 21}, {}, 8},
        {"a blot on 22 is no anchor", {24}, {22}, 4},
        {"19 is not looked at", {19, 21}, {}, 3},
    };
    for (const Case& c : cases) {
        for (i16& v : gEvalBoardBefore)
            v = 0;
        for (int row : c.points)
            gEvalBoardBefore[row] = -2;
        for (int row : c.blots)
            gEvalBoardBefore[row] = -1;
        backGameAnchorSum();
        EXPECT_EQ(gBackGameAnchorSum, c.sum) << c.what;
    }
}

} // namespace
