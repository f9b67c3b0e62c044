// Draws the built-in board's artwork and writes it as a resource folder:
//   OUT/PICT/<id>.png  the board, row numbers, pieces, tray pieces, dice, cube, highlight, faces
//   OUT/CURS/<id>.png  the board's cursors (with a "hotspot" text "v h")
//   OUT/STR-/2000.txt  the board's description
// Usage: makeBoardArtwork OUT
// The output is committed under resources/rsrc/, so the build never runs this tool.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------------
// The board's geometry. Every number of the description comes from here.
constexpr int kBoardW = 640;
constexpr int kBoardH = 450;
constexpr int kFieldTop = 28;
constexpr int kFieldBottom = 422;
constexpr int kLeftHalf = 98;   // left half: 98..302
constexpr int kRightHalf = 338; // right half: 338..542
constexpr int kPointW = 34;
constexpr int kHalfW = 6 * kPointW;
constexpr int kBarLeft = kLeftHalf + kHalfW; // 302
constexpr int kTrayLeft = 52;                // left tray column 52..88
constexpr int kTrayRight = 552;              // right tray column 552..588
constexpr int kTrayW = 36;
constexpr int kStartLeft = 12;   // left start column 12..46
constexpr int kStartRight = 594; // right start column 594..628
constexpr int kStartW = 34;
constexpr int kPointLength = 168;
constexpr int kPieceSize = 28;
constexpr int kTrayPieceW = 36;
constexpr int kTrayPieceH = 12;
constexpr int kDieSize = 30; // with its shadow
constexpr int kDieShadow = 3;
constexpr int kCubeSize = 32; // with its shadow
constexpr int kCubeShadow = 3;
constexpr int kHighlightW = 30;
constexpr int kHighlightH = 8;
constexpr int kFaceSize = 32;
constexpr int kNumbersTop = 5;
constexpr int kNumbersBottom = 433;
constexpr int kNumbersH = 14;

// ---------------------------------------------------------------------------------------------
// Noise for wood and felt.
uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ (uint32_t(x) * 0x85EBCA77u) ^ (uint32_t(y) * 0xC2B2AE3Du);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double lattice(int x, int y, uint32_t seed) {
    return (hash2(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double fbm(double x, double y, uint32_t seed, int octaves = 5) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor scaled(const QColor& c, double f) {
    return QColor::fromRgbF(float(std::clamp(c.redF() * f, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * f, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * f, 0.0, 1.0)));
}

// Walnut with grain along the x axis (or along y for vertical planks).
QColor woodAt(double x, double y, bool vertical, uint32_t seed) {
    if (vertical) std::swap(x, y);
    const double warp = fbm(x * 0.006, y * 0.045, seed) * 9.0;
    const double rings = 0.5 + 0.5 * std::sin((y * 0.33 + warp * 3.1) * 1.0);
    const double fine = fbm(x * 0.02, y * 0.9, seed + 7, 3);
    const double pores = valueNoise(x * 0.7, y * 2.5, seed + 13);
    double t = 0.45 * std::pow(rings, 1.6) + 0.4 * fine + 0.15 * pores;
    const QColor dark(62, 34, 18), mid(104, 60, 32), light(146, 92, 52);
    QColor c = t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
    const double plank = 0.92 + 0.16 * lattice(int(y / 60), 3, seed); // planks differ a little
    return scaled(c, plank);
}

QColor feltAt(double x, double y, const QColor& base, uint32_t seed) {
    const double n = fbm(x * 0.08, y * 0.08, seed, 3);
    const double fibre = lattice(int(x), int(y), seed + 3);
    return scaled(base, 0.9 + 0.14 * n + 0.06 * fibre);
}

// ---------------------------------------------------------------------------------------------
// Painting helpers.
struct Well {
    QRect rect;
    QColor felt;
};

void fillWood(QImage& img, const QRect& r, bool vertical, uint32_t seed) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            img.setPixelColor(x, y, woodAt(x, y, vertical, seed));
}

void fillFelt(QImage& img, const QRect& r, const QColor& base, uint32_t seed) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // A soft vignette towards the edges of the well.
            const double dx = std::min(x - r.left(), r.right() - x),
                         dy = std::min(y - r.top(), r.bottom() - y);
            const double edge = std::min(1.0, std::min(dx, dy) / 18.0);
            img.setPixelColor(x, y, scaled(feltAt(x, y, base, seed), 0.82 + 0.18 * edge));
        }
    }
}

