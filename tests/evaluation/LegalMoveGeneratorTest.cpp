#include <gtest/gtest.h>

#include "LegalMoveGeneratorTestSupport.h"
#include "engine/Rules.h"
#include "evaluation/LegalMoveGenerator.h"

using namespace generator_test;

namespace {

class LegalMoveGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gRules = RulesRecord{};
        gRules.backgammonFlavor = kFlavorBackgammon;
    }
};

struct OrderCase {
    const char* name;
    Board board;
    i16 die1, die2;
    u8 exactBearOff;
    std::vector<std::string> expected;
};

TEST_F(LegalMoveGeneratorTest, CandidatesComeInOdometerOrder) {
    const Board twoSingles = makeBoard({{8, -1}, {6, -1}, {4, 2}, {20, 3}});
    const Board backPiece = makeBoard({{24, -1}, {17, 2}, {1, 3}});
    const Board bearOff = makeBoard({{4, -1}, {2, -1}, {20, 2}});
    const Board acesAndThrees = makeBoard({{3, -1}, {1, -1}, {20, 2}});
    const OrderCase cases[] = {
        {"2-1 from 8 and 6", twoSingles, 2, 1, 0, {"8/6 6/5", "8/7 7/5", "6/5 5/3"}},
        {"1-2 from 8 and 6", twoSingles, 1, 2, 0, {"8/7 7/5", "6/5 5/3", "8/6 6/5"}},
        {"6-1 only the six", backPiece, 6, 1, 0, {"24/18"}},
        {"1-6 both single dice", backPiece, 1, 6, 0, {"24/23", "24/18"}},
        {"6-1 bearing off", bearOff, 6, 1, 0, {"4/off 2/1", "4/3 3/off"}},
        {"6-1 exact bear-off", bearOff, 6, 1, 255, {"4/3", "2/1"}},
        {"1-1 one piece after the other", acesAndThrees, 1, 1, 0, {"3/2 2/1 1/off 1/off"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        gRules.exactBearOff = c.exactBearOff;
        EXPECT_EQ(texts(enumerate(c.board, c.die1, c.die2)), c.expected);
    }
}

TEST_F(LegalMoveGeneratorTest, BarEntriesComeFirstAndBlockedEntriesEndThePass) {
    // Entry rows 19 and 20 held: nothing at all.
    EXPECT_TRUE(enumerate(makeBoard({{26, -1}, {19, 2}, {20, 2}, {6, -14}}), 6, 5).empty());

    // Two on the bar, only the 5 enters: one piece with one step.
    auto onlyFive = enumerate(makeBoard({{26, -2}, {19, 2}, {6, -13}}), 6, 5);
    ASSERT_EQ(onlyFive.size(), 1u);
    EXPECT_EQ(onlyFive[0].text, "bar/20");
    EXPECT_EQ(onlyFive[0].steps, 1);
    EXPECT_EQ(onlyFive[0].pips, 5);

    // Doubles with three on the bar: three fixed entries, then one free step.
    auto threeOnBar = enumerate(makeBoard({{26, -3}, {8, -2}, {6, -10}, {1, 2}}), 2, 2);
    ASSERT_FALSE(threeOnBar.empty());
    for (const Candidate& c : threeOnBar) {
        EXPECT_EQ(c.steps, 4);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(c.from[k], kBarEntryStep);
        EXPECT_NE(c.from[4], kBarEntryStep);
        EXPECT_EQ(c.after.rows[26], 0);
    }
    EXPECT_EQ(threeOnBar.front().text, "bar/23 bar/23 bar/23 23/21");
}

TEST_F(LegalMoveGeneratorTest, PiecesNotYetEnteredStartFromRow25) {
    // All pieces off the board at the start, as in the variants that begin that way.
    const Board start = makeBoard({{25, -15}, {0, 15}});
    EXPECT_EQ(texts(enumerate(start, 3, 1)),
              (std::vector<std::string>{"25/22 25/24", "25/22 22/21", "25/24 24/21"}));

    // A piece on the bar enters before the pieces waiting at the start row move.
    auto barFirst = enumerate(makeBoard({{26, -1}, {25, -3}, {10, -11}, {0, 15}}), 4, 2);
    ASSERT_FALSE(barFirst.empty());
    EXPECT_EQ(barFirst.front().text, "bar/21 25/23");
    for (const Candidate& c : barFirst)
        EXPECT_EQ(c.from[1], kBarEntryStep);
}

TEST_F(LegalMoveGeneratorTest, LargerDieBearsOffOnlyTheHighestPiece) {
    // Highest piece on row 4: a 6 takes it, and no lower piece goes off with a 6 while it stands.
    const Board b = makeBoard({{4, -1}, {3, -2}, {1, -1}, {20, 2}});
    for (const Candidate& c : enumerate(b, 6, 2)) {
        SCOPED_TRACE(c.text);
        Board w = b;
        for (int k = 1; k <= c.steps; ++k) {
            const int f = c.from[k];
            if (f - c.die[k] < 0) {
                for (int r = f + 1; r <= 6; ++r)
                    EXPECT_GE(w.rows[r], 0) << "piece above row " << f;
            }
            w.rows[f] += 1;
            if (f - c.die[k] >= 1) w.rows[f - c.die[k]] -= 1;
        }
    }
    EXPECT_EQ(enumerate(b, 6, 2).front().text, "4/off 3/1");

    // With exact bear-off the 6 is lost; a 4 takes the piece on row 4.
    gRules.exactBearOff = 255;
    for (const Candidate& c : enumerate(b, 6, 5))
        ADD_FAILURE() << "unexpected " << c.text;
    auto four = enumerate(b, 4, 4);
    ASSERT_FALSE(four.empty());
    EXPECT_EQ(four.front().text.substr(0, 5), "4/off");
}

TEST_F(LegalMoveGeneratorTest, LastPieceBorneOffEndsTheCandidateEarly) {
    auto c = enumerate(makeBoard({{2, -1}, {1, -1}, {20, 2}}), 1, 1);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, "2/1 1/off 1/off");
    EXPECT_EQ(c[0].steps, 3);
    EXPECT_EQ(c[0].pips, 3);
    EXPECT_EQ(gStepsPlayed, 2) << "the enumeration went on with the lower step count";
}

TEST_F(LegalMoveGeneratorTest, ExactBearOffInMovesOnlyBearsOffOnceAllAreHome) {
    gRules.exactBearOffInMoves = 255;
    const Board home = makeBoard({{6, -3}, {5, -2}, {3, -2}, {2, -1}, {20, 2}});
    auto cs = enumerate(home, 3, 2);
    ASSERT_FALSE(cs.empty());
    for (const Candidate& c : cs)
        for (int k = 1; k <= c.steps; ++k)
            EXPECT_LE(c.from[k] - c.die[k], 0) << c.text;
    // 3 takes row 3; the 2 takes row 2 (a larger die would still take the highest piece).
    EXPECT_EQ(texts(cs), (std::vector<std::string>{"3/off 2/off"}));

    // With a piece still outside, home pieces may still move.
    auto outside = enumerate(makeBoard({{8, -1}, {6, -3}, {20, 2}}), 3, 1);
    bool homeMove = false;
    for (const Candidate& c : outside)
        if (c.text.find("6/3") != std::string::npos || c.text.find("6/5") != std::string::npos)
            homeMove = true;
    EXPECT_TRUE(homeMove);
}

TEST_F(LegalMoveGeneratorTest, FiveMaxNeverPutsASixthPieceOnARow) {
    gRules.fiveMaxOnRow = 255;
    const Board crowded =
        makeBoard({{26, -1}, {20, -5}, {8, -5}, {9, -1}, {10, -1}, {11, -2}, {1, 2}, {2, 2}});
    for (i16 d1 = 1; d1 <= 6; ++d1) {
        for (i16 d2 = 1; d2 <= 6; ++d2) {
            for (const Candidate& c : enumerate(crowded, d1, d2)) {
                for (int r = 1; r <= 24; ++r)
                    EXPECT_GE(c.after.rows[r], -5) << d1 << "-" << d2 << " " << c.text;
                if (d1 == 5 || d2 == 5) {
                    EXPECT_NE(c.text.substr(0, 6), "bar/20");
                }
            }
        }
    }
    // The limit is what refuses them: without it the same rolls stack.
    gRules.fiveMaxOnRow = 0;
    EXPECT_EQ(enumerate(crowded, 5, 5).front().text.substr(0, 6), "bar/20");
}

TEST_F(LegalMoveGeneratorTest, DutchRuleForbidsHitsUntilAPieceIsHome) {
    // No own piece on rows 1-6 at the start; blots within reach, also on row 6 reached this turn.
    const Board b = makeBoard({{13, -5}, {10, -4}, {8, -6}, {6, 1}, {5, 1}, {9, 1}, {24, 2}, {20, 9}});
    const Board withBar =
        makeBoard({{26, -1}, {13, -5}, {10, -4}, {8, -5}, {22, 1}, {6, 1}, {24, 5}, {19, 8}});
    gRules.dutchHittingRule = 255;
    int count = 0;
    for (i16 d1 = 1; d1 <= 6; ++d1) {
        for (i16 d2 = 1; d2 <= 6; ++d2) {
            for (const Board* start : {&b, &withBar}) {
                for (const Candidate& c : enumerate(*start, d1, d2)) {
                    ++count;
                    for (int k = 1; k <= c.steps; ++k)
                        EXPECT_EQ(c.hit[k], 0) << d1 << "-" << d2 << " " << c.text;
                    EXPECT_EQ(c.oppBarCount, 0);
                }
            }
        }
    }
    EXPECT_GT(count, 100);
    // With a piece home at the start, the same blots can be hit.
    Board home = b;
    home.rows[8] = -5;
    home.rows[2] = -1;
    bool hit = false;
    for (const Candidate& c : enumerate(home, 4, 3))
        hit = hit || c.oppBarCount > 0;
    EXPECT_TRUE(hit);
}

TEST_F(LegalMoveGeneratorTest, HitGoesToTheCounterNotTheBoard) {
    const Board b = makeBoard({{13, -2}, {8, -2}, {9, 1}, {5, 1}, {27, 1}, {20, 10}});
    auto cs = enumerate(b, 4, 3, 255);
    ASSERT_FALSE(cs.empty());
    // 13/9 hits first in the enumeration order.
    EXPECT_EQ(cs.front().text, "13/9 13/10");
    EXPECT_EQ(cs.front().hit[1], 255);
    EXPECT_EQ(cs.front().hit[2], 0);
    EXPECT_EQ(cs.front().after.rows[9], -1);
    EXPECT_EQ(cs.front().oppBarCount, 2);
    EXPECT_EQ(gEvalBoardIn[27], 1);
    EXPECT_EQ(gFirstHitRow, 9);
    bool homeHit = false;
    for (const Candidate& c : cs) {
        bool hitsHome = false;
        for (int k = 1; k <= c.steps; ++k)
            hitsHome = hitsHome || (c.hit[k] != 0 && c.from[k] - c.die[k] < 7);
        EXPECT_EQ(c.hitInHome != 0, hitsHome) << c.text;
        homeHit = homeHit || hitsHome;
    }
    EXPECT_TRUE(homeHit);
    // Outside the hit-recording pass the first hit is not recorded.
    enumerate(b, 4, 3, 0);
    EXPECT_EQ(gFirstHitRow, 0);
}

} // namespace
