/*
 * Draws shapes, text, regions and pictures into the current port, and copies pixels between worlds
 * that are QImages with their own coordinates and drawing state. Drawing calls read colours, pen,
 * font and clip from the port chosen with setGWorld, paint through beginPainter or write pixels
 * directly, and finish in drawn, which reduces one-bit worlds to black and white and then tells
 * the window layer what changed. Copies go through copyPixels, which takes both worlds as
 * arguments but its colours from the current port, so those must be set before the copy. Callers
 * use local coordinates; the offset of the bounds is subtracted wherever an image row or column is
 * addressed directly.
 */
#include "platform/Images.h"
#include "platform/QtText.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ImageInternals.h"

// Stays null until somebody installs a listener; drawn tests it first, so window ports can be
// drawn into before that.
void (*gWindowPortDrawn)(GWorld* world, const QRect& localRect) = nullptr;

namespace {

// Borrowed, not owned. disposeGWorld clears it when the current world goes away; setGWorld stores
// whatever pointer it gets.
GWorld* gCurrentPort = nullptr;
// Colours set while no port is current still count for the next copy.
RGBColor gLooseFore{0, 0, 0};
RGBColor gLooseBack{65535, 65535, 65535};
// Returns a reference so the same helper serves reading and assigning. The reference belongs to
// the port current at this moment, so don't keep it across setGWorld or disposeGWorld.
RGBColor& portFore() {
    return gCurrentPort ? gCurrentPort->fore : gLooseFore;
}
RGBColor& portBack() {
    return gCurrentPort ? gCurrentPort->back : gLooseBack;
}

// At four bytes a pixel, a world of this size on both sides takes 1 GiB.
constexpr int kMaxWorldSide = 16384;

// Keeps the pixels of a one-bit world black or white: dark pixels become black.
void quantise(GWorld* w, const QRect& localRect) {
    // Worlds of screen depth keep their colours untouched.
    if (w->depth != 1) return;
    // Turns local coordinates into image ones: with bounds.left 100, local column 105 is image
    // column 5. Intersecting with the image makes the row access below valid even when the
    // caller's rect sticks out; with no overlap the loops don't run.
    QRect r = localRect.translated(-w->bounds.left, -w->bounds.top).intersected(w->image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(w->image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            QRgb p = row[x];
            // The weights add up to 1000, so the sum runs from 0 to 255000. A grey of 128 gives
            // 128000 and turns white, 127 gives 127000 and turns black. bitMapToRegion uses the
            // same threshold, so both agree on what is dark.
            int lum = qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114;
            row[x] = lum >= 128000 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
}

// The last step of a drawing call, after its painter has ended. Quantising comes before the
// callback so that the window layer sees the final pixels. The rect is passed on as given and may
// reach beyond the clip or the bounds.
void drawn(GWorld* w, const QRect& localRect) {
    if (localRect.isEmpty()) return;
    quantise(w, localRect);
    if (w->window != 0 && gWindowPortDrawn) gWindowPortDrawn(w, localRect);
}

QRect localBounds(const GWorld* w) {
    return toQRect(w->bounds);
}

// A painter on the world in local coordinates, clipped by its clip region.
void beginPainter(QPainter& p, GWorld* w) {
    // The translation must come before the clip, because the clip region is in local coordinates
    // and Qt maps it through the transform in force when it is set. Shapes are drawn without
    // smoothing, while text edges may be grey until drawn quantises a one-bit world.
    p.begin(&w->image);
    p.translate(-w->bounds.left, -w->bounds.top);
    p.setClipRegion(w->clip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// The colour is a parameter, not taken from the port, so that erasing (background) and painting
// (foreground) share this code.
void fillShape(const Rect& r, QRgb colour, bool oval) {
    GWorld* w = gCurrentPort;
    if (!w || emptyRect(r)) return;
    QPainter p;
    beginPainter(p, w);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    if (oval)
        p.drawEllipse(toQRect(r));
    else
        p.fillRect(toQRect(r), QColor(colour));
    p.end();
    drawn(w, toQRect(r));
}

// An ovalW of 0 without oval selects the plain rectangle, built from four filled strips;
// everything else is stroked with a Qt pen.
void frameShape(const Rect& r, bool oval, i16 ovalW = 0, i16 ovalH = 0) {
    GWorld* w = gCurrentPort;
    if (!w || emptyRect(r)) return;
    QRect q = toQRect(r);
    QPainter p;
    beginPainter(p, w);
    QColor c(toQRgb(w->fore));
    if (!oval && ovalW == 0) {
        // The pen lies inside the rect, as the old frame did.
        int pw = std::min<int>(w->penWidth, q.width());
        // Limiting the pen to the rect's size keeps thick strips inside it. QRect::bottom() is the
        // last row, hence the + 1 below: for top 0, height 10 and ph 2, bottom is 9 and the lower
        // strip starts at row 8, covering 8 and 9.
        int ph = std::min<int>(w->penHeight, q.height());
        p.fillRect(QRect(q.left(), q.top(), q.width(), ph), c);
        p.fillRect(QRect(q.left(), q.bottom() - ph + 1, q.width(), ph), c);
        p.fillRect(QRect(q.left(), q.top(), pw, q.height()), c);
        p.fillRect(QRect(q.right() - pw + 1, q.top(), pw, q.height()), c);
    } else {
        // Curved outlines have one thickness, taken from the pen's width; its height is not used
        // here.
        int pw = std::max<int>(1, w->penWidth);
        QPen pen(c);
        pen.setWidth(pw);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt centres a stroke on its path, so the path moves in by half the pen. With edges at 0
        // and 10 and a pen of 2, it runs from 1 to 9 and the stroke covers 0 to 10.
        QRectF inner = QRectF(q).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
        if (oval)
            p.drawEllipse(inner);
        else
            p.drawRoundedRect(inner, ovalW / 2.0, ovalH / 2.0);
    }
    p.end();
    drawn(w, q);
}

QRgb pixelOf(const GWorld* w, int h, int v) {
    int x = h - w->bounds.left;
    int y = v - w->bounds.top;
    // Reading outside the image gives white, so callers need no bounds check of their own.
    if (x < 0 || y < 0 || x >= w->image.width() || y >= w->image.height()) return qRgb(255, 255, 255);
    return reinterpret_cast<const QRgb*>(w->image.constScanLine(y))[x] | 0xFF000000u;
}

} // namespace

// ---- Worlds

GWorldPtr newGWorld(const Rect& bounds, i16 depth) {
    // The subtraction is done in int, so a rect from -20000 to 20000 gives 40000 and is refused by
    // the limit instead of wrapping round in 16 bits.
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0 || width > kMaxWorldSide || height > kMaxWorldSide) return nullptr;
    auto* w = new GWorld;
    w->image = QImage(width, height, QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image, so the half-built world is freed and the
    // caller gets null.
    if (w->image.isNull()) {
        delete w;
        return nullptr;
    }
    // A new QImage has undefined contents until it is filled.
    w->image.fill(qRgb(255, 255, 255));
    w->bounds = bounds;
    // Only one-bit depth is remembered as such; every other request is stored as 0, which
    // gworldDepth reports as 32.
    w->depth = depth == 1 ? 1 : 0;
    w->clip = QRegion(toQRect(bounds));
    return w;
}

// Changes the world in place, so pointers to it stay valid. Old pixels are anchored at the image's
// top-left corner, whatever origin the new bounds have, and what no longer fits is cut off. The
// clip is reset to the new bounds, while pen, colours and font settings stay. The window callback
// is not called from here.
void resizeGWorld(GWorld* w, const Rect& bounds) {
    // At least one pixel each way, because a QImage of zero size would be null and could not be
    // painted on.
    int width = std::max(1, bounds.right - bounds.left);
    int height = std::max(1, bounds.bottom - bounds.top);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    QPainter p(&image);
    p.drawImage(0, 0, w->image);
    p.end();
    w->image = image;
    w->bounds = bounds;
    w->clip = QRegion(toQRect(bounds));
}

void disposeGWorld(GWorldPtr world) {
    if (!world) return;
    // Without this, the next drawing call would go through a dangling pointer.
    if (gCurrentPort == world) gCurrentPort = nullptr;
    delete world;
}

void setGWorld(GWorldPtr world) {
    gCurrentPort = world;
}
GWorldPtr getGWorld() {
    return gCurrentPort;
}
Rect gworldBounds(GWorldPtr world) {
    return world ? world->bounds : Rect{};
}
i16 gworldDepth(GWorldPtr world) {
    return world ? (world->depth == 1 ? 1 : 32) : 0;
}

// ---- Colours

void rgbForeColor(const RGBColor& c) {
    portFore() = c;
}
void rgbBackColor(const RGBColor& c) {
    portBack() = c;
}
void getForeColor(RGBColor& c) {
    c = portFore();
}
void getBackColor(RGBColor& c) {
    c = portBack();
}

void getCPixel(i16 h, i16 v, RGBColor& c) {
    c = gCurrentPort ? fromQRgb(pixelOf(gCurrentPort, h, v)) : kWhiteColor;
}

void setCPixel(i16 h, i16 v, const RGBColor& c) {
    GWorld* w = gCurrentPort;
    // This writes the pixel without a painter, so the clip has to be tested by hand. The bounds
    // test below is still needed, since setClip and clipRect accept regions larger than the world.
    if (!w || !w->clip.contains(QPoint(h, v))) return;
    int x = h - w->bounds.left;
    int y = v - w->bounds.top;
    if (x < 0 || y < 0 || x >= w->image.width() || y >= w->image.height()) return;
    reinterpret_cast<QRgb*>(w->image.scanLine(y))[x] = toQRgb(c);
    drawn(w, QRect(h, v, 1, 1));
}

// Colours keep 8 bits per component, so a value set may not read back the same: 41535 is stored as
// 162 and returns as 162 * 257 = 41634. White is exact, as 255 * 257 = 65535.
RGBColor pixelAt(GWorldPtr world, i16 h, i16 v) {
    return world ? fromQRgb(pixelOf(world, h, v)) : kWhiteColor;
}

// ---- Shapes

void eraseRect(const Rect& r) {
    // The loose colours play no part here: without a port there is nothing to erase.
    if (gCurrentPort) fillShape(r, toQRgb(gCurrentPort->back), false);
}
void paintRect(const Rect& r) {
    if (gCurrentPort) fillShape(r, toQRgb(gCurrentPort->fore), false);
}
void frameRect(const Rect& r) {
    frameShape(r, false);
}

void invertRect(const Rect& r) {
    GWorld* w = gCurrentPort;
    if (!w) return;
    // No painter is involved, so clip and bounds are applied here; the bounds also keep the row
    // pointers below inside the image.
    QRegion area = w->clip.intersected(toQRect(r)).intersected(localBounds(w));
    for (const QRect& q : area) {
        for (int v = q.top(); v <= q.bottom(); ++v) {
            auto* row = reinterpret_cast<QRgb*>(w->image.scanLine(v - w->bounds.top));
            // The XOR flips the three colour bytes and leaves alpha alone, so inverting the same
            // area twice restores it.
            for (int h = q.left(); h <= q.right(); ++h)
                row[h - w->bounds.left] ^= 0x00FFFFFFu;
        }
    }
    drawn(w, toQRect(r));
}

void eraseOval(const Rect& r) {
    if (gCurrentPort) fillShape(r, toQRgb(gCurrentPort->back), true);
}
void paintOval(const Rect& r) {
    if (gCurrentPort) fillShape(r, toQRgb(gCurrentPort->fore), true);
}
void frameOval(const Rect& r) {
    frameShape(r, true);
}

// The oval sizes are full diameters while Qt takes radii, so they are halved: an ovalWidth of 16
// gives corners with a radius of 8.
void paintRoundRect(const Rect& r, i16 ovalWidth, i16 ovalHeight) {
    GWorld* w = gCurrentPort;
    if (!w || emptyRect(r)) return;
    QPainter p;
    beginPainter(p, w);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(toQRgb(w->fore)));
    p.drawRoundedRect(toQRect(r), ovalWidth / 2.0, ovalHeight / 2.0);
    p.end();
    drawn(w, toQRect(r));
}

void frameRoundRect(const Rect& r, i16 ovalWidth, i16 ovalHeight) {
    // A width of 0 would make frameShape draw a plain rectangle, so at least 1 is passed.
    frameShape(r, false, std::max<i16>(ovalWidth, 1), std::max<i16>(ovalHeight, 1));
}

void moveTo(i16 h, i16 v) {
    if (gCurrentPort) gCurrentPort->pen = Point{v, h};
}
void move(i16 dh, i16 dv) {
    if (gCurrentPort) {
        gCurrentPort->pen.h = static_cast<i16>(gCurrentPort->pen.h + dh);
        gCurrentPort->pen.v = static_cast<i16>(gCurrentPort->pen.v + dv);
    }
}

void lineTo(i16 h, i16 v) {
    GWorld* w = gCurrentPort;
    if (!w) return;
    // The start must be saved before the pen moves to the end point. The pen moves even when the
    // clip hides the whole line.
    Point from = w->pen;
    w->pen = Point{v, h};
    QPainter p;
    beginPainter(p, w);
    QColor c(toQRgb(w->fore));
    if (w->penWidth <= 1 && w->penHeight <= 1) {
        // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform.
        p.setPen(QPen(c, 0));
        p.drawLine(from.h, from.v, h, v);
    } else {
        // The pen hangs below and to the right of the line: sweep its rect from end to end.
        QPainterPath path;
        int pw = w->penWidth, ph = w->penHeight;
        path.addRect(from.h, from.v, pw, ph);
        path.addRect(h, v, pw, ph);
        QPolygon sweep;
        sweep << QPoint(from.h, from.v) << QPoint(from.h + pw, from.v) << QPoint(h + pw, v)
              << QPoint(h + pw, v + ph) << QPoint(h, v + ph) << QPoint(from.h, from.v + ph);
        path.addPolygon(sweep);
        // The end rects overlap the swept shape, and the default odd-even rule would leave those
        // overlaps unpainted.
        path.setFillRule(Qt::WindingFill);
        p.setPen(Qt::NoPen);
        p.fillPath(path, c);
    }
    p.end();
    // Smallest and largest coordinates make the rect right for lines in every direction, with the
    // pen's size added: from (10,5) to (2,8) with a 1 by 1 pen it spans (2,5) to (11,9).
    drawn(w, QRect(QPoint(std::min(from.h, h), std::min(from.v, v)),
                   QPoint(std::max(from.h, h) + w->penWidth, std::max(from.v, v) + w->penHeight)));
}

void line(i16 dh, i16 dv) {
    if (gCurrentPort)
        lineTo(static_cast<i16>(gCurrentPort->pen.h + dh), static_cast<i16>(gCurrentPort->pen.v + dv));
}

void penSize(i16 width, i16 height) {
    if (gCurrentPort) {
        // Negative sizes are stored as 0.
        gCurrentPort->penWidth = std::max<i16>(0, width);
        gCurrentPort->penHeight = std::max<i16>(0, height);
    }
}
void penNormal() {
    penSize(1, 1);
}
Point getPen() {
    return gCurrentPort ? gCurrentPort->pen : Point{};
}

// ---- Text

QFont fontForPort(i16 fontNumber, i16 size, i16 face) {
    QString family = QStringLiteral("DejaVu Sans");
    if (fontNumber == kMonacoFont || fontNumber == kCourierFont) family = QStringLiteral("DejaVu Sans Mono");
    if (fontNumber == kNewYorkFont || fontNumber == kTimesFont) family = QStringLiteral("DejaVu Serif");
    QFont font(family);
    // Sizes of 0 and below mean 12 pixels, the same default that getPortTextSize reports.
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold((face & kBold) != 0);
    font.setItalic((face & kItalic) != 0);
    font.setUnderline((face & kUnderline) != 0);
    if (face & kCondense) font.setStretch(QFont::Condensed);
    // Set after condensed, so it wins when a face has both bits.
    if (face & kExtend) font.setStretch(QFont::Expanded);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void textFont(i16 fontNumber) {
    if (gCurrentPort) gCurrentPort->font = fontNumber;
}
void textSize(i16 pixels) {
    if (gCurrentPort) gCurrentPort->size = pixels;
}
void textFace(i16 face) {
    if (gCurrentPort) gCurrentPort->face = face;
}
i16 getPortTextSize() {
    return gCurrentPort ? (gCurrentPort->size > 0 ? gCurrentPort->size : 12) : 12;
}

// Matching ignores case and surrounding blanks. The DejaVu names are accepted too and give a
// number that fontForPort turns back into the same family.
i16 fontNumberForName(std::string_view name) {
    QString n = toQString(name).trimmed().toLower();
    if (n == "geneva") return kGenevaFont;
    if (n == "helvetica" || n == "lucida grande" || n == "dejavu sans") return kHelveticaFont;
    if (n == "monaco") return kMonacoFont;
    if (n == "courier" || n == "dejavu sans mono") return kCourierFont;
    if (n == "times" || n == "dejavu serif") return kTimesFont;
    if (n == "new york") return kNewYorkFont;
    if (n == "system" || n == "chicago") return kSystemFont;
    return kApplicationFont;
}

namespace {

// The font of the last port that drew or measured text; most calls reuse it.
struct PortFont {
    i16 font = -1;
    i16 size = -1;
    i16 face = -1;
    QFont qfont;
    // Empty until the first use, and that, not the -1 values, is what marks the cache as unfilled.
    // QFontMetrics has no default constructor, hence the optional.
    std::optional<QFontMetrics> metrics;
};

// A single entry is shared by all ports and rebuilt when font number, size or face differ from the
// last call. The returned reference is to that entry, so its contents change once text in another
// font is measured or drawn.
const PortFont& currentFont() {
    static PortFont cache;
    i16 font = gCurrentPort ? gCurrentPort->font : 0;
    i16 size = gCurrentPort ? gCurrentPort->size : 12;
    i16 face = gCurrentPort ? gCurrentPort->face : 0;
    if (!cache.metrics || cache.font != font || cache.size != size || cache.face != face) {
        cache.font = font;
        cache.size = size;
        cache.face = face;
        cache.qfont = fontForPort(font, size, face);
        cache.metrics.emplace(cache.qfont);
    }
    return cache;
}

} // namespace

void drawString(std::string_view text) {
    GWorld* w = gCurrentPort;
    if (!w || text.empty()) return;
    const QFont& font = currentFont().qfont;
    // The port has not changed since the line above, so this call finds the same cache entry and
    // both references belong together.
    const QFontMetrics& metrics = *currentFont().metrics;
    QString s = toQString(text);
    int width = metrics.horizontalAdvance(s);
    QPainter p;
    beginPainter(p, w);
    p.setFont(font);
    p.setPen(QColor(toQRgb(w->fore)));
    p.drawText(w->pen.h, w->pen.v, s);
    p.end();
    // The pen is on the baseline, so the changed area starts one ascent above it: pen.v 50 with an
    // ascent of 11 gives 39. It must be reported before the pen moves on, because it is measured
    // from the old position.
    drawn(w, QRect(w->pen.h, w->pen.v - metrics.ascent(), width + 2, metrics.height() + 1));
    w->pen.h = static_cast<i16>(w->pen.h + width);
}

i16 stringWidth(std::string_view text) {
    // Uses the same font and measure as drawString, so the result is the distance the pen would
    // move.
    return static_cast<i16>(currentFont().metrics->horizontalAdvance(toQString(text)));
}

void getFontInfo(FontInfo& info) {
    const QFontMetrics& m = *currentFont().metrics;
    info.ascent = static_cast<i16>(m.ascent());
    info.descent = static_cast<i16>(m.descent());
    info.widMax = static_cast<i16>(m.maxWidth());
    // Some fonts report a negative leading; callers get 0 for those.
    info.leading = static_cast<i16>(std::max(0, m.leading()));
}

void drawTextBox(std::string_view text, const Rect& box, i16 just) {
    GWorld* w = gCurrentPort;
    if (!w || emptyRect(box)) return;
    // Values other than centre and right are treated as left.
    int align = just == kJustCenter ? Qt::AlignHCenter : just == kJustRight ? Qt::AlignRight : Qt::AlignLeft;
    QPainter p;
    beginPainter(p, w);
    p.setFont(fontForPort(w->font, w->size, w->face));
    p.setPen(QColor(toQRgb(w->fore)));
    // Intersecting, not replacing, keeps the port's own clip in force while cutting off text that
    // overflows the box.
    p.setClipRect(toQRect(box), Qt::IntersectClip);
    p.drawText(toQRect(box), align | Qt::AlignTop | Qt::TextWordWrap, toQString(text));
    p.end();
    drawn(w, toQRect(box));
}

// ---- Regions

RgnHandle newRgn() {
    // The caller owns the region and frees it with disposeRgn.
    return new Region;
}
void disposeRgn(RgnHandle rgn) {
    delete rgn;
}
void setEmptyRgn(RgnHandle rgn) {
    if (rgn) rgn->region = QRegion();
}
void rectRgn(RgnHandle rgn, const Rect& r) {
    if (rgn) rgn->region = emptyRect(r) ? QRegion() : QRegion(toQRect(r));
}
void copyRgn(RgnHandle src, RgnHandle dst) {
    if (src && dst) dst->region = src->region;
}
void offsetRgn(RgnHandle rgn, i16 dh, i16 dv) {
    if (rgn) rgn->region.translate(dh, dv);
}
void unionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    // The result is complete before it is assigned, so dst may be the same region as a or b. The
    // other combining functions work the same way.
    if (a && b && dst) dst->region = a->region.united(b->region);
}
void sectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (a && b && dst) dst->region = a->region.intersected(b->region);
}
void diffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (a && b && dst) dst->region = a->region.subtracted(b->region);
}
void xorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (a && b && dst) dst->region = a->region.xored(b->region);
}
bool emptyRgn(RgnHandle rgn) {
    return !rgn || rgn->region.isEmpty();
}
bool ptInRgn(Point p, RgnHandle rgn) {
    return rgn && rgn->region.contains(QPoint(p.h, p.v));
}
Rect getRegionBounds(RgnHandle rgn) {
    return rgn ? fromQRect(rgn->region.boundingRect()) : Rect{};
}

