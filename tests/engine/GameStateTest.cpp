// Beginning and ending games, who rolls first, and the bounds of the game record.
#include "GameFixture.h"
#include "board/StandIns.h"
#include "dialogs/StandIns.h"

namespace {

// The state is copied when the event arrives, because newGame goes on after it and the test could
// otherwise see only the final values.
struct EventSeen {
    i32 event;
    i16 turnNumber;
    u8 openingRollPending;
};
std::vector<EventSeen> gSeen;
// Takes the place of recordEvent, so in these tests gamefixture::gEvents stays empty and gSeen
// holds the events.
void recordEventWithState() {
    if (gDialogEvent.code == 23)
        gSeen.push_back({gDialogEvent.id, gGameState.turnNumber, gGameState.openingRollPending});
}

// The message line as it stood when the dialog came up; the line is written again afterwards, so
// both moments need their own check.
std::string gMessageAtDialog;
std::string gDialogText;
int gDialogs = 0;
void recordEndGameDialog(std::string_view text) {
    ++gDialogs;
    gDialogText = std::string(text);
    gMessageAtDialog = gStandInMessageLine.str();
}

// Adds to the common reset a standard start, results multiplied by the cube, and a recorder for
// the dialog at the end of a game. Player 0 is the human and player 1 the computer unless a test
// turns on twoHumanMode.
class GameStateTest : public GameFixture {
  protected:
    void SetUp() override {
        // Has to run first: it resets the rules and preferences and installs its own event
        // handler, all of which the lines below replace.
        GameFixture::SetUp();
        gSeen.clear();
        gOnDialogHandler = recordEventWithState;
        gDialogs = 0;
        gMessageAtDialog.clear();
        gEndGameDialogHook = recordEndGameDialog;
        gGeneralPrefs.fastPlay = 255; // no pause after a game
        gRules.piecePlacement = kStandardStart;
        gRules.scoringRules = kResultTimesCube;
        // The same texts as the default names set by the base fixture, so both players count as
        // unnamed.
        gGameState.names[0] = "#83";
        gGameState.names[1] = "#82";
    }
    void TearDown() override {
        gEndGameDialogHook = nullptr;
        GameFixture::TearDown();
    }
};

// Fills the state with leftovers of an earlier game and checks that newGame replaces them all,
// except the last rolls, which it carries over.
TEST_F(GameStateTest, NewGameOnAnEmptySession) {
    gLastRolls[0][0].value = 3;
    gLastRolls[0][1].value = 5;
    gLastRolls[1][0].value = 6;
    gLastRolls[1][1].value = 2;
    // A used die, to show that the flag is cleared while the value 2 is kept.
    gLastRolls[1][1].used = 255;
    gCube.value = 8;
    gCube.owner = 1;
    gGameState.turnNumber = 7;
    gGameState.moveCount = 40;
    gGameState.aceVedaduState = kChosenDoubles;
    gGameStats.pointsWon[0] = 5;
    newGame(-1);

    const GameState& g = gGameState;
    EXPECT_EQ(g.turnNumber, 1);
    // moveCount is the index of the pending record, not the number of moves made, so a game
    // without moves stands at 1.
    EXPECT_EQ(g.moveCount, 1);
    EXPECT_EQ(gMoveList[1].player, 99);
    EXPECT_EQ(gMoveList[1].turn, 1);
    // Record 0 is not a turn of this game: it is closed from the start and holds the last rolls of
    // the game before.
    EXPECT_EQ(gTurnList[0].finished, 255);
    EXPECT_EQ(gTurnList[0].lastMove, 0);
    EXPECT_EQ(gTurnList[1].player, 0);
    EXPECT_EQ(gTurnList[1].firstMove, 1);
    EXPECT_EQ(gTurnList[1].finished, 0);
    // The cube stood at 8, so a 1 here shows that it was reset before the turn record copied it.
    EXPECT_EQ(gTurnList[1].cubeValueAtStart, 1);
    EXPECT_EQ(gCube.value, 1);
    // Owner 2 is neither player 0 nor player 1: the cube belongs to nobody yet.
    EXPECT_EQ(gCube.owner, 2);
    EXPECT_EQ(gCube.previousOwner, 2);
    EXPECT_EQ(g.openingRollPending, 255);
    EXPECT_EQ(g.gameOrigin, 1);
    EXPECT_EQ(g.aceVedaduState, kOrdinaryRoll);
    EXPECT_EQ(g.concessionsAllowed, 255);
    EXPECT_EQ(g.gameOver, 0);
    EXPECT_EQ(g.activePlayer, 0);
    EXPECT_EQ(gGameStats.pointsWon[0], 0);
    EXPECT_EQ(gProgram.gamesStarted, 1);
    EXPECT_EQ(gPlayerInfo[0].pipCountPlace, 0);
    EXPECT_EQ(gPlayerInfo[1].pipCountPlace, 1);
    // The previous game's last rolls, all shown again.
    EXPECT_EQ(gTurnList[0].lastRolls[0][0], 3);
    EXPECT_EQ(gTurnList[0].lastRolls[0][1], 5);
    EXPECT_EQ(gTurnList[0].lastRolls[1][0], 6);
    EXPECT_EQ(gTurnList[0].lastRolls[1][1], 2);
    EXPECT_EQ(gLastRolls[1][1].used, 0);
    // The starting position and its view for the computer.
    EXPECT_EQ(gBoardRows[24].count, 2);
    EXPECT_EQ(gMoverBoard[24], -2);
    EXPECT_TRUE(gSeen.empty());
}

// A computer start shows as a computer turn event, a human start as no event, and an opening roll
// as the pending flag. Without a previous winner (99) the winner and loser rules both fall back to
// the opening roll.
TEST_F(GameStateTest, WhoRollsFirst) {
    struct Case {
        i16 rule;
        i16 previousWinner;
        bool computerStarts;
        bool openingRoll;
    };
    // For example, under kPreviousLoserStarts with winner 0 the loser is player 1, so the computer
    // starts and no opening roll is pending.
    const Case cases[] = {
        {kOpeningRoll, 99, false, true},          {kOpeningRoll, 1, false, true},
        {kPreviousWinnerStarts, 1, true, false},  {kPreviousWinnerStarts, 0, false, false},
        {kPreviousWinnerStarts, 99, false, true}, {kPreviousLoserStarts, 0, true, false},
        {kPreviousLoserStarts, 1, false, false},  {kPreviousLoserStarts, 99, false, true},
    };
    for (const Case& c : cases) {
        // The cases share one SetUp, so events of the case before have to be dropped here; the
        // rest is left to newGame.
        gSeen.clear();
        gRules.whoRollsFirst = c.rule;
        gSessionStats.previousWinner = static_cast<uint16_t>(c.previousWinner);
        newGame(0);
        const std::string what =
            "rule " + std::to_string(c.rule) + ", winner " + std::to_string(c.previousWinner);
        if (c.computerStarts) {
            // The computer plays its whole first turn, turn 1, inside newGame.
            ASSERT_EQ(gSeen.size(), 1u) << what;
            EXPECT_EQ(gSeen[0].event, kEventComputerTurn) << what;
            EXPECT_EQ(gSeen[0].turnNumber, 1) << what;
            // The flag must already be down when the computer begins, or its first turn would be
            // taken for an opening roll.
            EXPECT_EQ(gSeen[0].openingRollPending, 0) << what;
        } else {
            EXPECT_TRUE(gSeen.empty()) << what;
        }
        EXPECT_EQ(gGameState.openingRollPending, c.openingRoll ? 255 : 0) << what;
        // Functions answer -1 for true, while flags stored in a byte hold 255.
        EXPECT_EQ(isButtonEnabled(1), -1) << what;
    }
}

// Between two humans nobody is played by the computer, so a start by player 1 is made by
// exchanging the names: the one who starts is always names[0].
TEST_F(GameStateTest, WhoRollsFirstBetweenTwoHumans) {
    struct Case {
        i16 rule;
        i16 previousWinner;
        bool exchanged;
    };
    const Case cases[] = {
        {kPreviousWinnerStarts, 1, true},
        {kPreviousWinnerStarts, 0, false},
        {kPreviousLoserStarts, 0, true},
        {kPreviousLoserStarts, 1, false},
    };
    for (const Case& c : cases) {
        gSeen.clear();
        gGameState.twoHumanMode = 255;
        gGameState.twoHumanNames[0] = "Ann";
        gGameState.twoHumanNames[1] = "Bob";
        // Set to 1 so that the cases without an exchange show newGame putting it back to 0.
        gGameState.humanToMove = 1; // as the previous game left it
        gRules.whoRollsFirst = c.rule;
        gSessionStats.previousWinner = static_cast<uint16_t>(c.previousWinner);
        newGame(0);
        // Winner 1 under kPreviousWinnerStarts is Bob: he moves to names[0], Ann to names[1], and
        // humanToMove becomes 1.
        const char* first = c.exchanged ? "Bob" : "Ann";
        EXPECT_EQ(gGameState.names[0], first);
        EXPECT_EQ(gGameState.names[1], c.exchanged ? "Ann" : "Bob");
        EXPECT_EQ(gGameState.humanToMove, c.exchanged ? 1 : 0);
        EXPECT_EQ(gStandInMessageLine, std::string(first) + ", #213");
        EXPECT_EQ(gGameState.openingRollPending, 0);
        EXPECT_TRUE(gSeen.empty());
    }
}

// The preference alone asks nothing; the question comes only when the dice are read from a file as
// well.
TEST_F(GameStateTest, SwapDiceQuestionBeforeAnOpeningRollWithFileDice) {
    gRules.whoRollsFirst = kOpeningRoll;
    gGeneralPrefs.askToSwapDice = 255;
    newGame(0);
    EXPECT_TRUE(gSeen.empty());
    gGeneralPrefs.useFileDice = 255;
    newGame(0);
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].event, kEventSwapDice);
}

