/*
 * Rectangle arithmetic on 16-bit edges: sums are made in int and narrowed back, so coordinates
 * have to stay within -32768 to 32767. emptyRect decides what counts as empty for insetting, union
 * and intersection.
 */
#include "platform/Types.h"

#include <algorithm>

void setRect(Rect& r, int left, int top, int right, int bottom) {
    r.left = static_cast<i16>(left);
    r.top = static_cast<i16>(top);
    r.right = static_cast<i16>(right);
    r.bottom = static_cast<i16>(bottom);
}

void offsetRect(Rect& r, int dh, int dv) {
    r.left = static_cast<i16>(r.left + dh);
    r.right = static_cast<i16>(r.right + dh);
    r.top = static_cast<i16>(r.top + dv);
    r.bottom = static_cast<i16>(r.bottom + dv);
}

void insetRect(Rect& r, int dh, int dv) {
    r.left = static_cast<i16>(r.left + dh);
    r.right = static_cast<i16>(r.right - dh);
    r.top = static_cast<i16>(r.top + dv);
    r.bottom = static_cast<i16>(r.bottom - dv);
    if (emptyRect(r)) r = Rect{};
}

bool emptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// An empty operand is skipped, since its edges would otherwise stretch the union. The local u lets
// result be the same object as a or b.
void unionRect(const Rect& a, const Rect& b, Rect& result) {
    if (emptyRect(a)) { result = b; return; }
    if (emptyRect(b)) { result = a; return; }
    Rect u;
    u.top = std::min(a.top, b.top);
    u.left = std::min(a.left, b.left);
    u.bottom = std::max(a.bottom, b.bottom);
    u.right = std::max(a.right, b.right);
    result = u;
}

// Touching rects do not intersect: right edge 10 against left edge 10 gives left 10, right 10,
// which is empty.
bool sectRect(const Rect& a, const Rect& b, Rect& result) {
    Rect s;
    s.top = std::max(a.top, b.top);
    s.left = std::max(a.left, b.left);
    s.bottom = std::min(a.bottom, b.bottom);
    s.right = std::min(a.right, b.right);
    if (emptyRect(s)) { result = Rect{}; return false; }
    result = s;
    return true;
}

bool ptInRect(Point p, const Rect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

bool equalRect(const Rect& a, const Rect& b) { return a == b; }
