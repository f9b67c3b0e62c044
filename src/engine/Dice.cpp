#include "engine/Dice.h"

#include "board/BoardPicture.h"
#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/DiceFiles.h"
#include "engine/GameRecord.h"
#include "engine/GameState.h"
#include "engine/MoveLegality.h"
#include "engine/NumberForm.h"
#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "platform/Random.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"
#include "shell/ToolboxUtilities.h"
#include "skins/BoardLayout.h"
#include "speech/StandIns.h"

DieRecord gDice[4];
DieRecord gLastRolls[2][2];
DieRecord gForcedDice[2];
u8 gForcedDicePending = 0;
i16 gTypedDice[2] = {};
u8 gDoublesRolled = 0;
i16 gDicePool[kDicePoolSlots + 1] = {};
i32 gDiceRollCounts[2][7][7] = {};
i16 gPipsMoved = 0;

namespace {

// Rows of the tables are per player; anything but 1 counts as player 0.
int side(i16 player) {
    return player == 1 ? 1 : 0;
}

bool isDieValue(i16 d) {
    return d >= 1 && d <= 6;
}

void markDieUsed(int k, MoveRecord& move) {
    gDice[k].used = kByteTrue;
    move.diceUsed[k] = kByteTrue;
    drawUsedDie(static_cast<i16>(k), gBoardPort);
    gPipsMoved = static_cast<i16>(gPipsMoved + gDice[k].value);
}

// Where the two values of a roll came from; the recorded and the forced dice cannot be thrown again.
enum class DiceSource { recorded, forced, typed, table };

// Step 4 of the roll: the two values from the first source that applies. The pool and the table
// give die 1 first during the opening roll.
DiceSource takeDicePair(i16& d0, i16& d1) {
    const GameState& g = gGameState;
    const TurnRecord& current = gTurnList[g.turnNumber];
    if (current.dice[0] != 0 && g.aceVedaduState != kChosenDoubles) {
        const TurnRecord& recorded =
            (gRules.starterRollsAgain && g.openingRollPending) ? gTurnList[0] : current;
        d0 = recorded.dice[0];
        d1 = recorded.dice[1];
        return DiceSource::recorded;
    }
    if (gForcedDicePending) {
        d0 = gForcedDice[0].value;
        d1 = gForcedDice[1].value;
        return DiceSource::forced;
    }
    if (gGeneralPrefs.diceTypedIn) {
        inputDiceRolls();
        d0 = gTypedDice[0];
        d1 = gTypedDice[1];
        return DiceSource::typed;
    }
    if (g.openingRollPending) {
        d1 = nextDie();
        d0 = nextDie();
    } else {
        d0 = nextDie();
        d1 = nextDie();
    }
    return DiceSource::table;
}

// A die outside 1-6 (a typed roll left unpicked, a damaged turn record) is replaced by a die from
// the pool, so that it never reaches the moves or the evaluation; a die of 0 is reported first.
void replaceImpossibleDice(i16& d0, i16& d1) {
    if (isDieValue(d0) && isDieValue(d1)) return;
    if (d0 == 0 || d1 == 0) {
        alertMessage("a die is zero");
        alertMessage(numberForm(gPreRolledIndex).view());
    }
    if (!isDieValue(d0)) d0 = nextPoolDie();
    if (!isDieValue(d1)) d1 = nextPoolDie();
}

} // namespace

i32 randomInt(i32 n) {
    if (n == 0) return 1;
    const i32 r = platformRandom();
    return static_cast<i32>(static_cast<double>(r) / 2147483648.0 * n) + 1;
}

void initDicePool() {
    for (int k = 1; k <= kDicePoolSlots; ++k)
        gDicePool[k] = static_cast<i16>(randomInt(6));
}

i16 nextPoolDie() {
    const i32 k = randomInt(kDicePoolSlots);
    const i16 die = gDicePool[k];
    gDicePool[k] = static_cast<i16>(randomInt(6));
    // A pool that was never filled still gives a die.
    return isDieValue(die) ? die : static_cast<i16>(randomInt(6));
}

