/*
 * Drives the move search through its global state and checks what it leaves there. The fixture
 * resets the rules, the dice and both result lists, since these globals outlive a test. Some tests
 * hand finished records to insertBestMove, isDuplicateMove or combineScores; the others load a
 * board with analyse and then run searchMoves, searchHits or searchEscapes, which depend on
 * results such as gNoContact. Own pieces are negative counts and move towards row 1, the
 * opponent's are positive and move up. In both lists slots 0 to 5 are the ranking and slot 6 holds
 * the latest offer.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LegalMoveGeneratorTestSupport.h"
#include "engine/Dice.h"
#include "engine/Rules.h"
#include "evaluation/CandidateScoring.h"
#include "evaluation/DataTables.h"
#include "evaluation/EvaluationFactors.h"
#include "evaluation/MoveSearch.h"

using namespace generator_test;

namespace {

// The position as the search sees it after the start-of-turn analysis.
void analyse(const Board& b) {
    for (int r = 0; r < 28; ++r) {
        gEvalBoardIn[r] = b.rows[r];
        gEvalBoardBefore[r] = b.rows[r];
    }
    gFullAnalysis = -1;
    analysePosition(5);
}

std::string stepsText(const ScoredMove& m) {
    std::string s;
    for (int k = 1; k <= m.steps; ++k) {
        if (k > 1) s += ' ';
        s += std::to_string(m.step[k].from) + "/" + std::to_string(m.step[k].to);
        if (m.step[k].hit) s += '*';
    }
    return s;
}

ScoredMove record(f32 total, i16 steps = 2, i16 pips = 5) {
    ScoredMove m;
    m.total = total;
    m.steps = steps;
    m.pips = pips;
    return m;
}

class MoveSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gRules = RulesRecord{};
        gRules.backgammonFlavor = kFlavorBackgammon;
        gRules.skillLevel = 5;
        gDoublesRolled = 0;
        gDice[0].value = 0;
        gDice[1].value = 0;
        for (ScoredMove* list : {bestMoves, bestMovesDisplay})
            for (int i = 0; i < kBestMoveSlots; ++i) {
                list[i] = gEmptyMove;
                list[i].total = kNoMoveTotal;
            }
    }
    // Offers record with steps from the given from-rows and dice.
    void offer(ScoredMove* list, const ScoredMove& m, std::initializer_list<int> from,
               std::initializer_list<int> die, std::initializer_list<int> hit = {}, i16 die0 = 6,
               i16 die1 = 5) {
        // Index 0 stays unused to match the steps, which count from 1; that leaves room for four
        // steps, as many as a double allows. Zero filling makes an omitted hit list read as no
        // hits.
        i16 f[5] = {}, d[5] = {};
        u8 h[5] = {};
        int k = 1;
        for (int v : from)
            f[k++] = static_cast<i16>(v);
        k = 1;
        for (int v : die)
            d[k++] = static_cast<i16>(v);
        k = 1;
        for (int v : hit)
            h[k++] = static_cast<u8>(v);
        insertBestMove(list, m, f, d, h, die0, die1);
    }
};

// A from-row of 30 stands for the bar. It is recorded as 26 but enters as if from 25, so die 4
// gives 25 - 4 = 21. A bear-off gets the destination 29 instead of 3 - 5 = -2.
TEST_F(MoveSearchTest, InsertedStepsUseTheMoversNumbering) {
    // Bar entry, a piece not yet entered, an ordinary step and a bear-off.
    offer(bestMoves, record(1, 4, 14), {30, 25, 13, 3}, {4, 3, 2, 5}, {255, 0, 0, 0}, 4, 3);
    const ScoredMove& m = bestMoves[0];
    EXPECT_EQ(stepsText(m), "26/21* 25/22 13/11 3/29");
    EXPECT_EQ(m.step[1].dieIndex, 0); // die 4 is gDice[0]
    EXPECT_EQ(m.step[2].dieIndex, 1);
    EXPECT_EQ(m.step[3].dieIndex, 1); // neither die: counted as the second
    // On doubles the steps take the dice in turn.
    offer(bestMoves, record(2, 4, 8), {13, 13, 6, 6}, {2, 2, 2, 2}, {}, 2, 2);
    // The totals rise from 1 to 2 to 3 over the three offers, so each new record ranks first and
    // can be read from slot 0.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(bestMoves[0].step[k].dieIndex, k - 1);
    // Steps beyond the play's count stay empty.
    offer(bestMoves, record(3, 1, 6), {24, 0}, {6, 0});
    EXPECT_EQ(bestMoves[0].step[2].from, 0);
    EXPECT_EQ(bestMoves[0].step[2].to, 0);
}

// With dice 3 and 5 the pieces land on 22 and 20. From row 25 the 20 is listed first although it
// was offered second, and its die index moves with it. From 30 the offered order stays.
TEST_F(MoveSearchTest, TwoPiecesEnteringFromTheStartRowListTheDeeperEntryFirst) {
    offer(bestMoves, record(1), {25, 25}, {3, 5}, {}, 3, 5);
    EXPECT_EQ(stepsText(bestMoves[0]), "25/20 25/22");
    EXPECT_EQ(bestMoves[0].step[1].dieIndex, 1);
    offer(bestMoves, record(2), {30, 30}, {3, 5}, {}, 3, 5); // from the bar: as played
    EXPECT_EQ(stepsText(bestMoves[0]), "26/22 26/20");
}

TEST_F(MoveSearchTest, ListKeepsTheBestSixInOrderAndTheLastOfferInSlotSix) {
    const f32 totals[] = {3, 7, 5, 7, 1, 9, 2, 4, 0.5f};
    int n = 0;
    for (f32 t : totals) {
        // The second from-row cycles through 8, 7, 6, 5 and 4, so the two offers with total 7 (n =
        // 1 and n = 3) start from rows 7 and 5 and are not taken for duplicates.
        offer(bestMovesDisplay, record(t), {13, 8 - (n % 5)}, {6, 5});
        ++n;
        EXPECT_EQ(bestMovesDisplay[6].total, t) << "slot 6 is the last offer";
    }
    const f32 expected[] = {9, 7, 7, 5, 4, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bestMovesDisplay[i].total, expected[i]) << "slot " << i;
    // Of the two sevens the one offered first stays above.
    EXPECT_EQ(bestMovesDisplay[1].step[2].from, 7);
    EXPECT_EQ(bestMovesDisplay[2].step[2].from, 5);
}

TEST_F(MoveSearchTest, DuplicateOfTheRecordAboveIsNotListedAgain) {
    offer(bestMoves, record(4), {13, 8}, {5, 3});
    offer(bestMoves, record(4), {13, 8}, {5, 3});
    EXPECT_EQ(bestMoves[0].total, 4);
    EXPECT_EQ(bestMoves[1].total, kNoMoveTotal) << "not listed twice";
    EXPECT_EQ(stepsText(bestMoves[6]), "13/8 8/5") << "but still the last offer";
    // The same total with other steps is listed.
    offer(bestMoves, record(4), {13, 6}, {5, 3});
    EXPECT_EQ(stepsText(bestMoves[1]), "13/8 6/3");
}

// The result is -1 for a duplicate and 0 otherwise. Die order does not matter when one piece makes
// both steps without a hit: 13/8/5 and 13/10/5 leave the same board. A hit on the way changes the
// board, so that pair is kept apart.
TEST_F(MoveSearchTest, DuplicateRules) {
    struct Case {
        const char* name;
        ScoredMove fresh, other;
        i16 expected;
    };
    auto steps = [](ScoredMove m, std::initializer_list<std::array<int, 3>> s) {
        int k = 1;
        for (auto [f, t, h] : s)
            m.step[k++] = {static_cast<i16>(f), static_cast<i16>(t), static_cast<u8>(h), 0};
        return m;
    };
    const ScoredMove r2 = record(1.5f);
    const Case cases[] = {
        {"same steps", steps(r2, {{13, 8, 0}, {8, 5, 0}}), steps(r2, {{13, 8, 0}, {8, 5, 0}}), -1},
        {"totals differ", steps(r2, {{13, 8, 0}, {8, 5, 0}}), steps(record(2), {{13, 8, 0}, {8, 5, 0}}), 0},
        {"step counts differ", steps(r2, {{13, 8, 0}, {8, 5, 0}}), steps(record(1.5f, 1), {{13, 8, 0}}), 0},
        {"one piece, other die order", steps(r2, {{13, 8, 0}, {8, 5, 0}}),
         steps(r2, {{13, 10, 0}, {10, 5, 0}}), -1},
        {"one piece, hitting on the way", steps(r2, {{13, 8, 0}, {8, 5, 0}}),
         steps(r2, {{13, 10, 255}, {10, 5, 0}}), 0},
        {"two pieces, other rows", steps(r2, {{13, 8, 0}, {6, 3, 0}}), steps(r2, {{13, 10, 0}, {6, 1, 0}}),
         0},
        {"a hit differs", steps(r2, {{13, 8, 0}, {6, 3, 255}}), steps(r2, {{13, 8, 0}, {6, 3, 0}}), 0},
        {"two empty records", record(kNoMoveTotal, 0, 0), record(kNoMoveTotal, 0, 0), -1},
    };
    for (const Case& c : cases) {
        ScoredMove list[kBestMoveSlots];
        list[2] = c.other;
        list[6] = c.fresh;
        EXPECT_EQ(isDuplicateMove(list, 2), c.expected) << c.name;
    }
}

// Each candidate is recorded twice: bestMovesDisplay gets the weighted scores, bestMoves the same
// scores after scaling by skill and personality. Blots are a cost and are subtracted in both
// totals. Slot 6 is read because it shows the latest offer whatever its rank.
TEST_F(MoveSearchTest, CombineScoresWeighsThenScalesBySkillAndPersonality) {
    struct Case {
        i16 skill, personality;
    };
    const Case cases[] = {{5, 2}, {2, 3}, {4, 1}, {4, 3}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " personality " << c.personality);
        barScore = 2;
        miscScore = 3;
        blockScore = 4;
        blotScore = 1.5f;
        distrScore = 0.5f;
        pointsScore = 0.25f;
        gEnterScore = 0.125f;
        gBonusScore = 1;
        gStepsPlayed = 2;
        gPipsPlayed = 7;
        gMostSteps = 2;
        gStepFrom[1] = 13;
        gStepFrom[2] = 8;
        gStepDie[1] = 4;
        gStepDie[2] = 3;
        gStepHit[1] = gStepHit[2] = 0;
        combineScores(c.skill, c.personality);

        const f32 bar = 2 * gBarWeight, misc = 3 * gMiscWeight, block = 4 * gBlockWeight;
        const f32 blot = 1.5f * gBlotWeight, distr = 0.5f * gDistrWeight;
        const ScoredMove& shown = bestMovesDisplay[6];
        EXPECT_EQ(shown.barScore, bar);
        EXPECT_EQ(shown.blotScore, blot);
        EXPECT_EQ(shown.total, block + misc - blot + bar + distr + 0.25f + 0.125f + 1);
        EXPECT_EQ(shown.pips, 7);
        EXPECT_EQ(stepsText(shown), "13/9 8/5");

        f32 sBlot = blot, sBar = bar;
        if (c.skill > 3) {
            sBlot = sBlot * gPersonalityFactors[c.personality][0];
            sBar = sBar * gPersonalityFactors[c.personality][1];
        }
        // A lower skill exaggerates blots and bar and plays down the rest. At skill 2 blots and
        // bar are multiplied by 5 / 2 = 2.5, block, distribution and points by 2 / 5 = 0.4, and
        // misc by 7 / 10. The arithmetic runs in double and is narrowed once per score, which the
        // exact comparisons below depend on.
        sBlot = static_cast<f32>(static_cast<double>(sBlot) * 5 / c.skill);
        sBar = static_cast<f32>(static_cast<double>(sBar) * 5 / c.skill);
        const f32 sBlock = static_cast<f32>(static_cast<double>(block) * c.skill / 5);
        const f32 sDistr = static_cast<f32>(static_cast<double>(distr) * c.skill / 5);
        const f32 sPoints = static_cast<f32>(0.25 * c.skill / 5);
        const f32 sMisc = static_cast<f32>(static_cast<double>(misc) * (c.skill + 5) / 10);
        const ScoredMove& played = bestMoves[6];
        EXPECT_EQ(played.blotScore, sBlot);
        EXPECT_EQ(played.barScore, sBar);
        EXPECT_EQ(played.miscScore, sMisc);
        EXPECT_EQ(played.total, sBlock + sMisc - sBlot + sBar + sDistr + sPoints + 0.125f + 1);
        EXPECT_EQ(played.pips, 7);
        if (c.skill == 5 && c.personality == 2) {
            EXPECT_EQ(played.total, shown.total);
            EXPECT_EQ(played.blotScore, shown.blotScore);
        }
    }
    // Skill 2 with personality 3: skill scaling only (factor 0.85 would have changed the blots).
    EXPECT_NE(gPersonalityFactors[3][0], 1.0f);
}

// gCandidateMove is filled in although the play is too short to be listed, so its step count reads
// 1 while slot 6 of both lists stays untouched.
TEST_F(MoveSearchTest, CandidateWithFewerStepsThanSeenIsScoredButNotListed) {
    gStepsPlayed = 1;
    gMostSteps = 2;
    gPipsPlayed = 6;
    barScore = miscScore = blockScore = blotScore = distrScore = pointsScore = gEnterScore = gBonusScore = 0;
    combineScores(5, 2);
    EXPECT_EQ(bestMoves[6].total, kNoMoveTotal);
    EXPECT_EQ(bestMovesDisplay[6].total, kNoMoveTotal);
    EXPECT_EQ(gCandidateMove.steps, 1);
}

TEST_F(MoveSearchTest, ClosedOutRollLeavesOnlyEmptyRecords) {
    // One on the bar against a closed board.
    const Board b = makeBoard({{26, -1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {6, -14}});
    analyse(b);
    searchMoves(4, 2, 0, 5, 2, 1);
    for (const ScoredMove* list : {bestMoves, bestMovesDisplay})
        for (int i = 0; i < kBestMoveSlots; ++i) {
            EXPECT_EQ(list[i].total, kNoMoveTotal);
            EXPECT_EQ(list[i].steps, 0);
        }
}

// After 24/23 the 6 would land on the held row 17, and after 24/18 the 1 would land there too. The
// pieces on row 1 cannot bear off while one is outside the home board, so a single die is all that
// can be played.
TEST_F(MoveSearchTest, HigherDieWinsWhenOnlyOneDieCanBePlayed) {
    // One piece on 24 free to move, an opponent point on 17: the 1 or the 6 plays, never both.
    const Board b = makeBoard({{24, -1}, {1, -14}, {17, 2}, {20, 13}});
    analyse(b);
    searchMoves(1, 6, 0, 5, 2, 1);
    EXPECT_EQ(gMostPips, 6);
    for (const ScoredMove* list : {bestMoves, bestMovesDisplay}) {
        EXPECT_EQ(list[0].pips, 6);
        EXPECT_EQ(stepsText(list[0]).substr(0, 5), "24/18");
        // A 1-pip play may still occupy a slot, but its total must have been voided so that it
        // cannot be chosen.
        for (int i = 0; i < kBestMoveSlots; ++i)
            if (list[i].pips == 1) {
                EXPECT_EQ(list[i].total, kNoMoveTotal) << "slot " << i;
            }
    }
}

// The values written beforehand show what each pass touches: the 7 survives because searchHits
// stores no row, while searchEscapes replaces 0 with 255, since without contact all own pieces
// count as past.
TEST_F(MoveSearchTest, NoContactSkipsTheHitAndEscapePasses) {
    const Board race = makeBoard({{10, -5}, {5, -10}, {20, 5}, {22, 10}});
    analyse(race);
    ASSERT_EQ(gNoContact, 255);
    gFirstHitRow = 7;
    searchHits(3, 2, 0, 5, 2, 1);
    EXPECT_EQ(gFirstHitRow, 7);
    gAllPast = 0;
    searchEscapes(3, 2, 0, 5, 2, 1);
    EXPECT_EQ(gAllPast, 255);
}

TEST_F(MoveSearchTest, EscapePassNeedsEnoughPipsAndFindsAnEscape) {
    // Own back piece on 12 behind the opponent's rearmost piece on 10: 3 pips to get past.
    const Board b = makeBoard({{12, -1}, {5, -14}, {10, 1}, {20, 14}});
    analyse(b);
    ASSERT_EQ(gNoContact, 0);
    searchHits(2, 1, 0, 5, 2, 1);
    searchEscapes(2, 1, 0, 5, 2, 1);
    EXPECT_EQ(gAllPast, 255) << "12/10* 10/9 or 12/9 gets past";
    searchHits(1, 1, 0, 5, 2, 1);
    searchEscapes(1, 1, 0, 5, 2, 1);
    EXPECT_EQ(gAllPast, 255);

    // Two back pieces need more pips than a 2-1 has: no escape pass.
    const Board deep = makeBoard({{24, -2}, {5, -13}, {10, 1}, {20, 14}});
    analyse(deep);
    searchHits(2, 1, 0, 5, 2, 1);
    // Each piece on 24 needs 15 pips to reach row 9, 30 in all against the 3 of this roll.
    // Starting from 255 proves that searchEscapes itself writes the 0.
    gAllPast = 255;
    searchEscapes(2, 1, 0, 5, 2, 1);
    EXPECT_EQ(gAllPast, 0);
}

TEST_F(MoveSearchTest, PieceLeftOnTheBarHasNotEscaped) {
    // Own pieces on the bar, the opponent's last pieces on rows 22-24 with a blot among them: few
    // pips are behind, so the escape pass runs.
    struct Case {
        const char* name;
        Board board;
        i16 die1, die2;
        u8 expected;
    };
    const Case cases[] = {
        {"the 1 is blocked: one piece enters, one stays on the bar",
         makeBoard({{26, -2}, {6, -5}, {5, -4}, {4, -4}, {24, 10}, {23, 1}}), 6, 1, 0},
        {"three on the bar, two dice: the third stays", makeBoard({{26, -3}, {6, -6}, {5, -6}, {24, 1}}), 4,
         2, 0},
        {"the only piece on the bar enters and runs past",
         makeBoard({{26, -1}, {6, -7}, {5, -7}, {24, 2}, {22, 1}}), 6, 5, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analyse(c.board);
        ASSERT_EQ(gNoContact, 0);
        // Guards against an expected 0 that merely comes from a skipped escape pass. A bar piece
        // counts from 25: with the rearmost opponent on 23 it needs 3 pips to reach 22, so the two
        // in the first case need 6, and the roll 6-1 has 7.
        ASSERT_LE(gOwnPipsBehind, c.die1 + c.die2);
        searchHits(c.die1, c.die2, 0, 5, 2, 1);
        searchEscapes(c.die1, c.die2, 0, 5, 2, 1);
        EXPECT_EQ(gAllPast, c.expected);
    }
}

// The blot on 4 can be hit as well, but must not replace the row stored first. gHitPass is back at
// 0 on return, and a search that finds no hit stores 0 rather than leaving the 9 of the run
// before.
TEST_F(MoveSearchTest, HitPassRecordsTheFirstHitOfTheEnumeration) {
    const Board b = makeBoard({{13, -5}, {8, -3}, {6, -7}, {9, 1}, {4, 1}, {20, 13}});
    analyse(b);
    searchHits(4, 2, 0, 5, 2, 1);
    EXPECT_EQ(gFirstHitRow, 9); // 13/9* comes before 6/4* and 8/4*
    EXPECT_EQ(gHitPass, 0);
    analyse(makeBoard({{13, -5}, {8, -3}, {6, -7}, {9, 2}, {20, 13}}));
    searchHits(4, 2, 0, 5, 2, 1);
    EXPECT_EQ(gFirstHitRow, 0);
}

} // namespace
