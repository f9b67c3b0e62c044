/*
 * Checks the figures that the position analysis stores in globals. Each test builds a position,
 * passes it to the helper analyse, in places with a skill level and the full-analysis flag, and
 * reads the results before the next call replaces them. Own pieces are negative counts and move
 * down, the opponent's are positive and move up, so board row r is 25 - r in the opponent's
 * numbering. Some opponent results are board rows and others use that flipped numbering; the
 * expected values pin down which.
 */
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"
#include "evaluation/GamePlan.h"
#include "evaluation/PositionAnalysis.h"
#include "evaluation/RaceFlags.h"

using namespace analysis_test;

namespace {

class PositionAnalysis : public testing::Test {
  protected:
    void SetUp() override { gFarBehind = 0; }
};

TEST_F(PositionAnalysis, StandardStartRaceSide) {
    analyse(standardStart());
    EXPECT_EQ(gOwnPips, 167);
    EXPECT_EQ(gOppPips, 167);
    EXPECT_EQ(gPipLag, 0);
    EXPECT_EQ(CpipAdvantageStart, 0);
    EXPECT_EQ(PipDelta, 0);
    EXPECT_EQ(gPiecesLeft[0], 15);
    EXPECT_EQ(gPiecesLeftStart[1], 15);
    EXPECT_EQ(gOppHasBorneOff, 0);
    EXPECT_EQ(gOppHasHomeMen, 255);
    EXPECT_EQ(gOwnRearRow, 24);
    EXPECT_EQ(gOppRearRow, 1);
    EXPECT_EQ(gOppRearRowFlipped, 24);
    EXPECT_EQ(gOwnFrontRow, 6);
    EXPECT_EQ(gNoContact, 0);
    EXPECT_EQ(RunningGame, 0);
    EXPECT_EQ(gOwnMenOutside, 10);
    EXPECT_EQ(gOwnMenHome, 5);
    EXPECT_EQ(gOppMenOutside, 10);
    EXPECT_EQ(gOppMenHome, 5);
    // Of the 167 pips the five pieces on 6 make 30, which leaves 137 outside the home board. Rows
    // 13 and 8 give 65 + 24 = 89 for the outfield. Bringing the ten outside pieces to row 6 takes
    // 2 * 18 + 5 * 7 + 3 * 2 = 77.
    EXPECT_EQ(gOwnOuterPips, 137);
    EXPECT_EQ(gOppOuterPips, 137);
    EXPECT_EQ(gOwnOutfieldPips, 89);
    EXPECT_EQ(gOppOutfieldPips, 89);
    EXPECT_EQ(gOwnPipsToHome, 77);
    EXPECT_EQ(gOwnMenBehind, 15);
    // Pips behind are counted to one row past the opponent's rearmost piece. That piece is on 1,
    // so each own piece needs its full row number.
    EXPECT_EQ(gOwnPipsBehind, 167);
    EXPECT_EQ(gOppMenBehind, 15);
    EXPECT_EQ(gBearOffPhase, 0);
    EXPECT_EQ(gOwnBlotRisk, 0.0f);
    EXPECT_EQ(gOppBlotRisk, 0.0f);
    // Equal pips: no plan routine runs.
    EXPECT_EQ(gHitWelcome, 0);
    EXPECT_EQ(gNoBackGame, 0);
    EXPECT_EQ(gBackGamePlan, 0);
    EXPECT_EQ(gOppBackGameThreat, 0);
    // A mirrored position: the same rolls to finish for both sides.
    EXPECT_EQ(gRollsToFinish[0], gRollsToFinish[1]);
    EXPECT_EQ(RollsAheadStart, 0.0f);
    EXPECT_EQ(fixed(gRollsToFinish[1], 3), "21.408");
}

TEST_F(PositionAnalysis, StandardStartWindowBasesInSinglePrecision) {
    analyse(standardStart());
    // The four bases hang together: 55.778 * 0.95 = 52.9891, and each high base is 1.333 times its
    // low one. The last two checks multiply in double and narrow once, because f32 arithmetic
    // could differ in the last digit.
    EXPECT_EQ(gTakeWindowLow, 55.778f);
    EXPECT_EQ(gDoubleWindowLow, 52.9891f);
    EXPECT_EQ(fixed(gTakeWindowHigh, 5), "74.35207");
    EXPECT_EQ(fixed(gDoubleWindowHigh, 5), "70.63448");
    // Each high base is the stored low base widened and times 1.333.
    EXPECT_EQ(gTakeWindowHigh, static_cast<f32>(static_cast<double>(55.778f) * 1.333));
    EXPECT_EQ(gDoubleWindowHigh, static_cast<f32>(static_cast<double>(52.9891f) * 1.333));
}

TEST_F(PositionAnalysis, WindowBasesUseThePipsOfTheSideAhead) {
    // Own 100 pips, the opponent 120: own side 20 ahead.
    analyse(position({{10, -10}, {13, 10}}));
    // The opponent's ten pieces on 13 have 25 - 13 = 12 pips each to go. The second position swaps
    // the two totals and keeps the bases, as 100 is the lower count both times.
    EXPECT_EQ(CpipAdvantageStart, 20);
    EXPECT_EQ(gTakeWindowLow, 20.0f);
    EXPECT_EQ(gDoubleWindowLow, 19.0f);
    EXPECT_EQ(gTakeWindowHigh, 26.66f);
    EXPECT_EQ(gDoubleWindowHigh, 25.327f);
    // Own side behind by 20: the opponent's 100 pips set the bases.
    analyse(position({{12, -10}, {15, 10}}));
    EXPECT_EQ(gOwnPips, 120);
    EXPECT_EQ(gOppPips, 100);
    EXPECT_EQ(gTakeWindowLow, 20.0f);
}

TEST_F(PositionAnalysis, StandardStartBoardShape) {
    analyse(standardStart());
    EXPECT_EQ(gOwnPoints, 4);
    EXPECT_EQ(gOppPoints, 4);
    EXPECT_EQ(gOwnPointValue, 13);
    EXPECT_EQ(gOppPointValue, 13);
    EXPECT_EQ(gOwnHomePoints, 1);
    EXPECT_EQ(gOwnHomePointRows, 6);
    EXPECT_EQ(gOppHomePoints, 1);
    EXPECT_EQ(gOppHomePointRows, 6);
    EXPECT_EQ(gOwnAnchors, 1);
    EXPECT_EQ(gOppAnchors, 1);
    EXPECT_EQ(gOwnDeepestPoint, 6);
    EXPECT_EQ(gOppDeepestPoint, 19);
    EXPECT_EQ(gOwnBlots, 0);
    EXPECT_EQ(gOppBlots, 0);
    EXPECT_EQ(gOwnHomeGaps, 5);
    EXPECT_EQ(gOwnInnerGaps, 4);
    EXPECT_EQ(gOwnFirstGapRow, 5);
    EXPECT_EQ(gOwnMenAboveGap, 5);
    EXPECT_EQ(gOwnHomeOpenRow, 5);
    EXPECT_EQ(gOwn56Open, 5);
    EXPECT_EQ(gOwnHomeEmptyRows, 0);
    EXPECT_EQ(gOppHomeGaps, 5);
    EXPECT_EQ(gOppInnerGaps, 4);
    EXPECT_EQ(gOppFirstGapRow, 5);
    EXPECT_EQ(gOppMenAboveGap, 5);
    // This is a board row, 25 - 5, while gOppFirstGapRow above uses the opponent's own numbering.
    EXPECT_EQ(gOppHomeOpenRow, 20);
    EXPECT_EQ(gOpp56Open, 5);
    EXPECT_EQ(cblock, 2);
    EXPECT_EQ(gOwnBlockTop, 8);
    EXPECT_EQ(gOppBlock, 2);
    EXPECT_EQ(gOppBlockLow, 17);
    EXPECT_EQ(gOwnBackMen, 2);
    EXPECT_EQ(gOppBackMen, 2);
    EXPECT_EQ(gOwnHasBackMen, -1);
    EXPECT_EQ(gOppHasBackMen, -1);
    EXPECT_EQ(gOwnSixBlockValue, 0);
    EXPECT_EQ(gOppSixBlockValue, 0);
    EXPECT_EQ(gOwnRearMen, 2);
    EXPECT_EQ(gOppRearMen, 2);
    EXPECT_EQ(gOwnRearBlots, 0);
    // Fifteen pieces on four rows give 3.75, with the sign of the side. The stacks of 2, 5, 3 and
    // 5 differ from it by 1.75, 1.25, 0.75 and 1.25, which adds up to the deviation of 5.
    EXPECT_EQ(gOwnMeanStack, -3.75f);
    EXPECT_EQ(gOppMeanStack, 3.75f);
    EXPECT_EQ(gOwnStackDeviation, 5.0f);
    EXPECT_EQ(gOppStackDeviation, 5.0f);
    EXPECT_EQ(gOwnDistribution, 5.0f);
    EXPECT_EQ(gOppDistribution, 5.0f);
    EXPECT_EQ(gOwnTimingStart, 7.0f);
    EXPECT_EQ(gOppTimingStart, 7.0f);
}

TEST_F(PositionAnalysis, OwnBarPiecesAndContact) {
    struct Case {
        const char* what;
        Position p;
        u8 noContact;
    };
    // With 20 to 24 held, the bar piece can enter only on 19, already past an opponent whose
    // rearmost piece is on 20, so no contact is left. A blot on 22 could be hit with a 3, and an
    // opponent on 19 is not passed by any entry.
    const Case cases[] = {
        {"rearmost opponent on 20, 20-24 all points",
         position({{26, -1}, {6, -14}, {20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}}), 255},
        {"a blot on 22 leaves contact",
         position({{26, -1}, {6, -14}, {20, 3}, {21, 4}, {22, 1}, {23, 4}, {24, 3}}), 0},
        {"rearmost opponent on 19",
         position({{26, -1}, {6, -14}, {19, 3}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 2}}), 0},
    };
    for (const Case& c : cases) {
        analyse(c.p);
        EXPECT_EQ(gOwnRearRow, 25) << c.what;
        EXPECT_EQ(gNoContact, c.noContact) << c.what;
        EXPECT_EQ(RunningGame, c.noContact) << c.what;
        EXPECT_EQ(gRunningGameCopy, c.noContact) << c.what;
    }
}