i16 nextDie() {
    if ((gGeneralPrefs.useFileDice || gGeneralPrefs.diceFileLoaded) && gPreRolledCount > 0) {
        // Past the last entry stored the table starts again from its first roll.
        if (gPreRolledIndex < 0 || gPreRolledIndex >= gPreRolledCount) gPreRolledIndex = 0;
        ++gPreRolledIndex;
        return gPreRolledDice[gPreRolledIndex];
    }
    return nextPoolDie();
}

i16 openingDieValue(i16 die) {
    return (gRules.aceHighOnOpening && die == 1) ? 7 : die;
}

i16 rollDice() {
    GameState& g = gGameState;
    const bool opening = g.openingRollPending != 0;
    const bool twoHumans = g.twoHumanMode != 0;

    // 1. A fresh turn of pips.
    gPipsMoved = 0;
    setButtonState(5, 0);

    // 2. Blank dice in the roller's colour; the opening roll throws one die for each player.
    for (DieRecord& die : gDice) {
        die.used = 0;
        die.value = 0;
        die.colour = g.activePlayer;
    }
    if (opening) {
        gDice[0].colour = 0;
        gDice[1].colour = 1;
    }

    // 3.
    gDoublesRolled = 0;
    bool counted = false;

    // 4-5. The two values; opening doubles double the cube or are thrown again.
    i16 d0 = 0;
    i16 d1 = 0;
    bool keepStarter = false;
    for (;;) {
        const DiceSource source = takeDicePair(d0, d1);
        replaceImpossibleDice(d0, d1);
        counted = source == DiceSource::table;
        if (!opening || d0 != d1) break;
        if (gRules.cubeUsed && gCube.value < cubeLevelToValue(gRules.autoDoubleMax)) {
            layoutDiceRects();
            gCube.value = static_cast<i16>(gCube.value * 2);
            gDice[0].value = d0;
            gDice[1].value = d1;
            setDiceVisible(-1);
            playDiceSound();
            drawDice(gBoardPort);
            drawCube(gBoardPort);
            showMessage(gMessages[96].view(), kByteTrue);
            setDiceVisible(0);
            eraseDice();
            return 0;
        }
        // Recorded and forced dice would come back the same for ever: they are played as they
        // stand, by the starter already chosen.
        if (source == DiceSource::recorded || source == DiceSource::forced) {
            keepStarter = true;
            break;
        }
    }

    // 6. Who starts.
    TurnRecord& turn = gTurnList[g.turnNumber];
    if (opening) {
        if (g.swapOpeningDice) {
            const i16 swapped = d0;
            d0 = d1;
            d1 = swapped;
            g.swapOpeningDice = 0;
        }
        if (!keepStarter) g.activePlayer = openingDieValue(d0) > openingDieValue(d1) ? 0 : 1;
        turn.player = g.activePlayer;
    }

    // 7. The dice of the roll.
    const bool doubles = d0 == d1;
    gDoublesRolled = doubles ? kByteTrue : 0;
    gDice[0].value = d0;
    gDice[1].value = d1;
    if (doubles) {
        gDice[2].value = d0;
        gDice[3].value = d0;
    }
    const i16 pips = static_cast<i16>(doubles ? 4 * d0 : d0 + d1);

    // 8. Recording.
    if (gRules.starterRollsAgain && opening) {
        gTurnList[0].dice[0] = d0;
        gTurnList[0].dice[1] = d1;
    } else {
        if (opening) {
            gTurnList[0].dice[0] = 0;
            gTurnList[0].dice[1] = 0;
        }
        for (int k = 0; k < 4; ++k)
            turn.dice[k] = gDice[k].value;
    }

    // 9. (Dice outside 1-6 were reported and replaced as they were taken.)

    // 10.
    layoutDiceRects();
    turn.diceMovesToPlay = doubles ? 4 : 2;

    // 11. Previous rolls.
    if (!opening) {
        gLastRolls[side(g.activePlayer)][0].value = d0;
        gLastRolls[side(g.activePlayer)][1].value = d1;
    } else {
        gLastRolls[0][0].value = d0;
        gLastRolls[1][0].value = d1;
        gLastRolls[0][0].used = kByteTrue;
        gLastRolls[1][0].used = kByteTrue;
        gLastRolls[0][1].used = 0;
        gLastRolls[1][1].used = 0;
    }

    // 12. The human to move; in two-human play the starter becomes player 0.
    if (opening) {
        g.humanToMove = g.activePlayer;
        if (twoHumans && g.activePlayer == 1) {
            const Str255 first = g.names[0];
            g.names[0] = g.names[1];
            g.names[1] = first;
        }
    }

    // 13.
    const i16 statsPlayer = twoHumans ? g.humanToMove : g.activePlayer;

    // 14. Ending A: the opening roll only decides who starts.
    if (gRules.starterRollsAgain && opening && !doubles) {
        updateStats(statsPlayer, kStatFirstRollsWon, 1);
        playDiceSound();
        drawDice(gBoardPort);
        waitForSound(gSoundPrefs.diceSoundLength);
        g.diceShown = kByteTrue;
        g.openingShown = kByteTrue;
        drawDice(gBoardPort);
        flushBoardWindow();
        if (twoHumans) g.activePlayer = 0;
        if (g.activePlayer == 1) {
            gWaitForSpeech = kByteTrue;
            showMessage(gMessages[265].view(), kByteTrue);
            pauseSeconds(1.0f);
            g.openingRollPending = 0;
            postGameEvent(kEventComputerTurn);
        } else if (twoHumans) {
            Str255 text = Str63(g.names[g.activePlayer]);
            text += " ";
            text += gMessages[258];
            showMessage(text.view(), kByteTrue);
        } else {
            showMessage(gMessages[258].view(), kByteTrue);
        }
        return 0;
    }

    // 15. Ending B: the roll is played.
    clearStatusText();
    if (twoHumans) g.activePlayer = 0;
    if (counted) ++gDiceRollCounts[side(g.activePlayer)][d0][d1];
    updateStats(statsPlayer, kStatDiceTotals, pips);
    if (opening) updateStats(statsPlayer, kStatFirstRollsWon, 1);
    if (doubles) updateStats(statsPlayer, kStatDoublesRolled, 1);
    setButtonState(1, 0);
    setButtonState(4, 0);
    if (g.activePlayer == 0) {
        setButtonState(6, kTrue);
        showPossibleMoves();
    }
    flushBoardWindow();
    if (!opening) {
        if ((g.aceVedaduState == kChosenDoubles || g.aceVedaduState == kComplementaryDoubles) &&
            g.activePlayer == 0) {
            g.diceShown = kByteTrue;
            drawDice(gBoardPort);
            postGameEvent(kEventHumanTurn);
        }
    } else {
        postGameEvent(g.activePlayer == 1 ? kEventComputerTurn : kEventHumanTurn);
    }
    return 0;
}