i16 bitMapToRegion(RgnHandle rgn, GWorldPtr world) {
    if (!rgn) return 0;
    // Cleared first, so a null world leaves an empty region and not the old one.
    rgn->region = QRegion();
    if (!world) return 0;
    // Runs of dark pixels, row by row, in the banded order QRegion::setRects expects.
    std::vector<QRect> runs;
    const QImage& img = world->image;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x = 0;
        while (x < img.width()) {
            auto dark = [&](int i) {
                QRgb p = row[i];
                return qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114 < 128000;
            };
            if (!dark(x)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < img.width() && dark(x))
                ++x;
            // One rect per run: dark columns 3 to 5 in row 2 of a world at origin 0,0 give x 3, y
            // 2, width 3, height 1. A run ends only at a light pixel or the row's end, so two in
            // one row never touch, which setRects requires.
            runs.emplace_back(start + world->bounds.left, y + world->bounds.top, x - start, 1);
        }
    }
    rgn->region.setRects(runs.data(), static_cast<int>(runs.size()));
    return 0;
}

void paintRgn(RgnHandle rgn) {
    GWorld* w = gCurrentPort;
    if (!w || !rgn) return;
    QPainter p;
    beginPainter(p, w);
    // Filling the bounding box through this clip paints just the region's pixels, and intersecting
    // respects the port's clip.
    p.setClipRegion(rgn->region, Qt::IntersectClip);
    p.fillRect(rgn->region.boundingRect(), QColor(toQRgb(w->fore)));
    p.end();
    drawn(w, rgn->region.boundingRect());
}