TEST_F(PositionAnalysis, OpponentOnItsBarPutsEveryOwnPieceBehind) {
    analyse(position({{26, -1}, {3, -4}, {10, -10}, {27, 1}, {20, 14}}));
    EXPECT_EQ(gOppRearRow, 0);
    EXPECT_EQ(gOwnMenBehind, 15);
    // The opponent's rearmost piece counts as row 0, so each own piece needs its row plus one: 4
    // from row 3, 11 from row 10, and 26 for the bar piece, which counts as row 25.
    EXPECT_EQ(gOwnPipsBehind, 4 * 4 + 10 * 11 + 26);
    EXPECT_EQ(gOppOuterPips, 25);
}

TEST_F(PositionAnalysis, PiecesNotYetEntered) {
    analyse(position({{25, -3}, {6, -12}, {0, 2}, {19, 13}}));
    EXPECT_EQ(gOwnPips, 3 * 25 + 12 * 6);
    EXPECT_EQ(gOppPips, 2 * 25 + 13 * 6);
    EXPECT_EQ(gPiecesLeft[1], 15);
    EXPECT_EQ(gPiecesLeft[0], 15);
    EXPECT_EQ(gOwnMenOutside, 3);
    EXPECT_EQ(gOppMenOutside, 2);
    EXPECT_EQ(gOwnMenBehind, 15); // the opponent's rear row is 0
    EXPECT_EQ(gOwnPipsToHome, 3 * 19);
    // Pieces waiting to enter count in the pip totals and as men outside, but not in the outer
    // pips, unlike the opponent's bar piece in the test before, which adds its 25.
    EXPECT_EQ(gOwnOuterPips, 0);
    EXPECT_EQ(gOppOuterPips, 0);
    EXPECT_EQ(gOwnRearRow, 25);
    EXPECT_EQ(gOwnRearMen, 3);
    EXPECT_EQ(gOppRearMen, 2);
}

