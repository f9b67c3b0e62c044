#include "doubling/BearOffSolver.h"

#include "evaluation/EvaluateMove.h"
#include "evaluation/PositionAnalysis.h"

i16 gSolverDice[4] = {};
i16 gSolverRearRow = 0;
i16 gSolverPieces = 0;
u8 gSolveForOpp = 0;
i16 gBearOffAll = 0;
i16 gOwnBearOffRolls = 100;
i16 gOppBearOffRolls = 100;

namespace {

// The search's private state; steps are numbered 1-4.
struct SolverState {
    SignedBoard board;
    i16 stepFrom[6];
    i16 stepDie[6];
    i16 steps;     // 2, or 4 for doubles; lowered as the search gives up on full plays
    bool swapped;  // the two dice of a non-double are in the other order
    bool playDone; // the previous candidate was a complete play
    bool ended;
    i16 piecesToGo;   // pieces still to bear off in the current play
    i16 pipsUsed;     // by the candidate being tried
    i16 pipsLastPlay; // by the candidate tried before
};

SolverState st;

bool isDouble() {
    return gSolverDice[2] != 0;
}

void solverSwapOrEnd() {
    if (!isDouble() && !st.swapped) {
        st.swapped = true;
        st.stepDie[1] = gSolverDice[1];
        st.stepDie[2] = gSolverDice[0];
        return;
    }
    if (st.swapped) {
        st.swapped = false;
        st.stepDie[1] = gSolverDice[0];
        st.stepDie[2] = gSolverDice[1];
    }
    --st.steps;
    if (st.steps <= 0 || st.pipsLastPlay != 0) st.ended = true;
}

// The from-rows as an odometer: this step and all later ones start again at the rear row, the
// step before moves one row down, carrying further back when it is at row 1.
void solverBacktrack(i16 step) {
    for (int k = step; k <= 4; ++k)
        st.stepFrom[k] = gSolverRearRow;
    for (int k = step - 1;; --k) {
        if (k < 1) {
            solverSwapOrEnd();
            return;
        }
        if (st.stepFrom[k] > 1) {
            --st.stepFrom[k];
            return;
        }
        st.stepFrom[k] = gSolverRearRow;
    }
}

enum class StepResult { Played, Blocked, Refused };

StepResult solverTryBearOff(i16 row, bool higherDie) {
    for (int r = 7; r <= gSolverRearRow; ++r)
        if (st.board[r] < 0) return StepResult::Refused;
    if (higherDie)
        for (int r = row + 1; r <= gSolverRearRow; ++r)
            if (st.board[r] < 0) return StepResult::Refused;
    ++st.board[row];
    --st.piecesToGo;
    return StepResult::Played;
}

StepResult solverTryStep(i16 step, i16 row) {
    i16 die = st.stepDie[step];
    int to = row - die;
    if (to <= 0) return solverTryBearOff(row, to < 0);
    if (st.board[to] >= 2) return StepResult::Blocked;
    if (st.board[to] == 1) {
        st.board[to] = 0;
        ++st.board[27];
    }
    ++st.board[row];
    --st.board[to];
    return StepResult::Played;
}

void solverNextCandidate() {
    // 1. After a complete play only move on to the next one.
    if (st.playDone) {
        st.playDone = false;
        if (--st.stepFrom[st.steps] <= 0) solverBacktrack(st.steps);
        return;
    }

    // 2. A fresh copy of the rows the search may touch.
    const SignedBoard& source = gSolveForOpp != 0 ? gEvalBoardFlipped : gEvalBoardWork;
    for (int r = 0; r <= gSolverRearRow; ++r)
        st.board[r] = source[r];
    st.pipsUsed = 0;

    // 3. Each step from its from-row downwards, each set of moves once per die order.
    for (i16 step = 1; step <= st.steps && st.piecesToGo > 0; ++step) {
        if (step > 1) {
            i16 limit = static_cast<i16>(st.swapped ? st.stepFrom[step - 1] - 1 : st.stepFrom[step - 1]);
            if (st.stepFrom[step] > limit) st.stepFrom[step] = limit;
        }
        bool played = false;
        for (i16 row = st.stepFrom[step]; row >= 1; --row) {
            if (st.board[row] >= 0) continue;
            StepResult result = solverTryStep(step, row);
            if (result == StepResult::Blocked) continue;
            if (result == StepResult::Refused) break;
            st.stepFrom[step] = row;
            played = true;
            break;
        }
        if (!played) {
            solverBacktrack(step);
            return;
        }
        st.pipsUsed = static_cast<i16>(st.pipsUsed + st.stepDie[step]);
    }

    // 4. A shorter play than the last one means the full plays are used up. A complete play moves
    // the last step on at the next call.
    if (st.pipsUsed < st.pipsLastPlay) {
        solverSwapOrEnd();
        return;
    }
    st.playDone = true;
    if (st.piecesToGo == 0) gBearOffAll = -1;
}

} // namespace

void solveBearOff() {
    // 1.
    for (int k = 1; k <= 4; ++k) {
        st.stepDie[k] = gSolverDice[k - 1];
        st.stepFrom[k] = gSolverRearRow;
    }
    st.steps = isDouble() ? 4 : 2;
    st.swapped = false;
    st.playDone = false;
    st.ended = false;
    st.pipsLastPlay = 0;
    st.pipsUsed = 0;
    for (int i = 0; i <= 25; ++i)
        gEvalBoardFlipped[i] = static_cast<i16>(-gEvalBoardIn[25 - i]);

    // 2.
    while (!st.ended && gBearOffAll == 0) {
        st.piecesToGo = gSolverPieces;
        solverNextCandidate();
        st.pipsLastPlay = st.pipsUsed;
    }
}

i16 countBearOffRolls() {
    i16 count = 0;
    for (i16 first = 1; first <= 6; ++first)
        for (i16 second = 1; second <= 6; ++second) {
            gSolverDice[0] = first;
            gSolverDice[1] = second;
            gSolverDice[2] = gSolverDice[3] = first == second ? first : 0;
            gBearOffAll = 0;
            solveBearOff();
            if (gBearOffAll != 0) ++count;
        }
    return count;
}

void setBearOffCounts() {
    i16 oppCount = 100;
    if (gPiecesLeft[0] < 5) {
        gSolverRearRow = gOppRearRowFlipped;
        gSolverPieces = gPiecesLeft[0];
        gSolveForOpp = 255;
        oppCount = countBearOffRolls();
        gSolveForOpp = 0;
    }
    i16 ownCount = 100;
    if (gPiecesLeft[1] < 5) {
        gSolverRearRow = gOwnRearRow;
        gSolverPieces = gPiecesLeft[1];
        ownCount = countBearOffRolls();
    }
    gOwnBearOffRolls = ownCount;
    gOppBearOffRolls = oppCount;
}