void eraseRgn(RgnHandle rgn) {
    GWorld* w = gCurrentPort;
    if (!w || !rgn) return;
    QPainter p;
    beginPainter(p, w);
    p.setClipRegion(rgn->region, Qt::IntersectClip);
    p.fillRect(rgn->region.boundingRect(), QColor(toQRgb(w->back)));
    p.end();
    drawn(w, rgn->region.boundingRect());
}

void frameRgn(RgnHandle rgn) {
    GWorld* w = gCurrentPort;
    if (!w || !rgn) return;
    // The region's own pixels that touch its outside.
    QRegion inner = rgn->region.intersected(rgn->region.translated(1, 0))
                        .intersected(rgn->region.translated(-1, 0))
                        .intersected(rgn->region.translated(0, 1))
                        .intersected(rgn->region.translated(0, -1));
    // A pixel is inner only if its four direct neighbours belong to the region too. In a 3 by 3
    // square that is the centre alone, leaving an edge of eight pixels. The frame is one pixel
    // thick whatever the pen size.
    QRegion edge = rgn->region.subtracted(inner);
    QPainter p;
    beginPainter(p, w);
    p.setClipRegion(edge, Qt::IntersectClip);
    p.fillRect(edge.boundingRect(), QColor(toQRgb(w->fore)));
    p.end();
    drawn(w, edge.boundingRect());
}

