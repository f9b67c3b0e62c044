/*
 * Counts which of the 36 ordered dice rolls let the shooters hit one, two or three blots, then
 * turns the counts into weighted risk parts. HitProbably copies the board into the shared work
 * state w and runs direct, combination and doubles shots, which mark rolls for phase 1 and record
 * shots; pairs and triples of recorded shots then feed phases 2 and 3. blotRiskParts reads the
 * resulting globals afterwards. Because w and the results are global, calls cannot overlap, and
 * each result must be used before the next call.
 */
#include "evaluation/HitProbably.h"

#include "evaluation/BoardShape.h"
#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"

i16 gHitRolls[4] = {};
i16 gHitRollWeights[4] = {};
i16 gDirectShots[7] = {};
i16 gPointOnRolls[25] = {};
i16 gBlotHasShot[25] = {};
i16 gBlotHasComboShot[25] = {};
f32 gBlotRiskBehind = 0;
u8 gNoBlots = 255;
i16 gShooterRearRow = 0;
i16 gHitBlotCount = 0;

f32 gBlotRiskRolls = 0;
f32 gBlotRiskHits = 0;
f32 gBlotRiskOutOfReach = 0;
f32 gBlotRiskPointOn = 0;

namespace {

constexpr int kMaxShots = 200;

struct Shot {
    i16 die;
    i16 steps; // 1 direct; 2-5 a doubles shot of that many moves of the die
    i16 shooterRow;
    i16 target() const { return static_cast<i16>(shooterRow + die * steps); }
};

// Working state of one call; fixed size so that the per-candidate calls allocate nothing.
struct HitWork {
    // Negative entries are the blot side, positive ones the shooters. A shooter on the bar
    // therefore enters with die d on row d, like a normal move from row 0.
    SignedBoard board;    // bar pieces merged into row 0
    i16 bar;              // shooters on their bar
    bool marked[4][7][7]; // [phase][first die][second die]
    Shot shots[kMaxShots];
    int shotCount;
    int shotBlots; // distinct blots with a recorded shot
};

HitWork w;

// Each update of a single-precision value that mixes in whole numbers is done in double.
void addTo(f32& value, double amount) {
    value = static_cast<f32>(static_cast<double>(value) + amount);
}

bool ownPoint(i16 row) {
    return w.board[row] <= -2;
}

// Counts a roll once per phase, in both dice orders: 3-1 adds two rolls, while 3-3 adds one
// because the second pass finds it already marked. The first shooter to mark a roll fixes its
// weight, so the order in which shots are examined affects gHitRollWeights.
void markRoll(int phase, i16 a, i16 b, i16 shooterRow) {
    i16 pointFlag = w.board[shooterRow] == 2 ? 1 : 0;
    i16 weight = static_cast<i16>(gShotWeights[pointFlag][shooterRow] * (40 - shooterRow));
    for (int order = 0; order < 2; ++order) {
        i16 first = order == 0 ? a : b;
        i16 second = order == 0 ? b : a;
        if (w.marked[phase][first][second]) continue;
        w.marked[phase][first][second] = true;
        ++gHitRolls[phase];
        gHitRollWeights[phase] = static_cast<i16>(gHitRollWeights[phase] + weight);
    }
}

void recordShot(i16 die, i16 steps, i16 shooterRow, i16 blotRow) {
    if (w.shotCount < kMaxShots) w.shots[w.shotCount++] = Shot{die, steps, shooterRow};
    // The flag doubles as the test for a new blot, so a row left set from an earlier call would
    // not be counted in shotBlots, and the phases for two and three hits could be dropped.
    if (gBlotHasShot[blotRow] == 0) {
        gBlotHasShot[blotRow] = 1;
        ++w.shotBlots;
    }
}

i16 shooterRowOf(const i16* shooterRows, int k) {
    i16 s = shooterRows[k];
    // Row numbers above 25 stand for the bar, which the work board keeps in row 0.
    return s > 25 ? 0 : s;
}

void directShots(i16 shooterRearRow, int examined, const i16* blotRows) {
    for (int d = 1; d <= 6; ++d)
        gDirectShots[d] = 0;
    for (int i = 1; i <= examined; ++i) {
        i16 b = blotRows[i];
        int largest = b - shooterRearRow < 6 ? b - shooterRearRow : 6;
        if (largest <= 0) continue;
        for (i16 d = 1; d <= largest; ++d) {
            i16 s = static_cast<i16>(b - d);
            // A shooter point of exactly two pieces on rows 19 and up is not broken to hit.
            if (!(w.board[s] > 0) || (s > 18 && w.board[s] == 2)) continue;
            // Counted before the bar is considered, so this includes shots that waiting bar pieces
            // may prevent.
            ++gDirectShots[d];
            if (s > 0 && w.bar < 2) {
                recordShot(d, 1, s, b);
                // With an empty bar every second die works, giving 11 rolls for one die number.
                // With one piece on the bar the other die has to enter it, so rolls whose entry
                // row j is blocked are left out.
                for (i16 j = 1; j <= 6; ++j)
                    if (!(w.bar == 1 && ownPoint(j))) markRoll(1, d, j, s);
            } else if (s > 0 && w.bar <= 3) {
                // Two or three bar pieces use up both dice of a plain roll, so just the double d-d
                // can still hit, and only if row d is open for entry.
                if (!ownPoint(d)) {
                    markRoll(1, d, d, s);
                    // With three on the bar a single move is left after entering, so the shot can
                    // be part of a multiple hit only when the entry itself lands on a blot.
                    if (!(w.bar == 3 && w.board[d] >= 0)) recordShot(d, 1, s, b);
                }
            } else if (s == 0) {
                recordShot(d, 1, 0, b);
                for (i16 j = 1; j <= 6; ++j)
                    markRoll(1, d, j, 0);
            }
        }
    }
}

void combinationShots(i16 shooterRearRow, int examined, const i16* blotRows, i16 shooterCount,
                      const i16* shooterRows) {
    for (int i = 1; i <= examined; ++i) {
        i16 b = blotRows[i];
        int largest = b - shooterRearRow < 12 ? b - shooterRearRow : 12;
        for (int k = 1; k <= shooterCount; ++k) {
            i16 s = shooterRowOf(shooterRows, k);
            int distance = b - s;
            if (distance < 1 || distance > largest) continue;
            // Entering a bar piece takes one die, which leaves too few for a two-dice shot from
            // the board.
            if (s > 0 && w.bar > 0) continue;
            if (s == 0 && w.bar >= 2) continue;
            if (s > 18 && w.board[s] == 2) continue;
            // Keeps both dice within 1 to 6: distance 8 tries first steps 2 to 6, distance 5 tries
            // 1 to 4.
            int low = distance < 7 ? 1 : distance - 6;
            int high = distance < 7 ? distance - 1 : 6;
            for (int j = low; j <= high; ++j) {
                i16 middle = static_cast<i16>(s + j);
                if (ownPoint(middle)) continue;
                markRoll(1, static_cast<i16>(distance - j), static_cast<i16>(j), s);
                gBlotHasComboShot[b] = 1;
                if (w.board[middle] == -1)
                    markRoll(2, static_cast<i16>(distance - j), static_cast<i16>(j), s);
            }
        }
    }
}

void doublesShots(int examined, const i16* blotRows, i16 shooterCount, const i16* shooterRows) {
    for (int i = examined; i >= 1; --i) {
        i16 b = blotRows[i];
        for (int k = shooterCount; k >= 1; --k) {
            i16 s = shooterRowOf(shooterRows, k);
            int distance = b - s;
            if (distance < 1) continue;
            for (i16 e = 1; e <= 6; ++e) {
                if (distance > e) {
                    // Each bar piece costs one of the four moves, but when the shooter is itself
                    // on the bar its entry is already part of its distance, so one move is given
                    // back. Distance 12 with threes needs all four moves; with one other piece on
                    // the bar, 3 * 3 = 9 falls short.
                    int moves = 4 - w.bar + (s == 0 ? 1 : 0);
                    if (s > 0 && w.bar > 0 && ownPoint(e)) moves = 0;
                    if (moves * e < distance || distance % e != 0) continue;
                    int steps = distance / e;
                    // Starts at one for the target; each blot on a stopping row adds another hit
                    // for the same double.
                    int landings = 1;
                    bool open = true;
                    for (int m = 1; m <= steps - 1; ++m) {
                        i16 row = static_cast<i16>(s + m * e);
                        if (ownPoint(row)) {
                            open = false;
                            break;
                        }
                        if (w.board[row] == -1) ++landings;
                    }
                    if (!open) continue;
                    markRoll(1, e, e, s);
                    // Two pieces on one row can each make two moves of the double and land
                    // together on the blot.
                    if (steps == 2 && w.board[s] >= 2) ++gPointOnRolls[b];
                    recordShot(e, static_cast<i16>(steps), s, b);
                    if (landings > 1) markRoll(2, e, e, s);
                    if (landings > 2) markRoll(3, e, e, s);
                } else if (distance == e && w.board[s] >= 2) {
                    ++gPointOnRolls[b];
                }
            }
        }
    }
}

void pairsOfShots() {
    for (int i = 0; i < w.shotCount; ++i) {
        for (int k = i + 1; k < w.shotCount; ++k) {
            const Shot& p = w.shots[i];
            const Shot& q = w.shots[k];
            i16 target = p.target();
            bool bothDirect = p.steps == 1 && q.steps == 1;
            bool equalDice = p.die == q.die;
            // A shooter from the bar already counts its entry among its steps, hence the one taken
            // off. The total has to stay within the four moves of a double.
            int movesNeeded = p.steps + q.steps + w.bar - ((p.shooterRow == 0 || q.shooterRow == 0) ? 1 : 0);
            if (target != q.target()) {
                bool mark = false;
                if (!bothDirect)
                    mark = equalDice && movesNeeded < 5;
                else if (p.shooterRow == q.shooterRow)
                    mark = w.board[p.shooterRow] > 1 && !(w.bar > 0 && p.shooterRow > 0);
                else if (w.bar == 1)
                    mark = p.shooterRow == 0 || q.shooterRow == 0;
                else if (w.bar >= 2)
                    mark = equalDice;
                else
                    mark = true;
                if (mark) markRoll(2, p.die, q.die, q.shooterRow);
            } else if (bothDirect) {
                // Two direct shots at one blot come from different rows and so use different dice,
                // which makes two ordered rolls; the doubles case below is a single roll.
                gPointOnRolls[target] = static_cast<i16>(gPointOnRolls[target] + 2);
            } else if (equalDice && movesNeeded < 5) {
                ++gPointOnRolls[target];
            }
        }
    }
}

// Three hits need a double, since two unequal dice give at most two landings. For each die, shots
// are taken greedily in recorded order while their targets differ and their steps total at most
// four, such as 1 + 1 + 2.
void tripleShots() {
    i16 taken[7] = {};
    i16 movesUsed[7] = {};
    i16 targets[7][3] = {};
    for (int i = 0; i < w.shotCount; ++i) {
        const Shot& shot = w.shots[i];
        i16 e = shot.die;
        if (taken[e] >= 3) continue;
        i16 target = shot.target();
        bool known = false;
        for (int t = 0; t < taken[e]; ++t)
            known = known || targets[e][t] == target;
        if (known || movesUsed[e] + shot.steps >= 5) continue;
        movesUsed[e] = static_cast<i16>(movesUsed[e] + shot.steps);
        targets[e][taken[e]++] = target;
    }
    for (i16 e = 1; e <= 6; ++e)
        if (taken[e] == 3) markRoll(3, e, e, 0);
}

} // namespace

