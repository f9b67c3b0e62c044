/*
 * Tests choosePlan and checkOppBackGame by writing the position features straight into the globals
 * and reading back the plan flags, without running the analysis. The ChoosePlan fixture supplies a
 * neutral baseline, and each case then changes only the features it is about. Tests with several
 * cases call SetUp again in between, so that neither inputs nor flags carry over. A set flag is -1
 * or 255 depending on the variable, and 0 is clear.
 */
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/GamePlan.h"
#include "evaluation/ScoringTerms.h"

using namespace analysis_test;

namespace {

// Features of a position whose plan choice hangs on the back-game value alone: no points, blots
// or home points on either side, so the value equals gPipLag.
class ChoosePlan : public testing::Test {
  protected:
    void SetUp() override {
        for (i16& v : gEvalBoardBefore)
            v = 0;
        for (i16& v : gEvalBoardWork)
            v = 0;
        gOppRearRow = 5;
        gOwnHomePoints = 0;
        gOppPips = 150;
        gFarBehind = 0;
        gOppMenBehind = 8;
        gOwnOutfieldPips = 60;
        gOppOuterPips = 100;
        gOwnRearMen = 5;
        gPiecesLeftStart[1] = 15;
        cblock = 0;
        gOppHasBackMen = 0;
        gOppPoints = gOppHomePoints = gOwnPoints = gOppBlots = 0;
        gOwnMenBehind = 6;
        gPipLag = 30;
        gHitWelcome = gBadTiming = gHoldingPlan = 0;
        gBackGamePlan = gNoBackGame = 0;
        gPointsFactor = PFactStart;
    }
};

TEST_F(ChoosePlan, PlanByBackGameValue) {
    struct Case {
        const char* what;
        i16 pipLag, menBehind, rearMen;
        u8 backGame;
        i16 holding;
    };
    // The threshold is 24 and the margin 4. A value of 23 gives no plan, 24 and 27 give holding,
    // and 28 gives a back game if there are enough men back: five behind, or four behind with
    // three rear men. Without them the result is holding, even at 40.
    const Case cases[] = {
        {"below the threshold", 23, 6, 5, 0, 0},
        {"exactly the threshold: holding", 24, 6, 5, 0, -1},
        {"below threshold + margin: holding", 27, 6, 5, 0, -1},
        {"threshold + margin, five behind", 28, 5, 5, 255, 0},
        {"four behind with three rear men", 28, 4, 3, 255, 0},
        {"four behind with two rear men", 28, 4, 2, 0, -1},
        {"three behind", 40, 3, 5, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        gPipLag = c.pipLag;
        gOwnMenBehind = c.menBehind;
        gOwnRearMen = c.rearMen;
        choosePlan();
        EXPECT_EQ(gBackGameValue, static_cast<f32>(c.pipLag)) << c.what;
        EXPECT_EQ(gNoBackGame, 0) << c.what;
        EXPECT_EQ(gBackGamePlan, c.backGame) << c.what;
        EXPECT_EQ(gHoldingPlan, c.holding) << c.what;
        // The points factor changes only with the holding plan; a back game leaves it at
        // PFactStart.
        EXPECT_EQ(gPointsFactor, c.holding != 0 ? PFactBG : PFactStart) << c.what;
    }
}

TEST_F(ChoosePlan, HitWelcome) {
    // Row 18 instead of the baseline's 5 is the only change, and it is enough to make a hit
    // welcome.
    gOppRearRow = 18;
    choosePlan();
    EXPECT_EQ(gHitWelcome, -1);
    SetUp();
    choosePlan();
    EXPECT_EQ(gHitWelcome, 0);
    SetUp();
    // The second route to the flag, tried with the rear row back at 5: few opponent pips while far
    // behind.
    gOppPips = 60;
    gFarBehind = -1;
    choosePlan();
    EXPECT_EQ(gHitWelcome, -1);
}

TEST_F(ChoosePlan, BadTimingRulesOutTheBackGame) {
    // 20 outfield pips with three rear men: the second timing test.
    gOwnOutfieldPips = 20;
    gOwnRearMen = 3;
    // Far above the 28 that a back game needs, so the refusal comes from the timing and not from a
    // low value.
    gPipLag = 60;
    choosePlan();
    EXPECT_EQ(gBadTiming, -1);
    EXPECT_EQ(gNoBackGame, 255);
    EXPECT_EQ(gBackGamePlan, 0);
    EXPECT_EQ(gHoldingPlan, 0);
    // The first test: a low timing ratio and fewer than 4 outfield pips.
    SetUp();
    gOwnOutfieldPips = 3;
    gOwnRearMen = 6;
    gOppOuterPips = 100;
    choosePlan();
    EXPECT_EQ(gTimingRatio, static_cast<f32>(8 / 105.0));
    EXPECT_EQ(gBadTiming, -1);
}

TEST_F(ChoosePlan, NoBackGameWithoutOpenDeepRows) {
    gPipLag = 60;
    // Rows 20 and 21 stay open, but neither is deep enough, so two open rows alone do not allow
    // the plan.
    gEvalBoardBefore[22] = gEvalBoardBefore[23] = gEvalBoardBefore[24] = 2;
    choosePlan();
    EXPECT_EQ(gNoBackGame, 255);
    EXPECT_EQ(gBackGamePlan, 0);
    // Rows 20 and 24 open: two open rows, one of them deep, are enough.
    SetUp();
    gPipLag = 60;
    gEvalBoardBefore[21] = gEvalBoardBefore[22] = gEvalBoardBefore[23] = 2;
    choosePlan();
    EXPECT_EQ(gNoBackGame, 0);
    EXPECT_EQ(gBackGamePlan, 255);
    // One open row only.
    SetUp();
    gPipLag = 60;
    // Only row 24 is left open, which shows that one deep row is not enough by itself.
    gEvalBoardBefore[20] = gEvalBoardBefore[21] = gEvalBoardBefore[22] = gEvalBoardBefore[23] = 3;
    choosePlan();
    EXPECT_EQ(gNoBackGame, 255);
}

TEST_F(ChoosePlan, OtherReasonsAgainstABackGame) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer. It runs after SetUp,
        // so its changes replace the baseline values.
        void (*set)();
    };
    const Case cases[] = {
        {"fewer than 12 pieces left", [] { gPiecesLeftStart[1] = 11; }},
        {"a five-point block against opponent back men",
         [] {
             cblock = 5;
             gOppHasBackMen = -1;
         }},
        {"one opponent man behind, two rear men",
         [] {
             gOppMenBehind = 1;
             gOwnRearMen = 2;
             gOwnOutfieldPips = 60;
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        // High enough for a back game on its own, so each refusal is due to the condition that the
        // case sets.
        gPipLag = 60;
        c.set();
        choosePlan();
        EXPECT_EQ(gNoBackGame, 255) << c.what;
        EXPECT_EQ(gBackGamePlan, 0) << c.what;
    }
}

// There is no fixture here, so the test sets its own inputs. They carry on from step to step: the
// lag stays at -18 after the first check.
TEST(CheckOppBackGame, OnlyWhenWellAhead) {
    for (i16& v : gEvalBoardWork)
        v = 0;
    gOppRearMen = 3;
    gOppBackGameThreat = 0;
    gPipLag = -17;
    checkOppBackGame();
    EXPECT_EQ(gOppBackGameThreat, 0);
    // One pip separates the outcomes: -17 raises no threat and -18 does.
    gPipLag = -18;
    checkOppBackGame();
    EXPECT_EQ(gOppBackGameThreat, -1);
    // Three of rows 1-4 made: one open row is not enough.
    gOppBackGameThreat = 0;
    gEvalBoardWork[1] = gEvalBoardWork[2] = gEvalBoardWork[3] = -2;
    checkOppBackGame();
    EXPECT_EQ(gOppBackGameThreat, 0);
    // Two rear men.
    gEvalBoardWork[1] = gEvalBoardWork[2] = gEvalBoardWork[3] = 0;
    // The rows are open again and the lag is unchanged, so the drop from three rear men to two
    // alone decides the result.
    gOppRearMen = 2;
    checkOppBackGame();
    EXPECT_EQ(gOppBackGameThreat, 0);
}

} // namespace