void setClip(RgnHandle rgn) {
    // Stores a copy, so later changes to rgn don't affect the port.
    if (gCurrentPort && rgn) gCurrentPort->clip = rgn->region;
}
void getClip(RgnHandle rgn) {
    if (gCurrentPort && rgn) rgn->region = gCurrentPort->clip;
}
void clipRect(const Rect& r) {
    // An empty rect gives an empty clip, with which copyPixels stops early and setCPixel writes
    // nothing.
    if (gCurrentPort) gCurrentPort->clip = emptyRect(r) ? QRegion() : QRegion(toQRect(r));
}
void clipToWholePort() {
    if (gCurrentPort) gCurrentPort->clip = QRegion(toQRect(gCurrentPort->bounds));
}

// ---- Pictures

namespace {
PicHandle pictureFromImage(QImage image) {
    // Failed or refused decoding arrives as a null image and becomes a null handle here, for files
    // and memory data alike.
    if (image.isNull()) return nullptr;
    auto* pic = new Picture;
    pic->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Qt gives images from files named with @2x a ratio of 2; resetting it makes one picture pixel
    // count as one unit.
    pic->image.setDevicePixelRatio(1.0);
    return pic;
}
} // namespace

QImage readCappedImage(QImageReader& reader) {
    // An orientation tag in the file is not applied, so the picture keeps its stored width and
    // height.
    reader.setAutoTransform(false);
    // A picture file or a board file says its size before it is decoded: a bigger one is refused
    // without allocating for it.
    const QSize size = reader.size();
    // Some formats can't tell their size in advance; those pass here and are measured after
    // decoding. A side of exactly 4096 is allowed.
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return QImage();
    QImage image = reader.read();
    if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) return QImage();
    return image;
}