// Darkens (f < 1) or lightens (f > 1) the pixels of a rect.
void shade(QImage& img, const QRect& r, double f) {
    const QRect c = r.intersected(img.rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            img.setPixelColor(x, y, scaled(img.pixelColor(x, y), f));
}

// A recessed well: shadow along the top and left inner edges, light along the bottom and right.
void recess(QImage& img, const QRect& r) {
    for (int i = 0; i < 4; ++i) {
        const double f = 0.55 + 0.1 * i;
        shade(img, QRect(r.left() + i, r.top() + i, r.width() - i, 1), f);
        shade(img, QRect(r.left() + i, r.top() + i + 1, 1, r.height() - i - 1), f);
    }
    shade(img, QRect(r.left(), r.bottom(), r.width(), 1), 1.25);
    shade(img, QRect(r.right(), r.top(), 1, r.height()), 1.2);
}

// A raised edge around a wooden part: light at the top left, dark at the bottom right.
void bevel(QImage& img, const QRect& r, int width) {
    for (int i = 0; i < width; ++i) {
        const double light = 1.35 - 0.1 * i, dark = 0.6 + 0.1 * i;
        shade(img, QRect(r.left() + i, r.top() + i, r.width() - 2 * i, 1), light);
        shade(img, QRect(r.left() + i, r.top() + i, 1, r.height() - 2 * i), light);
        shade(img, QRect(r.left() + i, r.bottom() - i, r.width() - 2 * i, 1), dark);
        shade(img, QRect(r.right() - i, r.top() + i, 1, r.height() - 2 * i), dark);
    }
}

// A thin line of brass inlay around a rect, just outside it.
void inlay(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(196, 158, 84), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-3, -3, 2, 2));
    p.setPen(QPen(QColor(60, 36, 20, 160), 1));
    p.drawRect(r.adjusted(-2, -2, 1, 1));
    p.restore();
}

// One point: a slender triangle from the base towards the middle of the board.
void drawPoint(QPainter& p, int left, bool upper, const QColor& colour) {
    const double base = upper ? kFieldTop : kFieldBottom;
    const double apex = upper ? kFieldTop + kPointLength : kFieldBottom - kPointLength;
    QPainterPath tri;
    tri.moveTo(left + 1.5, base);
    tri.lineTo(left + kPointW - 1.5, base);
    tri.lineTo(left + kPointW / 2.0, apex);
    tri.closeSubpath();
    QLinearGradient g(0, base, 0, apex);
    g.setColorAt(0, scaled(colour, 1.08));
    g.setColorAt(0.7, colour);
    g.setColorAt(1, scaled(colour, 0.82));
    p.setPen(QPen(scaled(colour, 0.55), 0.8));
    p.setBrush(g);
    p.drawPath(tri);
    // A fine inner line, as on inlaid points.
    QPainterPath inner;
    const double dir = upper ? 1 : -1;
    inner.moveTo(left + 5.5, base + dir * 3);
    inner.lineTo(left + kPointW - 5.5, base + dir * 3);
    inner.lineTo(left + kPointW / 2.0, apex - dir * 14);
    inner.closeSubpath();
    p.setPen(QPen(scaled(colour, 1.25), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
}

// Adds the felt's texture to what was painted (points are painted on the felt).
void textureOver(QImage& img, const QRect& r, uint32_t seed) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double n = 0.94 + 0.1 * fbm(x * 0.1, y * 0.1, seed, 2) + 0.04 * lattice(x, y, seed + 9);
            img.setPixelColor(x, y, scaled(img.pixelColor(x, y), n));
        }
}

const QColor kFelt(22, 78, 54);
const QColor kWellFelt(18, 62, 44);
const QColor kLightPoint(222, 203, 160);
const QColor kDarkPoint(128, 26, 32);
const QColor kGold(214, 178, 98);

