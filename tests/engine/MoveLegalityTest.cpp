// The rules tests of the human's moves: lifting, dropping, click-to-move, the end of a roll with the
// steps after an ace-deuce, and the end of a game.
#include "GameFixture.h"
#include "board/StandIns.h"

namespace {

// Each action calls one function: Lift isValidSourceRow, Drop isValidDrop, Source
// findSourceForDestination and Destination isLegalDestination.
enum Action { Lift, Drop, Source, Destination };

// One position, roll and question with the expected answer. Rows 1 to 24 are the points; 0 and 25
// are the start rows, 26 and 27 the bars, 28 and 29 the trays, of player 0 and player 1 in that
// order. Player 0 moves towards lower numbers, and both row 0 and row 26 count as 25 when
// entering: a 5 lands on 20, a 3 on 22.
struct Case {
    const char* what;
    // Passed to setRulesForFlavor. In the table 3 brings the Dutch hitting rule, 6 the exact
    // bear-off, and 2 and 3 begin from the start rows.
    i16 flavor;
    std::vector<GameFixture::Stack> stacks;
    // The order matters for dieUsed and for the cases that give the same two dice the other way
    // round.
    i16 d0, d1;
    Action action;
    i16 from, to; // Lift: from; Drop: from and to; Source and Destination: to
    // -1 accepts and 0 refuses. For Source it is a row instead, where 0 is a real answer, the
    // start row, and 99 means that no piece can make the move.
    i16 expected; // the flag, or the source row
    // A refusal may be silent: then expected is 0 and so is this, and no error may be pending.
    i16 message;  // 0: none
    i16 diceUsed; // for an accepted drop: gDiceUsedByMove (0: not checked)
    // An index into gDice, not a number of pips: with 5 and 3, index 0 is the 5. On 3-3 a single
    // move takes index 3, the last of the four dice.
    i16 dieUsed;  // for a one-die drop: gDieUsedByMove (-1: not checked)
    // Set for every case, so it replaces whatever the flavor itself says about five pieces on a
    // point.
    bool fiveMax;
};

// Player 1 waits at home out of the way unless a case places it.
const GameFixture::Stack kP1Home{1, 24, 15};

// The combined moves show how to read the table. From 20 with 3 and 5 the target is 12, by way of
// 17 or 15: one point held by the opponent leaves the other way open, both held refuse the move.
// On 3-3 there is only one way, 17, 14, 11, so a single held point on it is enough to refuse.
const Case kCases[] = {
    // Lifting: the bar first, own pieces only, never from a tray.
    {"lift off the bar first",
     1,
     {{0, 26, 1}, {0, 13, 14}, kP1Home},
     5,
     3,
     Lift,
     13,
     0,
     0,
     103,
     0,
     -1,
     false},
    {"lift from the bar", 1, {{0, 26, 1}, {0, 13, 14}, kP1Home}, 5, 3, Lift, 26, 0, -1, 0, 0, -1, false},
    {"lift an opposing piece", 1, {{0, 13, 15}, {1, 12, 15}}, 5, 3, Lift, 12, 0, 0, 157, 0, -1, false},
    {"lift from the tray", 1, {{0, 13, 14}, kP1Home}, 5, 3, Lift, 28, 0, 0, 0, 0, -1, false},
    {"start row need not be emptied first",
     2,
     {{0, 0, 14}, {0, 13, 1}, {1, 25, 15}},
     5,
     3,
     Lift,
     13,
     0,
     -1,
     0,
     0,
     -1,
     false},
    // Entering from the bar and from the start row.
    {"enter with one die", 1, {{0, 26, 1}, {0, 13, 14}, kP1Home}, 5, 3, Drop, 26, 20, -1, 0, 1, 0, false},
    {"enter over both dice, no other piece waiting",
     1,
     {{0, 26, 1}, {0, 13, 14}, kP1Home},
     5,
     3,
     Drop,
     26,
     17,
     -1,
     0,
     2,
     -1,
     false},
    {"a second piece waits: one die only",
     1,
     {{0, 26, 2}, {0, 13, 13}, kP1Home},
     5,
     3,
     Drop,
     26,
     17,
     0,
     78,
     0,
     -1,
     false},
    {"enter from the start row", 2, {{0, 0, 15}, {1, 25, 15}}, 5, 3, Drop, 0, 20, -1, 0, 1, 0, false},
    {"start row enters while others still wait",
     3,
     {{0, 0, 14}, {0, 13, 1}, {1, 25, 15}},
     5,
     3,
     Drop,
     0,
     22,
     -1,
     0,
     1,
     1,
     false},
    // Combined moves never pass a point the opponent holds.
    {"3 and 5 from 20: one way open",
     1,
     {{0, 20, 15}, {1, 17, 1}, {1, 19, 14}},
     3,
     5,
     Drop,
     20,
     12,
     -1,
     0,
     2,
     -1,
     false},
    {"3 and 5 from 20: both ways held",
     1,
     {{0, 20, 15}, {1, 17, 1}, {1, 15, 1}, {1, 19, 13}},
     3,
     5,
     Drop,
     20,
     12,
     0,
     0,
     0,
     -1,
     false},
    {"3-3 from 20: 17 held",
     1,
     {{0, 20, 15}, {1, 17, 1}, {1, 19, 14}},
     3,
     3,
     Drop,
     20,
     11,
     0,
     0,
     0,
     -1,
     false},
    {"3-3 from 20: 14 held",
     1,
     {{0, 20, 15}, {1, 14, 1}, {1, 19, 14}},
     3,
     3,
     Drop,
     20,
     11,
     0,
     0,
     0,
     -1,
     false},
    {"3-3 from 20: open", 1, {{0, 20, 15}, kP1Home}, 3, 3, Drop, 20, 11, -1, 0, 3, -1, false},
    {"3-3 from 20: twelve pips", 1, {{0, 20, 15}, kP1Home}, 3, 3, Drop, 20, 8, -1, 0, 4, -1, false},
    {"single die on doubles uses the highest die",
     1,
     {{0, 20, 15}, kP1Home},
     3,
     3,
     Drop,
     20,
     17,
     -1,
     0,
     1,
     3,
     false},
    // Refusals of the destination.
    {"two opposing pieces", 1, {{0, 13, 15}, {1, 8, 2}, {1, 19, 13}}, 5, 3, Drop, 13, 8, 0, 78, 0, -1, false},
    {"backwards", 1, {{0, 13, 15}, kP1Home}, 5, 3, Drop, 13, 16, 0, 220, 0, -1, false},
    {"no die fits", 1, {{0, 13, 15}, kP1Home}, 5, 3, Drop, 13, 9, 0, 0, 0, -1, false},
    {"onto the other bar: accepted, sent back later",
     1,
     {{0, 13, 15}, kP1Home},
     5,
     3,
     Drop,
     13,
     27,
     -1,
     0,
     0,
     -1,
     false},
    {"onto the other tray: accepted, sent back later",
     1,
     {{0, 13, 15}, kP1Home},
     5,
     3,
     Drop,
     13,
     29,
     -1,
     0,
     0,
     -1,
     false},
    {"a die of 0 plays nothing", 1, {{0, 13, 15}, kP1Home}, 0, 0, Drop, 13, 11, 0, 0, 0, -1, false},
    // Five pieces on a point.
    {"sixth piece, five-max on",
     1,
     {{0, 13, 10}, {0, 8, 5}, kP1Home},
     5,
     3,
     Drop,
     13,
     8,
     0,
     303,
     0,
     -1,
     true},
    {"sixth piece, five-max off",
     1,
     {{0, 13, 10}, {0, 8, 5}, kP1Home},
     5,
     3,
     Drop,
     13,
     8,
     -1,
     0,
     1,
     0,
     false},
    {"five-max: combined move through two full points",
     1,
     {{0, 13, 5}, {0, 10, 5}, {0, 8, 5}, kP1Home},
     5,
     3,
     Drop,
     13,
     5,
     0,
     0,
     0,
     -1,
     true},
    // The Dutch hitting rule.
    {"Dutch: no hit before a piece is home or off",
     3,
     {{0, 13, 15}, {1, 8, 1}, {1, 19, 14}},
     5,
     3,
     Drop,
     13,
     8,
     0,
     267,
     0,
     -1,
     false},
    {"Dutch: hit allowed once a piece is off",
     3,
     {{0, 13, 14}, {1, 8, 1}, {1, 19, 14}},
     5,
     3,
     Drop,
     13,
     8,
     -1,
     0,
     1,
     0,
     false},
    {"Backgammon: hit allowed",
     1,
     {{0, 13, 15}, {1, 8, 1}, {1, 19, 14}},
     5,
     3,
     Drop,
     13,
     8,
     -1,
     0,
     1,
     0,
     false},
    // Bearing off: the highest piece on 4, dice 6 and 5.
    {"bear off from the highest point with a larger die",
     1,
     {{0, 4, 2}, {0, 3, 3}, {0, 1, 2}, kP1Home},
     6,
     5,
     Drop,
     4,
     28,
     -1,
     0,
     1,
     1,
     false},
    {"larger die refused below the highest point",
     1,
     {{0, 4, 2}, {0, 3, 3}, {0, 1, 2}, kP1Home},
     6,
     5,
     Drop,
     3,
     28,
     0,
     0,
     0,
     -1,
     false},
    {"exact bear-off refuses the larger die",
     6,
     {{0, 4, 2}, {0, 3, 3}, {0, 1, 2}, kP1Home},
     6,
     5,
     Drop,
     4,
     28,
     0,
     275,
     0,
     -1,
     false},
    {"exact bear-off refuses the larger die lower down",
     6,
     {{0, 4, 2}, {0, 3, 3}, {0, 1, 2}, kP1Home},
     6,
     5,
     Drop,
     3,
     28,
     0,
     275,
     0,
     -1,
     false},
    {"exact bear-off with the exact die",
     6,
     {{0, 5, 2}, {0, 3, 3}, kP1Home},
     6,
     5,
     Drop,
     5,
     28,
     -1,
     0,
     1,
     1,
     false},
    {"exact bear-off: no move inside the home board",
     6,
     {{0, 6, 2}, {0, 3, 3}, kP1Home},
     6,
     5,
     Drop,
     6,
     1,
     0,
     274,
     0,
     -1,
     false},
    {"without exact bear-off a move inside the home board",
     1,
     {{0, 6, 2}, {0, 3, 3}, kP1Home},
     6,
     5,
     Drop,
     6,
     1,
     -1,
     0,
     1,
     1,
     false},
    {"no bear-off before every piece is home",
     1,
     {{0, 7, 1}, {0, 3, 3}, kP1Home},
     6,
     3,
     Drop,
     3,
     28,
     0,
     0,
     0,
     -1,
     false},
    {"no bear-off while a piece is on the start row",
     2,
     {{0, 0, 1}, {0, 3, 3}, {1, 25, 15}},
     6,
     3,
     Drop,
     3,
     28,
     0,
     0,
     0,
     -1,
     false},
    // Off over two dice from the highest point: either die may go first.
    {"5 off with 2 then 4", 1, {{0, 5, 1}, {0, 3, 2}, kP1Home}, 2, 4, Drop, 5, 28, -1, 0, 2, -1, false},
    {"5 off with 4 then 2, dice the other way round",
     1,
     {{0, 5, 1}, {0, 3, 2}, kP1Home},
     4,
     2,
     Drop,
     5,
     28,
     -1,
     0,
     2,
     -1,
     false},
    {"5 off over two dice with a piece left above",
     1,
     {{0, 5, 2}, {0, 3, 2}, kP1Home},
     4,
     2,
     Drop,
     5,
     28,
     0,
     0,
     0,
     -1,
     false},
    // Click-to-move: where a click takes its piece from, and which destinations are refused.
    {"click with two on the bar takes from the bar",
     1,
     {{0, 26, 2}, {0, 13, 13}, kP1Home},
     4,
     2,
     Source,
     0,
     21,
     26,
     0,
     0,
     -1,
     false},
    {"click on the tray bears off from the highest point",
     1,
     {{0, 4, 2}, {0, 3, 3}, kP1Home},
     6,
     5,
     Source,
     0,
     28,
     4,
     0,
     0,
     -1,
     false},
    {"exact bear-off: click on the tray takes the die's point",
     6,
     {{0, 5, 2}, {0, 3, 3}, kP1Home},
     6,
     3,
     Source,
     0,
     28,
     3,
     0,
     0,
     -1,
     false},
    {"click enters from the start row",
     2,
     {{0, 0, 15}, {1, 25, 15}},
     5,
     3,
     Source,
     0,
     20,
     0,
     0,
     0,
     -1,
     false},
    {"click needs a piece at the die's distance",
     1,
     {{0, 13, 15}, kP1Home},
     6,
     5,
     Source,
     0,
     10,
     99,
     0,
     0,
     -1,
     false},
    {"click destination beyond the dice with two on the bar",
     1,
     {{0, 26, 2}, {0, 13, 13}, kP1Home},
     4,
     2,
     Destination,
     0,
     19,
     0,
     78,
     0,
     -1,
     false},
    {"click destination on the other tray",
     1,
     {{0, 13, 15}, kP1Home},
     4,
     2,
     Destination,
     0,
     29,
     0,
     77,
     0,
     -1,
     false},
    {"click destination on a bar", 1, {{0, 13, 15}, kP1Home}, 4, 2, Destination, 0, 27, 0, 78, 0, -1, false},
    {"click destination with five pieces",
     1,
     {{0, 13, 10}, {0, 9, 5}, kP1Home},
     4,
     2,
     Destination,
     0,
     9,
     0,
     303,
     0,
     -1,
     true},
    {"click destination hit under the Dutch rule",
     3,
     {{0, 13, 15}, {1, 9, 1}, {1, 19, 14}},
     4,
     2,
     Destination,
     0,
     9,
     0,
     267,
     0,
     -1,
     false},
    {"click destination held by two",
     1,
     {{0, 13, 15}, {1, 9, 2}, {1, 19, 13}},
     4,
     2,
     Destination,
     0,
     9,
     0,
     78,
     0,
     -1,
     false},
};

// Adds the lifting of a piece, which the board window does in the program, so that drops can be
// tested without a window.
class MoveLegality : public GameFixture {
  protected:
    // As the board window lifts a piece: the top piece of the row goes into hand entry 1.
    static i16 liftTop(i16 row) {
        BoardRow& r = gBoardRows[row];
        // Stacks count from 1, so the entry at index count is the top piece. The row must not be
        // empty.
        const i16 piece = r.stack[r.count];
        r.stack[r.count] = 0;
        r.count -= 1;
        // A row without pieces has no owner. With {0, 5, 1} the lifted piece leaves row 5 free, so
        // it can bear off over both dice; with two pieces on 5 one stays behind and the same move
        // is refused.
        if (r.count == 0) r.owner = 99;
        gPieces[piece].previousRow = gPieces[piece].row;
        gPieces[piece].row = 99;
        // The entry keeps the row the piece came from, beside its number.
        gLiftedPieces[1] = LiftedPiece{piece, row};
        gLiftedCount = 1;
        return piece;
    }
};

// Runs the whole table in one test; the failure text names the case by its what field.
TEST_F(MoveLegality, EdgeCasesOfEveryVariant) {
    for (const Case& c : kCases) {
        // Called again for every case, as the framework does it only once per test. Otherwise a
        // pending error or a used die of one case would reach the next.
        SetUp();
        setRulesForFlavor(c.flavor);
        // Has to follow setRulesForFlavor, which chooses the rules of the variant.
        gRules.fiveMaxOnRow = c.fiveMax ? 255 : 0;
        // The same steps as setPosition, which takes an initializer list and so cannot be given
        // the vector of the case.
        clearPosition();
        for (const Stack& s : c.stacks)
            placePieces(s.player, s.row, s.n);
        fillTrays();
        setRoll(c.d0, c.d1);
        gDiceUsedByMove = 0;
        // -1 stands for no die, because 0 is the index of the first one.
        gDieUsedByMove = -1;
        i16 result = 0;
        switch (c.action) {
        case Lift:
            result = isValidSourceRow(c.from, 0);
            break;
        case Drop: {
            // The piece has to be in the hand before the question is asked: the board judged is
            // the one without it on its source row.
            const i16 piece = liftTop(c.from);
            result = isValidDrop(c.from, c.to, piece);
            // An accepted drop can be found again by its destination, in hand entry 1; after a
            // refusal the search gives 99.
            EXPECT_EQ(findDraggedPiece(c.to), result ? 1 : 99) << c.what;
            break;
        }
        case Source:
            // Works back from the target to a piece. With two on the bar and a roll of 4-2, a
            // click on 21 is 25 - 4, so the answer is 26. Under the exact bear-off with 6 and 3, a
            // click on the tray gives 3, since no piece stands on 6 and the one on 5 fits neither
            // die.
            result = findSourceForDestination(c.to, 0);
            break;
        case Destination:
            // Judges the target alone, before any source is chosen, so the from field of these
            // cases is not used.
            result = isLegalDestination(c.to, 0);
            break;
        }
        EXPECT_EQ(result, c.expected) << c.what;
        // Checked for accepted moves too: they must not leave an error behind.
        EXPECT_EQ(gMoveErrorPending, c.message ? 255 : 0) << c.what;
        if (c.message) {
            EXPECT_EQ(gMoveErrorMessage, c.message) << c.what;
        }
        // A 0 in the table skips the check, as for a drop on the other bar, which is accepted
        // although no die plays it.
        if (c.diceUsed) {
            EXPECT_EQ(gDiceUsedByMove, c.diceUsed) << c.what;
        }
        if (c.dieUsed >= 0) {
            EXPECT_EQ(gDieUsedByMove, c.dieUsed) << c.what;
        }
    }
}

// Pieces in the hand and moves already played share the dice of the roll. With 5-3, two in the
// hand take both dice, and so does one played with one in the hand; either way nothing more can be
// lifted, and no message is given.
TEST_F(MoveLegality, FullHandLiftsNothing) {
    setPosition({{0, 13, 15}, kP1Home});
    setRoll(5, 3);
    gLiftedCount = 2;
    EXPECT_EQ(isValidSourceRow(13, 0), 0);
    EXPECT_EQ(gMoveErrorPending, 0);
    // Record 0 is the one setRoll filled, as this test never moves on to another turn.
    gTurnList[0].diceMovesPlayed = 1;
    gLiftedCount = 1;
    EXPECT_EQ(isValidSourceRow(13, 0), 0);
}

// Three questions about a row as seen by one player: two or more opposing pieces block it, exactly
// one is a blot, and one or more make it the opponent's. Own pieces and empty points answer 0 to
// all three, even the single piece on 5.
TEST_F(MoveLegality, SmallRowTests) {
    setPosition({{0, 13, 13}, {0, 5, 1}, {1, 8, 2}, {1, 9, 1}, {1, 27, 1}, {1, 19, 11}});
    struct Case {
        i16 row;
        i16 blocked, blot, opponent;
    };
    // Row 27 is the opponent's bar: its single piece is a blot, yet the row is blocked as well,
    // unlike the single piece on point 9.
    for (Case c : {Case{8, -1, 0, -1}, Case{9, 0, -1, -1}, Case{5, 0, 0, 0}, Case{13, 0, 0, 0},
                   Case{7, 0, 0, 0}, Case{27, -1, -1, -1}, Case{26, 0, 0, 0}}) {
        EXPECT_EQ(isRowBlocked(0, c.row), c.blocked) << c.row;
        EXPECT_EQ(isOpponentBlot(0, c.row), c.blot) << c.row;
        EXPECT_EQ(isOpponentRow(0, c.row), c.opponent) << c.row;
    }
    // Row 26 is empty here and still blocked for player 1, so the opponent's bar is closed
    // whatever stands on it.
    EXPECT_EQ(isRowBlocked(1, 26), -1);
    EXPECT_EQ(isRowBlocked(1, 13), -1);
}

// Only the five slots of a row are set up, so a taller stack shows its top piece in slot 5.
TEST_F(MoveLegality, MouseOverTheTopPieceFollowsTheStack) {
    // Point 13 stacks downward from the top edge, point 12 upward from the bottom edge.
    gRowRects[13] = Rect{0, 100, 200, 130};
    gRowRects[12] = Rect{300, 100, 500, 130};
    for (i16 slot = 1; slot <= 5; ++slot) {
        // Slot 1 covers 0 to 30 and slot 2 covers 30 to 60. With two pieces on 13 a mouse at 45 is
        // over the top one, and at 75 it is over the empty slot 3.
        gPieceSlotRects[13][slot] =
            Rect{static_cast<i16>((slot - 1) * 30), 100, static_cast<i16>(slot * 30), 130};
        // Counted from the bottom: slot 1 covers 470 to 500 and slot 5 covers 350 to 380. Seven
        // pieces on 12 still have their top in slot 5, so 360 hits and 340 misses.
        gPieceSlotRects[12][slot] =
            Rect{static_cast<i16>(500 - slot * 30), 100, static_cast<i16>(530 - slot * 30), 130};
    }
    setPosition({{0, 13, 2}, {0, 12, 7}, kP1Home});
    struct Case {
        i16 row;
        Point mouse;
        i16 expected;
    };
    for (Case c : {Case{13, {45, 110}, -1}, Case{13, {75, 110}, 0}, Case{12, {360, 110}, -1},
                   Case{12, {340, 110}, 0}, Case{14, {10, 110}, 0}, Case{28, {10, 110}, 0}}) {
        gMousePoint = c.mouse;
        EXPECT_EQ(isMouseOverTopPiece(c.row), c.expected) << c.row << " at " << c.mouse.v;
    }
}

// A game is over once one side has no piece left on the board, and that side has won.
TEST_F(MoveLegality, GameOverWinnerAndResult) {
    setPosition({{1, 19, 2}});
    EXPECT_EQ(isGameOver(), -1);
    EXPECT_EQ(determineWinner(), 0);
    setPosition({{0, 6, 1}});
    EXPECT_EQ(isGameOver(), -1);
    EXPECT_EQ(determineWinner(), 1);
    // Both sides still have a piece, so the game goes on. This position stays for the checks
    // below, where the winner cannot come from the board.
    setPosition({{0, 6, 1}, {1, 19, 1}});
    EXPECT_EQ(isGameOver(), 0);
    // A concession or a drop keeps the stored winner.
    gGameState.endedByDrop = 255;
    gGameState.winner = 1;
    EXPECT_EQ(determineWinner(), 1);
    // Between two humans the one on turn won; the names follow the mirrored board.
    gGameState = GameState{};
    gGameState.twoHumanMode = 255;
    gGameState.names[0] = "Ann";
    gGameState.names[1] = "Bob";
    gGameState.humanToMove = 1;
    gGameState.activePlayer = 0;
    EXPECT_EQ(determineWinner(), 1);
    // determineWinner does more than answer: for humanToMove 1 it also exchanges the names, so
    // that names[0] is the player on turn.
    EXPECT_EQ(gGameState.names[0], "Bob");
}

// Tests isTurnComplete, which does not just answer but moves the game on: it clears the opening
// roll, steps through the stages after an ace-deuce and may open a new turn record.
class TurnComplete : public MoveLegality {
  protected:
    // The roll with every die played.
    static void playedOut(i16 d0, i16 d1) {
        // Comes first, because setRoll marks all dice unused and sets the moves played to 0.
        setRoll(d0, d1);
        TurnRecord& turn = gTurnList[gGameState.turnNumber];
        turn.diceMovesPlayed = turn.diceMovesToPlay;
        // Dice without a value are left alone: on 5-3 only two are marked, on doubles all four.
        for (DieRecord& die : gDice)
            if (die.value) die.used = 255;
        // On 5-5 this gives 20 pips, on 5-3 it gives 8. Equal moved and playable pips mean that
        // nothing is left to play.
        gPipsMoved = static_cast<i16>(d0 == d1 ? 4 * d0 : d0 + d1);
        gPipsToMove = gPipsMoved;
    }
    void SetUp() override {
        MoveLegality::SetUp();
        setPosition({{0, 13, 15}, kP1Home});
        // Must be set before a roll is, since setRoll writes into the record of the current turn.
        gGameState.turnNumber = 3;
        gGameState.moveCount = 10;
        // Left up so that a test can see whether completing the turn takes it down.
        gGameState.openingRollPending = 255;
    }
};

TEST_F(TurnComplete, AnOrdinaryRoll) {
    setRoll(5, 3);
    // Only the 5 has been played and 3 of the 8 pips are left, so the turn goes on and the opening
    // flag stays up.
    gPipsMoved = 5;
    gPipsToMove = 8;
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.openingRollPending, 255);
    playedOut(5, 3);
    EXPECT_EQ(isTurnComplete(), -1);
    EXPECT_EQ(gGameState.openingRollPending, 0);
    // Completing the turn also stores the board as it stands, here with all fifteen pieces on 13.
    EXPECT_EQ(gBoardAfterMove[13], 15);
    // Every piece off ends the roll whatever is left.
    setPosition({kP1Home});
    // Nothing moved while 8 pips are still open: only the empty board can end the turn here.
    gPipsMoved = 0;
    EXPECT_EQ(isTurnComplete(), -1);
}