QImage decodeCappedImage(std::string_view bytes) {
    // fromRawData doesn't copy, so the caller's bytes must stay valid during the call. Decoding is
    // finished before it returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&buffer);
    return readCappedImage(reader);
}

PicHandle loadPictureFile(std::string_view path) {
    QImageReader reader(toQString(path));
    return pictureFromImage(readCappedImage(reader));
}

PicHandle pictureFromData(std::string_view bytes) {
    return pictureFromImage(decodeCappedImage(bytes));
}

void killPicture(PicHandle picture) {
    delete picture;
}

Rect getPictureBounds(PicHandle picture) {
    Rect r;
    if (!picture) return r;
    // The casts can't overflow, because decoding refuses sides above kMaxPictureSide, which is
    // well below the 32767 an i16 can hold.
    r.bottom = static_cast<i16>(picture->image.height());
    r.right = static_cast<i16>(picture->image.width());
    return r;
}

void drawPicture(PicHandle picture, const Rect& r) {
    GWorld* w = gCurrentPort;
    if (!w || !picture || emptyRect(r)) return;
    QPainter p;
    beginPainter(p, w);
    // Scaling takes the nearest pixel and mixes no neighbours. Translucent picture pixels still
    // blend with what is already in the port.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(toQRect(r), picture->image);
    p.end();
    drawn(w, toQRect(r));
}