// With winner 1 the computer would start. The session statistics have to be blanked before the
// first game begins, so that the winner is 99 again and no computer turn follows.
TEST_F(GameStateTest, NewSessionBringsBackTheOpeningRoll) {
    gRules.whoRollsFirst = kPreviousWinnerStarts;
    gSessionStats.previousWinner = 1;
    gSessionStats.pointsWon[1] = 4;
    newSession();
    EXPECT_EQ(gSessionStats.previousWinner, 99);
    EXPECT_EQ(gSessionStats.pointsWon[1], 0);
    EXPECT_EQ(gGameState.openingRollPending, 255);
    EXPECT_TRUE(gSeen.empty());
}

// Checks everything a counted game leaves behind: winner, session statistics, program counter,
// closed turn record and dialog.
TEST_F(GameStateTest, GameOverCountsTheGameAndRemembersTheWinner) {
    newGame(0);
    setPosition({{0, 6, 3}}); // every piece of player 1 is off
    gGameState.names[1] = "#82";
    gameOver();
    EXPECT_EQ(gGameState.gameOver, 255);
    EXPECT_EQ(gGameState.winner, 1);
    EXPECT_EQ(gSessionStats.previousWinner, 1);
    EXPECT_EQ(gSessionStats.gamesWon[1], 1);
    EXPECT_EQ(gProgram.gamesFinished, 1);
    // The pending record at moveCount holds no move, so the last move played is the one before it.
    EXPECT_EQ(gTurnList[gGameState.turnNumber].lastMove, gGameState.moveCount - 1);
    EXPECT_EQ(gDialogs, 1);
    EXPECT_EQ(gDialogText, buildGameResultText().str());
    // A computer win shows nothing before the dialog; afterwards message 116.
    EXPECT_EQ(gMessageAtDialog, "");
    EXPECT_EQ(gStandInMessageLine, "#116");
}

