// Rolls with scripted dice: where the dice come from, the opening roll's two endings, automatic
// doubles, the ace-deuce states, the marking of used dice and the random numbers under them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/StandIns.h"
#include "engine/Dice.h"
#include "engine/DiceFiles.h"
#include "engine/GameRecord.h"
#include "engine/GameState.h"
#include "engine/MoveLegality.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "platform/Events.h"
#include "platform/Random.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/StandIns.h"
#include "skins/BoardLayout.h"
#include "speech/StandIns.h"

namespace {

// The ids of the events posted during a roll. In these tests 100 follows when player 1 is to carry
// on and 102 when the human is.
std::vector<i32> gEvents;
std::vector<std::string> gAlerts;
int gTypedDialogCalls = 0;
i16 gTypedPicks[2] = {};

// The handler gets no argument and reads the event from the global. Events with another code are
// left out, so the tests can count exact numbers of ids.
void recordEvent() {
    if (gDialogEvent.code == 23) gEvents.push_back(gDialogEvent.id);
}
void recordAlert(std::string_view text) {
    gAlerts.emplace_back(text);
}
// Takes the place of the dialog for typed dice: it fills in the picks at once and counts the call,
// so a test can also prove that the dialog was not opened.
void pickTypedDice() {
    ++gTypedDialogCalls;
    gTypedDice[0] = gTypedPicks[0];
    gTypedDice[1] = gTypedPicks[1];
}

// A random value that randomInt(n) turns into k (1..n).
i32 randomFor(i32 k, i32 n) {
    // Turns the range rule of randomInt round: value k covers the numbers from (k - 1) * 2^31 / n
    // upwards. The division cuts off the fraction, so for k = 7 and n = 30 the bare result
    // 429496729 would still give 6, and adding 1000 moves it inside the range of 7. The product
    // needs 64 bits. Valid for k from 1 to n, with n small enough that each range is wider than
    // 1000.
    return static_cast<i32>((static_cast<int64_t>(k - 1) * 2147483648LL) / n + 1000);
}

// Adds up the cells of both players, so a test can state how many rolls were counted without
// knowing where they went.
i32 countedRolls() {
    i32 total = 0;
    for (auto& player : gDiceRollCounts)
        for (auto& first : player)
            for (i32 c : first)
                total += c;
    return total;
}

class DiceRoll : public testing::Test {
  protected:
    // Also called by hand between the cases of a table test, which is why it resets each global in
    // turn and does not rely on a new fixture. A test must put its own dice, rules and flags in
    // place after this call.
    void SetUp() override {
        gGameState = GameState{};
        gRules = RulesRecord{};
        gCube = CubeRecord{};
        gGeneralPrefs = GeneralPrefs{};
        gSoundPrefs = SoundPrefs{};
        gMovePrefs = MovePrefs{};
        gGeneralPrefs.fastPlay = kByteTrue; // no pauses
        for (TurnRecord& t : gTurnList)
            t = TurnRecord{};
        for (MoveRecord& m : gMoveList)
            m = MoveRecord{};
        gGameStats = StatsRecord{};
        gSessionStats = StatsRecord{};
        gRunningStats = StatsRecord{};
        for (DieRecord& d : gDice)
            d = DieRecord{};
        for (auto& p : gLastRolls)
            for (DieRecord& d : p)
                d = DieRecord{};
        gForcedDicePending = 0;
        gDoublesRolled = 0;
        gPipsMoved = 0;
        gSetupMode = 0;
        gWaitForSpeech = 0;
        for (auto& player : gDiceRollCounts)
            for (auto& first : player)
                for (i32& c : first)
                    c = 0;
        for (i16& e : gPreRolledDice)
            e = 0;
        gPreRolledCount = 0;
        gPreRolledIndex = 0;
        // With every slot at 1, a die taken from the pool by mistake stands out against most of
        // the scripted dice.
        for (int k = 1; k <= kDicePoolSlots; ++k)
            gDicePool[k] = 1;
        // Turn 1 and move 1 are current, so the tests look for the results in gTurnList[1] and
        // gMoveList[1]. Record 0 of the turns is left for an opening roll that only decides who
        // starts.
        gGameState.turnNumber = 1;
        gGameState.moveCount = 1;
        gGameState.names[0] = "Ann";
        gGameState.names[1] = "Bob";
        gMessages[96] = "The cube doubles";
        gMessages[258] = "You start";
        gMessages[265] = "I start";
        gMessageLine.text = "";
        gEvents.clear();
        gAlerts.clear();
        gTypedDialogCalls = 0;
        // These three hooks let the tests see what a roll sets off: events, alerts and requests
        // for typed dice.
        gOnDialogHandler = recordEvent;
        gAlertMessageHook = recordAlert;
        gInputDiceRollsHook = pickTypedDice;
    }
    // The hooks point at functions of this file and the scripted numbers are global, so both have
    // to be removed before other tests run.
    void TearDown() override {
        gOnDialogHandler = nullptr;
        gAlertMessageHook = nullptr;
        gInputDiceRollsHook = nullptr;
        clearScriptedRandom();
    }

