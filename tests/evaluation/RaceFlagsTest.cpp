/*
 * Checks the judgements on how a race stands: whether the own side is far behind, whether it is
 * ahead, and how many rolls each side still needs. The tests work through globals: they write pip
 * counts, lags and roll figures, call setRaceFlags or raceLeadTest, and compare the flag that
 * comes out. Where a real board is needed, analyse fills those globals from a position, so a value
 * a test wants to force has to be written after that call.
 */
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"
#include "engine/Rules.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/RaceFlags.h"

using namespace analysis_test;

namespace {

class RaceFlags : public testing::Test {
  protected:
    // gRules outlives a single test, so the flavor is saved here and put back in TearDown. The
    // other globals are inputs of setRaceFlags and are cleared because an earlier test may have
    // left them at 255.
    void SetUp() override {
        savedFlavor = gRules.backgammonFlavor;
        gRules.backgammonFlavor = kFlavorBackgammon;
        gAllPast = 0;
        gNoContact = 0;
        gPipLag = 0;
        RollsAheadStart = 0;
    }
    void TearDown() override { gRules.backgammonFlavor = savedFlavor; }
    i16 savedFlavor = 0;
};

TEST_F(RaceFlags, FarBehind) {
    struct Case {
        const char* what;
        i16 pipLag, ownPips, rollPips;
        f32 rollsAhead;
        i16 farBehind;
    };
    // Either measure alone can set the flag. The first two rows keep the roll lead at 0 and test
    // pips: the lag less the roll just thrown, 30 - 8 = 22 or 14 - 8 = 6, against 6.5. The last
    // two keep the lag at 0 and test rolls.
    const Case cases[] = {
        {"30 behind at 150 pips, roll 8: 22 > 6.5", 30, 150, 8, 0.0f, -1},
        {"14 behind at 150 pips, roll 8: 6 is not above 6.5", 14, 150, 8, 0.0f, 0},
        {"by rolls: -1.088 > -0.888 is false", 0, 100, 5, -1.5f, 0},
        {"by rolls: -1.088 > -1.388", 0, 100, 5, -2.0f, -1},
    };
    for (const Case& c : cases) {
        gPipLag = c.pipLag;
        gOwnPips = c.ownPips;
        gRollPips = c.rollPips;
        RollsAheadStart = c.rollsAhead;
        setRaceFlags();
        EXPECT_EQ(gFarBehind, c.farBehind) << c.what;
    }
}

TEST_F(RaceFlags, RaceAheadLimit) {
    struct Case {
        const char* what;
        i16 ownPips, rollPips;
        f32 rollsAhead;
        u8 noContact;
        u8 raceAhead;
    };
    // The thrown roll counts towards the lead: 6 pips add about 0.734, so 1.0 becomes 1.734 and
    // passes the limit of 1.5. At 120 pips the limit is higher, so the lead needed grows with the
    // distance.
    const Case cases[] = {
        {"60 pips: limit raised to 1.5, lead 1.734", 60, 6, 1.0f, 0, 255},
        {"60 pips: lead 1.434", 60, 6, 0.7f, 0, 0},
        {"120 pips: limit 2.4, lead 2.434", 120, 6, 1.7f, 0, 255},
        {"120 pips: lead 2.334", 120, 6, 1.6f, 0, 0},
        {"a running game is never scored as one", 60, 6, 9.0f, 255, 0},
    };
    for (const Case& c : cases) {
        gOwnPips = c.ownPips;
        gRollPips = c.rollPips;
        RollsAheadStart = c.rollsAhead;
        gNoContact = c.noContact;
        setRaceFlags();
        EXPECT_EQ(gRaceAhead, c.raceAhead) << c.what;
    }
    // The far-behind judgement still runs in a race.
    gNoContact = 255;
    // 40 - 3 = 37 pips is well above the 6.5 allowed at 150 pips. RollsAheadStart is still 9.0
    // from the last row, so the pip measure decides here.
    gPipLag = 40;
    gOwnPips = 150;
    gRollPips = 3;
    setRaceFlags();
    EXPECT_EQ(gFarBehind, -1);
}

TEST_F(RaceFlags, RaceLeadTest) {
    struct Case {
        const char* what;
        i16 flavor;
        Position before;
        f32 oppRolls;
        u8 result;
    };
    // Four own pieces on rows 7-9: own rolls 2, rint(3.4) = 3.
    const Position nearHome = position({{7, -2}, {9, -2}, {3, -11}, {20, 15}});
    // Two on 16: 20 pips home, 2.4 rolls, rint(3.8) = 4.
    const Position farther = position({{16, -2}, {3, -13}, {20, 15}});
    // The own side gets 1.4 rolls added and the opponent 0.1 taken off before both are rounded.
    // With 3.5 that is 3 against 3, and equal counts still give 255; with 3.625 the opponent
    // rounds up to 4 and the answer is 0.
    const Case cases[] = {
        {"3 against rint(3.4)", kFlavorBackgammon, nearHome, 3.5f, 255},
        {"3 against rint(3.525)", kFlavorBackgammon, nearHome, 3.625f, 0},
        {"4 against rint(3.525)", kFlavorBackgammon, farther, 3.625f, 255},
        {"4 against rint(4.525)", kFlavorBackgammon, farther, 4.625f, 0},
        {"never in the second variant", kFlavorVodeVedadu, nearHome, 0.0f, 0},
        {"nor in the sixth", kFlavorEuropeanVodeVedadu, nearHome, 0.0f, 0},
    };
    for (const Case& c : cases) {
        gRules.backgammonFlavor = c.flavor;
        for (int r = 0; r < 28; ++r)
            gEvalBoardBefore[r] = c.before.rows[r];
        gRollsToFinish[0] = c.oppRolls;
        EXPECT_EQ(raceLeadTest(), c.result) << c.what;
    }
}

TEST_F(RaceFlags, OneOpponentPieceLeftToPass) {
    // Own rear row 8, the opponent's single piece on 5 is the last one to pass.
    const Position p = position({{8, -2}, {3, -13}, {5, 1}, {20, 14}});
    analyse(p);
    ASSERT_EQ(gNoContact, 0);
    ASSERT_EQ(gOwnRearRow, 8);
    ASSERT_EQ(gOppRearRow, 5);
    // The lead test answers 255 when the own side needs at least as many rolls to come home as
    // the opponent needs to finish: rint(1 + 1.4) against rint(1 - 0.1).
    gRollsToFinish[0] = 1.0f;
    gRollPips = 3;
    // A lead of -5 rolls is far below the limit, so a 255 here can come from the lead test alone.
    // That path also needs gAllPast, as the second call shows.
    RollsAheadStart = -5.0f;
    gAllPast = 255;
    setRaceFlags();
    EXPECT_EQ(gRaceAhead, 255);
    gAllPast = 0;
    setRaceFlags();
    EXPECT_EQ(gRaceAhead, 0);
    // Two opponent pieces to pass.
    analyse(position({{8, -2}, {3, -13}, {5, 1}, {6, 1}, {20, 13}}));
    // analyse has just rewritten the roll figures, so they are forced again before the flags are
    // set.
    gRollsToFinish[0] = 1.0f;
    RollsAheadStart = -5.0f;
    gAllPast = 255;
    setRaceFlags();
    EXPECT_EQ(gRaceAhead, 0);
}

TEST_F(RaceFlags, RollsToFinishOfBothSides) {
    // Own: two on 2 and two on 5; the opponent one piece on its 6 point (row 19).
    analyse(position({{2, -2}, {5, -2}, {19, 1}}));
    EXPECT_EQ(fixed(gRollsToFinish[1], 5), "2.91135");
    EXPECT_EQ(fixed(gRollsToFinish[0], 5), "0.73439");
    // Index 0 is the opponent and 1 the own side. The lead is 0.73439 - 2.91135, about -2.18, so a
    // negative value means the own side is behind.
    EXPECT_EQ(RollsAheadStart, gRollsToFinish[0] - gRollsToFinish[1]);
}

} // namespace
