// The remaining-rolls race estimate: how many rolls a side still needs to bear all its pieces off
// if no contact were left, corrected for high stacks, empty home points and a lone low piece.
#pragma once

#include "engine/Position.h"
#include "platform/Types.h"

// [0] the side with negative counts on the board last passed, [1] the side with positive counts.
extern f32 gRemainingRolls[2];

void computeRemainingRolls(const SignedBoard& board);

// negativeSide 1 judges the negative counts, 0 the positive ones; the board is not changed.
f32 remainingRolls(i16 homePieces, i16 outsidePips, i16 gaps, i16 outsidePieces, i16 totalPips,
                   const SignedBoard& board, u8 negativeSide);
