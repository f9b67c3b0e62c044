// Offscreen images and drawing in the old toolbox's manner. A GWorld is an RGB32 image with a port
// state (colours, pen, clip, text); window ports (Windows.h) are GWorlds too. Draw into the current
// port (setGWorld), copy between any two ports with copyBits / copyMask and the named copy modes.
// Coordinates are local to the image's bounds (the bounds' top-left is its first pixel).
// Font sizes are pixels; Geneva, Lucida Grande and Helvetica are drawn with DejaVu Sans.
#pragma once

#include <string_view>

#include "platform/Types.h"

struct GWorld;
using GWorldPtr = GWorld*;
struct Region;
using RgnHandle = Region*;
struct Picture;
using PicHandle = Picture*;

// ---- Worlds and the current port
// depth 0 is the screen depth (RGB32); depth 1 keeps every pixel black or white.
// Returns null for an empty or too large rect.
GWorldPtr newGWorld(const Rect& bounds, i16 depth = 0);
void disposeGWorld(GWorldPtr world);
void setGWorld(GWorldPtr world); // null: no port is current and drawing does nothing
GWorldPtr getGWorld();           // the current port (null before any was set)
Rect gworldBounds(GWorldPtr world);
i16 gworldDepth(GWorldPtr world);

// ---- Colours of the current port
constexpr RGBColor kBlackColor{0, 0, 0};
constexpr RGBColor kWhiteColor{65535, 65535, 65535};
void rgbForeColor(const RGBColor& c);
void rgbBackColor(const RGBColor& c);
void getForeColor(RGBColor& c);
void getBackColor(RGBColor& c);
// Pixel access in the current port (local coordinates); out of bounds reads white.
void getCPixel(i16 h, i16 v, RGBColor& c);
void setCPixel(i16 h, i16 v, const RGBColor& c);
// Pixel access on any world, without touching the current port.
RGBColor pixelAt(GWorldPtr world, i16 h, i16 v); // components read back as 8-bit value x 257

// ---- Shapes in the current port (clipped by its clip region)
void eraseRect(const Rect& r); // background colour
void paintRect(const Rect& r); // foreground colour
void frameRect(const Rect& r); // pen-sized outline inside r
void invertRect(const Rect& r);
void eraseOval(const Rect& r);
void paintOval(const Rect& r);
void frameOval(const Rect& r);
void paintRoundRect(const Rect& r, i16 ovalWidth, i16 ovalHeight);
void frameRoundRect(const Rect& r, i16 ovalWidth, i16 ovalHeight);
void moveTo(i16 h, i16 v);
void move(i16 dh, i16 dv);
void lineTo(i16 h, i16 v);
void line(i16 dh, i16 dv);
void penSize(i16 width, i16 height);
void penNormal();
Point getPen();

// ---- Text in the current port. Faces combine kBold | kItalic | kUnderline.
constexpr i16 kSystemFont = 0;
constexpr i16 kApplicationFont = 1;
constexpr i16 kNewYorkFont = 2;
constexpr i16 kGenevaFont = 3;
constexpr i16 kMonacoFont = 4;
constexpr i16 kTimesFont = 20;
constexpr i16 kHelveticaFont = 21;
constexpr i16 kCourierFont = 22;
constexpr i16 kNormalFace = 0;
constexpr i16 kBold = 1;
constexpr i16 kItalic = 2;
constexpr i16 kUnderline = 4;
constexpr i16 kCondense = 32;
constexpr i16 kExtend = 64;
// Justifications of drawTextBox and of control fonts.
constexpr i16 kJustLeft = 0;
constexpr i16 kJustCenter = 1;
constexpr i16 kJustRight = -1;

struct FontInfo {
    i16 ascent = 0;
    i16 descent = 0;
    i16 widMax = 0;
    i16 leading = 0;
};