TEST_F(GameStateTest, HumanWinNamesTheWinnerUnlessTheNameIsTheDefault) {
    for (const char* name : {"#83", "Ann"}) {
        newGame(0);
        // Cleared after newGame, so that the text seen at the dialog can come only from gameOver.
        gStandInMessageLine = "";
        // Player 0 has no piece left on the board and therefore wins.
        setPosition({{1, 19, 2}});
        gGameState.names[0] = name;
        gameOver();
        EXPECT_EQ(gMessageAtDialog, std::string(name) == "#83" ? "#115" : "Ann, #115");
    }
}

// The game still ends and shows its dialog, but leaves statistics, counters and the turn record
// alone.
TEST_F(GameStateTest, GameOverWithNoStatsCountsNothing) {
    newGame(0);
    setPosition({{1, 19, 2}});
    // Player 0 wins this position, so a previous winner still at 1 proves that nothing was
    // written.
    gSessionStats.previousWinner = 1;
    gGameState.noStats = 255;
    const i16 lastMoveBefore = gTurnList[gGameState.turnNumber].lastMove;
    gameOver();
    EXPECT_EQ(gGameState.gameOver, 255);
    EXPECT_EQ(gSessionStats.previousWinner, 1);
    EXPECT_EQ(gSessionStats.gamesWon[0], 0);
    EXPECT_EQ(gRunningStats.pointsWon[0], 0);
    EXPECT_EQ(gProgram.gamesFinished, 0);
    EXPECT_EQ(gTurnList[gGameState.turnNumber].lastMove, lastMoveBefore);
    EXPECT_NE(gDialogText.find(" - #245"), std::string::npos);
}

