// The number form of the program's text output: a blank before a number that is not negative,
// a minus sign before a negative one, nothing after it.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// Whole numbers: " 12", "-3", " 0".
Str255 numberForm(int64_t n);
inline Str255 numberForm(int32_t n) {
    return numberForm(static_cast<int64_t>(n));
}
inline Str255 numberForm(int16_t n) {
    return numberForm(static_cast<int64_t>(n));
}

// Real numbers: fixed-point with as many decimals as the magnitude allows (ten below 32, nine
// below 256, eight below 2048, ...), rounded in the last digit, trailing zeros and a bare point
// dropped, so a whole value has no point; exponent form with nine significant digits below 2^-7
// and from 2^32 up.
Str255 numberForm(double x);

// A whole number right-aligned in a field of the given width, blanks on the left.
Str255 numberField(int64_t n, int width);
