// The opening book: the first play of a game from the standard start, listed ahead of the search.
#pragma once

#include "platform/Types.h"

// Lists the book play for the roll (die1, die2 in the order the search received them) with the
// total 99 in both best-move lists. The book is drawn once per game and kept in gGameState.
i16 playOpeningBook(i16 die1, i16 die2);
