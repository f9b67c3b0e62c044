/*
 * Decides which pieces may be lifted and where they may be dropped, and when a turn and a game are
 * over. A pick-up is judged by canPickUpFromRow and then isValidSourceRow; a drop goes from
 * findDraggedPiece through isValidDrop to isLegalMove, which compares the distance with the unused
 * dice. The tests share the board rows, the dice, the lifted pieces and the turn records. Some
 * refusals leave a message, and a move that isLegalMove accepts leaves the number of dice it
 * takes. isTurnComplete may start a further roll, and determineResult reads the stored winner,
 * which has to be set first.
 */
#include "engine/MoveLegality.h"

#include "board/StandIns.h"
#include "dialogs/StandIns.h"
#include "engine/Dice.h"
#include "engine/GameState.h"
#include "engine/Position.h"
#include "engine/Rules.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "platform/Events.h"
#include "shell/StandIns.h"
#include "skins/BoardLayout.h"

u8 gMoveErrorPending = 0;
i16 gMoveErrorMessage = 0;
i16 gDiceUsedByMove = 0;
i16 gDieUsedByMove = 0;

namespace {

constexpr u8 kSweep = 3;
constexpr u8 kClickToMove = 4;

i16 flag(bool b) {
    return b ? -1 : 0;
}

// Returns 0 so that a test can note its message and refuse in one statement. The tests below set
// the flag but do not clear it.
i16 refuse(i16 message) {
    gMoveErrorPending = 255;
    gMoveErrorMessage = message;
    return 0;
}

bool inSetup() {
    return gSetupMode != 0;
}
bool validRow(i16 row) {
    return row >= 0 && row <= 29;
}
bool validPiece(i16 piece) {
    return piece >= 1 && piece <= kPieceCount;
}
// Any value other than 1 counts as player 0, so the result can serve as a player index and in 1 -
// activePlayer().
i16 activePlayer() {
    return gGameState.activePlayer == 1 ? 1 : 0;
}
i16 otherPlayer() {
    return static_cast<i16>(1 - activePlayer());
}

// A die can be played when it is unused and shows a face; a die of 0 (an exhausted dice file)
// never takes part in a move.
bool dieAvailable(int k) {
    return gDice[k].used == 0 && gDice[k].value >= 1 && gDice[k].value <= 6;
}
// A used die counts as 0, so it drops out of sums and loses comparisons without a separate test.
i16 availableValue(int k) {
    return dieAvailable(k) ? gDice[k].value : 0;
}

i16 largerOfFirstTwo() {
    i16 a = availableValue(0);
    i16 b = availableValue(1);
    return a > b ? a : b;
}

// This is also the limit on pieces in hand during play: no further piece is lifted once
// gLiftedCount reaches it.
i16 remainingDiceMoves() {
    const TurnRecord& turn = gTurnList[gGameState.turnNumber];
    return static_cast<i16>(turn.diceMovesToPlay - turn.diceMovesPlayed);
}

// False for an empty row, whatever its owner field says, and for a row outside 0 to 29, so callers
// may pass a computed row such as pf - 2 * d.
bool ownedBy(i16 row, i16 player) {
    return validRow(row) && gBoardRows[row].count > 0 && gBoardRows[row].owner == player;
}
bool ownedByOther(i16 row) {
    return ownedBy(row, otherPlayer());
}
// Reads the row without a range check; callers test validRow first.
bool holdsForeignPieces(i16 row, i16 player) {
    return gBoardRows[row].count > 0 && gBoardRows[row].owner != player;
}
bool crowded(i16 row, i16 piece, i16 steps) {
    return checkCrowdedRowDrop(row, piece, steps) != 0;
}

// The rows of player 0's home board that hold its own pieces, highest first.
i16 highestHomePoint(i16 player, i16 below) {
    // The limit is exclusive: 7 starts the search at point 6, and passing the point just found
    // gives the next lower one. A result of 0 means there is none.
    for (i16 point = static_cast<i16>(below - 1); point >= 1; --point)
        if (ownedBy(point, player)) return point;
    return 0;
}

bool anyPieceOutsideHome(i16 player) {
    // Covers points 7 to 24 only, so findBearOffSource tests the bar and the start row separately.
    for (i16 point = 7; point <= 24; ++point)
        if (ownedBy(point, player)) return true;
    return false;
}

// Pieces in hand (entries 1-4) other than `piece` that were lifted from above row 6.
bool otherLiftedFromAboveHome(i16 piece) {
    for (i16 entry = 1; entry <= 4; ++entry) {
        const LiftedPiece& lifted = gLiftedPieces[entry];
        // 99 marks an empty entry. A piece lifted from the bar counts too, since row 26 is above
        // 6.
        if (lifted.piece != 99 && lifted.piece != piece && lifted.sourceRow > 6) return true;
    }
    return false;
}

} // namespace