    // The dice that the next calls of nextDie give, in order.
    static void scriptDice(std::initializer_list<i16> dice) {
        // The table counts from 1, hence the increment before the store. Position 0 means that
        // nothing has been taken yet, so the next die is entry 1. The flag at the end is what
        // makes nextDie use the table and not the pool.
        i16 k = 0;
        for (i16 d : dice)
            gPreRolledDice[++k] = d;
        gPreRolledCount = k;
        gPreRolledIndex = 0;
        gGeneralPrefs.diceFileLoaded = kByteTrue;
    }
    static void openingPending() {
        gGameState.openingRollPending = kByteTrue;
        gGameState.turnNumber = 1;
    }
};

TEST_F(DiceRoll, RandomIntStaysWithinOneToN) {
    struct Case {
        i32 r;
        i32 n;
        i32 expected;
    };
    // The result is r * n / 2^31 + 1 in whole numbers. With n = 6 the step from 1 to 2 lies
    // between 357913941, where r * 6 is 2147483646, and 357913942, where it is 2147483652. The
    // largest random number must still give n and not n + 1, and an n of 0 gives 1.
    const Case cases[] = {{0, 6, 1},          {kRandMax, 6, 6}, {357913941, 6, 1}, {357913942, 6, 2},
                          {kRandMax, 30, 30}, {0, 0, 1},        {kRandMax, 0, 1},  {kRandMax, 1, 1}};
    for (const Case& c : cases) {
        setScriptedRandomValues({c.r});
        EXPECT_EQ(randomInt(c.n), c.expected) << c.r << " " << c.n;
    }
}

TEST_F(DiceRoll, PoolDieComesFromARandomSlotThatIsRefilled) {
    for (int k = 1; k <= kDicePoolSlots; ++k)
        gDicePool[k] = static_cast<i16>(1 + k % 6);
    // The first number chooses the slot and the second the die that refills it. The caller gets
    // the old content of the slot, so the refill can only show up in a later draw.
    setScriptedRandomValues({randomFor(7, 30), randomFor(5, 6)});
    EXPECT_EQ(nextDie(), 2); // slot 7 held 1 + 7 % 6
    EXPECT_EQ(gDicePool[7], 5);
    EXPECT_EQ(gPreRolledIndex, 0);
}

TEST_F(DiceRoll, SourcesTakeTheirTurnInOrder) {
    struct Case {
        const char* name;
        bool recorded;
        u8 state;
        bool forced;
        bool typed;
        i16 d0, d1;
        int typedCalls;
        i16 tableIndex;
    };
    // The order is recorded dice, forced dice, typed dice, then the table. Every case leaves the
    // lower sources ready to use, so the dice show which one won. Chosen doubles pass over the
    // recorded dice, since the 6-6 that was forced has to replace the 2-5 already in the turn.
    const Case cases[] = {
        {"recorded first", true, kOrdinaryRoll, true, true, 2, 5, 0, 0},
        {"recorded skipped for chosen doubles", true, kChosenDoubles, true, true, 6, 6, 0, 0},
        {"forced before typed", false, kOrdinaryRoll, true, true, 6, 6, 0, 0},
        {"typed before the table", false, kOrdinaryRoll, false, true, 4, 1, 1, 0},
        {"the table last", false, kOrdinaryRoll, false, false, 3, 5, 0, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        scriptDice({3, 5, 1, 2});
        if (c.recorded) {
            // Dice that are not 0 in the current turn record mean that this turn was rolled
            // before, and they are used again.
            gTurnList[1].dice[0] = 2;
            gTurnList[1].dice[1] = 5;
        }
        gGameState.aceVedaduState = c.state;
        gForcedDice[0].value = 6;
        gForcedDice[1].value = 6;
        gForcedDicePending = c.forced ? kByteTrue : 0;
        gGeneralPrefs.diceTypedIn = c.typed ? kByteTrue : 0;
        gTypedPicks[0] = 4;
        gTypedPicks[1] = 1;

        rollDice();
        EXPECT_EQ(gDice[0].value, c.d0) << c.name;
        EXPECT_EQ(gDice[1].value, c.d1) << c.name;
        EXPECT_EQ(gTypedDialogCalls, c.typedCalls) << c.name;
        // The table position moves only when the table is the source: two dice, so 2. In the other
        // cases the scripted dice stay there for later rolls.
        EXPECT_EQ(gPreRolledIndex, c.tableIndex) << c.name;
        // Only dice from the table or the pool are counted.
        EXPECT_EQ(countedRolls(), c.tableIndex > 0 ? 1 : 0) << c.name;
    }
}

TEST_F(DiceRoll, DoublesGiveFourDice) {
    scriptDice({4, 4});
    rollDice();
    for (const DieRecord& d : gDice) {
        EXPECT_EQ(d.value, 4);
        EXPECT_EQ(d.used, 0);
        EXPECT_EQ(d.colour, 0);
    }
    EXPECT_EQ(gDoublesRolled, 255);
    EXPECT_EQ(gTurnList[1].diceMovesToPlay, 4);
    // All four dice go into the turn record, not only the two that were thrown.
    EXPECT_EQ(gTurnList[1].dice[3], 4);
    EXPECT_EQ(gSessionStats.doublesRolled[0], 1);
    // The pips count all four dice, 4 * 4 = 16, while the roll itself is counted once, under 4-4.
    EXPECT_EQ(gSessionStats.diceTotals[0], 16);
    EXPECT_EQ(gDiceRollCounts[0][4][4], 1);
    EXPECT_EQ(gLastRolls[0][0].value, 4);
    EXPECT_EQ(gLastRolls[0][1].value, 4);
    // Rolling alone moves nothing. The pips are added when dice are marked as used.
    EXPECT_EQ(gPipsMoved, 0);
    EXPECT_TRUE(gEvents.empty()); // the caller carries on with the turn
}

TEST_F(DiceRoll, ComputerRollIsCountedForTheComputer) {
    gGameState.activePlayer = 1;
    scriptDice({2, 6});
    rollDice();
    // The colour of a die is the index of the player who rolled it, so here both would be 1.
    EXPECT_EQ(gDice[0].colour, 1);
    EXPECT_EQ(gDoublesRolled, 0);
    EXPECT_EQ(gTurnList[1].diceMovesToPlay, 2);
    EXPECT_EQ(gDiceRollCounts[1][2][6], 1);
    EXPECT_EQ(gSessionStats.diceTotals[1], 8);
    EXPECT_EQ(gSessionStats.doublesRolled[1], 0);
    EXPECT_EQ(gLastRolls[1][0].value, 2);
    EXPECT_EQ(gLastRolls[1][1].value, 6);
}

// Without starterRollsAgain the opening dice are the starter's first roll. Player 1's die is
// drawn first: entries 1 and 2 become die 1 and die 0.
TEST_F(DiceRoll, OpeningRollIsTheStartersFirstRoll) {
    struct Case {
        u8 aceHigh;
        i16 starter;
        i32 event;
    };
    // Both cases throw 1 for player 0 and 6 for player 1. Normally the 6 wins and event 100
    // follows for player 1. With the ace high the 1 beats the 6, so player 0 starts and event 102
    // follows.
    const Case cases[] = {{0, 1, 100}, {255, 0, 102}};
    for (const Case& c : cases) {
        SetUp();
        openingPending();
        gRules.aceHighOnOpening = c.aceHigh;
        scriptDice({6, 1});
        rollDice();
        EXPECT_EQ(gDice[0].value, 1);
        EXPECT_EQ(gDice[1].value, 6);
        EXPECT_EQ(gDice[0].colour, 0);
        EXPECT_EQ(gDice[1].colour, 1);
        EXPECT_EQ(gGameState.activePlayer, c.starter);
        EXPECT_EQ(gGameState.humanToMove, c.starter);
        EXPECT_EQ(gTurnList[1].player, c.starter);
        EXPECT_EQ(gTurnList[1].dice[0], 1);
        EXPECT_EQ(gTurnList[1].dice[1], 6);
        // Although each player threw one die, the pair counts as one roll of the starter, with die
        // 0 as the row and die 1 as the column. Its 1 + 6 = 7 pips go to the starter as well.
        EXPECT_EQ(gDiceRollCounts[c.starter][1][6], 1);
        EXPECT_EQ(countedRolls(), 1);
        EXPECT_EQ(gSessionStats.firstRollsWon[c.starter], 1);
        EXPECT_EQ(gSessionStats.diceTotals[c.starter], 7);
        // Each player's opening die stands in its die-0 slot, hidden while the dice are shown.
        EXPECT_EQ(gLastRolls[0][0].value, 1);
        EXPECT_EQ(gLastRolls[1][0].value, 6);
        EXPECT_EQ(gLastRolls[0][0].used, 255);
        EXPECT_EQ(gLastRolls[1][1].used, 0);
        // The opening flag is still on after the roll, because these dice are going to be played
        // as the opening roll.
        EXPECT_EQ(gGameState.openingRollPending, 255);
        ASSERT_EQ(gEvents.size(), 1u);
        EXPECT_EQ(gEvents[0], c.event);
    }
}

TEST_F(DiceRoll, SwapDiceExchangesTheOpeningDiceOnce) {
    openingPending();
    gGameState.swapOpeningDice = kByteTrue;
    // Without the swap these entries would give die 0 a 1 and die 1 a 6, and player 1 would start.
    // After the exchange player 0 holds the 6 and starts. The request is cleared, so it does not
    // affect a later roll.
    scriptDice({6, 1});
    rollDice();
    EXPECT_EQ(gDice[0].value, 6);
    EXPECT_EQ(gDice[1].value, 1);
    EXPECT_EQ(gGameState.activePlayer, 0);
    EXPECT_EQ(gGameState.swapOpeningDice, 0);
}

TEST_F(DiceRoll, StarterRollsAgainWhenTheComputerWinsTheOpening) {
    openingPending();
    gRules.starterRollsAgain = kByteTrue;
    // This roll only decides who starts, so neither its pips nor the roll itself is counted,
    // though the win is.
    scriptDice({5, 3}); // player 1 gets 5, player 0 gets 3
    rollDice();
    EXPECT_EQ(gGameState.activePlayer, 1);
    EXPECT_EQ(gSessionStats.firstRollsWon[1], 1);
    EXPECT_EQ(gSessionStats.diceTotals[1], 0);
    EXPECT_EQ(countedRolls(), 0);
    // The deciding dice go into record 0 and turn 1 stays empty. Recorded dice are taken before
    // any other source, so dice left in turn 1 would be played again where the starter should roll
    // anew.
    EXPECT_EQ(gTurnList[0].dice[0], 3);
    EXPECT_EQ(gTurnList[0].dice[1], 5);
    EXPECT_EQ(gTurnList[1].dice[0], 0);
    EXPECT_EQ(gGameState.diceShown, 255);
    EXPECT_EQ(gGameState.openingShown, 255);
    EXPECT_EQ(gWaitForSpeech, 255);
    EXPECT_EQ(gMessageLine.text.str(), "I start");
    // Player 1 goes on without a click: the opening is closed and event 100 is posted.
    EXPECT_EQ(gGameState.openingRollPending, 0);
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0], 100);
}