// Two moves fill records 1 and 2 and leave 3 pending. Closing turn 1 therefore gives lastMove 2,
// and turn 2 starts with firstMove 3.
TEST_F(GameStateTest, TurnRecordsLinkMovesToTurns) {
    newGame(0);
    gMoveList[gGameState.moveCount].from = 24;
    addMoveRecord();
    gMoveList[gGameState.moveCount].from = 13;
    addMoveRecord();
    // The cube changes during turn 1, which began at 1: the new value has to appear both at the
    // end of turn 1 and at the start of turn 2.
    gCube.value = 2;
    gCube.owner = 0;
    newTurnRecord(1);
    EXPECT_EQ(gTurnList[1].lastMove, 2);
    EXPECT_EQ(gTurnList[1].finished, 255);
    EXPECT_EQ(gTurnList[1].cubeValueAtEnd, 2);
    EXPECT_EQ(gTurnList[1].cubeOwnerAtEnd, 0);
    EXPECT_EQ(gTurnList[2].player, 1);
    EXPECT_EQ(gTurnList[2].firstMove, 3);
    EXPECT_EQ(gTurnList[2].cubeValueAtStart, 2);
    EXPECT_EQ(gTurnList[2].cubeOwnerAtStart, 0);
    EXPECT_EQ(gMoveList[3].turn, 2);
    EXPECT_EQ(gMoveList[3].player, 99); // the pending record stays blank until a move fills it
    EXPECT_EQ(gMoveList[2].from, 13);
}

// Writes 1200 moves with a new turn after every second one, 600 in all, to run both lists past
// their last record.
TEST_F(GameStateTest, AGameLongerThanTheRecordGoesOnWithoutWritingPastIt) {
    newGame(0);
    // Marks a hand entry with a piece; the check for 99 further down shows that it was emptied on
    // the way.
    gLiftedPieces[3].piece = 7;
    for (int move = 0; move < 1200; ++move) {
        gMoveList[gGameState.moveCount].from = 6;
        gMoveList[gGameState.moveCount].player = 0;
        addMoveRecord();
        if (move % 2 == 1) newTurnRecord(static_cast<i16>((move / 2) % 2));
    }
    // The move list stops at its last record, which stays the pending one.
    EXPECT_EQ(gGameState.moveCount, kLastMoveRecord);
    // The loop wrote player 0 into this record on every pass once the list was full, so 99 shows
    // that addMoveRecord blanks it each time.
    EXPECT_EQ(gMoveList[kLastMoveRecord].player, 99);
    EXPECT_EQ(gMoveList[kLastMoveRecord - 1].from, 6);
    EXPECT_EQ(gTurnList[kLastTurnRecord - 1].finished, 255);
    // The turn list reuses its last record; the old roll in it is not taken for the next one.
    EXPECT_EQ(gGameState.turnNumber, kLastTurnRecord);
    // Leaves a played 4-2 in the last record. As the next turn gets the same record, its dice must
    // be cleared first.
    gTurnList[kLastTurnRecord].dice[0] = 4;
    gTurnList[kLastTurnRecord].dice[1] = 2;
    gTurnList[kLastTurnRecord].diceMovesPlayed = 2;
    newTurnRecord(1);
    EXPECT_EQ(gGameState.turnNumber, kLastTurnRecord);
    EXPECT_EQ(gTurnList[kLastTurnRecord].dice[0], 0);
    EXPECT_EQ(gTurnList[kLastTurnRecord].player, 1);
    EXPECT_EQ(gTurnList[kLastTurnRecord].firstMove, kLastMoveRecord);
    EXPECT_EQ(gTurnList[kLastTurnRecord].finished, 0);
    EXPECT_EQ(gLiftedPieces[3].piece, 99);
    // Ending such a game is as safe.
    setPosition({{1, 19, 2}});
    gameOver();
    EXPECT_EQ(gTurnList[kLastTurnRecord].lastMove, kLastMoveRecord - 1);
}

} // namespace