i16 isRowBlocked(i16 player, i16 row) {
    if (!validRow(row)) return 0;
    // The other side's bar is closed even when it is empty.
    if (row == (player == 0 ? 27 : 26)) return -1;
    return flag(gBoardRows[row].count > 1 && gBoardRows[row].owner != player);
}

i16 isOpponentBlot(i16 player, i16 row) {
    if (!validRow(row)) return 0;
    return flag(gBoardRows[row].count == 1 && gBoardRows[row].owner != player);
}

i16 isOpponentRow(i16 player, i16 row) {
    if (!validRow(row)) return 0;
    return flag(holdsForeignPieces(row, player));
}

i16 isMouseOverTopPiece(i16 row) {
    if (row < 0 || row > 29) return 0;
    if (row == 28 && !inSetup()) return 0;
    const BoardRow& r = gBoardRows[row];
    if (r.count <= 0) return 0;
    const i16 direction = gMovePrefs.playDirection == 1 ? 1 : 0;
    Rect area;
    Rect slot;
    if (row >= 28) {
        const i16 owner = trayOwner(row);
        area = gTrayRects[owner][direction];
        slot = gTraySlotRects[owner][direction][r.count > 15 ? 15 : r.count];
    } else {
        area = gRowRects[row];
        // The slot index stops at 5, so the top of a row of eight pieces is taken at slot 5.
        slot = gPieceSlotRects[row][r.count > 5 ? 5 : r.count];
    }
    // Pieces stack away from the row's outer edge; the rect ends at the top piece's far edge.
    const bool stacksDownward = row == 29 || row == 0 || (row >= 13 && row <= 24) || row == 26 || row == 27;
    if (stacksDownward)
        area.bottom = slot.bottom;
    else
        area.top = slot.top;
    Rect next;
    nextPieceRect(row, next);
    return flag(ptInRect(gMousePoint, area) && !ptInRect(gMousePoint, next));
}

// Measures from the row the piece came from and adds up all unused dice, so it asks whether this
// one piece would use up the rest of the roll. With 3 and 5 unused, a piece from point 13 matches
// row 5, as 13 - 5 = 8, but not row 10.
i16 diceSumMatchesMove(i16 piece, i16 row) {
    if (!validPiece(piece)) return 0;
    const i16 from = gPieces[piece].previousRow;
    if (from < 0 || from >= kRowCount) return 0;
    i16 sum = 0;
    for (int k = 0; k < 4; ++k)
        sum = static_cast<i16>(sum + availableValue(k));
    return flag(sum == gBoardRows[from].pointNumber - row);
}

i16 checkCrowdedRowDrop(i16 row, i16 piece, i16 steps) {
    // 1. Trays hold any number of pieces.
    if (row < 0 || row > 29) return 0;
    if (!inSetup() && row > 27) return 0;
    // 2. Five pieces make a point full; a move over several dice may not pass the opponent.
    const BoardRow& r = gBoardRows[row];
    // A lone opposing piece makes the row full when steps is 2 or more, but not when it is 1,
    // because a single step may still hit it.
    const bool full = r.count > 4 || (steps > 1 && r.count > 0 && r.owner == otherPlayer());
    if (!full) return 0;
    // 3. In sweep mode, over a row's top piece the sweep picks up rather than drops.
    if (isMouseOverTopPiece(row) && gMovePrefs.moveMethod == kSweep && !diceSumMatchesMove(piece, row))
        return 0;
    return -1;
}

i16 countLiftedFromBar() {
    const i16 bar = barRow(activePlayer());
    const i16 last = gLiftedCount > 15 ? 15 : gLiftedCount;
    i16 n = 0;
    for (i16 entry = 1; entry <= last; ++entry)
        if (gLiftedPieces[entry].sourceRow == bar) ++n;
    return n;
}