TEST_F(DiceRoll, StarterRollsAgainWhenTheHumanWinsTheOpening) {
    struct Case {
        u8 twoHumans;
        const char* message;
    };
    // With two humans at the board the message needs a name in front, since "You" alone could mean
    // either of them.
    const Case cases[] = {{0, "You start"}, {255, "Ann You start"}};
    for (const Case& c : cases) {
        SetUp();
        openingPending();
        gRules.starterRollsAgain = kByteTrue;
        gGameState.twoHumanMode = c.twoHumans;
        scriptDice({3, 5});
        rollDice();
        EXPECT_EQ(gGameState.activePlayer, 0);
        EXPECT_EQ(gMessageLine.text.str(), c.message);
        EXPECT_EQ(gGameState.openingRollPending, 255); // the Roll button starts the turn
        EXPECT_TRUE(gEvents.empty());
        EXPECT_EQ(gSessionStats.firstRollsWon[0], 1);
    }
}

TEST_F(DiceRoll, TwoHumanOpeningWonBySecondHuman) {
    // The second human wins, and the players change places: the winner becomes active player 0 and
    // the names are exchanged. humanToMove remains 1 and still tells which person is meant, so a
    // statistic kept by person must use it and not activePlayer.
    openingPending();
    gGameState.twoHumanMode = kByteTrue;
    scriptDice({6, 2}); // the second human (player 1) gets 6
    rollDice();
    EXPECT_EQ(gGameState.humanToMove, 1);
    EXPECT_EQ(gGameState.activePlayer, 0);
    EXPECT_EQ(gGameState.names[0].str(), "Bob");
    EXPECT_EQ(gGameState.names[1].str(), "Ann");
    EXPECT_EQ(gSessionStats.firstRollsWon[1], 1); // statistics follow the human
    EXPECT_EQ(gDiceRollCounts[0][2][6], 1);       // the roll counts go to player 0
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0], 102);
}

