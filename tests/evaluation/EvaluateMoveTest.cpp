/*
 * Sends requests through evaluateMove and checks what each leaves in the evaluation and game-state
 * globals: board copies, verdicts, scored move lists and alert text. The fixture sets the rules
 * and carried state the answers depend on, and its request helper builds the context for one call.
 * Because a later request overwrites the results of an earlier one, the repeat test copies them
 * into a Snapshot before going on. The global allocation operators are replaced for this whole
 * test program so that one test can count allocations.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "AnalysisTestSupport.h"
#include "doubling/StandIns.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/RaceFlags.h"
#include "shell/StandIns.h"

// Counts the allocations made while counting is on, so a test can show that a request allocates
// nothing.
namespace {
// Off except around the measured requests, so allocations by the test framework are not counted.
// Both variables are atomic because the replaced operators serve every thread.
std::atomic<bool> gCountAllocations{false};
std::atomic<int> gAllocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (gCountAllocations) ++gAllocations;
    // malloc may return null for size 0, so one byte is requested instead; null then means only
    // that memory ran out.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Goes through the single-object form, so an array allocation is counted exactly once.
    return operator new(size);
}
// All four delete forms use std::free because the memory comes from std::malloc; the sized forms
// ignore the size.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace analysis_test;

namespace {

// A middle-game position with blots on both sides and contact.
Position middleGame() {
    // Fifteen pieces a side. The own blots are on rows 11 and 4, the opponent's on 7 and 20.
    return position({{24, -2},
                     {13, -4},
                     {11, -1},
                     {8, -3},
                     {6, -4},
                     {4, -1},
                     {1, 2},
                     {7, 1},
                     {12, 4},
                     {17, 3},
                     {19, 4},
                     {20, 1}});
}

class EvaluateMove : public testing::Test {
  protected:
    // Only gRules is saved and put back. The game-state fields and gFarBehind are set afresh for
    // each test and keep their last values afterwards.
    void SetUp() override {
        saved = gRules;
        gRules.skillLevel = 5;
        gRules.piecePlacement = kStandardStart;
        gRules.fiveMaxOnRow = 0;
        gRules.backgammonFlavor = kFlavorBackgammon;
        gGameState.openingBookChosen = 255;
        gGameState.openingBookDraw = 1;
        gFarBehind = 0;
    }
    void TearDown() override {
        gRules = saved;
        // Unhooks captureAlert so that later tests do not write into its globals.
        gAlertMessageHook = nullptr;
    }

    // The cube is the same in every request, so tests vary only the board, dice, opening flag,
    // player and skill. The defaults ask for a 3-1 roll by player 1 at skill 5.
    static void request(EvalRequest r, const Position& p, i16 die0 = 3, i16 die1 = 1, i16 opening = 0,
                        i16 player = 1, i16 skill = 5) {
        EvalContext c;
        c.cubeValue = 1;
        c.cubeOwner = 2;
        c.die0 = die0;
        c.die1 = die1;
        c.openingFlag = opening;
        evaluateMove(r, p.rows, c, player, 0, skill, 2);
    }

    RulesRecord saved;
};

TEST_F(EvaluateMove, NothingButTheBoardCopies) {
    for (EvalRequest r : {EvalNothing, static_cast<EvalRequest>(0), static_cast<EvalRequest>(9)}) {
        // No row of middleGame holds 7, so any write of the board into the work copy would show
        // up.
        for (i16& v : gEvalBoardWork)
            v = 7;
        gFullAnalysis = 0;
        gGameState.concessionValue = 5;
        const Position p = middleGame();
        request(r, p, 6, 6);
        for (int i = 0; i < 28; ++i) {
            EXPECT_EQ(gEvalBoardIn[i], p.rows[i]);
            EXPECT_EQ(gEvalBoardBefore[i], p.rows[i]);
            EXPECT_EQ(gEvalBoardWork[i], 7);
        }
        EXPECT_EQ(gFullAnalysis, 0);
        EXPECT_EQ(gGameState.concessionValue, 5);
        EXPECT_EQ(gEvalContext.die0, 6); // the context is still copied
    }
}

// 0x00FF has a low byte of 255 and gets the book play. 0x0100 is nonzero as a whole but its low
// byte is 0, so the play must be scored in the ordinary way.
TEST_F(EvaluateMove, OnlyTheLowByteOfTheOpeningFlagCounts) {
    // The book play is listed with the total 99 (3-1 from the standard start).
    request(EvalChooseMove, standardStart(), 3, 1, 0x00FF);
    EXPECT_EQ(bestMovesDisplay[0].total, 99.0f);
    EXPECT_EQ(bestMoves[0].total, 99.0f);
    request(EvalChooseMove, standardStart(), 3, 1, 0x0100);
    EXPECT_NE(bestMovesDisplay[0].total, 99.0f);
    EXPECT_GT(bestMovesDisplay[0].steps, 0);
}

TEST_F(EvaluateMove, TakeLeavesTheFullAnalysisFlagSet) {
    // Both start at 0; the test asks only that they agree afterwards, not which verdict is
    // reached.
    gTakeVerdict = 0;
    gGameState.aiTakes = 0;
    gFullAnalysis = 0;
    request(EvalTakeOrDrop, middleGame());
    EXPECT_EQ(gFullAnalysis, -1);
    EXPECT_EQ(gGameState.aiTakes, gTakeVerdict);
}

TEST_F(EvaluateMove, ConcessionRequestsAnswerInTheGameState) {
    // The starting values differ from the expected answers, so a request that wrote nothing would
    // fail. The pip count checked at the end comes to 163.
    gGameState.aiConcedes = 255;
    gGameState.concessionValue = 2;
    request(EvalConcedeGammon, middleGame());
    EXPECT_EQ(gGameState.concessionValue, 0);
    EXPECT_EQ(gGameState.aiConcedes, 0);

    gGameState.concessionValue = 0;
    request(EvalConcedeCost, middleGame(), 3, 1, 0, 0);
    EXPECT_EQ(gGameState.concessionValue, 1);
    // Both ran the analysis on the board passed.
    EXPECT_EQ(gOwnPips, 2 * 24 + 4 * 13 + 11 + 3 * 8 + 4 * 6 + 4);
}

std::string gAlertText;
int gAlertCount = 0;
void captureAlert(std::string_view text) {
    // The text is copied because a string_view does not own its characters, which may be gone
    // after the call.
    gAlertText = std::string(text);
    ++gAlertCount;
}

TEST_F(EvaluateMove, BlotRiskAlert) {
    gAlertMessageHook = captureAlert;
    gAlertCount = 0;
    // Neither side has a single piece in the standard start, so both risks are 0 and the whole
    // text can be compared.
    request(EvalBlotRiskAlert, standardStart());
    EXPECT_EQ(gAlertCount, 1);
    EXPECT_EQ(gAlertText, "C blot risk: 0\rH blot risk: 0");

    gAlertCount = 0;
    request(EvalBlotRiskAlert, middleGame());
    EXPECT_EQ(gAlertCount, 1);
    // Finding the text at position 0 makes this a starts-with test. The figures are not fixed
    // here, only the layout and that both risks are above zero.
    EXPECT_EQ(gAlertText.rfind("C blot risk: ", 0), 0u);
    EXPECT_EQ(std::count(gAlertText.begin(), gAlertText.end(), '\r'), 1);
    EXPECT_NE(gAlertText.find("\rH blot risk: "), std::string::npos);
    EXPECT_GT(gOwnBlotRisk, 0.0f);
    EXPECT_GT(gOppBlotRisk, 0.0f);
}

struct Snapshot {
    ScoredMove scaled[kBestMoveSlots];
    ScoredMove display[kBestMoveSlots];
    // These three must stay adjacent and in this order, because sameMoves compares them as one
    // block of three floats starting at ownRisk.
    f32 ownRisk, oppRisk, rollsAhead;
    i16 farBehind;
    u8 raceAhead;
};

Snapshot snapshot() {
    Snapshot s{};
    for (int i = 0; i < kBestMoveSlots; ++i) {
        s.scaled[i] = bestMoves[i];
        s.display[i] = bestMovesDisplay[i];
    }
    s.ownRisk = gOwnBlotRisk;
    s.oppRisk = gOppBlotRisk;
    s.rollsAhead = RollsAheadStart;
    s.farBehind = gFarBehind;
    s.raceAhead = gRaceAhead;
    return s;
}

// Floats are compared by their bytes, which is stricter than ==: 0.0 and -0.0 count as different.
bool sameMoves(const Snapshot& a, const Snapshot& b) {
    for (int i = 0; i < kBestMoveSlots; ++i) {
        const ScoredMove* x[2] = {&a.scaled[i], &a.display[i]};
        const ScoredMove* y[2] = {&b.scaled[i], &b.display[i]};
        for (int k = 0; k < 2; ++k) {
            if (x[k]->steps != y[k]->steps || x[k]->pips != y[k]->pips) return false;
            if (std::memcmp(&x[k]->total, &y[k]->total, sizeof(f32)) != 0) return false;
            // Covers barScore and the seven floats that follow it, so it relies on those eight
            // lying next to each other in ScoredMove.
            if (std::memcmp(&x[k]->barScore, &y[k]->barScore, sizeof(f32) * 8) != 0) return false;
            // All four steps are compared whatever the step count, so leftovers in unused steps
            // would also show as a difference.
            for (int s = 1; s <= 4; ++s)
                if (x[k]->step[s].from != y[k]->step[s].from || x[k]->step[s].to != y[k]->step[s].to)
                    return false;
        }
    }
    return std::memcmp(&a.ownRisk, &b.ownRisk, sizeof(f32) * 3) == 0 && a.farBehind == b.farBehind &&
           a.raceAhead == b.raceAhead;
}

TEST_F(EvaluateMove, SameRequestSameResults) {
    const Position other =
        position({{26, -1}, {20, -2}, {9, -5}, {5, -4}, {3, -3}, {2, 3}, {10, 2}, {14, 1}, {22, 5}, {23, 4}});
    request(EvalChooseMove, middleGame(), 6, 4);
    const Snapshot first = snapshot();
    // Without a real play in the list, two empty results would compare equal and prove nothing.
    ASSERT_GT(first.display[0].steps, 0);
    // Something else in between, then the same request from the same carried state.
    gFarBehind = 0;
    request(EvalChooseMove, other, 5, 5);
    request(EvalOfferDouble, other);
    request(EvalBlotRiskAlert, other);
    gFarBehind = 0;
    request(EvalChooseMove, middleGame(), 6, 4);
    EXPECT_TRUE(sameMoves(first, snapshot()));
}

TEST_F(EvaluateMove, RequestsAllocateNothing) {
    const Position p = middleGame();
    request(EvalChooseMove, p, 2, 2); // warm up whatever is made once
    gAllocations = 0;
    gCountAllocations = true;
    request(EvalChooseMove, p, 2, 2);
    request(EvalChooseMove, p, 6, 5);
    request(EvalOfferDouble, p);
    request(EvalTakeOrDrop, p);
    request(EvalConcedeCost, p);
    request(EvalWhoIsAhead, p);
    request(EvalConcedeGammon, p);
    // Switched off before the check, so that nothing the check itself allocates can be counted.
    gCountAllocations = false;
    EXPECT_EQ(gAllocations, 0);
}

} // namespace