i16 isValidSourceRow(i16 row, i16 player) {
    if (inSetup()) {
        if (!validRow(row) || gBoardRows[row].count == 0) return 0;
        // With pieces already in hand, set-up adds only pieces of the given side, taken at the top
        // of a row.
        if (gLiftedCount > 0) return flag(gBoardRows[row].owner == player && isMouseOverTopPiece(row));
        return -1;
    }
    // In play the player argument is not used; the mover comes from the game state. The first two
    // steps refuse silently, the next two with a message.
    const i16 mover = activePlayer();
    // 1. Trays are never a source.
    if (row < 0 || row > 27 || gBoardRows[row].count == 0) return 0;
    // 2. A full hand.
    if (gLiftedCount >= remainingDiceMoves()) return 0;
    // 3. The bar first.
    const i16 bar = barRow(mover);
    // Under the five-piece rule a bar piece in hand still counts as waiting, so no other row can
    // be a source meanwhile.
    const bool barWaiting = gBoardRows[bar].count > 0 || (gRules.fiveMaxOnRow && countLiftedFromBar() > 0);
    if (barWaiting && row != bar) return refuse(103);
    // 4. Only the mover's own pieces.
    if (gBoardRows[row].owner != mover) return refuse(157);
    return -1;
}

i16 canPickUpFromRow(i16 row, i16 piece) {
    if (!validPiece(piece)) return 0;
    if (!inSetup()) {
        if (gRules.fiveMaxOnRow && crowded(row, piece, 1)) {
            // In sweep mode crowded() has already let this case pass, so the exception matters for
            // the other move methods: a full row can still give up its top piece.
            if (!(isMouseOverTopPiece(row) && !diceSumMatchesMove(piece, row))) return 0;
        }
        if (gLiftedCount >= remainingDiceMoves()) return 0;
    }
    return isValidSourceRow(row, gPieces[piece].owner);
}

// Judges the row itself. Whether a die reaches it is tested only when several pieces wait on the
// bar.
i16 isLegalDestination(i16 row, i16 player) {
    if (!validRow(row)) return 0;
    const BoardRow& r = gBoardRows[row];
    if (r.count >= 2 && r.owner != player) return refuse(78);
    if (gRules.dutchHittingRule && r.count == 1 && r.owner != player && !hasPieceHomeOrOff(activePlayer()))
        return refuse(267);
    if (row == 29) return refuse(77);
    if (row == 26 || row == 27) return refuse(78);
    // With more than one piece on the bar, an entering piece has only one die to itself, counted
    // from 25. If the larger die is 4, row 21 passes (25 - 21 = 4) and row 20 is refused (5).
    if (gBoardRows[26].count > 1 && largerOfFirstTwo() < 25 - row) return refuse(78);
    if (gRules.fiveMaxOnRow && row >= 1 && row <= 24 && r.count == 5) return refuse(303);
    return -1;
}

// Returns the point to bear off from, or 99 if there is none.
i16 findBearOffSource() {
    const i16 player = activePlayer();
    // 1. Every piece must be home.
    if (anyPieceOutsideHome(player)) return 99;
    if (gBoardRows[barRow(player)].count > 0 || gBoardRows[startRow(player)].count > 0) return 99;
    // 2.
    const i16 hi = highestHomePoint(player, 7);
    if (hi == 0) return 99;
    const i16 second = highestHomePoint(player, hi);
    // 3. Exact bear-off: only the point of a die.
    if (gRules.exactBearOff) {
        for (int k = 0; k < 2; ++k)
            if (dieAvailable(k) && ownedBy(gDice[k].value, player)) return gDice[k].value;
        return 99;
    }
    // 4. A larger die bears off from the highest point; two or more dice may need to pass the
    // next point down first.
    const i16 v0 = availableValue(0);
    const i16 v1 = availableValue(1);
    const i16 gap = static_cast<i16>(hi - second);
    // A larger die is meant here; a piece exactly one die away is found by
    // findSourceForDestination, which adds the die to 0. With hi = 4, an unused 6 gives 4.
    if ((v0 > 0 && v0 > hi) || (v1 > 0 && v1 > hi)) return hi;
    // One die must bring the piece from hi to second or higher before the other takes it off. With
    // pieces on 5 and 2 and dice 3 and 4 the gap is 3, so the 3 moves 5 to 2 and the 4 bears off.
    // With pieces on 5 and 4 the gap is 1 and the answer is 99.
    if (v0 > 0 && v1 > 0 && v0 + v1 > hi) return (second > 0 && (v0 <= gap || v1 <= gap)) ? hi : 99;
    if (!dieAvailable(2)) return 99;
    // Doubles take two steps first and bear off with the third. With 2s, hi = 5 and second = 1, 3
    // * 2 > 5 and 2 * 2 <= 4, so the piece goes from 5 to 3 to 1 and off.
    if (3 * v0 > hi) return (second > 0 && 2 * v0 <= gap) ? hi : 99;
    if (!dieAvailable(3)) return 99;
    if (4 * v0 > hi) return (second > 0 && 3 * v0 <= gap) ? hi : 99;
    return 99;
}