void layoutDiceRects() {
    const int active = side(gGameState.activePlayer);
    if (gDoublesRolled) {
        for (int k = 0; k < 4; ++k)
            gDice[k].rect = gDiceSlotRects[active][k];
    } else if (gGameState.openingRollPending) {
        gDice[0].rect = gDiceSlotRects[0][1];
        gDice[1].rect = gDiceSlotRects[1][2];
    } else {
        gDice[0].rect = gDiceSlotRects[active][1];
        gDice[1].rect = gDiceSlotRects[active][2];
    }
}

void setDiceVisible(i16 on) {
    GameState& g = gGameState;
    if (on == 0) {
        g.diceShown = 0;
        for (auto& player : gLastRolls)
            for (DieRecord& die : player)
                die.used = 0;
        return;
    }
    g.diceShown = kByteTrue;
    if (g.openingRollPending) {
        for (auto& player : gLastRolls) {
            player[0].used = kByteTrue;
            player[1].used = 0;
        }
        return;
    }
    // The previous roll of the player whose dice are on the board is hidden.
    const int onBoard = side(g.activePlayer);
    for (int p = 0; p <= 1; ++p)
        for (DieRecord& die : gLastRolls[p])
            die.used = p == onBoard ? kByteTrue : 0;
}

void markDiceUsedForMove() {
    const GameState& g = gGameState;
    TurnRecord& turn = gTurnList[g.turnNumber];
    MoveRecord& move = gMoveList[g.moveCount];
    // 1.
    turn.diceMovesPlayed = static_cast<i16>(turn.diceMovesPlayed + gDiceUsedByMove);
    // 2. A single die of a roll that is not doubles.
    if (gDiceUsedByMove == 1 && !gDoublesRolled) {
        if (gDieUsedByMove >= 0 && gDieUsedByMove <= 3) markDieUsed(gDieUsedByMove, move);
        return;
    }
    // 3. Several dice, or any move on doubles: the highest unused dice first.
    for (int k = gDoublesRolled ? 3 : 1; k >= 0 && gDiceUsedByMove > 0; --k) {
        if (gDice[k].used) continue;
        markDieUsed(k, move);
        --gDiceUsedByMove;
    }
}

