/*
 * Checks how a candidate play becomes merged piece moves, position features and finally scores.
 * Each test writes the boards before and after the play, and where needed its steps, straight into
 * the shared globals, so the move generator is not run. Some tests then call single stages:
 * initAfterMoveFeatures goes before countAfterMoveFeatures, and bearOffFeatures follows both.
 * Others call scoreCandidate and read the contact flags and the two best-move lists. Because all
 * this state outlives a test, the fixture puts the main flags and both lists back to known values
 * first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LegalMoveGeneratorTestSupport.h"
#include "engine/Rules.h"
#include "evaluation/CandidateScoring.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/ScoringTerms.h"

using namespace generator_test;

namespace {

// The position before the play goes to both the start board and the input board, and the one after
// it to the work board. Nothing checks that the steps lead from one to the other, so a test must
// keep them consistent.
void setBoards(const Board& before, const Board& after) {
    for (int r = 0; r < 28; ++r) {
        gEvalBoardBefore[r] = before.rows[r];
        gEvalBoardIn[r] = before.rows[r];
        gEvalBoardWork[r] = after.rows[r];
    }
}

// Fills the step slots from 1 and leaves gStepsPlayed at the number given. Every step gets the
// same die; slots beyond the last are left as they were.
void setSteps(std::initializer_list<int> from, i16 die) {
    gStepsPlayed = 0;
    for (int f : from) {
        ++gStepsPlayed;
        gStepFrom[gStepsPlayed] = static_cast<i16>(f);
        gStepDie[gStepsPlayed] = die;
    }
}

// SetUp does not touch the boards or the step arrays, so each test sets those it relies on.
class CandidateScoringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gRules = RulesRecord{};
        gRules.backgammonFlavor = kFlavorBackgammon;
        gRunningGameCopy = 0;
        gRaceAhead = 0;
        gBearOffPhase = 0;
        gBackGamePlan = 0;
        gMostSteps = 0;
        gOppBlockLow = 25;
        RollsAheadStart = 0;
        gRollPips = 0;
        // Both lists are emptied, so a score found in a slot was put there by the running test.
        for (ScoredMove* list : {bestMoves, bestMovesDisplay})
            for (int i = 0; i < kBestMoveSlots; ++i) {
                list[i] = gEmptyMove;
                list[i].total = kNoMoveTotal;
            }
    }
};

// A step that starts where the previous one landed is folded into it, two steps at a time, so a
// piece playing three threes from 24 gives 24/18 and a separate 18/15.
TEST_F(CandidateScoringTest, StepsOfOnePieceMergeIntoMoves) {
    struct Case {
        const char* name;
        std::vector<int> from;
        i16 die;
        std::vector<int> moveFrom, moveTo, startRow;
    };
    // In moveFrom, 50 marks a step folded into the one before. A start of 30 is a bar entry
    // counted from 25: with fours it lands on 21, then 17, giving 25/17. Bearing off gives target
    // 0, not a negative row: 4 - 5 becomes 0.
    const Case cases[] = {
        // A piece moved three or four times folds pairwise: 24/18 and 18/12.
        {"one piece by four threes",
         {24, 21, 18, 15},
         3,
         {24, 50, 18, 50},
         {18, 18, 12, 12},
         {24, 21, 18, 15}},
        {"one piece by three threes", {24, 21, 18}, 3, {24, 50, 18}, {18, 18, 15}, {24, 21, 18}},
        {"bar entry moved on", {30, 21}, 4, {25, 50}, {17, 17}, {25, 21}},
        {"two pieces", {13, 6}, 5, {13, 6}, {8, 1}, {13, 6}},
        {"borne off", {4, 2}, 5, {4, 2}, {0, 0}, {4, 2}},
        {"entered from the start row and on",
         {25, 22, 22, 19},
         3,
         {25, 50, 22, 50},
         {19, 19, 16, 16},
         {25, 22, 22, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gStepsPlayed = 0;
        for (int f : c.from) {
            ++gStepsPlayed;
            gStepFrom[gStepsPlayed] = static_cast<i16>(f);
            gStepDie[gStepsPlayed] = c.die;
        }
        setStepRows();
        for (int k = 1; k <= gStepsPlayed; ++k) {
            EXPECT_EQ(gPieceMoveFrom[k], c.moveFrom[k - 1]) << "step " << k;
            // A folded step's target is not compared, so the moveTo numbers at those places have
            // no effect.
            if (gPieceMoveFrom[k] != kMergedStep) {
                EXPECT_EQ(gPieceMoveTo[k], c.moveTo[k - 1]) << "step " << k;
            }
            // The start row is kept for every step, folded ones included; only the bar entry
            // changes, from 30 to 25.
            EXPECT_EQ(gStepStartRow[k], c.startRow[k - 1]) << "step " << k;
        }
    }
}

TEST_F(CandidateScoringTest, AfterMoveFeaturesOfACandidate) {
    Board w = makeBoard({{26, -1},
                         {24, -1},
                         {20, -2},
                         {8, -1},
                         {7, -3},
                         {6, -4},
                         {5, -2},
                         {2, -1}, // own
                         {27, 1},
                         {1, 2},
                         {3, 1},
                         {14, 1},
                         {15, 3},
                         {19, 2},
                         {22, 1},
                         {23, 4}}); // opponent
    // One opponent piece on 19 before the play, against two after it, makes row 19 a blot at the
    // start only. With the blot on 22 that gives the 2 expected in gOppHomeBlotsStart, which shows
    // it is read from the earlier board.
    Board before = w;
    before.rows[19] = 1;
    setBoards(before, w);
    // Rows 14 and 15 lie below this limit and hold 1 + 3 men, hence the 2 rows and 4 men expected
    // below. Rows 1 and 3 are counted as rows in the own home instead.
    gOppBlockLow = 16;
    RollsAheadStart = 1.5f;
    gRollPips = 8;
    for (int r = 1; r <= 24; ++r)
        gPointOnRolls[r] = gBlotHasShot[r] = gBlotHasComboShot[r] = 9;

    initAfterMoveFeatures();
    EXPECT_EQ(gOppMenBehindAfter, 1);
    EXPECT_EQ(gPointsFactor, PFactStart);
    countAfterMoveFeatures();

    // The own bar piece counts 25: 25 + 24 + 40 + 8 + 21 + 24 + 10 + 2 = 154. The opponent moves
    // upwards, so its pieces count 25 minus the row, and its bar piece 25 as well, 159 in all.
    EXPECT_EQ(gOwnPipsAfter, 154);
    EXPECT_EQ(gOppPipsAfter, 159);
    EXPECT_EQ(PipDelta, -5);
    EXPECT_EQ(gPipAdvantageAfter, 5);
    EXPECT_EQ(gRollsAheadAfter, static_cast<f32>(1.5 + 8 / 8.166667));
    EXPECT_EQ(gMoverRearRow, 25);
    EXPECT_EQ(gLowestHumanRow, 2);
    EXPECT_EQ(gOppRearRowAfter, 0);
    // The own bar is left out of this count, while the opponent's list below starts with its bar,
    // 27.
    EXPECT_EQ(gOwnPieceRowCount, 7);
    const std::vector<i16> oppRows(gOppPieceRows + 1, gOppPieceRows + 1 + gOppPieceRowCount);
    EXPECT_EQ(oppRows, (std::vector<i16>{27, 1, 3, 14, 15, 19, 22, 23}));
    const std::vector<i16> ownBlots(gOwnBlotRows + 1, gOwnBlotRows + 1 + gOwnBlots);
    EXPECT_EQ(ownBlots, (std::vector<i16>{2, 8, 24}));
    const std::vector<i16> oppBlots(gOppBlotRowsAfter + 1, gOppBlotRowsAfter + 1 + gOppBlots);
    EXPECT_EQ(oppBlots, (std::vector<i16>{3, 14, 22}));
    for (int r : {2, 8, 24})
        EXPECT_EQ(gPointOnRolls[r] + gBlotHasShot[r] + gBlotHasComboShot[r], 0) << r;
    // Row 5 holds two pieces, so its marks keep the 9 set above; only blot rows are cleared.
    EXPECT_EQ(gPointOnRolls[5], 9);
    EXPECT_EQ(gOwnPoints, 4);
    EXPECT_EQ(gOwnHomePointsAfter, 2);
    EXPECT_EQ(gOwnHomePointsSqAfter, 4);
    EXPECT_EQ(gOwnHomePointMade, 255);
    EXPECT_EQ(gOwnInHomeAfter, 255);
    EXPECT_EQ(gOppInHomeAfter, 255);
    // One on the bar, one on 24, two on 20, one on 8 and three on 7.
    EXPECT_EQ(gOwnMenOutsideAfter, 8);
    EXPECT_EQ(gOwnOutfieldPipsAfter, 29);
    EXPECT_EQ(gOwnRearMenAfter, 4);
    // Measured from row 18: 6 for the piece on 24 and 2 for each of the two on 20. The bar piece
    // is among the 4 rear men but adds nothing here.
    EXPECT_EQ(gOwnRearPipsAfter, 10);
    EXPECT_EQ(gOwnRearBlotsAfter, 1);
    // From row 20 down to row 8; the home gap below runs from 5 to 2.
    EXPECT_EQ(gOwnLargestGapAfter, 12);
    EXPECT_EQ(gOwnLargestHomeGapAfter, 3);
    EXPECT_EQ(gOppRowsInOwnHome, 2);
    EXPECT_EQ(gOppRowsBelowBlock, 2);
    EXPECT_EQ(gOppMenBelowBlock, 4);
    EXPECT_EQ(gOppHomeBlotsStart, 2);
    // With the opponent on its bar: threes and outfield blots within six rows above each blot.
    EXPECT_EQ(gHitterCount, 3);

    // Without it, only blots on rows 13-23, hit from rows 19-24.
    w.rows[27] = 0;
    // The bar piece is put on row 1, so the opponent still has 15 pieces and its rear row changes
    // from 0 to 1.
    w.rows[1] = 3;
    setBoards(before, w);
    initAfterMoveFeatures();
    countAfterMoveFeatures();
    EXPECT_EQ(gHitterCount, 1);
    EXPECT_EQ(gOppRearRowAfter, 1);
}

TEST_F(CandidateScoringTest, BearOffFeaturesOfTheHomeBoard) {
    const Board w = makeBoard({{5, -1}, {4, -3}, {2, -1}, {3, 1}, {20, 14}});
    setBoards(w, w);
    gPiecesLeftStart[1] = 7;
    gPiecesLeft[1] = 5;
    initAfterMoveFeatures();
    countAfterMoveFeatures();
    bearOffFeatures();
    EXPECT_EQ(gBearOffFeaturesSet, -1);
    EXPECT_EQ(gOwnHomeRowsOccupied, 3);
    // Row 5 is occupied but holds a single piece, so the highest point is row 4.
    EXPECT_EQ(gOwnHighestHomePoint, 4);
    EXPECT_EQ(gOwnHomeHoles, 2);        // rows 3 and 1; row 6 lies above the highest piece
    EXPECT_EQ(gOwnExposedHomeBlots, 1); // row 5 is above the opponent's piece on 3, row 2 is not
    // The difference between the two piece counts set above, 7 - 5.
    EXPECT_EQ(gBorneOffThisTurn, 2);
}

TEST_F(CandidateScoringTest, ContactOfTheCandidate) {
    // A hit keeps contact: the hit piece waits on the bar behind every own piece.
    const Board start = makeBoard({{13, -2}, {6, -13}, {9, 1}, {20, 14}});
    Board hit = start;
    hit.rows[13] = -1;
    hit.rows[9] = -1;
    hit.rows[27] = 1;
    setBoards(start, hit);
    setSteps({13}, 4);
    gMostSteps = 1;
    scoreCandidate(5, 2, 1);
    EXPECT_EQ(gOppRearRowAfter, 0);
    EXPECT_EQ(RunningGame, 0);

    // The last own piece borne off: nothing left behind.
    const Board last = makeBoard({{2, -1}, {20, 14}});
    setBoards(last, makeBoard({{20, 14}}));
    setSteps({2}, 5);
    // Both flags are set by hand, since the fixture clears them and this position is already a
    // race in the bear-off.
    gBearOffPhase = 255;
    gRunningGameCopy = 255;
    scoreCandidate(5, 2, 1);
    EXPECT_EQ(gMoverRearRow, 0);
    EXPECT_EQ(RunningGame, 255);
    EXPECT_EQ(gBearOffFeaturesSet, -1);
}

// Moving from 20 to 14 takes the last back piece below row 16, so contact ends whether or not
// gRaceAhead is set. The flag decides only whether gNoContact is set and the bonus given.
TEST_F(CandidateScoringTest, RaceRuleScoresAContactBreakingPlayAsARace) {
    // The last back piece runs from 20 past the opponent's rearmost piece on 16.
    const Board start = makeBoard({{20, -1}, {6, -14}, {16, 2}, {22, 13}});
    Board after = start;
    after.rows[20] = 0;
    after.rows[14] = -1;
    for (const u8 raceAhead : {u8(255), u8(0)}) {
        SCOPED_TRACE(raceAhead ? "race ahead" : "not ahead");
        setBoards(start, after);
        setSteps({20}, 6);
        gRaceAhead = raceAhead;
        gRunningGameCopy = 0;
        gPipsPlayed = 6;
        scoreCandidate(5, 2, 1);
        EXPECT_EQ(RunningGame, 255);
        EXPECT_EQ(gNoContact, raceAhead ? 255 : 0);
        const f32 misc = raceAhead ? 60 * gMiscWeight : 0;
        EXPECT_EQ(bestMovesDisplay[6].miscScore, misc);
        // The total equals the misc score, so no other term adds to it: 60 times gMiscWeight when
        // ahead, otherwise 0.
        EXPECT_EQ(bestMovesDisplay[6].total, misc);
        EXPECT_EQ(bestMoves[6].miscScore, misc);
        EXPECT_EQ(bestMovesDisplay[6].enterScore, 0);
        EXPECT_EQ(bestMovesDisplay[6].bonusScore, 0);
    }
    // Without contact at the start there is no bonus.
    setBoards(start, after);
    // The boards are the same as in the loop, so it is this flag, not the position, that withholds
    // the bonus.
    gRunningGameCopy = 255;
    gRaceAhead = 255;
    scoreCandidate(5, 2, 1);
    EXPECT_EQ(bestMovesDisplay[6].miscScore, 0);
}

} // namespace
