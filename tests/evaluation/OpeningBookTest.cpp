/*
 * Checks that the first play of a game from the standard start is taken from a prepared book.
 * searchOpening puts the roll into the dice globals, loads and analyses the start position, then
 * calls searchMoves; a book play heads both lists with the total 99, above the computed plays.
 * Which of two books answers depends on openingBookDraw, kept in gGameState beside
 * openingBookChosen, which records that the draw was made. Tests preset that pair with useDraw or
 * script the random numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "LegalMoveGeneratorTestSupport.h"
#include "engine/Dice.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/OpeningBook.h"
#include "platform/Random.h"

using namespace generator_test;

namespace {

const Board kStartPosition =
    makeBoard({{24, -2}, {13, -5}, {8, -3}, {6, -5}, {1, 2}, {12, 5}, {17, 3}, {19, 5}});

std::string stepsText(const ScoredMove& m) {
    std::string s;
    for (int k = 1; k <= m.steps; ++k) {
        if (k > 1) s += ' ';
        s += std::to_string(m.step[k].from) + "/" + std::to_string(m.step[k].to);
        if (m.step[k].hit) s += '*';
    }
    return s;
}

class OpeningBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gRules = RulesRecord{};
        gRules.backgammonFlavor = kFlavorBackgammon;
        gRules.piecePlacement = kStandardStart;
        gRules.skillLevel = 5;
        gGameState.openingBookChosen = 0;
        gGameState.openingBookDraw = 0;
        clearScriptedRandom();
    }
    // Scripted values are global and would otherwise feed the random draws of later tests.
    void TearDown() override { clearScriptedRandom(); }

    // The search of the first play from the standard start, with the dice as rolled.
    void searchOpening(i16 die1, i16 die2, i16 firstMove = 1) {
        gDoublesRolled = die1 == die2 ? 255 : 0;
        gDice[0].value = die1;
        gDice[1].value = die2;
        for (int r = 0; r < 28; ++r) {
            gEvalBoardIn[r] = kStartPosition.rows[r];
            gEvalBoardBefore[r] = kStartPosition.rows[r];
        }
        gFullAnalysis = -1;
        analysePosition(5);
        searchMoves(die1, die2, firstMove, 5, 2, 1);
    }
    // Marks the draw as already made, so the search takes no random number and the book is known
    // in advance.
    void useDraw(i16 draw) {
        gGameState.openingBookChosen = 255;
        gGameState.openingBookDraw = draw;
    }
};

struct BookRow {
    int high, low;
    const char* book0;
    const char* book1;
};

// The plays of both books, as sets of steps start/end.
const BookRow kBookRows[] = {
    {1, 1, "8/7 8/7 6/5 6/5", "8/7 8/7 6/5 6/5"},
    {2, 1, "13/11 6/5", "24/23 13/11"},
    {3, 1, "8/5 6/5", "8/5 6/5"},
    {4, 1, "13/9 6/5", "24/23 13/9"},
    {5, 1, "13/8 6/5", "24/23 13/8"},
    {6, 1, "13/7 8/7", "13/7 8/7"},
    {2, 2, "13/11 13/11 6/4 6/4", "24/22 24/22 22/20 22/20"},
    {3, 2, "13/10 13/11", "13/10 13/11"},
    {4, 2, "8/4 6/4", "8/4 6/4"},
    {5, 2, "13/8 13/11", "13/8 13/11"},
    {6, 2, "24/18 13/11", "24/18 13/11"},
    {3, 3, "13/10 13/10 8/5 8/5", "24/21 24/21 8/5 8/5"},
    {4, 3, "24/20 13/10", "13/10 13/9"},
    {5, 3, "8/3 6/3", "8/3 6/3"},
    {6, 3, "24/18 13/10", "24/18 13/10"},
    {4, 4, "13/9 13/9 9/5 9/5", "24/20 24/20 8/4 8/4"},
    {5, 4, "24/20 13/8", "13/9 13/8"},
    {6, 4, "24/18 13/9", "24/18 18/14"},
    {5, 5, "13/8 13/8 8/3 8/3", "13/8 13/8 8/3 8/3"},
    {6, 5, "24/18 18/13", "24/18 18/13"},
    {6, 6, "24/18 24/18 13/7 13/7", "24/18 24/18 13/7 13/7"},
};

// The book play of a non-double as played: the die1 step and the die2 step, the one starting on the
// higher row first (die1 first on equal rows).
std::string ordered(const char* steps, int die1, int die2) {
    // Expects exactly two steps; the length tells which one belongs to die1. For "13/10 13/9"
    // rolled as 4-3 the second step is 4 long and leads, giving "13/9 13/10". For "13/9 6/5"
    // rolled as 1-4 the 6/5 leads at first, but 13 is the higher row, so the two swap.
    int f[2], t[2];
    std::sscanf(steps, "%d/%d %d/%d", &f[0], &t[0], &f[1], &t[1]);
    const int first = (f[0] - t[0] == die1) ? 0 : 1;
    int a = first, b = 1 - first;
    (void)die2;
    if (f[b] > f[a]) std::swap(a, b);
    return std::to_string(f[a]) + "/" + std::to_string(t[a]) + " " + std::to_string(f[b]) + "/" +
           std::to_string(t[b]);
}

TEST_F(OpeningBookTest, EveryRollOfBothBooksHeadsBothLists) {
    // Draw 1 selects book0 and draw 4 book1. With the 15 non-doubles in both orders and the 6
    // doubles once, each draw takes 36 searches.
    for (const i16 draw : {1, 4}) {
        for (const BookRow& row : kBookRows) {
            for (int order = 0; order < (row.high == row.low ? 1 : 2); ++order) {
                const i16 d1 = static_cast<i16>(order == 0 ? row.high : row.low);
                const i16 d2 = static_cast<i16>(order == 0 ? row.low : row.high);
                SCOPED_TRACE(testing::Message() << "draw " << draw << " roll " << d1 << "-" << d2);
                useDraw(draw);
                searchOpening(d1, d2);
                const char* play = draw == 4 ? row.book1 : row.book0;
                const std::string expected = d1 == d2 ? std::string(play) : ordered(play, d1, d2);
                for (const ScoredMove* list : {bestMovesDisplay, bestMoves}) {
                    EXPECT_EQ(stepsText(list[0]), expected);
                    EXPECT_EQ(list[0].total, 99);
                    EXPECT_EQ(list[0].pips, d1 == d2 ? 4 * d1 : d1 + d2);
                    EXPECT_EQ(list[0].steps, d1 == d2 ? 4 : 2);
                    // The computed plays follow it.
                    EXPECT_EQ(list[1].steps, d1 == d2 ? 4 : 2);
                    EXPECT_GT(list[1].total, kNoMoveTotal);
                }
            }
        }
    }
}

TEST_F(OpeningBookTest, BookRecordCarriesNothingFromThePreviousCandidate) {
    // Both books hold the same play for 3-1, so it does not matter which one a draw of 2 selects.
    useDraw(2);
    gCandidateMove.barScore = 5;
    gCandidateMove.miscScore = -3;
    gCandidateMove.blockScore = 2;
    gCandidateMove.blotScore = 1;
    gCandidateMove.distrScore = 4;
    gCandidateMove.pointsScore = 6;
    gCandidateMove.enterScore = 7;
    gCandidateMove.bonusScore = 8;
    // A flag left over from here would print a star in stepsText, and a score left over from above
    // would make one of the parts non-zero.
    for (int k = 1; k <= 4; ++k)
        gStepHit[k] = 255;
    searchOpening(3, 1);
    for (const ScoredMove* list : {bestMovesDisplay, bestMoves}) {
        const ScoredMove& m = list[0];
        ASSERT_EQ(m.total, 99);
        EXPECT_EQ(stepsText(m), "8/5 6/5");
        for (f32 part : {m.barScore, m.miscScore, m.blockScore, m.blotScore, m.distrScore, m.pointsScore,
                         m.enterScore, m.bonusScore})
            EXPECT_EQ(part, 0);
    }
}

TEST_F(OpeningBookTest, DrawIsMadeOnceAndKeptForTheGame) {
    setScriptedRandomValues({kRandMax}); // randomInt(4) gives 4
    searchOpening(2, 2);
    EXPECT_EQ(gGameState.openingBookChosen, 255);
    EXPECT_EQ(gGameState.openingBookDraw, 4);
    EXPECT_EQ(stepsText(bestMoves[0]), "24/22 24/22 22/20 22/20");

    // This search leaves the 0 unused, because openingBookChosen is still 255. A second draw would
    // show at once, as 1 selects the other book. The search after the reset below is the one that
    // uses it.
    setScriptedRandomValues({0}); // a new draw would give 1
    searchOpening(4, 3);
    EXPECT_EQ(gGameState.openingBookDraw, 4);
    EXPECT_EQ(stepsText(bestMoves[0]), "13/9 13/10");

    // A new game draws again.
    gGameState.openingBookChosen = 0;
    searchOpening(4, 3);
    EXPECT_EQ(gGameState.openingBookDraw, 1);
    EXPECT_EQ(stepsText(bestMoves[0]), "24/20 13/10");
}

TEST_F(OpeningBookTest, BookIsNotConsultedOutsideItsConditions) {
    struct Case {
        const char* name;
        i16 skillLevel, placement, firstMove;
        u8 fiveMax;
        i16 die1, die2;
    };
    // The 3-1 is in both books, so a missing 99 comes from the condition in that row. The 6-5 play
    // 24/18 18/13 would put a sixth piece on row 13, which holds five at the start, and so break
    // the five-pieces limit.
    const Case cases[] = {
        {"skill 3", 3, kStandardStart, 1, 0, 3, 1},
        {"skill 1", 1, kStandardStart, 1, 0, 3, 1},
        {"pieces start off the board", 5, kAllOffStart, 1, 0, 3, 1},
        {"Nackgammon start", 4, kNackgammonStart, 1, 0, 3, 1},
        {"not the first play", 5, kStandardStart, 0, 0, 3, 1},
        {"6-5 under the five-pieces limit", 5, kStandardStart, 1, 255, 6, 5},
        {"5-6 under the five-pieces limit", 5, kStandardStart, 1, 255, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gRules.skillLevel = c.skillLevel;
        gRules.piecePlacement = c.placement;
        gRules.fiveMaxOnRow = c.fiveMax;
        gGameState.openingBookChosen = 0;
        searchOpening(c.die1, c.die2, c.firstMove);
        // A refused book must not fix the draw for the rest of the game, so the conditions have to
        // be tested before drawing.
        EXPECT_EQ(gGameState.openingBookChosen, 0) << "no draw";
        for (const ScoredMove* list : {bestMovesDisplay, bestMoves})
            for (int i = 0; i < kBestMoveSlots; ++i)
                EXPECT_NE(list[i].total, 99);
    }
    // The limit only stops the 6-5.
    gRules.fiveMaxOnRow = 255;
    // The last case left skill 5, the standard start and no draw made. The draw is not scripted
    // here, and since the books differ on 6-4 only the total is checked.
    searchOpening(6, 4);
    EXPECT_EQ(bestMoves[0].total, 99);
}

} // namespace