void textFont(i16 fontNumber);
void textSize(i16 pixels); // 0 means the default size (12)
void textFace(i16 face);
i16 getPortTextSize();
i16 fontNumberForName(std::string_view name); // unknown names give kApplicationFont
// Draws at the pen (the pen is on the baseline) and moves the pen right by the text's width.
void drawString(std::string_view text);
i16 stringWidth(std::string_view text); // in the current port's font
void getFontInfo(FontInfo& info);
// Wrapped text inside a box, in the foreground colour, without erasing.
void drawTextBox(std::string_view text, const Rect& box, i16 just);

// ---- Regions
RgnHandle newRgn(); // empty
void disposeRgn(RgnHandle rgn);
void setEmptyRgn(RgnHandle rgn);
void rectRgn(RgnHandle rgn, const Rect& r);
void copyRgn(RgnHandle src, RgnHandle dst);
void offsetRgn(RgnHandle rgn, i16 dh, i16 dv);
void unionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void sectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void diffRgn(RgnHandle a, RgnHandle b, RgnHandle dst); // a minus b
void xorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
bool emptyRgn(RgnHandle rgn);
bool ptInRgn(Point p, RgnHandle rgn);
Rect getRegionBounds(RgnHandle rgn);
// The black pixels of the world, in its local coordinates. Returns 0.
i16 bitMapToRegion(RgnHandle rgn, GWorldPtr world);
void paintRgn(RgnHandle rgn);
void eraseRgn(RgnHandle rgn);
void frameRgn(RgnHandle rgn);
// Clip region of the current port; a new port is clipped to its whole bounds.
void setClip(RgnHandle rgn);
void getClip(RgnHandle rgn);
void clipRect(const Rect& r);
void clipToWholePort();

// ---- Pictures (decoded images; the caller owns them)
PicHandle loadPictureFile(std::string_view path);  // PNG, JPEG, GIF, BMP...; null on failure
PicHandle pictureFromData(std::string_view bytes); // null on failure
void killPicture(PicHandle picture);
Rect getPictureBounds(PicHandle picture); // (0,0,height,width)
// Draws the picture scaled into r of the current port.
void drawPicture(PicHandle picture, const Rect& r);

// ---- Copies between ports. Each copy clips to the destination's clip region and scales
// (nearest pixel) when the rects differ in size.
constexpr i16 kSrcCopy = 0;
constexpr i16 kSrcOr = 1;
constexpr i16 kTransparent = 36;
// srcCopy colourises by the current port's colours (black -> foreground, white -> background);
// transparent leaves out the source pixels that equal the current port's background colour.
void copyBits(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect, i16 mode,
              RgnHandle maskRgn = nullptr);
// Copies where the mask's pixel is black; other destination pixels stay.
void copyMask(GWorldPtr src, GWorldPtr mask, GWorldPtr dst, const Rect& srcRect, const Rect& maskRect,
              const Rect& dstRect);

// The program's copy modes. Each sets the current port's colours first (see below) and returns 0.
// plain: back white, fore black, exact copy.
// grey: back (41535,41535,41535), fore black, colourised copy (white comes out grey), back white after.
// transparent: back (65000,65000,65000), fore black, pixels of exactly that grey are left out.
// transparentGrey: back (41120,41120,41120), fore black, pixels of exactly that grey are left out.
// maskBlit: back white, fore black, copies where the mask is black.
i16 copyBitsPlain(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect);
i16 copyBitsGrey(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect);
i16 copyBitsTransparent(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect);
i16 copyBitsTransparentGrey(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect);
i16 copyMaskBlit(GWorldPtr src, GWorldPtr mask, GWorldPtr dst, const Rect& srcRect, const Rect& maskRect,
                 const Rect& dstRect);

// ---- Files
// format "PNG" or "JPEG"; quality 0-100 (-1 default). The whole world, or only rect when not empty.
bool saveGWorldImage(GWorldPtr world, std::string_view path, std::string_view format = "PNG",
                     int quality = -1, const Rect& rect = Rect{});