TEST_F(PositionAnalysis, OpponentHasBorneOff) {
    analyse(position({{6, -15}, {19, 14}}));
    EXPECT_EQ(gPiecesLeft[0], 14);
    EXPECT_EQ(gOppHasBorneOff, 255);
    analyse(position({{6, -15}, {19, 15}}));
    EXPECT_EQ(gOppHasBorneOff, 0);
}

TEST_F(PositionAnalysis, BlotRisksOnlyWithTheFullAnalysis) {
    // Own blot on 10 with an opponent piece on 4; opponent blots on 15 and 20.
    const Position p = position({{10, -1}, {6, -14}, {4, 1}, {15, 1}, {20, 1}, {22, 12}});
    analyse(p, 5, 0);
    EXPECT_EQ(gOwnBlotRisk, 0.0f);
    EXPECT_EQ(gOppBlotRisk, 0.0f);
    EXPECT_EQ(gFullAnalysis, -1);
    ASSERT_EQ(gOppBlots, 3);
    // The blots on 4, 15 and 20 become 21, 10 and 5. The full analysis leaves the list reversed,
    // so code that reads gOppBlotRows must know which kind of analysis ran last.
    EXPECT_EQ(gOppBlotRows[1], 21); // opponent numbering, still descending
    EXPECT_EQ(gOppBlotRows[3], 5);

    analyse(p, 5, -1);
    EXPECT_GT(gOwnBlotRisk, 0.0f);
    EXPECT_GT(gOppBlotRisk, 0.0f);
    EXPECT_EQ(gOppBlotRows[1], 5); // reversed for the second hit-chance call
    EXPECT_EQ(gOppBlotRows[3], 21);
    // The own list ascends after the reversal: 25 - r for the own rows 10 and 6.
    ASSERT_EQ(gOwnPieceRowCount, 2);
    EXPECT_EQ(gOwnPieceRows[1], 15);
    EXPECT_EQ(gOwnPieceRows[2], 19);
}

