// Inside the platform layer only: what a GWorld, a region and a picture are made of.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>

#include "platform/Images.h"

struct GWorld {
    QImage image; // Format_RGB32; pixel (0,0) is the bounds' top-left
    Rect bounds;
    i16 depth = 0;
    RGBColor fore{0, 0, 0};
    RGBColor back{65535, 65535, 65535};
    QRegion clip; // local coordinates
    Point pen;
    i16 penWidth = 1;
    i16 penHeight = 1;
    i16 font = 0;
    i16 size = 0;
    i16 face = 0;
    i16 window = 0; // the window whose port this is, 0 for an offscreen image
};

struct Region {
    QRegion region;
};

struct Picture {
    QImage image; // ARGB32_Premultiplied
};

inline QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
inline Rect fromQRect(const QRect& q) {
    Rect r;
    if (q.isEmpty()) return r;
    r.left = static_cast<i16>(q.left());
    r.top = static_cast<i16>(q.top());
    r.right = static_cast<i16>(q.left() + q.width());
    r.bottom = static_cast<i16>(q.top() + q.height());
    return r;
}
inline QRgb toQRgb(const RGBColor& c) {
    return qRgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}
inline RGBColor fromQRgb(QRgb p) {
    return RGBColor{static_cast<uint16_t>(qRed(p) * 257), static_cast<uint16_t>(qGreen(p) * 257),
                    static_cast<uint16_t>(qBlue(p) * 257)};
}

// Pictures (files, board files, cursors) are decoded only up to this many pixels a side.
constexpr int kMaxPictureSide = 4096;
class QImageReader;
// The reader's image, or a null image when it fails or is larger than kMaxPictureSide a side.
QImage readCappedImage(QImageReader& reader);
QImage decodeCappedImage(std::string_view bytes);

// The QFont a port's font number, size and face stand for.
QFont fontForPort(i16 fontNumber, i16 size, i16 face);
// Called after drawing changed rect (local coordinates) of a world that is a window's port.
extern void (*gWindowPortDrawn)(GWorld* world, const QRect& localRect);
// Gives a window port a new size, keeping the pixels that still fit (new parts white).
void resizeGWorld(GWorld* world, const Rect& bounds);
