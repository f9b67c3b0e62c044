#include "doubling/RemainingRolls.h"

f32 gRemainingRolls[2] = {};

namespace {

// Stores a double-precision step result in single precision.
f32 single(double v) {
    return static_cast<f32>(v);
}

// The side's signed count on its own point q: its own pieces positive, opposing pieces negative.
int countOn(const SignedBoard& board, int q, u8 negativeSide) {
    return negativeSide != 0 ? -board[q] : board[25 - q];
}

} // namespace

f32 remainingRolls(i16 homePieces, i16 outsidePips, i16 gaps, i16 outsidePieces, i16 totalPips,
                   const SignedBoard& board, u8 negativeSide) {
    // 1. Home rolls.
    f32 h = single(homePieces / 2.2222);
    if (homePieces % 2 != 0) h = single((homePieces + 0.9) / 2.2222);

    // 2. Pieces stacked high in the home board take longer.
    f32 w = 0;
    int c = 0;
    for (int q = 3; q <= 6; ++q) {
        int n = countOn(board, q, negativeSide);
        w = single(static_cast<double>(w) + n * (q + 0.5));
        c += n;
    }
    if (c > 0) h = single(static_cast<double>(h) + 0.046 * w * w / (6.0 * c));

    // 3. Outside rolls.
    f32 o = single(outsidePips / 8.17);
    if (outsidePips > 0) o = single(static_cast<double>(o) + 0.3);

    // 4. Gaps: 0.37, halved for each further gap, shared out over the pieces still outside.
    f32 g = 0;
    if (gaps >= 1) {
        f32 term = single(0.37);
        for (int k = 1; k <= gaps; ++k) {
            g = g + term;
            term = single(static_cast<double>(term) / 2);
        }
        g = single(static_cast<double>(g) / (outsidePieces + 1));
    }

    // 5. A lone low piece below a big stack.
    f32 s = 0;
    for (int q = 1; q <= 5; ++q) {
        if (countOn(board, q, negativeSide) != 1) continue;
        int m = 0;
        for (int above = q + 1; above <= 6; ++above) {
            int n = countOn(board, above, negativeSide);
            if (n > m) m = n;
        }
        if (m > 2) {
            s = single(0.13 + m / 30.0);
            if (s > 0.5f) s = 0.5f;
        }
        break;
    }

    // 6-7. The sum, but never below what the pieces or the pips alone need.
    f32 r = h + o + g + s;
    if (homePieces / 2.25 > r) r = single(homePieces / 2.25);
    if (totalPips / 8.17 > r) r = single(totalPips / 8.17);

    // 8. One piece left: its pips alone.
    if (outsidePieces + homePieces == 1) r = single(totalPips / 8.17);
    return r;
}

void computeRemainingRolls(const SignedBoard& board) {
    // 1. A copy of the counts.
    SignedBoard b;
    for (int i = 0; i < 28; ++i)
        b[i] = board[i];

    // 2-3. Points, with the positive side's gaps on its home points 24 down to 19 and the negative
    // side's on 1 to 6.
    int negHome = 0, negOutside = 0, negOutsidePips = 0, negPips = 0, negGaps = 0;
    int posHome = 0, posOutside = 0, posOutsidePips = 0, posPips = 0, posGaps = 0;
    int run = 0;
    for (int p = 24; p >= 1; --p) {
        int v = b[p];
        if (v < 0) {
            if (p <= 6) {
                negHome += -v;
            } else {
                negOutside += -v;
                negOutsidePips += -v * p;
            }
            negPips += -v * p;
        } else if (v > 0) {
            if (p >= 19) {
                posHome += v;
            } else {
                posOutside += v;
                posOutsidePips += v * (25 - p);
            }
            posPips += v * (25 - p);
        }
        if (p >= 19) {
            if (v <= 0) {
                ++run;
            } else if (p < 24) {
                posGaps += run;
                run = 0;
            }
        }
    }
    run = 0;
    for (int p = 1; p <= 6; ++p) {
        if (b[p] >= 0) {
            ++run;
        } else if (p > 1) {
            negGaps += run;
            run = 0;
        }
    }

    // 4. Bar and start row: 25 pips a piece.
    int negOff = -b[25] - b[26];
    int posOff = b[0] + b[27];
    negOutside += negOff;
    negOutsidePips += 25 * negOff;
    negPips += 25 * negOff;
    posOutside += posOff;
    posOutsidePips += 25 * posOff;
    posPips += 25 * posOff;

    // 5.
    gRemainingRolls[1] =
        remainingRolls(static_cast<i16>(posHome), static_cast<i16>(posOutsidePips), static_cast<i16>(posGaps),
                       static_cast<i16>(posOutside), static_cast<i16>(posPips), b, 0);
    gRemainingRolls[0] =
        remainingRolls(static_cast<i16>(negHome), static_cast<i16>(negOutsidePips), static_cast<i16>(negGaps),
                       static_cast<i16>(negOutside), static_cast<i16>(negPips), b, 1);
}