// Works backwards: adding a die to the destination gives the row a piece would have come from. 99
// means no source. Points passed on the way are not tested here but in isLegalMove.
i16 findSourceForDestination(i16 row, i16 player) {
    // 1.
    if (row < 0 || row >= 29) return 99;
    const i16 d = row == 28 ? 0 : row;
    const i16 mover = activePlayer();
    const i16 bar = barRow(mover);
    const bool barHolds = gBoardRows[bar].count > 0;
    // The distance 25 means the bar while it holds pieces, else the start row.
    auto mapped = [&](i16 s) -> i16 {
        if (s == 25) return barHolds ? bar : startRow(player);
        return s;
    };
    auto holdsPlayers = [&](i16 s) { return s >= 0 && s <= 29 && ownedBy(s, player); };
    // 2. Which die is tried first.
    int k = gGameState.openingRollPending ? 1 : 0;
    // Each of these two modifiers swaps the order, so both together leave it as it was.
    if (modifierKeyDown(9)) k = 1 - k;
    if (modifierKeyDown(12)) k = 1 - k;
    // 3. One die.
    i16 found = 99;
    // This modifier skips the single dice, so the search begins with a move over several.
    if (!modifierKeyDown(8)) {
        if (dieAvailable(k)) {
            i16 s = static_cast<i16>(d + gDice[k].value);
            if (s < 26) s = mapped(s);
            // While the bar holds pieces, the die tried first can only bring one in from there.
            if ((s == bar || !barHolds) && holdsPlayers(s)) return s;
        }
        if (d == 0) {
            // No piece stands exactly the first die away, so the bear-off rules get their turn
            // before the other die is tried.
            found = findBearOffSource();
            if (found != 99) return found;
        }
        if (dieAvailable(1 - k)) {
            i16 s = static_cast<i16>(d + gDice[1 - k].value);
            if (s < 26) s = mapped(s);
            if (holdsPlayers(s)) return s;
            if (d == 0) {
                found = findBearOffSource();
                if (found != 99) return found;
            }
        }
    }
    // 4.-5. Several dice.
    auto qualifies = [&](i16 s) {
        if (s < 26) s = mapped(s);
        return (s < 27 && holdsPlayers(s)) ? s : static_cast<i16>(99);
    };
    if (dieAvailable(0) && dieAvailable(1)) {
        // Destination 8 with dice 3 and 5 looks at row 16.
        const i16 s = qualifies(static_cast<i16>(d + gDice[0].value + gDice[1].value));
        if (s != 99) return s;
    }
    if (dieAvailable(2)) {
        const i16 s = qualifies(static_cast<i16>(d + 3 * availableValue(0)));
        // A used die 0 gives a distance of 0, which would name the destination as its own source,
        // so the result counts only while that die is available.
        if (availableValue(0) > 0 && s != 99) return s;
        if (dieAvailable(3)) {
            const i16 s4 = qualifies(static_cast<i16>(d + 4 * availableValue(0)));
            if (availableValue(0) > 0 && s4 != 99) return s4;
        }
    }
    // Still 99 at this point, as any other value was returned at once.
    return found;
}