void HitProbably(const SignedBoard& board, i16 shooterRearRow, i16 blotCount, const i16* blotRows,
                 i16 shooterCount, const i16* shooterRows, i16 shooterHomePoints) {
    // 1. The blot count decides whether there is anything to do.
    gBlotRiskBehind = 0;
    if (blotCount <= 0) {
        // The roll counts keep their previous values here, so gNoBlots has to be checked before
        // they are read.
        gNoBlots = 255;
        return;
    }
    gNoBlots = 0;
    gHitBlotCount = blotCount;
    gShooterRearRow = shooterRearRow;
    w.shotCount = 0;
    w.shotBlots = 0;
    for (auto& phase : w.marked)
        for (auto& first : phase)
            for (bool& m : first)
                m = false;
    for (int i = 0; i < 28; ++i)
        w.board[i] = board[i];
    w.board[0] = static_cast<i16>(w.board[0] + w.board[27]);
    w.bar = w.board[27];

    // 2.
    for (int n = 1; n <= 3; ++n)
        gHitRolls[n] = gHitRollWeights[n] = 0;

    // 3. Blots behind every shooter.
    for (int i = 1; i <= blotCount && blotRows[i] < shooterRearRow; ++i)
        addTo(gBlotRiskBehind, 40 - blotRows[i]);

    // 4. Deep back blots the shooters would rather not hit; the list may empty completely.
    int examined = blotCount;
    while (examined >= 1 && blotRows[examined] >= 22) {
        // With three home points a blot on row 24 gives 3 + 1 = 4 and is dropped; with two, row 22
        // gives 2 + 3 = 5 and ends the loop. gHitBlotCount keeps the full count, so blotRiskParts
        // still visits dropped blots.
        if (shooterHomePoints + (25 - blotRows[examined]) > 4) break;
        --examined;
    }

    // 5-7. Phase 1: direct shots, combinations (not with two or more on the bar), doubles.
    directShots(shooterRearRow, examined, blotRows);
    if (w.bar < 2) combinationShots(shooterRearRow, examined, blotRows, shooterCount, shooterRows);
    doublesShots(examined, blotRows, shooterCount, shooterRows);

    // 8. Double hits need two blots with a recorded shot.
    if (w.shotBlots < 2) {
        // Combinations and doubles may already have marked phase 2 by way of a blot on a stopping
        // row, so the counts are cleared, not merely left alone.
        gHitRolls[2] = gHitRollWeights[2] = 0;
    } else {
        pairsOfShots();
    }

    // 9. Triple hits need three.
    if (w.shotBlots <= 2) {
        gHitRolls[3] = gHitRollWeights[3] = 0;
    } else {
        tripleShots();
    }
}