// ---- Copies

namespace {

// One copy between worlds; mask (when given) lets through only its black pixels.
void copyPixels(GWorld* src, GWorld* mask, GWorld* dst, const Rect& srcRect, const Rect& maskRect,
                const Rect& dstRect, i16 mode, const QRegion* maskRgn) {
    if (!src || !dst || emptyRect(srcRect) || emptyRect(dstRect)) return;
    // Taken from the current port, or from the loose colours when there is none, and not from dst,
    // which may be another world.
    QRgb fore = toQRgb(portFore());
    QRgb back = toQRgb(portBack());
    // With black and white the colourising formula returns the source unchanged, so such copies
    // can skip it.
    const bool plainColours = (fore & 0xFFFFFF) == 0 && (back & 0xFFFFFF) == 0xFFFFFF;
    const uint32_t fore24 = fore & 0xFFFFFFu;
    const uint32_t back24 = back & 0xFFFFFFu;

    // A rectangular clip (the usual case) needs no region arithmetic.
    QRect single;
    QRegion area;
    const bool rectangular = !maskRgn && dst->clip.rectCount() <= 1;
    if (rectangular) {
        // Limiting the area to clip, target rect and bounds up front means destination pixels need
        // no check in the loops; source and mask positions are checked there.
        single = dst->clip.boundingRect().intersected(toQRect(dstRect)).intersected(localBounds(dst));
        if (single.isEmpty()) return;
    } else {
        area = dst->clip.intersected(toQRect(dstRect)).intersected(localBounds(dst));
        if (maskRgn) area = area.intersected(*maskRgn);
        if (area.isEmpty()) return;
    }
    // Lets one loop serve both cases by treating the single rect as a list of one.
    const QRect* rectsBegin = rectangular ? &single : area.begin();
    const QRect* rectsEnd = rectangular ? &single + 1 : area.end();

    const int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
    const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    const int mw = maskRect.right - maskRect.left, mh = maskRect.bottom - maskRect.top;
    const bool sameSize = dw == sw && dh == sh;
    // Copying a world onto itself with overlapping rects needs a snapshot of the source.
    QImage snapshot;
    const QImage* srcImage = &src->image;
    if (src == dst) {
        snapshot = src->image.copy();
        srcImage = &snapshot;
    }

    for (const QRect* rect = rectsBegin; rect != rectsEnd; ++rect) {
        const QRect& q = *rect;
        for (int v = q.top(); v <= q.bottom(); ++v) {
            int dy = v - dstRect.top;
            // Scaling rounds down to the nearest source row: 2 rows stretched to 4 give rows 0, 0,
            // 1, 1. Columns work likewise.
            int sv = srcRect.top + (sameSize ? dy : dy * sh / dh);
            int sy = sv - src->bounds.top;
            // Target rows whose source lies outside the world keep their old pixels.
            if (sy < 0 || sy >= srcImage->height()) continue;
            const auto* srow = reinterpret_cast<const QRgb*>(srcImage->constScanLine(sy));
            const QRgb* mrow = nullptr;
            if (mask) {
                // The mask is scaled from the target by its own rect, so its size may differ from
                // the source's. A mask rect without height uses its top row throughout.
                int mv = maskRect.top + (mh > 0 ? dy * mh / dh : 0);
                int my = mv - mask->bounds.top;
                if (my < 0 || my >= mask->image.height()) continue;
                mrow = reinterpret_cast<const QRgb*>(mask->image.constScanLine(my));
            }
            auto* drow = reinterpret_cast<QRgb*>(dst->image.scanLine(v - dst->bounds.top));
            for (int h = q.left(); h <= q.right(); ++h) {
                int dx = h - dstRect.left;
                int sx = srcRect.left + (sameSize ? dx : dx * sw / dw) - src->bounds.left;
                if (sx < 0 || sx >= srcImage->width()) continue;
                if (mrow) {
                    int mx = maskRect.left + (mw > 0 ? dx * mw / dw : 0) - mask->bounds.left;
                    if (mx < 0 || mx >= mask->image.width()) continue;
                    // Only pure black lets a pixel through; even a very dark grey blocks it. Masks
                    // in one-bit worlds hold nothing but black and white.
                    if ((mrow[mx] & 0xFFFFFFu) != 0) continue;
                }
                uint32_t s = srow[sx] & 0xFFFFFFu;
                QRgb& d = drow[h - dst->bounds.left];
                if (mode == kTransparent) {
                    // The comparison is exact in all three components, and the foreground colour
                    // has no influence in this mode.
                    if (s == back24) continue;
                    d = 0xFF000000u | s;
                } else if (mode == kSrcOr) {
                    // Black source pixels draw in the foreground colour; others leave the destination.
                    if (s == 0) d = 0xFF000000u | fore24;
                } else if (plainColours) {
                    d = 0xFF000000u | s;
                } else {
                    // Colourising: black source takes the foreground, white the background.
                    d = 0xFF000000u | (((~s) & fore24) | (s & back24));
                }
            }
        }
    }
    // Reports the whole area considered, including pixels that the mask or the mode left alone.
    drawn(dst, rectangular ? single : area.boundingRect());
}

// Changes the current port, or the loose colours without one, and the setting outlasts the copy:
// later erasing and copying use it until colours are set again.
void setPortColours(const RGBColor& back) {
    rgbBackColor(back);
    rgbForeColor(kBlackColor);
}

} // namespace