// Tries one die, then two, three and four, then bearing off with pips to spare, and accepts at the
// first fit. Acceptance sets gDiceUsedByMove; gDieUsedByMove is set only when one die is enough. A
// refusal leaves both as they were.
i16 isLegalMove(i16 from, i16 to, i16 piece) {
    if (!validRow(from) || !validRow(to)) return 0;
    const i16 mover = activePlayer();
    // 1.
    if (gDice[0].value >= 1 && gDice[0].value == gDice[1].value) gDoublesRolled = 255;
    // 2.
    const i16 target = to == 28 ? 0 : to;
    const i16 pf = gBoardRows[from].pointNumber;
    // With the tray taken as point 0, bearing off from point 5 is a distance of 5.
    const i16 distance = static_cast<i16>(pf - target);
    // 3. Sweeping backwards.
    if (gMovePrefs.moveMethod == kSweep && distance < 0) {
        if (gBoardRows[to].count == 0 || gBoardRows[to].owner != mover ||
            gLiftedCount == remainingDiceMoves())
            return refuse(220);
    }
    // 4. Pieces waiting on the bar: no move farther than one die.
    i16 waiting = static_cast<i16>(gBoardRows[26].count + countLiftedFromBar());
    // The moving piece is not one of those left waiting. Outside click-to-move mode, one piece on
    // the bar and a second lifted from it give 1 + 1 - 1 = 1 still waiting, so dice 3 and 5 allow
    // no distance above 5.
    if (from == 26) --waiting;
    if (from == 26 && gMovePrefs.moveMethod == kClickToMove) --waiting;
    if (waiting > 0 && largerOfFirstTwo() < distance) return refuse(78);
    // 5. All pieces home.
    bool allHome = false;
    // allHome is worked out only where bearing off matters. It stays false for other moves, which
    // then return 0 as soon as a needed die is missing. Pieces in hand are judged by the row they
    // came from.
    if (target == 0 || (gRules.exactBearOff && target < 6 && from < 7)) {
        allHome = !anyPieceOutsideHome(mover) && !otherLiftedFromAboveHome(piece);
        if (target == 0 && gBoardRows[startRow(mover)].count > 0) allHome = false;
        if (target == 0 && !allHome) return 0;
    }
    // 6. Exact bear-off.
    if (gRules.exactBearOff && allHome) {
        // Dice do not combine to bear off under this rule: die 0 or die 1 alone must equal the
        // distance.
        if (target == 0) {
            const bool exact = (dieAvailable(0) && gDice[0].value == distance) ||
                               (dieAvailable(1) && gDice[1].value == distance);
            if (!exact) return refuse(275);
        } else if (target >= 1 && target <= 5 && from >= 1 && from <= 6 && gRules.exactBearOffInMoves) {
            return refuse(274);
        }
    }
    // 7.
    i16 dv[4];
    int last = 0;
    for (int k = 0; k < 4; ++k) {
        dv[k] = availableValue(k);
        if (dv[k] > 0) last = k;
    }
    // 8. One die, the highest-numbered that fits.
    for (int k = last; k >= 0; --k) {
        // Starting from the last die keeps the low-numbered ones free, and the steps for several
        // dice read those. On an untouched roll of four 3s, a distance of 3 takes die 3.
        if (dv[k] > 0 && distance == dv[k]) {
            gDiceUsedByMove = 1;
            gDieUsedByMove = static_cast<i16>(k);
            return -1;
        }
    }
    // 9.-10. Two dice, never over a point the opponent holds.
    if ((dv[0] == 0 || dv[1] == 0) && !allHome) return 0;
    if (dv[0] > 0 && dv[1] > 0 && distance == dv[0] + dv[1]) {
        const i16 via0 = static_cast<i16>(pf - dv[0]);
        const i16 via1 = static_cast<i16>(pf - dv[1]);
        // Either order of the dice will do, so the move fails only when both halfway points are
        // held. From point 13 with 3 and 5 these are 10 and 8. A lone opposing piece is enough to
        // hold a point here.
        if (ownedByOther(via0) && ownedByOther(via1)) return 0;
        if (gRules.fiveMaxOnRow && crowded(via0, piece, 2) && crowded(via1, piece, 2)) return 0;
        if (gMovePrefs.moveMethod == kSweep && isMouseOverTopPiece(to)) return 0;
        gDiceUsedByMove = 2;
        return -1;
    }
    // 11.-13. Three or four dice of a doubles roll.
    if (dv[2] == 0 && !allHome) return 0;
    const i16 d = dv[0];
    if (gDoublesRolled && d > 0 && distance == 3 * d) {
        if (dv[1] == 0 || dv[2] == 0) return 0;
        // Equal dice leave a single path, so one held point refuses the move. Three 4s from point
        // 13 pass 9 and 5 before landing on 1.
        if (ownedByOther(static_cast<i16>(pf - d)) || ownedByOther(static_cast<i16>(pf - 2 * d))) return 0;
        if (gRules.fiveMaxOnRow) {
            // Unlike the test for opposing pieces, this loop includes the landing point.
            for (i16 step = 1; step <= 3; ++step)
                if (crowded(static_cast<i16>(pf - step * d), piece, 3)) return 0;
        }
        gDiceUsedByMove = 3;
        return -1;
    }
    if (gDoublesRolled && d > 0 && distance == 4 * d) {
        if (dv[1] == 0 || dv[2] == 0 || dv[3] == 0) return 0;
        for (i16 step = 1; step <= 3; ++step)
            if (ownedByOther(static_cast<i16>(pf - step * d))) return 0;
        if (gRules.fiveMaxOnRow) {
            for (i16 step = 1; step <= 4; ++step)
                if (crowded(static_cast<i16>(pf - step * d), piece, 4)) return 0;
        }
        gDiceUsedByMove = 4;
        return -1;
    }
    // 14.-15. Bearing off with more than the distance, from the highest occupied point only.
    if (!allHome) return 0;
    i16 hi = highestHomePoint(mover, 7);
    for (i16 entry = 1; entry <= 4; ++entry) {
        const LiftedPiece& lifted = gLiftedPieces[entry];
        // A piece in hand still counts at the row it came from; otherwise lifting a higher piece
        // first would let a lower one go off with a larger die.
        if (lifted.piece != 99 && lifted.piece != piece && lifted.sourceRow > hi) hi = lifted.sourceRow;
    }
    if (pf >= hi) {
        // Strictly larger, since an equal die was already taken in step 8. With point 4 the
        // highest, dice 2 and 6 use die 1, the 6.
        if (dv[1] > pf && dv[1] >= hi) {
            gDiceUsedByMove = 1;
            gDieUsedByMove = 1;
            return -1;
        }
        if (dv[0] > pf && dv[0] >= hi) {
            gDiceUsedByMove = 1;
            gDieUsedByMove = 0;
            return -1;
        }
    }
    if (hi > pf) return 0;
    if (distance < dv[0] + dv[1]) {
        // One die to a point no lower than the highest other piece, then off with the other.
        // Either die may go first, so both orders are judged alike.
        const i16 via0 = static_cast<i16>(pf - dv[0]);
        const i16 via1 = static_cast<i16>(pf - dv[1]);
        if (ownedByOther(via0) && ownedByOther(via1)) return 0;
        // From point 5 with dice 3 and 4 and the highest other piece on 2, 5 - 3 = 2 is not below
        // 2, so the 3 moves and the 4 bears off. With another piece on 3 neither order serves.
        if (via0 >= hi || via1 >= hi) {
            gDiceUsedByMove = 2;
            return -1;
        }
        return 0;
    }
    if (dv[2] == 0) return 0;
    if (distance < 3 * d) {
        if (ownedByOther(static_cast<i16>(pf - d)) || ownedByOther(static_cast<i16>(pf - 2 * d))) return 0;
        // The same rule after two steps: 2s from point 5 pass 3 and 1, so no other piece may stand
        // above 1.
        if (pf - 2 * d < hi) return 0;
        gDiceUsedByMove = 3;
        return -1;
    }
    if (dv[3] == 0 || distance >= 4 * d) return 0;
    for (i16 step = 1; step <= 3; ++step)
        if (ownedByOther(static_cast<i16>(pf - step * d))) return 0;
    if (pf - 3 * d < hi) return 0;
    gDiceUsedByMove = 4;
    return -1;
}