TEST_F(DiceRoll, OpeningDoublesDoubleTheCubeUpToTheLevel) {
    openingPending();
    gRules.cubeUsed = kByteTrue;
    gRules.autoDoubleMax = 3; // value 4
    // The first two calls use up 2-2 and 5-5 and take the cube from 1 to 2 and then to 4. The
    // third call meets 6-6 at the limit, drops it and goes on to the entries 1 and 3, which become
    // die 1 and die 0.
    scriptDice({2, 2, 5, 5, 6, 6, 1, 3});

    const i16 cubeAfter[] = {2, 4};
    for (i16 expected : cubeAfter) {
        gMessageLine.text = "";
        rollDice();
        EXPECT_EQ(gCube.value, expected);
        EXPECT_EQ(gMessageLine.text.str(), "The cube doubles");
        EXPECT_EQ(gGameState.openingRollPending, 255);
        EXPECT_EQ(gGameState.diceShown, 0);
        // The turn record is empty again after an automatic double. If the doubles stayed in it,
        // the next call would take them as recorded dice and never reach the table.
        EXPECT_EQ(gTurnList[1].dice[0], 0);
        EXPECT_EQ(countedRolls(), 0);
        EXPECT_TRUE(gEvents.empty());
    }
    // Player indexes are 0 and 1, so an owner of 2 means that the automatic doubles gave the cube
    // to neither player.
    EXPECT_EQ(gCube.owner, 2);

    // At the level's value the next opening double is thrown again at once.
    rollDice();
    EXPECT_EQ(gCube.value, 4);
    EXPECT_EQ(gDice[0].value, 3);
    EXPECT_EQ(gDice[1].value, 1);
    EXPECT_EQ(gGameState.activePlayer, 0);
    EXPECT_EQ(countedRolls(), 1);
    EXPECT_EQ(gDiceRollCounts[0][3][1], 1);
    EXPECT_EQ(gSessionStats.doublesRolled[0], 0);
}