void blotRiskParts() {
    // 1.
    gBlotRiskRolls = gBlotRiskOutOfReach = gBlotRiskHits = gBlotRiskPointOn = 0;
    if (gNoBlots != 0) return;
    // 2.
    for (int n = 1; n <= 3; ++n) {
        // Multiple hits weigh by the square of their number: 11 single and 2 double rolls give 11
        // + 2 * 4 = 19.
        addTo(gBlotRiskRolls, static_cast<double>(gHitRolls[n] * (n * n)));
        addTo(gBlotRiskHits, gHitRollWeights[n] / 36.0 * (n * n));
    }
    // 3. Per own blot.
    for (int i = 1; i <= gHitBlotCount; ++i) {
        i16 b = gOwnBlotRows[i];
        if (b > gShooterRearRow && gBlotHasShot[b] == 0 && gBlotHasComboShot[b] == 0)
            addTo(gBlotRiskOutOfReach, 40 - b);
        addTo(gBlotRiskPointOn, gPointOnRolls[b] / 36.0 * (40 - b));
        // On rows 1 to 6 being pointed on costs extra: 4 rolls on row 5 add 4/36 * 35, then 4/36 *
        // 20.
        if (b < 7) addTo(gBlotRiskPointOn, gPointOnRolls[b] / 36.0 * 20);
    }
    // 4. Scale.
    int oppBar = gEvalBoardWork[27] < 0 ? -gEvalBoardWork[27] : gEvalBoardWork[27];
    gBlotRiskOutOfReach = static_cast<f32>(static_cast<double>(gBlotRiskOutOfReach) / (1 + oppBar) *
                                           static_cast<double>(Brfact12));
    gBlotRiskHits = gBlotRiskHits * Brfact10;
    // Scaled in place, unlike the parts reset above, so a second call without a new HitProbably
    // would shrink it again.
    gBlotRiskBehind = gBlotRiskBehind * Brfact11;
    gBlotRiskPointOn = gBlotRiskPointOn * Brfact13;
}