TEST_F(PositionAnalysis, OwnBlotRiskAgainstADirectShot) {
    // One opponent piece six rows below the own blot, own points on the five rows between: the 11
    // rolls with a 6 hit, no combination passes, and the opponent has no home points.
    analyse(position({{10, -1}, {9, -2}, {8, -2}, {7, -2}, {6, -2}, {5, -2}, {2, -4}, {4, 1}, {18, 14}}));
    // The risk is a number of rolls out of 36. The own points on 5 to 9 stop every way of making 6
    // from smaller numbers, such as 5-1, 4-2 or 3-3, so just the rolls containing a 6 remain.
    EXPECT_EQ(gOwnBlotRisk, 11.0f);
}

// A back-game position: own side 132 pips behind with points on 24, 22 and 20.
Position backGamePosition() {
    return position({{24, -2},
                     {22, -2},
                     {20, -2},
                     {13, -3},
                     {8, -3},
                     {6, -3},
                     {17, 3},
                     {18, 3},
                     {19, 3},
                     {21, 3},
                     {23, 3}});
}

TEST_F(PositionAnalysis, SkillBelowFourPlaysNoPlan) {
    analyse(backGamePosition(), 5);
    EXPECT_EQ(gPipLag, 132);
    EXPECT_EQ(gBackGamePlan, 255);
    EXPECT_EQ(gNoBackGame, 0);
    EXPECT_EQ(gHitWelcome, -1);

    analyse(backGamePosition(), 4);
    EXPECT_EQ(gBackGamePlan, 255);

    // Skill 3 clears the plan flags but not gHitWelcome, so that value alone does not show that a
    // plan is being followed.
    analyse(backGamePosition(), 3);
    EXPECT_EQ(gBackGamePlan, 0);
    EXPECT_EQ(gHoldingPlan, 0);
    EXPECT_EQ(gNoBackGame, 255);
    EXPECT_EQ(gHitWelcome, -1); // kept
}