TEST_F(DiceRoll, OpeningDoublesWithoutTheCubeAreThrownAgainUnseen) {
    openingPending();
    // Two doubles are dropped within a single call and 5 and 6 remain for die 1 and die 0. The
    // position 6 shows that all of them were taken from the table, while only the last pair is
    // counted.
    scriptDice({4, 4, 2, 2, 5, 6});
    rollDice();
    EXPECT_EQ(gCube.value, 1);
    EXPECT_EQ(gDice[0].value, 6);
    EXPECT_EQ(gDice[1].value, 5);
    EXPECT_EQ(gPreRolledIndex, 6);
    EXPECT_EQ(countedRolls(), 1);
    EXPECT_TRUE(gMessageLine.text.empty());
}

// Recorded opening doubles (a set-up game) would come back the same each time: they are played by
// the starter already chosen instead of being thrown again for ever.
TEST_F(DiceRoll, RecordedOpeningDoublesArePlayedAsTheyStand) {
    openingPending();
    // The starter is set beforehand because equal dice cannot choose one. The check below shows
    // that the roll leaves this choice alone.
    gGameState.activePlayer = 1;
    gTurnList[1].dice[0] = 3;
    gTurnList[1].dice[1] = 3;
    rollDice();
    EXPECT_EQ(gGameState.activePlayer, 1);
    EXPECT_EQ(gDoublesRolled, 255);
    EXPECT_EQ(gDice[3].value, 3);
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0], 100);
}

