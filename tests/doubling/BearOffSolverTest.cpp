/*
 * Tests the count of how many of the 36 dice rolls bear off every own piece in one turn. The
 * solver works through globals, so the tests load the board, rear row and piece count there before
 * calling it and read the answers back the same way. Expected values come from fixed tables and
 * from a separate recursive search that copies the board for each step it tries. Own pieces are
 * negative and move towards row 1; positive counts are opposing pieces.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <utility>

#include "doubling/BearOffSolver.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/PositionAnalysis.h"

namespace {

struct Board {
    SignedBoard rows = {};
};

Board board(std::initializer_list<std::pair<int, int>> entries) {
    Board b;
    for (auto [row, count] : entries)
        b.rows[row] = static_cast<i16>(count);
    return b;
}

// Counts the own side's rolls on b with the rear row and piece count taken from the board.
i16 ownRolls(const Board& b) {
    // Rows are scanned upwards, so rear ends on the highest own row; subtracting the negative
    // counts gives a positive total.
    i16 rear = 0, pieces = 0;
    for (i16 r = 1; r <= 25; ++r)
        if (b.rows[r] < 0) {
            rear = r;
            pieces = static_cast<i16>(pieces - b.rows[r]);
        }
    for (int i = 0; i < 28; ++i)
        gEvalBoardWork[i] = gEvalBoardIn[i] = b.rows[i];
    gSolverRearRow = rear;
    gSolverPieces = pieces;
    gSolveForOpp = 0;
    return countBearOffRolls();
}

// What the solver decides, by plain recursion: some order of the dice whose steps, played one
// after the other under the same step rules, bears every piece off.
bool bearsOffAll(const Board& board, int rear, const int* dice, int steps, int step, int toGo) {
    // Tested before the dice run out, so a last piece leaving on the final die still counts.
    if (toGo == 0) return true;
    if (step == steps) return false;
    const SignedBoard& b = board.rows;
    int d = dice[step];
    // rear stays the starting rear row at every depth; it remains a valid upper bound because own
    // pieces only move down.
    for (int r = rear; r >= 1; --r) {
        if (b[r] >= 0) continue;
        int t = r - d;
        Board copy = board;
        SignedBoard& next = copy.rows;
        if (t >= 1) {
            if (b[t] >= 2) continue;
            if (b[t] == 1) next[t] = 0;
            ++next[r];
            --next[t];
            if (bearsOffAll(copy, rear, dice, steps, step + 1, toGo)) return true;
        } else {
            // Bearing off needs every own piece on row 6 or below; a die larger than needed (t
            // below 0) also needs none behind the moving piece. A 6 for a piece on 4 is refused
            // while another stands on 5.
            bool refused = false;
            for (int k = 7; k <= rear; ++k)
                refused = refused || b[k] < 0;
            if (t < 0)
                for (int k = r + 1; k <= rear; ++k)
                    refused = refused || b[k] < 0;
            if (refused) continue;
            ++next[r];
            if (bearsOffAll(copy, rear, dice, steps, step + 1, toGo - 1)) return true;
        }
    }
    return false;
}

int referenceRolls(const Board& b) {
    int rear = 0, pieces = 0;
    for (int r = 1; r <= 25; ++r)
        if (b.rows[r] < 0) {
            rear = r;
            pieces -= b.rows[r];
        }
    int count = 0;
    for (int a = 1; a <= 6; ++a)
        for (int c = 1; c <= 6; ++c) {
            // A double plays four steps of one number, so its order is irrelevant; other rolls are
            // tried both ways round.
            int dice[4] = {a, c, a, a};
            int swappedDice[4] = {c, a, 0, 0};
            bool ok = bearsOffAll(b, rear, dice, a == c ? 4 : 2, 0, pieces) ||
                      (a != c && bearsOffAll(b, rear, swappedDice, 2, 0, pieces));
            if (ok) ++count;
        }
    return count;
}

TEST(BearOffSolver, RollsThatBearOffEverything) {
    struct Case {
        const char* what;
        Board b;
        i16 rolls;
    };
    // One on 6 fails with 1-1 and both orders of 1-2, 1-3, 1-4 and 2-3: 36 - 9 = 27. Points on 4
    // and 3 also stop 2-2 and 3-3, leaving 25.
    const Case cases[] = {
        {"one on 1", board({{1, -1}}), 36},
        {"two on 1", board({{1, -2}}), 36},
        {"one each on 1 and 2", board({{1, -1}, {2, -1}}), 36},
        {"one on 6", board({{6, -1}}), 27},
        {"one on 6 against points on 4 and 3", board({{6, -1}, {4, 2}, {3, 2}}), 25},
        {"two on 6", board({{6, -2}}), 4},
        {"three on 1", board({{1, -3}}), 6},
        {"four on 1", board({{1, -4}}), 6},
        {"one each on 3 and 4", board({{3, -1}, {4, -1}}), 17},
        {"one on 7", board({{7, -1}}), 23},
        {"one on 12", board({{12, -1}}), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownRolls(c.b), c.rolls) << c.what;
}

TEST(BearOffSolver, CountsForBothSidesOfTheAnalysedPosition) {
    // Own: five pieces left, no count. The opponent: one piece on its 6 point (row 19).
    Board b = board({{1, -3}, {2, -2}, {19, 1}});
    for (int i = 0; i < 28; ++i)
        gEvalBoardIn[i] = b.rows[i];
    gFullAnalysis = -1;
    analysePosition(5);
    setBearOffCounts();
    // A roll has at most four steps, so five pieces cannot all leave; 100 lies outside the
    // possible counts of 0 to 36.
    EXPECT_EQ(gOwnBearOffRolls, 100);
    EXPECT_EQ(gOppBearOffRolls, 27);
    EXPECT_EQ(gSolveForOpp, 0);
    // Four own pieces on 1; the opponent with two on its 6 point.
    b = board({{1, -4}, {19, 2}});
    for (int i = 0; i < 28; ++i)
        gEvalBoardIn[i] = b.rows[i];
    analysePosition(5);
    setBearOffCounts();
    EXPECT_EQ(gOwnBearOffRolls, 6);
    EXPECT_EQ(gOppBearOffRolls, 4);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(gEvalBoardWork[i], b.rows[i]);
}

TEST(BearOffSolver, KeepsTheCallersFlagWhenNoPlayBearsOff) {
    Board b = board({{6, -2}});
    for (int i = 0; i < 28; ++i)
        gEvalBoardWork[i] = gEvalBoardIn[i] = b.rows[i];
    gSolverRearRow = 6;
    gSolverPieces = 2;
    gSolveForOpp = 0;
    gSolverDice[0] = 2;
    gSolverDice[1] = 1;
    gSolverDice[2] = gSolverDice[3] = 0;
    gBearOffAll = 0;
    solveBearOff();
    EXPECT_EQ(gBearOffAll, 0);
    // Each piece goes from 6 to 3 and then off, using all four steps.
    gSolverDice[0] = gSolverDice[1] = gSolverDice[2] = gSolverDice[3] = 3;
    solveBearOff();
    EXPECT_EQ(gBearOffAll, -1);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(gEvalBoardWork[i], b.rows[i]);
}

TEST(BearOffSolver, AgreesWithPlainRecursion) {
    std::mt19937 random(7);
    for (int n = 0; n < 400; ++n) {
        Board b;
        // One to four pieces, as four is the most a single roll can bear off.
        int pieces = 1 + static_cast<int>(random() % 4);
        int high = 2 + static_cast<int>(random() % 9); // rows up to 10
        for (int i = 0; i < pieces; ++i)
            --b.rows[1 + random() % high];
        for (int k = static_cast<int>(random() % 3); k > 0; --k) {
            int r = 1 + static_cast<int>(random() % 10);
            // Rows held by own pieces are skipped, since one signed entry cannot hold both sides.
            if (b.rows[r] >= 0) b.rows[r] = static_cast<i16>(1 + random() % 2);
        }
        ASSERT_EQ(ownRolls(b), referenceRolls(b)) << "position " << n;
    }
}

} // namespace