TEST_F(PositionAnalysis, RunningGameChoosesNoPlan) {
    const Position race = position({{6, -10}, {5, -5}, {20, 15}});
    for (i16 skill : {3, 5}) {
        analyse(race, skill);
        EXPECT_EQ(RunningGame, 255);
        EXPECT_EQ(gBackGamePlan, 0);
        EXPECT_EQ(gHoldingPlan, 0);
        EXPECT_EQ(gHitWelcome, 0);
        EXPECT_EQ(gBadTiming, 0);
        EXPECT_EQ(gOppBackGameThreat, 0);
        // The skill rule holds in a race too. The own side is behind here, 85 pips to 75, so it is
        // the race and not an even count that keeps the plans off.
        EXPECT_EQ(gNoBackGame, skill < 4 ? 255 : 0);
    }
}

TEST_F(PositionAnalysis, BearOffPhase) {
    analyse(position({{6, -14}, {12, -1}, {1, 2}, {20, 13}}));
    EXPECT_EQ(gBearOffPhase, 255); // one piece outside, below row 13
    analyse(position({{6, -13}, {12, -2}, {1, 2}, {20, 13}}));
    // A second piece outside the home board ends the phase. The opponent has two pieces on row 1
    // in all three positions, so remaining contact does not prevent it.
    EXPECT_EQ(gBearOffPhase, 0);
    analyse(position({{6, -15}, {1, 2}, {20, 13}}));
    EXPECT_EQ(gBearOffPhase, 255);
}