TEST_F(DiceRoll, ChosenAndComplementaryDoublesHandTheHumanHisTurn) {
    struct Case {
        u8 state;
        i16 player;
        bool humanTurnEvent;
    };
    // The same 5-5 is forced in each case, so only the state and the player differ. The event for
    // the human's turn is expected for the two doubles states with player 0. In the other cases
    // the roll posts nothing.
    const Case cases[] = {{kOrdinaryRoll, 0, false},        {kAceDeuceRoll, 0, false},
                          {kChosenDoubles, 0, true},        {kChosenDoubles, 1, false},
                          {kComplementaryDoubles, 0, true}, {kComplementaryDoubles, 1, false}};
    for (const Case& c : cases) {
        SetUp();
        gGameState.aceVedaduState = c.state;
        gGameState.activePlayer = c.player;
        gForcedDice[0].value = 5;
        gForcedDice[1].value = 5;
        gForcedDicePending = kByteTrue;
        rollDice();
        EXPECT_EQ(gDice[2].value, 5);
        EXPECT_EQ(gEvents.size(), c.humanTurnEvent ? 1u : 0u) << int(c.state) << " " << c.player;
        if (c.humanTurnEvent) {
            EXPECT_EQ(gEvents[0], 102);
            EXPECT_EQ(gGameState.diceShown, 255);
        }
    }
}

