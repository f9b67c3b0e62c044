/*
 * Turns numbers into text with a space where a minus sign would stand, or right-aligned in a field
 * of given width.
 */
#include "engine/NumberForm.h"

#include <cmath>
#include <cstdio>
#include <string>

Str255 numberForm(int64_t n) {
    char text[32];
    std::snprintf(text, sizeof text, n < 0 ? "%lld" : " %lld", static_cast<long long>(n));
    return Str255(text);
}

Str255 numberForm(double x) {
    if (x == 0.0 || std::isnan(x)) return Str255(" 0");
    if (std::isinf(x)) return Str255(x < 0 ? "-inf" : " inf");
    // e = k - 1 where 2^k <= |x| < 2^(k+1).
    int binaryExponent = 0;
    std::frexp(std::fabs(x), &binaryExponent); // |x| = m * 2^binaryExponent, 0.5 <= m < 1
    int e = binaryExponent - 2;
    std::string text;
    char buffer[400];
    if (e < -8 || e >= 31) {
        std::snprintf(buffer, sizeof buffer, "%.8e", x);
        text = buffer;
    } else {
        // Larger numbers get fewer decimals: 100 has e = 5, and 60 / 39 truncates to 1, which
        // leaves 9.
        int digits = 10 - (12 * e) / 39; // C++ division truncates toward zero
        if (digits < 1) digits = 1;
        std::snprintf(buffer, sizeof buffer, "%.*f", digits, x);
        text = buffer;
        // At least one decimal was printed, so trimming stops at the point and 100.000000000
        // becomes 100, not 1.
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        if (text == "-0") text = "0";
    }
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return Str255(text);
}

Str255 numberField(int64_t n, int width) {
    char text[48];
    std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(n));
    return Str255(text);
}
