#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "doubling/RemainingRolls.h"

namespace {

std::string fixed5(f32 v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", static_cast<double>(v));
    return text;
}

struct Board {
    SignedBoard rows = {};
};

Board board(std::initializer_list<std::pair<int, int>> entries) {
    Board b;
    for (auto [row, count] : entries)
        b.rows[row] = static_cast<i16>(count);
    return b;
}

// The same position seen from the other side.
Board mirrored(const Board& b) {
    Board m;
    for (int p = 1; p <= 24; ++p)
        m.rows[p] = static_cast<i16>(-b.rows[25 - p]);
    m.rows[0] = static_cast<i16>(-b.rows[25]);
    m.rows[25] = static_cast<i16>(-b.rows[0]);
    m.rows[26] = static_cast<i16>(-b.rows[27]);
    m.rows[27] = static_cast<i16>(-b.rows[26]);
    return m;
}

TEST(RemainingRolls, EstimatesOfOneSide) {
    struct Case {
        const char* what;
        Board b;
        const char* rolls;
    };
    const Case cases[] = {
        {"no pieces", board({}), "0.00000"},
        {"two on point 1", board({{1, -2}}), "0.90001"},
        {"one on point 6: its pips alone, whatever the gaps", board({{6, -1}}), "0.73439"},
        {"one on 1, five on 6: high stack, four gaps, the lone piece", board({{1, -1}, {6, -5}}), "5.31003"},
        {"two on 2, two on 5: three gaps", board({{2, -2}, {5, -2}}), "2.91135"},
        {"fifteen not yet entered", board({{25, -15}}), "46.19963"},
        {"three on 4, two on 8: gaps shared by three", board({{4, -3}, {8, -2}}), "4.69498"},
    };
    for (const Case& c : cases) {
        gRemainingRolls[0] = gRemainingRolls[1] = -1;
        computeRemainingRolls(c.b.rows);
        EXPECT_EQ(fixed5(gRemainingRolls[0]), c.rolls) << c.what;
        EXPECT_EQ(gRemainingRolls[1], 0.0f) << c.what;
        // The other side's view swaps the entries.
        computeRemainingRolls(mirrored(c.b).rows);
        EXPECT_EQ(fixed5(gRemainingRolls[1]), c.rolls) << c.what;
        EXPECT_EQ(gRemainingRolls[0], 0.0f) << c.what;
    }
}

TEST(RemainingRolls, BothSidesAtOnce) {
    Board b = board({{1, -1}, {6, -5}, {24, 2}, {20, 2}, {0, 1}});
    computeRemainingRolls(b.rows);
    EXPECT_EQ(fixed5(gRemainingRolls[0]), "5.31003");
    // The positive side: two on its point 1, two on its point 5 and one not entered (25 pips).
    EXPECT_EQ(gRemainingRolls[1], remainingRolls(4, 25, 3, 1, 37, b.rows, 0));
}

TEST(RemainingRolls, LowerBoundsAndOpposingPieces) {
    // Two home pieces with 30 pips to go: the pips bound, 30 / 8.17, is above 2 / 2.2222.
    EXPECT_EQ(fixed5(remainingRolls(2, 0, 0, 0, 30, board({}).rows, 1)), "3.67197");
    // Opposing pieces on the high points count against the stack correction.
    Board mixed = board({{6, -5}, {5, 2}});
    EXPECT_LT(remainingRolls(5, 0, 5, 0, 30, mixed.rows, 1),
              remainingRolls(5, 0, 5, 0, 30, board({{6, -5}}).rows, 1));
    // The board is only read.
    Board before = mixed;
    remainingRolls(5, 0, 5, 0, 30, mixed.rows, 1);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(mixed.rows[i], before.rows[i]);
}

} // namespace
