// The board description: string list 2000 of a board file or of the program, one "key value"
// line per geometry variable, the pip-count colour and the board's name and author.
#pragma once

#include <string_view>

#include "platform/Types.h"

// Reads the current board's description (kind 1), or notes that a board file has none (kind 2).
i16 readBoardDescription();

// One line of a description; a key that is not known, or an empty one, changes nothing.
void readBoardDescriptionLine(std::string_view line);

// A number as the description's reader takes it: leading blanks skipped, reading stops at the
// first character that cannot continue the number, no number gives 0; truncated toward zero and
// kept in 16 bits without a range check.
i16 readDescriptionNumber(std::string_view text);