QImage drawBackground() {
    QImage img(kBoardW, kBoardH, QImage::Format_RGB32);
    // 1. Wood everywhere: the outer rails and the dividers with their grain along their length.
    fillWood(img, img.rect(), false, 11);
    const int dividers[][2] = {{0, kStartLeft},
                               {kStartLeft + kStartW, kTrayLeft},
                               {kTrayLeft + kTrayW, kLeftHalf},
                               {kBarLeft, kRightHalf},
                               {kRightHalf + kHalfW, kTrayRight},
                               {kTrayRight + kTrayW, kStartRight},
                               {kStartRight + kStartW, kBoardW}};
    uint32_t seed = 40;
    for (const auto& d : dividers)
        fillWood(img, QRect(d[0], kFieldTop - 10, d[1] - d[0], kFieldBottom - kFieldTop + 20), true, seed++);
    // The top and bottom rails run across the whole board.
    for (int y = 0; y < kFieldTop; ++y)
        for (int x = 0; x < kBoardW; ++x)
            img.setPixelColor(x, y, woodAt(x, y, false, 11));
    for (int y = kFieldBottom; y < kBoardH; ++y)
        for (int x = 0; x < kBoardW; ++x)
            img.setPixelColor(x, y, woodAt(x, y, false, 12));

    // 2. The wells: the two halves of the playing field, the trays and the start columns.
    const Well wells[] = {
        {QRect(kLeftHalf, kFieldTop, kHalfW, kFieldBottom - kFieldTop), kFelt},
        {QRect(kRightHalf, kFieldTop, kHalfW, kFieldBottom - kFieldTop), kFelt},
        {QRect(kTrayLeft, kFieldTop, kTrayW, kFieldBottom - kFieldTop), kWellFelt},
        {QRect(kTrayRight, kFieldTop, kTrayW, kFieldBottom - kFieldTop), kWellFelt},
        {QRect(kStartLeft, kFieldTop, kStartW, kFieldBottom - kFieldTop), kWellFelt},
        {QRect(kStartRight, kFieldTop, kStartW, kFieldBottom - kFieldTop), kWellFelt},
    };
    seed = 70;
    for (const Well& w : wells)
        fillFelt(img, w.rect, w.felt, seed++);

    // 3. The points, alternating in colour, painted on the felt.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int half = 0; half < 2; ++half) {
            const int left = half == 0 ? kLeftHalf : kRightHalf;
            for (int k = 0; k < 6; ++k) {
                drawPoint(p, left + k * kPointW, true, (k % 2 == 0) ? kLightPoint : kDarkPoint);
                drawPoint(p, left + k * kPointW, false, (k % 2 == 0) ? kDarkPoint : kLightPoint);
            }
        }
    }
    textureOver(img, QRect(kLeftHalf, kFieldTop, kHalfW, kFieldBottom - kFieldTop), 90);
    textureOver(img, QRect(kRightHalf, kFieldTop, kHalfW, kFieldBottom - kFieldTop), 91);

    // 4. Depth: the wells are sunk into the frame; the frame and the bar are raised.
    for (const Well& w : wells)
        recess(img, w.rect);
    bevel(img, img.rect(), 3);
    bevel(img, QRect(kBarLeft, kFieldTop - 6, kRightHalf - kBarLeft, kFieldBottom - kFieldTop + 12), 2);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const Well& w : wells)
            inlay(p, w.rect);
        // A groove down the middle of the bar.
        const int mid = (kBarLeft + kRightHalf) / 2;
        p.setPen(QPen(QColor(40, 22, 12, 150), 1));
        p.drawLine(QPointF(mid - 0.5, kFieldTop), QPointF(mid - 0.5, kFieldBottom));
        p.setPen(QPen(QColor(170, 120, 80, 90), 1));
        p.drawLine(QPointF(mid + 0.5, kFieldTop), QPointF(mid + 0.5, kFieldBottom));
        // Small brass studs at the ends of the bar and in the corners of the frame.
        auto stud = [&](double x, double y) {
            QRadialGradient g(x - 1, y - 1, 3.2);
            g.setColorAt(0, QColor(255, 236, 170));
            g.setColorAt(0.6, QColor(196, 150, 70));
            g.setColorAt(1, QColor(96, 66, 26));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), 2.8, 2.8);
        };
        stud(mid, kFieldTop - 14);
        stud(mid, kFieldBottom + 14);
        stud(7, 7);
        stud(kBoardW - 7, 7);
        stud(7, kBoardH - 7);
        stud(kBoardW - 7, kBoardH - 7);
    }
    return img;
}