// No pip can be played, so moved and playable are both 0. The turn ends and the chosen doubles are
// lost with it: the state goes back to an ordinary roll.
TEST_F(TurnComplete, ABlockedAceDeuceEndsTheTurn) {
    setRoll(1, 2);
    gGameState.aceVedaduState = kAceDeuceRoll;
    gPipsMoved = 0;
    gPipsToMove = 0;
    EXPECT_EQ(isTurnComplete(), -1);
    EXPECT_EQ(gGameState.aceVedaduState, kOrdinaryRoll);
}

// Follows the whole bonus: the ace-deuce leads to the chosen doubles, and these to another roll by
// the same player, each step announced once.
TEST_F(TurnComplete, AceDeuceThenChosenDoublesThenTheSamePlayerRollsAgain) {
    setRulesVodeVedadu();
    gGameState.aceVedaduState = kAceDeuceRoll;
    playedOut(1, 2);
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kChosenDoubles);
    EXPECT_EQ(gStandInMessageLine, "#259");
    // While the doubles are being chosen, another look at the turn (a click on the dice, the
    // buttons) must not take the ace-deuce for the chosen doubles.
    gStandInMessageLine = "";
    // The played ace-deuce is still in the current record, so each call sees a finished roll and
    // must still not take the next step.
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kChosenDoubles);
    EXPECT_EQ(gGameState.turnNumber, 3);
    EXPECT_EQ(gStandInMessageLine, "");

    // The choice opens a new turn record and rolls the doubles, which are then played out.
    newTurnRecord(0);
    playedOut(5, 5);
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kOrdinaryRoll);
    EXPECT_EQ(gStandInMessageLine, "#256");
    EXPECT_EQ(gGameState.turnNumber, 5);
    EXPECT_EQ(gTurnList[5].player, 0);
    EXPECT_EQ(isButtonEnabled(1), -1);
    EXPECT_EQ(isButtonEnabled(13), 0);
    // Until the next roll the turn is not over.
    EXPECT_EQ(isTurnComplete(), 0);
    // A repeated call must not open a sixth turn.
    EXPECT_EQ(gGameState.turnNumber, 5);
}