// A die of 0 is reported as before; any die outside 1-6 is then replaced by a die from the pool.
TEST_F(DiceRoll, ImpossibleDiceNeverReachThePlay) {
    struct Case {
        const char* name;
        bool typed;
        i16 a, b;
        bool alerted;
    };
    // Only a die of 0 raises the alerts. A die of 9 is replaced without a message, and so the last
    // case expects none.
    const Case cases[] = {{"typed dice left unpicked", true, 0, 0, true},
                          {"forced die of 0", false, 0, 4, true},
                          {"forced die of 9", false, 2, 9, false}};
    for (const Case& c : cases) {
        SetUp();
        // The first number picks slot 3 of a pool that holds only 3s, and the second refills that
        // slot with a 6. The replacement therefore follows the usual path of a pool die.
        setScriptedRandomValues({randomFor(3, 30), randomFor(6, 6)}); // slot 3, refilled
        for (int k = 1; k <= kDicePoolSlots; ++k)
            gDicePool[k] = 3;
        // A position that is easy to recognise, because the second alert reports it. The blank in
        // " 17" belongs to the number form for values that are not negative.
        gPreRolledIndex = 17;
        if (c.typed) {
            gGeneralPrefs.diceTypedIn = kByteTrue;
            gTypedPicks[0] = c.a;
            gTypedPicks[1] = c.b;
        } else {
            gForcedDice[0].value = c.a;
            gForcedDice[1].value = c.b;
            gForcedDicePending = kByteTrue;
        }
        rollDice();
        for (int k = 0; k < 2; ++k) {
            EXPECT_GE(gDice[k].value, 1) << c.name;
            EXPECT_LE(gDice[k].value, 6) << c.name;
            // The turn record has to hold the replacement and not the impossible die, because
            // recorded dice are used again when the turn is rolled once more.
            EXPECT_EQ(gTurnList[1].dice[k], gDice[k].value) << c.name;
        }
        if (!c.alerted) {
            EXPECT_TRUE(gAlerts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(gAlerts.size(), 2u) << c.name;
        EXPECT_EQ(gAlerts[0], "a die is zero");
        EXPECT_EQ(gAlerts[1], " 17");
    }
}

// The table cycles: after the last roll stored the next die is entry 1 again; an empty table is
// not read at all.
TEST_F(DiceRoll, PreRolledTableNeverRunsPastItsRolls) {
    scriptDice({2, 3, 4, 5});
    // The position names the last die taken. At 4 of 4 the table is used up, so the next die is
    // entry 1 with the value 2.
    gPreRolledIndex = 4;
    EXPECT_EQ(nextDie(), 2);
    EXPECT_EQ(gPreRolledIndex, 1);

    // Now the table is full and one die is left. The 6 comes from the very last entry, and the 2
    // after it from entry 1, so nothing is read beyond the end.
    gPreRolledCount = kPreRolledEntries;
    gPreRolledDice[kPreRolledEntries] = 6;
    gPreRolledIndex = kPreRolledEntries - 1;
    EXPECT_EQ(nextDie(), 6);
    EXPECT_EQ(nextDie(), 2);

    // Both flags that send nextDie to the table are on, but a count of 0 has to win over them. The
    // 4 can only come from the pool, and the position stays where it was.
    gPreRolledCount = 0;
    gPreRolledIndex = 0;
    gGeneralPrefs.useFileDice = kByteTrue;
    for (int k = 1; k <= kDicePoolSlots; ++k)
        gDicePool[k] = 4;
    EXPECT_EQ(nextDie(), 4);
    EXPECT_EQ(gPreRolledIndex, 0);
}

TEST_F(DiceRoll, MovesMarkTheirDiceUsed) {
    struct Case {
        const char* name;
        i16 dice[4];
        i16 diceUsed;
        i16 dieUsed;
        bool alreadyUsed[4];
        bool expectUsed[4];
        i16 pips;
    };
    // With two different dice, dieUsed names the single die that was played. On doubles it is not
    // followed: unused dice are taken from index 3 downwards, so a second single move finds die 3
    // marked and takes die 2. The pips are the sum of the dice marked by this move, for example 3
    // * 6 = 18.
    const Case cases[] = {
        {"single die", {3, 5, 0, 0}, 1, 0, {}, {true, false, false, false}, 3},
        {"both dice: die 1 then die 0", {3, 5, 0, 0}, 2, 0, {}, {true, true, false, false}, 8},
        {"single die on doubles: the highest", {2, 2, 2, 2}, 1, 0, {}, {false, false, false, true}, 2},
        {"next single die on doubles",
         {2, 2, 2, 2},
         1,
         0,
         {false, false, false, true},
         {false, false, true, false},
         2},
        {"three dice on doubles", {6, 6, 6, 6}, 3, 0, {}, {false, true, true, true}, 18},
    };
    for (const Case& c : cases) {
        SetUp();
        const bool doubles = c.dice[0] == c.dice[1];
        gDoublesRolled = doubles ? kByteTrue : 0;
        for (int k = 0; k < 4; ++k) {
            gDice[k].value = c.dice[k];
            gDice[k].used = c.alreadyUsed[k] ? kByteTrue : 0;
        }
        // Starting from 1 and not from 0 shows that the number of dice used is added to the count
        // and does not replace it.
        gTurnList[1].diceMovesPlayed = 1;
        gDiceUsedByMove = c.diceUsed;
        gDieUsedByMove = c.dieUsed;
        markDiceUsedForMove();
        for (int k = 0; k < 4; ++k) {
            // The dice on the board keep their earlier marks, while the move record holds only the
            // dice of this move. Without that difference, taking back or redoing one move would
            // touch the dice of another.
            EXPECT_EQ(gDice[k].used != 0, c.expectUsed[k] || c.alreadyUsed[k]) << c.name << " die " << k;
            EXPECT_EQ(gMoveList[1].diceUsed[k] != 0, c.expectUsed[k]) << c.name << " die " << k;
        }
        EXPECT_EQ(gPipsMoved, c.pips) << c.name;
        EXPECT_EQ(gTurnList[1].diceMovesPlayed, 1 + c.diceUsed) << c.name;
    }
}

TEST_F(DiceRoll, RedoneMoveMarksItsRecordedDice) {
    gDice[0].value = 4;
    gDice[1].value = 1;
    // Only the record of the move says which die was used. The redraw has to follow it, so die 1
    // is marked and die 0 stays free.
    gMoveList[1].diceUsed[1] = kByteTrue;
    redrawUsedDiceOfMove();
    EXPECT_EQ(gDice[0].used, 0);
    EXPECT_EQ(gDice[1].used, 255);
}

TEST_F(DiceRoll, DiceTakeTheirSlots) {
    // Every slot gets a rectangle of its own, so player 1 with slot 2 begins at 120 and ends at
    // 129. An exchange of players or slots cannot go unnoticed.
    for (int p = 0; p <= 1; ++p)
        for (int s = 0; s < 4; ++s)
            setRect(gDiceSlotRects[p][s], 100 * p + 10 * s, 0, 100 * p + 10 * s + 9, 9);
    struct Case {
        const char* name;
        i16 active;
        u8 opening;
        u8 doubles;
        int slots[4][2]; // player and slot per die; -1 leaves it alone
    };
    // Two dice lie in the middle slots 1 and 2 of the player who rolled. In an opening roll each
    // die lies on its own player's side, whoever is active. Doubles use all four slots from 0 on.
    const Case cases[] = {
        {"ordinary roll of player 1", 1, 0, 0, {{1, 1}, {1, 2}, {-1, -1}, {-1, -1}}},
        {"opening roll", 1, 255, 0, {{0, 1}, {1, 2}, {-1, -1}, {-1, -1}}},
        {"doubles", 0, 0, 255, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    };
    for (const Case& c : cases) {
        // Empty rectangles are the expected value for dice marked -1, so a layout that also moved
        // the two unused dice would be found.
        for (DieRecord& d : gDice)
            d.rect = Rect{};
        gGameState.activePlayer = c.active;
        gGameState.openingRollPending = c.opening;
        gDoublesRolled = c.doubles;
        layoutDiceRects();
        for (int k = 0; k < 4; ++k) {
            const Rect expected = c.slots[k][0] < 0 ? Rect{} : gDiceSlotRects[c.slots[k][0]][c.slots[k][1]];
            EXPECT_EQ(gDice[k].rect, expected) << c.name << " die " << k;
        }
    }
}

TEST_F(DiceRoll, ShownDiceHideTheRollersPreviousRoll) {
    struct Case {
        i16 on;
        i16 active;
        u8 opening;
        u8 hidden[2][2];
    };
    // The flags are written for both players at every call. No reset happens between the cases, so
    // the second one also shows that the marks of player 1 are taken off again, and the last one
    // that hiding the dice clears the marks left by the opening roll. In the opening only die 0 of
    // each player is hidden.
    const Case cases[] = {
        {-1, 1, 0, {{0, 0}, {255, 255}}},
        {-1, 0, 0, {{255, 255}, {0, 0}}},
        {-1, 0, 255, {{255, 0}, {255, 0}}},
        {0, 1, 0, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        gGameState.activePlayer = c.active;
        gGameState.openingRollPending = c.opening;
        // The argument is a switch where -1 means on and 0 off, while the stored flag is 255 or 0.
        setDiceVisible(c.on);
        EXPECT_EQ(gGameState.diceShown, c.on ? 255 : 0);
        for (int p = 0; p <= 1; ++p)
            for (int d = 0; d <= 1; ++d)
                EXPECT_EQ(gLastRolls[p][d].used, c.hidden[p][d]) << p << d;
    }
}

} // namespace
