#include <gtest/gtest.h>

#include <vector>

#include "AnalysisTestSupport.h"
#include "evaluation/BoardShape.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/HitProbably.h"

using namespace analysis_test;

namespace {

// Calls HitProbably on p (which becomes the work board) as the analysis does: blots are the rows
// holding -1 in ascending order, the shooter list names 27 for the bar, 0 for pieces not yet
// entered, then every row holding shooters; the rear row is the lowest of them. The blot list
// also becomes the own blot list that blotRiskParts reads.
void shoot(const Position& p, i16 shooterHomePoints = 0, std::vector<i16> blots = {}) {
    for (int r = 0; r < 28; ++r)
        gEvalBoardWork[r] = p.rows[r];
    if (blots.empty())
        for (i16 r = 1; r <= 24; ++r)
            if (p.rows[r] == -1) blots.push_back(r);
    std::vector<i16> shooters;
    if (p.rows[27] > 0) shooters.push_back(27);
    if (p.rows[0] > 0) shooters.push_back(0);
    for (i16 r = 1; r <= 24; ++r)
        if (p.rows[r] > 0) shooters.push_back(r);
    i16 rear = 24;
    for (i16 s : shooters)
        rear = std::min<i16>(rear, s > 25 ? 0 : s);

    i16 blotRows[16] = {};
    i16 shooterRows[16] = {};
    gOwnBlots = static_cast<i16>(blots.size());
    for (size_t i = 0; i < blots.size(); ++i) {
        blotRows[i + 1] = gOwnBlotRows[i + 1] = blots[i];
        gPointOnRolls[blots[i]] = gBlotHasShot[blots[i]] = gBlotHasComboShot[blots[i]] = 0;
    }
    for (size_t i = 0; i < shooters.size(); ++i)
        shooterRows[i + 1] = shooters[i];
    HitProbably(gEvalBoardWork, rear, static_cast<i16>(blots.size()), blotRows,
                static_cast<i16>(shooters.size()), shooterRows, shooterHomePoints);
}

TEST(HitProbably, NoBlots) {
    gBlotRiskBehind = 5;
    shoot(position({{6, -15}, {1, 15}}));
    EXPECT_EQ(gNoBlots, 255);
    EXPECT_EQ(gBlotRiskBehind, 0.0f);
    gBlotRiskRolls = gBlotRiskHits = gBlotRiskOutOfReach = gBlotRiskPointOn = 1;
    blotRiskParts();
    EXPECT_EQ(gBlotRiskRolls, 0.0f);
    EXPECT_EQ(gBlotRiskHits, 0.0f);
    EXPECT_EQ(gBlotRiskOutOfReach, 0.0f);
    EXPECT_EQ(gBlotRiskPointOn, 0.0f);
    EXPECT_EQ(gBlotRiskBehind, 0.0f);
}

TEST(HitProbably, BlotsBehindEveryShooter) {
    // Blots on 2 and 3 below the rearmost shooter on 5, one on 12 above it.
    shoot(position({{2, -1}, {3, -1}, {12, -1}, {6, -12}, {5, 1}, {20, 14}}));
    EXPECT_EQ(gNoBlots, 0);
    EXPECT_EQ(gBlotRiskBehind, 38.0f + 37.0f);
    EXPECT_EQ(gBlotHasShot[2], 0);
    EXPECT_EQ(gBlotHasShot[3], 0);
    blotRiskParts();
    EXPECT_EQ(gBlotRiskBehind, 75.0f * Brfact11);
}

TEST(HitProbably, DeepBackBlotsAreLeftAloneWhileTheShootersAreWeak) {
    struct Case {
        i16 blotRow, homePoints, hitRolls;
    };
    // A shooter six rows below the blot, nothing between: 17 rolls when the blot is examined.
    const Case cases[] = {{24, 3, 0}, {24, 4, 17}, {22, 1, 0}, {22, 2, 17}, {21, 0, 17}};
    for (const Case& c : cases) {
        shoot(position({{c.blotRow, -1}, {6, -14}, {c.blotRow - 6, 1}, {1, 14}}), c.homePoints);
        EXPECT_EQ(gHitRolls[1], c.hitRolls)
            << "blot on " << c.blotRow << ", " << c.homePoints << " home points";
    }
}

TEST(HitProbably, EveryBlotDroppedLeavesNothingToExamine) {
    // Three deep blots, all dropped against a shooter side without home points. Slot 0 of the
    // list is unused; it holds a deep row here so that reading it would drop on past the list.
    const Position p = position({{22, -1}, {23, -1}, {24, -1}, {6, -12}, {18, 1}, {1, 14}});
    for (int r = 0; r < 28; ++r)
        gEvalBoardWork[r] = p.rows[r];
    i16 blotRows[4] = {24, 22, 23, 24};
    i16 shooterRows[3] = {0, 1, 18};
    HitProbably(gEvalBoardWork, 1, 3, blotRows, 2, shooterRows, 0);
    EXPECT_EQ(gNoBlots, 0);
    EXPECT_EQ(gHitRolls[1], 0);
    EXPECT_EQ(gHitRolls[2], 0);
    EXPECT_EQ(gDirectShots[6], 0);
    EXPECT_EQ(gBlotRiskBehind, 0.0f);
}

TEST(HitProbably, TwoShootersOnAHomeRowGiveOnlyDoublesShots) {
    shoot(position({{21, -1}, {6, -14}, {19, 2}, {1, 13}}));
    EXPECT_EQ(gDirectShots[2], 0);
    EXPECT_EQ(gBlotHasComboShot[21], 0);
    EXPECT_EQ(gHitRolls[1], 1);      // 1-1
    EXPECT_EQ(gPointOnRolls[21], 2); // 1-1 and 2-2 with two pieces
    shoot(position({{21, -1}, {6, -14}, {19, 3}, {1, 12}}));
    EXPECT_EQ(gDirectShots[2], 1);
    EXPECT_EQ(gHitRolls[1], 12);
}

TEST(HitProbably, DirectShotsAndTheShootersBar) {
    struct Case {
        const char* what;
        Position p;
        i16 hitRolls;
        i16 blotRow;
        i16 hasShot;
    };
    // Blot on 10, a shooter on 4, own points on the five rows between.
    auto blocked = [](int bar) {
        return position(
            {{10, -1}, {9, -2}, {8, -2}, {7, -2}, {6, -2}, {5, -2}, {11, -4}, {4, 1}, {27, bar}, {1, 2}});
    };
    // Blot on 10, a shooter on 7, own points on 8, 9 and 5.
    auto near = [](int bar) {
        return position({{10, -1}, {9, -2}, {8, -2}, {5, -2}, {2, -8}, {7, 1}, {27, bar}, {20, 2}});
    };
    const Case cases[] = {
        {"no bar: the 11 rolls with a 6", blocked(0), 11, 10, 1},
        {"one on the bar: not 6-5 nor 6-6", blocked(1), 8, 10, 1},
        {"two on the bar: only 3-3", near(2), 1, 10, 1},
        {"two on the bar, row 3 an own point: nothing",
         position({{10, -1}, {9, -2}, {8, -2}, {5, -2}, {3, -2}, {2, -6}, {7, 1}, {27, 2}, {20, 2}}), 0, 10,
         0},
        {"three on the bar: 3-3 counts, no shot recorded", near(3), 1, 10, 0},
        {"four on the bar: the piece on 7 never hits", near(4), 0, 10, 0},
        {"four on the bar: entering onto a blot on 3 still hits",
         position({{3, -1}, {6, -14}, {1, 1}, {27, 4}, {20, 2}}), 11, 3, 1},
    };
    for (const Case& c : cases) {
        shoot(c.p);
        EXPECT_EQ(gHitRolls[1], c.hitRolls) << c.what;
        EXPECT_EQ(gBlotHasShot[c.blotRow], c.hasShot) << c.what;
    }
}

TEST(HitProbably, WeightsOfTheRolls) {
    // Single shooter on 4: weight 6 x (40 - 4) per roll.
    shoot(position({{10, -1}, {9, -2}, {8, -2}, {7, -2}, {6, -2}, {5, -2}, {2, -4}, {4, 1}, {1, 14}}));
    EXPECT_EQ(gHitRolls[1], 11);
    EXPECT_EQ(gHitRollWeights[1], 11 * 6 * 36);
    // Two shooters on 4: the point weights of row 4 are 5.
    shoot(position({{10, -1}, {9, -2}, {8, -2}, {7, -2}, {6, -2}, {5, -2}, {2, -4}, {4, 2}, {1, 13}}));
    EXPECT_EQ(gHitRollWeights[1], 11 * 5 * 36);
    gEvalBoardWork[27] = 0;
    blotRiskParts();
    EXPECT_EQ(gBlotRiskRolls, 11.0f);
    EXPECT_EQ(gBlotRiskHits, static_cast<f32>(11 * 5 * 36 / 36.0) * Brfact10);
}

TEST(HitProbably, Combinations) {
    // Blot on 10, single shooter on 4, open rows between: 11 direct, 5 combinations, 2-2.
    shoot(position({{10, -1}, {2, -14}, {4, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[1], 17);
    EXPECT_EQ(gBlotHasComboShot[10], 1);
    // An own point on 7 stops 3-3 both as a combination and as a doubles shot.
    shoot(position({{10, -1}, {7, -2}, {2, -12}, {4, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[1], 16);
}

TEST(HitProbably, DoubleHitsNeedTwoBlotsWithARecordedShot) {
    // A blot on 8 that the list leaves out: 4-2 and 2-2 pass over it, yet only one blot has a shot.
    shoot(position({{10, -1}, {8, -1}, {2, -13}, {4, 1}, {20, 14}}), 0, {10});
    EXPECT_GT(gHitRolls[1], 0);
    EXPECT_EQ(gHitRolls[2], 0);
    // Both listed: 27 rolls hit, 4-2 (both orders) and 2-2 hit both.
    shoot(position({{10, -1}, {8, -1}, {2, -13}, {4, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[1], 27);
    EXPECT_EQ(gHitRolls[2], 3);
    EXPECT_EQ(gHitRolls[3], 0);
}

TEST(HitProbably, DoublesShots) {
    // Blot on 13, single shooter on 1: 3-3, 4-4 and 6-6.
    shoot(position({{13, -1}, {2, -14}, {1, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[1], 3);
    // An own point on 7 blocks 3-3 and 6-6.
    shoot(position({{13, -1}, {7, -2}, {2, -12}, {1, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[1], 1);
    // Blots on 4, 7 and 10 on the way: 3-3 hits all four.
    shoot(position({{4, -1}, {7, -1}, {10, -1}, {13, -1}, {2, -11}, {1, 1}, {20, 14}}));
    EXPECT_EQ(gHitRolls[3], 1);
}

TEST(HitProbably, TripleHitsNeedThreeTargetsOfOneDieWithinFourMoves) {
    // Blots on 10, 15 and 20. The 2s reach 10 directly from 8, and 15 and 20 only as doubles
    // shots of two moves each (from 11 and 16): 1 + 2 + 2 moves are too many for one 2-2.
    shoot(position({{10, -1}, {15, -1}, {20, -1}, {2, -12}, {8, 1}, {11, 1}, {16, 1}, {24, 12}}));
    EXPECT_EQ(gBlotHasShot[10] + gBlotHasShot[15] + gBlotHasShot[20], 3);
    EXPECT_EQ(gHitRolls[3], 0);
    // A direct 2 at 20 from 18 as well: 1 + 1 + 2 moves, so 2-2 hits all three.
    shoot(position({{10, -1}, {15, -1}, {20, -1}, {2, -12}, {8, 1}, {11, 1}, {16, 1}, {18, 1}, {24, 11}}));
    EXPECT_EQ(gHitRolls[3], 1);
    EXPECT_EQ(gHitRollWeights[3], 6 * 40); // weighed as a shot from row 0
}

TEST(HitProbably, TwoShootersLandingOnOneBlot) {
    // Two pieces on 7, three rows below the blot: 3-3 makes the point on it.
    shoot(position({{10, -1}, {2, -14}, {7, 2}, {20, 13}}));
    EXPECT_EQ(gPointOnRolls[10], 1);
    // Single shooters on 4 and 7 (and a second blot with its own shot, so that pairs are looked
    // at): the two direct shots add 2, 3-3 from both rows adds 1.
    shoot(position({{10, -1}, {20, -1}, {2, -13}, {4, 1}, {7, 1}, {16, 1}, {24, 12}}));
    EXPECT_EQ(gPointOnRolls[10], 3);
    EXPECT_EQ(gPointOnRolls[20], 0);
}

TEST(HitProbably, BlotRiskPartsPerOwnBlot) {
    // Blot on 21, 19 rows above the only shooter: nothing reaches it; the opponent has two on its bar.
    shoot(position({{21, -1}, {6, -14}, {2, 1}, {27, 2}, {1, 12}}));
    EXPECT_EQ(gBlotHasShot[21] + gBlotHasComboShot[21], 0);
    blotRiskParts();
    EXPECT_EQ(gBlotRiskRolls, 0.0f);
    EXPECT_EQ(gBlotRiskOutOfReach, static_cast<f32>(19 / 3.0 * static_cast<double>(Brfact12)));

    // Blot on 5 with two shooters three rows below: 3-3 lands both; a home blot counts 20 more.
    shoot(position({{5, -1}, {10, -14}, {2, 2}, {20, 13}}));
    ASSERT_EQ(gPointOnRolls[5], 1);
    blotRiskParts();
    f32 pointOn = static_cast<f32>(1 / 36.0 * 35);
    pointOn = static_cast<f32>(static_cast<double>(pointOn) + 1 / 36.0 * 20);
    EXPECT_EQ(gBlotRiskPointOn, pointOn * Brfact13);

    // The opponent-side way of calling: no per-blot parts.
    shoot(position({{21, -1}, {5, -1}, {6, -13}, {2, 2}, {20, 13}}));
    gHitBlotCount = 0;
    blotRiskParts();
    EXPECT_EQ(gBlotRiskOutOfReach, 0.0f);
    EXPECT_EQ(gBlotRiskPointOn, 0.0f);
    EXPECT_GT(gBlotRiskRolls, 0.0f);
}

} // namespace