TEST_F(PositionAnalysis, HomeBoardGaps) {
    struct Case {
        const char* what;
        Position p;
        i16 gaps, innerGaps, firstGapRow, menAboveGap;
    };
    const Case cases[] = {
        {"rows 1 and 4", position({{1, -2}, {4, -3}, {13, -10}, {20, 15}}), 2, 2, 3, 3},
        {"rows 3 and 5", position({{3, -2}, {5, -3}, {13, -10}, {20, 15}}), 3, 2, 2, 5},
        {"nothing at home", position({{13, -15}, {20, 15}}), 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        analyse(c.p);
        // Gaps are the empty rows below the highest home row held: 2 and 3 under row 4, or 1, 2
        // and 4 under row 5. The inner count is one less in the cases where row 1 is empty, which
        // makes it -1 for an empty home board.
        EXPECT_EQ(gOwnHomeGaps, c.gaps) << c.what;
        EXPECT_EQ(gOwnInnerGaps, c.innerGaps) << c.what;
        EXPECT_EQ(gOwnFirstGapRow, c.firstGapRow) << c.what;
        EXPECT_EQ(gOwnMenAboveGap, c.menAboveGap) << c.what;
    }
}

TEST_F(PositionAnalysis, OwnBlockWindowsFollowThePipCount) {
    struct Case {
        const char* what;
        Position p;
        i16 ownPips, block, blockTop;
    };
    // The first two positions hold the same six points and differ only in the three rear pieces,
    // on 24 or on 20. At 150 pips point 10 no longer counts; at 138 both 10 and 11 are left out
    // and the block is 6 to 9.
    const Case cases[] = {
        {"points 5-10, 162 pips",
         position({{5, -2}, {6, -2}, {7, -2}, {8, -2}, {9, -2}, {10, -2}, {24, -3}, {1, 15}}), 162, 6, 10},
        {"points 5-10, 150 pips",
         position({{5, -2}, {6, -2}, {7, -2}, {8, -2}, {9, -2}, {10, -2}, {20, -3}, {1, 15}}), 150, 5, 9},
        {"points 6-11, 138 pips",
         position({{6, -2}, {7, -2}, {8, -2}, {9, -2}, {10, -2}, {11, -2}, {12, -3}, {1, 15}}), 138, 4, 9},
    };
    for (const Case& c : cases) {
        analyse(c.p);
        EXPECT_EQ(gOwnPips, c.ownPips) << c.what;
        EXPECT_EQ(cblock, c.block) << c.what;
        EXPECT_EQ(gOwnBlockTop, c.blockTop) << c.what;
    }
}

TEST_F(PositionAnalysis, OwnBarPieceAsBackMan) {
    struct Case {
        const char* what;
        Position p;
        i16 openRow, homePoints, backMen;
    };
    const Case cases[] = {
        {"closed board",
         position({{26, -1}, {6, -14}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {1, 3}}), 0, 6,
         1},
        {"22 open", position({{26, -1}, {6, -14}, {19, 2}, {20, 2}, {21, 2}, {23, 2}, {24, 2}, {1, 5}}), 22,
         5, 1},
        {"19 open, 65 opponent pips",
         position({{26, -1}, {6, -14}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {18, 5}}), 0, 5, 0},
    };
    for (const Case& c : cases) {
        analyse(c.p);
        // An open row of 0 does not prove a closed board: in the last case row 19 is open and 0 is
        // still reported. gOppHomePoints, 5 against 6, tells the two apart.
        EXPECT_EQ(gOppHomeOpenRow, c.openRow) << c.what;
        EXPECT_EQ(gOppHomePoints, c.homePoints) << c.what;
        EXPECT_EQ(gOwnBackMen, c.backMen) << c.what;
        EXPECT_EQ(gOwnRearMen, 1) << c.what;
    }
}

TEST_F(PositionAnalysis, OwnMeanStackCountsTheBarPieces) {
    analyse(position({{26, -3}, {1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {20, 15}}));
    EXPECT_EQ(gOwnMeanStack, -3.0f);
    EXPECT_EQ(gOwnOccupiedRows, 6);
}

TEST_F(PositionAnalysis, EmptySideRaisesTheOccupiedRowCount) {
    analyse(position({{6, -3}}));
    // Raising the count from 0 to 1 makes the mean stack 0 / 1 instead of a division by zero. A
    // side without pieces gets rear row 24, which leaves no contact.
    EXPECT_EQ(gOppOccupiedRows, 1);
    EXPECT_EQ(gOppMeanStack, 0.0f);
    EXPECT_EQ(gOppRearRow, 24);
    EXPECT_EQ(RunningGame, 255);
}

TEST_F(PositionAnalysis, SixBlockValues) {
    // Own blot on 24; opponent points on 18, 19 and 21; rows 20, 22 and 23 open.
    analyse(position({{24, -1}, {6, -14}, {18, 2}, {19, 2}, {21, 2}, {1, 9}}));
    EXPECT_EQ(gOppSixBlockValue, 21);
    // Row 14 also held: the open row 20 is covered six rows beyond.
    analyse(position({{24, -1}, {6, -14}, {18, 2}, {19, 2}, {21, 2}, {14, 2}, {1, 7}}));
    // A piece on 14 reaches row 20 with a 6, so the gap there is covered and the value rises by 5.
    EXPECT_EQ(gOppSixBlockValue, 26);
    // Two own pieces there count twice.
    analyse(position({{24, -2}, {6, -13}, {18, 2}, {19, 2}, {21, 2}, {1, 9}}));
    EXPECT_EQ(gOppSixBlockValue, 42);
    // A bar piece with every own piece entered adds nothing.
    analyse(position({{26, -1}, {6, -14}, {18, 2}, {19, 2}, {1, 11}}));
    EXPECT_EQ(gOppSixBlockValue, 0);
}

TEST_F(PositionAnalysis, OwnSixBlockValueMirrors) {
    // Opponent blot on 1; own points on 7, 6 and 4; rows 2, 3 and 5 open.
    analyse(position({{1, 1}, {19, 14}, {7, -2}, {6, -2}, {4, -2}, {24, -9}}));
    // Row 1 mirrors 24, and 7, 6 and 4 mirror 18, 19 and 21, so the value must equal that of the
    // first position in the test above.
    EXPECT_EQ(gOwnSixBlockValue, 21);
}

} // namespace