// Here another step comes between the chosen doubles and the extra roll: doubles of the opposite
// face, which are not rolled but set beforehand.
TEST_F(TurnComplete, EuropeanVariantAddsTheComplementaryDoubles) {
    setRulesEuropeanVodeVedadu();
    gGameState.aceVedaduState = kChosenDoubles;
    playedOut(5, 5);
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kComplementaryDoubles);
    EXPECT_EQ(gStandInMessageLine, "#319");
    EXPECT_EQ(gForcedDicePending, 255);
    // Opposite faces add up to seven, so after 5-5 the forced dice are 7 - 5 = 2.
    EXPECT_EQ(gForcedDice[0].value, 2);
    EXPECT_EQ(gForcedDice[1].value, 2);
    // While the forced dice wait to be played, asking again must not skip their stage.
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kComplementaryDoubles);

    // The complementary doubles played out: another roll, for the human on turn in two-human play.
    gGameState.twoHumanMode = 255;
    gGameState.humanToMove = 1;
    playedOut(2, 2);
    EXPECT_EQ(isTurnComplete(), 0);
    EXPECT_EQ(gGameState.aceVedaduState, kOrdinaryRoll);
    EXPECT_EQ(gStandInMessageLine, "#256");
    // In two-human play the new record goes to humanToMove, here 1; in the test above, against the
    // computer, it went to player 0.
    EXPECT_EQ(gTurnList[gGameState.turnNumber].player, 1);
}

} // namespace