void copyBits(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect, i16 mode,
              RgnHandle maskRgn) {
    // The mask region is in dst's local coordinates, as it is intersected with the target area.
    copyPixels(src, nullptr, dst, srcRect, Rect{}, dstRect, mode, maskRgn ? &maskRgn->region : nullptr);
}

void copyMask(GWorldPtr src, GWorldPtr mask, GWorldPtr dst, const Rect& srcRect, const Rect& maskRect,
              const Rect& dstRect) {
    // Without this test a null mask would reach copyPixels as no mask at all and copy everything.
    if (!mask) return;
    copyPixels(src, mask, dst, srcRect, maskRect, dstRect, kSrcCopy, nullptr);
}

i16 copyBitsPlain(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect) {
    Rect s = srcRect, d = dstRect;
    setPortColours(kWhiteColor);
    copyBits(src, dst, s, d, kSrcCopy);
    return 0;
}

i16 copyBitsGrey(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect) {
    Rect s = srcRect, d = dstRect;
    // 41535 becomes 162 in 8 bits, or A2 in hex. White (FF) comes out as A2 and black stays black;
    // values between are combined bit by bit, so 80 stays 80.
    setPortColours(RGBColor{41535, 41535, 41535});
    copyBits(src, dst, s, d, kSrcCopy);
    // Put back so that later copies and erasing don't come out grey.
    rgbBackColor(kWhiteColor);
    return 0;
}