void redrawUsedDiceOfMove() {
    const MoveRecord& move = gMoveList[gGameState.moveCount];
    for (int k = 0; k < 4; ++k) {
        if (!move.diceUsed[k]) continue;
        gDice[k].used = kByteTrue;
        drawUsedDie(static_cast<i16>(k), gBoardPort);
    }
}

void drawDice(GWorld* port) {
    if (gSetupMode) return;
    if (gGameState.diceShown && !gGameState.takingBack) {
        for (int k = 0; k < 4; ++k) {
            if (gDice[k].value <= 0) continue;
            if (gDice[k].used)
                drawUsedDie(static_cast<i16>(k), port);
            else
                drawDie(static_cast<i16>(k), port);
        }
    }
    drawLastRolls(port);
}

// A die without a face (0 before the first roll) is not drawn.
void drawDie(i16 die, GWorld* port) {
    if (gSetupMode || gGameState.takingBack || die < 0 || die > 3 || !isDieValue(gDice[die].value)) return;
    drawDieFace(gDice[die], static_cast<i16>(side(gDice[die].colour)), false, gDice[die].rect, port);
}

void drawUsedDie(i16 die, GWorld* port) {
    if (gSetupMode || die < 0 || die > 3 || !isDieValue(gDice[die].value)) return;
    drawDieFace(gDice[die], static_cast<i16>(side(gDice[die].colour)), true, gDice[die].rect, port);
}

void drawLastRollDie(i16 player, i16 die, GWorld* port) {
    if (gSetupMode) return;
    const int p = side(player);
    const int d = die == 1 ? 1 : 0;
    if (!isDieValue(gLastRolls[p][d].value)) return;
    drawDieFace(gLastRolls[p][d], static_cast<i16>(p), false,
                gLastRollRects[side(gMovePrefs.playDirection)][p][d], port);
}

void drawLastRolls(GWorld* port) {
    if (gSetupMode) return;
    for (int p = 0; p <= 1; ++p)
        for (int d = 0; d <= 1; ++d) {
            if (gLastRolls[p][d].used)
                restoreBoardBehind(gLastRollRects[side(gMovePrefs.playDirection)][p][d], port);
            else
                drawLastRollDie(static_cast<i16>(p), static_cast<i16>(d), port);
        }
}

void eraseLastRolls(GWorld* port) {
    for (int p = 0; p <= 1; ++p)
        for (int d = 0; d <= 1; ++d)
            restoreBoardBehind(gLastRollRects[side(gMovePrefs.playDirection)][p][d], port);
}

void eraseDice() {
    for (const DieRecord& die : gDice)
        if (die.value > 0) restoreBoardBehind(die.rect, gBoardPort);
    setDiceVisible(0);
    flushBoardWindow();
}

void flashRandomDice() {
    for (int k = 0; k <= 1; ++k) {
        gDice[k].value = static_cast<i16>(randomInt(6));
        drawDie(static_cast<i16>(k), gBoardPort);
    }
}
