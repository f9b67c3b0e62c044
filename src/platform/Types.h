// Plain geometry and colour types of the desktop toolbox, with its conventions:
// rects have exclusive right and bottom edges, points are (v, h).
#pragma once

#include <cstdint>

using i16 = int16_t;
using i32 = int32_t;
using u8 = uint8_t;
using u16 = uint16_t;
using u32 = uint32_t;
using f32 = float;

// Flags as the system stores them: word flags -1 or 0, byte flags 255 or 0; 99 means none.
constexpr i16 kTrue = -1;
constexpr u8 kByteTrue = 255;
constexpr i16 kNone = 99;

struct Point {
    i16 v = 0;
    i16 h = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    i16 top = 0;
    i16 left = 0;
    i16 bottom = 0;
    i16 right = 0;
    bool operator==(const Rect&) const = default;
    i16 width() const { return static_cast<i16>(right - left); }
    i16 height() const { return static_cast<i16>(bottom - top); }
};

// 16-bit components; the 8-bit value of a component is component >> 8.
struct RGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    bool operator==(const RGBColor&) const = default;
};

void setRect(Rect& r, int left, int top, int right, int bottom);
void offsetRect(Rect& r, int dh, int dv);
void insetRect(Rect& r, int dh, int dv);  // an inset that empties the rect leaves it (0,0,0,0)
void unionRect(const Rect& a, const Rect& b, Rect& result);
bool sectRect(const Rect& a, const Rect& b, Rect& result);  // false and (0,0,0,0) when disjoint
bool emptyRect(const Rect& r);
bool ptInRect(Point p, const Rect& r);  // the bottom and right edges are outside
bool equalRect(const Rect& a, const Rect& b);