i16 isValidDrop(i16 from, i16 to, i16 piece) {
    if (!validPiece(piece)) return 0;
    const i16 pieceOwner = gPieces[piece].owner;
    // 1. Set-up: any free row of the piece's side.
    if (inSetup()) {
        if (!validRow(to)) return 0;
        if (holdsForeignPieces(to, pieceOwner)) return 0;
        if (gRules.backgammonFlavor == kFlavorBackgammon && (to == 0 || to == 25)) return 0;
        if (pieceOwner == 0 && (to == 25 || to == 27 || to == 29)) return 0;
        if (pieceOwner == 1 && (to == 0 || to == 26 || to == 28)) return 0;
        // An empty row needs nothing more. An occupied one goes on to step 3, where sweep mode may
        // pick up instead of dropping.
        if (gBoardRows[to].count == 0) return -1;
    }
    // 2. Put back where it came from.
    if (to == from) {
        // Move methods 1 and 2 can put a piece back whatever the row holds. The others pass here
        // only if the row is empty and otherwise go through the steps below.
        if (gMovePrefs.moveMethod == 1 || gMovePrefs.moveMethod == 2) return -1;
        if (validRow(to) && gBoardRows[to].count == 0) return -1;
    }
    // 3.
    if (inSetup()) {
        if (gMovePrefs.moveMethod != kSweep) return -1;
        if (ownedBy(to, pieceOwner) && isMouseOverTopPiece(to)) return 0;
        return -1;
    }
    // 4. In play.
    const i16 mover = activePlayer();
    if (to < 0) return 0;
    // 4.1 The move routine sends such a piece back to its source.
    if (to > 28 || to == 27 || (to == 26 && gBoardRows[26].count == 0)) return -1;
    if (!validRow(from)) return 0;
    // 4.2
    if (gMovePrefs.moveMethod != kSweep) {
        // Sweep mode is left out because isLegalMove has its own test for moving backwards.
        const i16 distance = to == 28 ? from : static_cast<i16>(gBoardRows[from].pointNumber - to);
        if (distance < 0) return refuse(220);
    }
    // 4.3-4.5
    const BoardRow& target = gBoardRows[to];
    // Tested ahead of isLegalMove so that the refusal carries a message; isLegalMove often returns
    // 0 without one.
    if (target.count > 1 && target.owner == otherPlayer()) return refuse(78);
    if (gRules.dutchHittingRule && target.count == 1 && target.owner != mover && !hasPieceHomeOrOff(mover))
        return refuse(267);
    if (gRules.fiveMaxOnRow && crowded(to, piece, 1)) return refuse(303);
    // 4.6
    if ((to >= 1 && to <= 24) || to == 26 || to == 28) {
        if (gMovePrefs.moveMethod == kSweep && ownedBy(to, mover) && gLiftedCount < remainingDiceMoves() &&
            isMouseOverTopPiece(to)) {
            // Refusing the drop leaves the top piece to be swept up instead. A single piece in
            // hand whose move matches all the unused dice goes on to isLegalMove.
            if (!(gLiftedCount == 1 && diceSumMatchesMove(piece, to))) return 0;
        }
        // Putting a piece back uses no dice; isLegalMove would see a distance of 0, which fits no
        // die.
        if (to == from) return -1;
        return isLegalMove(from, to, piece);
    }
    // 4.7 The start rows.
    return 0;
}