i16 copyBitsTransparent(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect) {
    Rect s = srcRect, d = dstRect;
    // 65000 becomes 253 in 8 bits, so pixels of 253, 253, 253 are left out while true white, 255,
    // is copied.
    setPortColours(RGBColor{65000, 65000, 65000});
    copyBits(src, dst, s, d, kTransparent);
    return 0;
}

i16 copyBitsTransparentGrey(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect) {
    Rect s = srcRect, d = dstRect;
    // 41120 is 160 * 257, so pixels of 160, 160, 160 are the ones left out.
    setPortColours(RGBColor{41120, 41120, 41120});
    copyBits(src, dst, s, d, kTransparent);
    return 0;
}

i16 copyMaskBlit(GWorldPtr src, GWorldPtr mask, GWorldPtr dst, const Rect& srcRect, const Rect& maskRect,
                 const Rect& dstRect) {
    Rect s = srcRect, m = maskRect, d = dstRect;
    // Black and white make the masked copy keep the source's colours exactly.
    setPortColours(kWhiteColor);
    copyMask(src, mask, dst, s, m, d);
    return 0;
}

// ---- Files

bool saveGWorldImage(GWorldPtr world, std::string_view path, std::string_view format, int quality,
                     const Rect& rect) {
    if (!world) return false;
    QImage image = world->image;
    if (!emptyRect(rect)) {
        // Only the part of rect inside the world is saved, and a rect entirely outside counts as a
        // failure. An empty rect skips this and saves the whole world.
        QRect r = toQRect(rect).translated(-world->bounds.left, -world->bounds.top).intersected(image.rect());
        if (r.isEmpty()) return false;
        image = image.copy(r);
    }
    // QImage::save needs a null-terminated format name, which a string_view doesn't guarantee.
    std::string fmt(format);
    return image.save(toQString(path), fmt.c_str(), quality);
}