// The numbers of the points in gold, for the rail above or below them. Only the digits and their
// shadow are opaque, so the strip suits any board that lacks its own numbers.
QImage drawRowNumbers(int direction, bool upper) {
    const QRect strip(kLeftHalf, 0, kRightHalf + kHalfW - kLeftHalf, kNumbersH);
    QImage img(strip.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f("DejaVu Serif");
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (int half = 0; half < 2; ++half) {
        for (int k = 0; k < 6; ++k) {
            // Direction 0: upper 24..19 | 18..13, lower 1..6 | 7..12; direction 1 is its mirror image.
            int row = upper ? (half == 0 ? 24 - k : 18 - k) : (half == 0 ? 1 + k : 7 + k);
            if (direction == 1) row = upper ? 37 - row : 13 - row;
            const int centre =
                (half == 0 ? kLeftHalf : kRightHalf) + k * kPointW + kPointW / 2 - strip.left();
            const QString text = QString::number(row);
            const QRectF box(centre - 15, 0, 30, kNumbersH);
            p.setPen(QColor(30, 16, 8, 200));
            p.drawText(box.translated(0.8, 0.8), Qt::AlignCenter, text);
            p.setPen(kGold);
            p.drawText(box, Qt::AlignCenter, text);
        }
    }
    return img;
}

QImage blank(int w, int h, QColor c = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Turns a coverage image (painted black on white, antialiased) into a mask of pure black and white.
QImage hardMask(const QImage& coverage, int threshold = 128) {
    QImage m(coverage.size(), QImage::Format_RGB32);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            m.setPixel(x, y, qGray(coverage.pixel(x, y)) < threshold ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return m;
}

struct PieceColours {
    QColor base, light, dark, rim;
};
const PieceColours kIvory{QColor(238, 228, 204), QColor(255, 252, 240), QColor(176, 158, 120),
                          QColor(120, 100, 70)};
const PieceColours kEbony{QColor(44, 40, 42), QColor(120, 114, 112), QColor(14, 12, 14), QColor(4, 4, 4)};

// A piece seen from above: a turned disc with a dome of light and a carved ring.
QImage drawPiece(const PieceColours& c) {
    QImage img = blank(kPieceSize, kPieceSize, c.rim);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(kPieceSize / 2.0, kPieceSize / 2.0);
    const double r = kPieceSize / 2.0 - 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(c.rim);
    p.drawEllipse(centre, r + 1, r + 1);
    QRadialGradient g(centre.x() - 4, centre.y() - 5, r * 1.5);
    g.setColorAt(0, c.light);
    g.setColorAt(0.45, c.base);
    g.setColorAt(1, c.dark);
    p.setBrush(g);
    p.drawEllipse(centre, r - 1, r - 1);
    // The carved ring: a dark groove with a light lip below it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(c.dark, 0.85), 1.1));
    p.drawEllipse(centre, r - 5.5, r - 5.5);
    p.setPen(QPen(scaled(c.light, 1.0), 0.7));
    p.drawEllipse(centre + QPointF(0.6, 0.8), r - 5.5, r - 5.5);
    // A glint.
    QRadialGradient glint(centre.x() - 5, centre.y() - 6, 4);
    glint.setColorAt(0, QColor(255, 255, 255, 150));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(centre.x() - 5, centre.y() - 6), 4, 4);
    return img;
}

QImage drawPieceMask() {
    QImage img = blank(kPieceSize, kPieceSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(kPieceSize / 2.0, kPieceSize / 2.0), kPieceSize / 2.0 - 0.3,
                  kPieceSize / 2.0 - 0.3);
    p.end();
    return hardMask(img);
}

// A piece standing in the tray, seen edge-on.
QImage drawTrayPiece(const PieceColours& c) {
    QImage img = blank(kTrayPieceW, kTrayPieceH, c.rim);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF body(1.5, 0.5, kTrayPieceW - 3, kTrayPieceH - 1);
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, c.light);
    g.setColorAt(0.35, c.base);
    g.setColorAt(1, c.dark);
    p.setPen(QPen(c.rim, 0.8));
    p.setBrush(g);
    p.drawRoundedRect(body, 3, 3);
    // The grooves of the turned edge.
    p.setPen(QPen(scaled(c.dark, 0.9), 0.7));
    p.drawLine(QPointF(4, kTrayPieceH / 2.0 - 1.5), QPointF(kTrayPieceW - 4, kTrayPieceH / 2.0 - 1.5));
    p.drawLine(QPointF(4, kTrayPieceH / 2.0 + 1.5), QPointF(kTrayPieceW - 4, kTrayPieceH / 2.0 + 1.5));
    return img;
}

QImage drawTrayPieceMask() {
    QImage img = blank(kTrayPieceW, kTrayPieceH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(1.2, 0.2, kTrayPieceW - 2.4, kTrayPieceH - 0.4), 3, 3);
    p.end();
    return hardMask(img);
}

// A played die is shown through the grey copy, which keeps only bits 7, 5 and 0 of each channel
// (224-255 and 160-191 become 160, 128-159 and 192-223 become 128, below 32 black). So the dice are
// neutral greys, whose three channels always fall in the same band, and each part of a face keeps
// within one band: the dimmed face comes out an even grey, without tinted or banded pixels.
struct DieColours {
    QColor top, bottom, edge, pip;
    int glint; // strength of the light along the upper left edge
};
const DieColours kIvoryDie{QColor(252, 252, 252), QColor(234, 234, 234), QColor(146, 146, 146),
                           QColor(20, 20, 20), 110};
const DieColours kEbonyDie{QColor(30, 30, 30), QColor(8, 8, 8), QColor(108, 108, 108), QColor(248, 248, 248),
                           40};

// The shadow a die or the cube casts: every other pixel, so the board shows through.
bool shadowPixel(int x, int y) {
    return ((x + y) & 1) == 0;
}

void drawShadowedBlock(QPainter& p, int size, int shadow, double radius, const QColor& top,
                       const QColor& bottom, const QColor& edge, int glint = 110) {
    const QRectF face(0.5, 0.5, size - shadow - 1, size - shadow - 1);
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);
    // A highlight along the upper left edge.
    p.setPen(QPen(QColor(255, 255, 255, glint), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
}

void pip(QPainter& p, double x, double y, const QColor& c) {
    QRadialGradient g(x - 0.6, y - 0.6, 3);
    g.setColorAt(0, scaled(c, c.lightness() > 128 ? 1.0 : 2.2));
    g.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(x, y), 2.8, 2.8);
}

QImage drawDieStrip(const DieColours& c) {
    QImage img = blank(6 * kDieSize, kDieSize, QColor(20, 20, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = kDieSize - kDieShadow; // the face
    const double lo = s * 0.26, mid = s / 2.0 - 0.25, hi = s * 0.74 - 0.5;
    for (int face = 1; face <= 6; ++face) {
        p.save();
        p.translate((face - 1) * kDieSize, 0);
        p.fillRect(QRect(0, 0, kDieSize, kDieSize), QColor(20, 20, 20));
        drawShadowedBlock(p, kDieSize, kDieShadow, 4.5, c.top, c.bottom, c.edge, c.glint);
        auto at = [&](double x, double y) { pip(p, x, y, c.pip); };
        if (face % 2 == 1) at(mid, mid);
        if (face >= 2) {
            at(lo, lo);
            at(hi, hi);
        }
        if (face >= 4) {
            at(hi, lo);
            at(lo, hi);
        }
        if (face == 6) {
            at(lo, mid);
            at(hi, mid);
        }
        p.restore();
    }
    return img;
}

QImage drawBlockMask(int size, int shadow, double radius) {
    QImage img = blank(size, size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(0, 0, size - shadow, size - shadow), radius, radius);
    }
    QImage m = hardMask(img);
    // The shadow: the face's shape moved by the shadow offset, every other pixel.
    QImage moved = blank(size, size);
    {
        QPainter p(&moved);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(shadow, shadow, size - shadow, size - shadow), radius, radius);
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qGray(m.pixel(x, y)) > 128 && qGray(moved.pixel(x, y)) < 128 && shadowPixel(x, y))
                m.setPixel(x, y, qRgb(0, 0, 0));
    return m;
}

// The doubling cube: faces 2 to 64, then the centred cube for play direction 1 and 0.
QImage drawCubeStrip() {
    QImage img = blank(8 * kCubeSize, kCubeSize, QColor(20, 20, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int values[8] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(i * kCubeSize, 0);
        drawShadowedBlock(p, kCubeSize, kCubeShadow, 4, QColor(250, 244, 228), QColor(214, 200, 168),
                          QColor(120, 96, 60));
        QFont f("DejaVu Serif");
        f.setBold(true);
        f.setPixelSize(values[i] >= 10 ? 15 : 18);
        p.setFont(f);
        const QRectF face(0, 0, kCubeSize - kCubeShadow, kCubeSize - kCubeShadow);
        p.setPen(QColor(255, 255, 255, 160));
        p.drawText(face.translated(0.6, 0.8), Qt::AlignCenter, QString::number(values[i]));
        p.setPen(QColor(122, 20, 26));
        p.drawText(face, Qt::AlignCenter, QString::number(values[i]));
        p.restore();
    }
    return img;
}

// The possible-move highlight: a small glowing bar of gold.
QImage drawHighlight() {
    // Painted on its outline's colour, so that the edge pixels the mask lets through are not white.
    QImage img = blank(kHighlightW, kHighlightH, QColor(120, 80, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, kHighlightH);
    g.setColorAt(0, QColor(255, 250, 190));
    g.setColorAt(0.5, QColor(250, 210, 60));
    g.setColorAt(1, QColor(190, 130, 20));
    p.setPen(QPen(QColor(120, 80, 10), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, kHighlightW - 1, kHighlightH - 1), 2.5, 2.5);
    return img;
}

QImage drawHighlightMask() {
    QImage img = blank(kHighlightW, kHighlightH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, kHighlightW, kHighlightH), 2.5, 2.5);
    p.end();
    return hardMask(img);
}

// The computer's face after a good and after a bad play of the human.
QImage drawFace(bool good) {
    // On its outline's colour: the mask's rim then shows no white halo.
    QImage img = blank(kFaceSize, kFaceSize, good ? QColor(110, 70, 10) : QColor(40, 48, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(kFaceSize / 2.0, kFaceSize / 2.0);
    QRadialGradient g(c.x() - 4, c.y() - 5, 20);
    g.setColorAt(0, good ? QColor(255, 244, 170) : QColor(230, 236, 244));
    g.setColorAt(0.6, good ? QColor(240, 196, 60) : QColor(160, 176, 200));
    g.setColorAt(1, good ? QColor(170, 110, 20) : QColor(80, 92, 120));
    p.setPen(QPen(good ? QColor(110, 70, 10) : QColor(40, 48, 70), 1));
    p.setBrush(g);
    p.drawEllipse(c, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 26, 10));
    p.drawEllipse(QPointF(c.x() - 5, c.y() - 4), 1.8, 2.4);
    p.drawEllipse(QPointF(c.x() + 5, c.y() - 4), 1.8, 2.4);
    QPainterPath mouth;
    if (good) {
        mouth.moveTo(c.x() - 7, c.y() + 3);
        mouth.quadTo(c.x(), c.y() + 11, c.x() + 7, c.y() + 3);
    } else {
        mouth.moveTo(c.x() - 6, c.y() + 9);
        mouth.quadTo(c.x(), c.y() + 3, c.x() + 6, c.y() + 9);
        // Worried brows.
        p.setPen(QPen(QColor(40, 26, 10), 1.2));
        p.drawLine(QPointF(c.x() - 8, c.y() - 7), QPointF(c.x() - 3, c.y() - 9));
        p.drawLine(QPointF(c.x() + 8, c.y() - 7), QPointF(c.x() + 3, c.y() - 9));
    }
    p.setPen(QPen(QColor(40, 26, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    return img;
}

QImage drawFaceMask() {
    QImage img = blank(kFaceSize, kFaceSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(kFaceSize / 2.0, kFaceSize / 2.0), 15.8, 15.8);
    p.end();
    return hardMask(img);
}

// ---------------------------------------------------------------------------------------------
// Cursors: 32 x 32 with transparency and a hotspot.
QImage cursorCanvas() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QPainterPath roundedBox(double x, double y, double w, double h, double r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

QPainterPath handPath(bool closed) {
    QPainterPath hand = roundedBox(8, closed ? 12 : 14, 16, closed ? 14 : 13, 5);
    if (!closed) {
        // An open hand, fingers up, the thumb out to the left.
        const double tops[4] = {6, 4, 4.5, 6.5};
        for (int i = 0; i < 4; ++i)
            hand = hand.united(roundedBox(8.4 + i * 3.9, tops[i], 3.6, 14, 1.8));
        QPainterPath thumb = roundedBox(-4, -1.8, 9, 3.6, 1.8);
        QTransform t;
        t.translate(8.5, 19);
        t.rotate(-40);
        hand = hand.united(t.map(thumb));
    } else {
        // A closed hand: the knuckles along the top, the thumb folded across.
        for (int i = 0; i < 4; ++i) {
            QPainterPath knuckle;
            knuckle.addEllipse(QPointF(10.2 + i * 3.9, 12.5), 2.2, 2.2);
            hand = hand.united(knuckle);
        }
        hand = hand.united(roundedBox(5.5, 16, 7, 3.6, 1.8));
    }
    return hand;
}

QImage drawHandCursor(bool closed) {
    QImage img = cursorCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::white);
    p.drawPath(handPath(closed));
    return img;
}

QImage drawDieCursor(double angle, int dice) {
    QImage img = cursorCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int d = 0; d < dice; ++d) {
        p.save();
        p.translate(dice == 2 ? 10 + d * 11 : 16, dice == 2 ? 12 + d * 8 : 16);
        p.rotate(angle + d * 20);
        p.setPen(QPen(Qt::black, 1.3));
        p.setBrush(QColor(252, 249, 240));
        p.drawRoundedRect(QRectF(-8, -8, 16, 16), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const int face = dice == 2 ? (d == 0 ? 5 : 3) : 5;
        p.drawEllipse(QPointF(0, 0), 1.7, 1.7);
        p.drawEllipse(QPointF(-4, -4), 1.6, 1.6);
        p.drawEllipse(QPointF(4, 4), 1.6, 1.6);
        if (face == 5) {
            p.drawEllipse(QPointF(4, -4), 1.6, 1.6);
            p.drawEllipse(QPointF(-4, 4), 1.6, 1.6);
        }
        p.restore();
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
QString gOut;

bool save(const QImage& img, const QString& folder, int id, const QString& hotspot = QString()) {
    QDir().mkpath(gOut + "/" + folder);
    const QString path = gOut + "/" + folder + "/" + QString::number(id) + ".png";
    QImageWriter w(path, "png");
    if (!hotspot.isEmpty()) w.setText("hotspot", hotspot);
    // Pictures without transparency are stored as plain RGB.
    const QImage out = img.hasAlphaChannel() ? img : img.convertToFormat(QImage::Format_RGB888);
    if (!w.write(out)) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

bool saveDescription() {
    QDir().mkpath(gOut + "/STR-");
    QFile file(gOut + "/STR-/2000.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    // pipcountColor is blue, green, red.
    out << "name Walnut and Felt\n"
        << "author Quorvane Zora Zezizo\n"
        << "leftTopLeft " << kLeftHalf << "," << kFieldTop << "\n"
        << "leftBottomRight " << kBarLeft << "," << kFieldBottom << "\n"
        << "rightTopLeft " << kRightHalf << "," << kFieldTop << "\n"
        << "rightBottomRight " << kRightHalf + kHalfW << "," << kFieldBottom << "\n"
        << "trayTopLeft " << kTrayLeft << "," << kFieldTop << "\n"
        << "trayTopRight " << kTrayRight << "," << kFieldTop << "\n"
        << "trayBottomLeft " << kTrayLeft << "," << kFieldBottom << "\n"
        << "trayBottomRight " << kTrayRight << "," << kFieldBottom << "\n"
        << "trayWidth " << kTrayW << "\n"
        << "trayHeight 163\n"
        << "rowNumber " << kLeftHalf << "," << kNumbersTop << "\n"
        << "topRowNumber " << kLeftHalf << "," << kNumbersTop << "\n"
        << "bottomRowNumber " << kLeftHalf << "," << kNumbersBottom << "\n"
        << "barPieceOffset " << (kRightHalf - kBarLeft - kPieceSize) / 2 << "\n"
        << "dieShadowOffset " << kDieShadow << "," << kDieShadow << "\n"
        << "cubeShadowOffset " << kCubeShadow << "," << kCubeShadow << "\n"
        << "moveLightOffset 2,2\n"
        // The start rows sit centred in the outer columns: 52 - 28 - 4 - 5 = 15 and 552 + 32 + 13 = 597.
        << "OffRowOffset " << (kStartLeft + (kStartW - kPieceSize) / 2) - (kTrayLeft - kPieceSize - 4) << ","
        << (kStartRight + (kStartW - kPieceSize) / 2) - (kTrayRight + kPieceSize + 4) << "\n"
        << "pipcountColor " << 140 * 257 << "," << 216 * 257 << "," << 240 * 257 << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeBoardArtwork OUT\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    gOut = QString::fromLocal8Bit(argv[1]);

    const QImage background = drawBackground();
    bool ok = save(background, "PICT", 3000);
    ok &= save(drawRowNumbers(0, true), "PICT", 3001);
    ok &= save(drawRowNumbers(0, false), "PICT", 3002);
    ok &= save(drawRowNumbers(1, true), "PICT", 3003);
    ok &= save(drawRowNumbers(1, false), "PICT", 3004);
    ok &= save(drawPiece(kEbony), "PICT", 3100);
    ok &= save(drawPiece(kIvory), "PICT", 3101);
    ok &= save(drawPieceMask(), "PICT", 3102);
    ok &= save(drawTrayPiece(kEbony), "PICT", 3200);
    ok &= save(drawTrayPiece(kIvory), "PICT", 3201);
    ok &= save(drawTrayPieceMask(), "PICT", 3202);
    ok &= save(drawCubeStrip(), "PICT", 3400);
    ok &= save(drawBlockMask(kCubeSize, kCubeShadow, 4), "PICT", 3401);
    ok &= save(drawDieStrip(kEbonyDie), "PICT", 3500);
    ok &= save(drawDieStrip(kIvoryDie), "PICT", 3501);
    ok &= save(drawBlockMask(kDieSize, kDieShadow, 4.5), "PICT", 3502);
    ok &= save(drawHighlight(), "PICT", 3900);
    ok &= save(drawHighlightMask(), "PICT", 3901);
    ok &= save(drawFace(true), "PICT", 129);
    ok &= save(drawFace(false), "PICT", 130);
    ok &= save(drawFaceMask(), "PICT", 132);
    ok &= save(drawHandCursor(false), "CURS", 133, "8 16");
    ok &= save(drawHandCursor(true), "CURS", 132, "10 16");
    ok &= save(drawDieCursor(-12, 2), "CURS", 519, "6 4");
    ok &= save(drawDieCursor(-20, 1), "CURS", 516, "9 9");
    ok &= save(drawDieCursor(20, 1), "CURS", 517, "9 9");
    ok &= saveDescription();
    return ok ? 0 : 1;
}