// Returns an entry number in gLiftedPieces, not a piece number, or 99. In play a piece that came
// from this row is preferred unless the mouse is on the row's top piece; after that the entries
// are tried from the highest down.
i16 findDraggedPiece(i16 row) {
    if (!inSetup()) {
        for (i16 entry = 1; entry <= 4; ++entry) {
            const LiftedPiece& lifted = gLiftedPieces[entry];
            if (lifted.piece != 99 && lifted.sourceRow == row && !isMouseOverTopPiece(row)) return entry;
        }
    }
    for (i16 entry = inSetup() ? 15 : 4; entry >= 1; --entry) {
        const LiftedPiece& lifted = gLiftedPieces[entry];
        if (lifted.piece != 99 && isValidDrop(lifted.sourceRow, row, lifted.piece)) return entry;
    }
    return 99;
}

namespace {

// The roll is played out but the turn goes on with another roll: the dice come off the board.
// Its pips no longer count as moved, so a further look at the turn before the next roll cannot
// take the next step of the sequence as well.
void closeRollForNextStep() {
    gPipsMoved = 0;
    eraseDice();
    drawLastRolls(gBoardPort);
}

// The state goes back to ordinary, so playing out the next roll ends the turn unless the state is
// changed again.
void rollAgain(i16 player) {
    gGameState.aceVedaduState = kOrdinaryRoll;
    showMessage(gMessages[256].view(), 255);
    disableRollButtons();
    disableMoveButtons();
    newTurnRecord(player);
    setButtonState(1, -1);
    closeRollForNextStep();
}

} // namespace

