// The text the pip counts are drawn in, and its measure at a size.
#pragma once

#include <string_view>

#include "platform/Types.h"

// Width in pixels of text in the pip counts' font at the given size.
i16 pipCountTextWidth(std::string_view text, i16 size);
// Leaves the current port's text size at size (the layout's search ends there).
void setPipCountTextSize(i16 size);