// Asking has effects. After an ace-deuce, a call that finds the roll played out moves the sequence
// on by one step and answers 0: chosen doubles, then complementary doubles if that rule is on,
// then another roll. If the pips are used up but the dice moves played differ from those to play,
// the sequence is dropped and the turn ends.
i16 isTurnComplete() {
    GameState& g = gGameState;
    // 1.-3.
    if (gBoardRows[28].count == kPiecesPerPlayer) return -1;
    if (gPipsMoved < gPipsToMove) return 0;
    g.openingRollPending = 0;
    // 4. The steps that follow an ace-deuce.
    const TurnRecord& turn = gTurnList[g.turnNumber];
    if (turn.diceMovesPlayed == turn.diceMovesToPlay) {
        switch (g.aceVedaduState) {
        case kAceDeuceRoll:
            g.aceVedaduState = kChosenDoubles;
            showMessage(gMessages[259].view(), 255);
            closeRollForNextStep();
            getDoubleChoice();
            return 0;
        case kChosenDoubles:
            if (gRules.complementaryDoubles) {
                g.aceVedaduState = kComplementaryDoubles;
                showMessage(gMessages[319].view(), 255);
                const i16 chosen = gDice[0].value;
                // The pip count is cleared directly, since this step does not go through
                // closeRollForNextStep and does not erase the dice here.
                gPipsMoved = 0;
                setComplementaryDouble(chosen);
                return 0;
            }
            rollAgain(g.activePlayer);
            return 0;
        case kComplementaryDoubles:
            rollAgain(g.twoHumanMode ? g.humanToMove : g.activePlayer);
            return 0;
        default:
            break;
        }
    }
    // 5.
    g.aceVedaduState = kOrdinaryRoll;
    convertBoardRowsAfter();
    // A turn with no pips to move has no play to judge.
    if (gLearnMode.learnMode && gPipsToMove > 0) judgeHumanPlay();
    return -1;
}

i16 isGameOver() {
    return flag(gBoardRows[28].count == 15 || gBoardRows[29].count == 15);
}

// After a concession or a drop the winner is already stored. In two-human play this also swaps the
// two names when the active player is not the human to move, so a second call would swap them back
// while those fields still differ.
i16 determineWinner() {
    GameState& g = gGameState;
    if (g.endedByConcession || g.endedByDrop) return g.winner;
    if (g.twoHumanMode) {
        if (g.activePlayer != g.humanToMove) {
            Str255 first = g.names[0];
            g.names[0] = g.names[1];
            g.names[1] = first;
        }
        return g.humanToMove;
    }
    return gBoardRows[29].count == 15 ? 1 : 0;
}

// The loser's bar counts as well as the six home points. A winner other than 0 or 1 gives 0.
i16 loserInWinnersHome(i16 winner) {
    if (winner == 1) {
        for (i16 point = 19; point <= 24; ++point)
            if (ownedBy(point, 0)) return -1;
        return flag(gBoardRows[26].count > 0);
    }
    if (winner == 0) {
        for (i16 point = 1; point <= 6; ++point)
            if (ownedBy(point, 1)) return -1;
        return flag(gBoardRows[27].count > 0);
    }
    return 0;
}

// Reads g.winner, so the winner has to be stored before the call. After a concession or a drop the
// stored result stands and the board is not looked at.
i16 determineResult() {
    const GameState& g = gGameState;
    const i16 loser = static_cast<i16>(1 - g.winner);
    if (g.endedByConcession || g.endedByDrop) return g.result;
    if (gRules.scoringRules != kResultTimesCube) return kSingleGame;
    if ((gRules.jacobyRule && gCube.value == 1) || !gRules.gammonsAllowed) return kSingleGame;
    // A single piece borne off spares the loser a gammon.
    if (gBoardRows[trayRow(loser)].count > 0) return kSingleGame;
    if (!gRules.backgammonsAllowed) return kGammon;
    // In this flavor only a piece on the bar makes a backgammon; one left in the winner's home
    // does not.
    if (gRules.backgammonFlavor == kFlavorSheshBesh)
        return gBoardRows[barRow(loser)].count > 0 ? kBackgammon : kGammon;
    return loserInWinnersHome(g.winner) ? kBackgammon : kGammon;
}
