/*
 * Checks the drawing layer pixel by pixel: off-screen worlds, copy modes, masks, regions, text and
 * pictures. Drawing goes to the current port set by setGWorld, while the copy calls take source
 * and destination as arguments and use the current port for their colours. Tests therefore paint
 * small worlds, switch back to the fixture's port, copy, and read single pixels from the
 * destination. Each test disposes the worlds it makes. Rect is given as top, left, bottom, right,
 * but pixelAt takes the horizontal position first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "platform/Images.h"

namespace {

// At 8 bits a channel this is grey 253, since 65000 >> 8 = 253. It is not a multiple of 257, so it
// differs from rgb8(253, 253, 253), which gives 65021.
constexpr RGBColor kKeyGrey{65000, 65000, 65000};
// Exactly 160 * 257, the same value as rgb8(160, 160, 160).
constexpr RGBColor kMidGrey{41120, 41120, 41120};

// Multiplying by 257 repeats the byte in both halves of the 16-bit channel, so 0 stays 0 and 255
// becomes 65535, full white. Arguments must lie in 0 to 255.
RGBColor rgb8(int r, int g, int b) {
    return RGBColor{static_cast<uint16_t>(r * 257), static_cast<uint16_t>(g * 257),
                    static_cast<uint16_t>(b * 257)};
}

// Leaves the new world as the current port with black as its fore colour. Several tests go on
// painting into it directly; the others must set their own port again. The caller disposes the
// world.
GWorldPtr filled(const Rect& bounds, const RGBColor& colour) {
    GWorldPtr w = newGWorld(bounds);
    setGWorld(w);
    rgbForeColor(colour);
    paintRect(bounds);
    rgbForeColor(kBlackColor);
    return w;
}

// Restores the current port afterwards, so it can be called between other drawing steps without
// redirecting them.
void put(GWorldPtr w, i16 h, i16 v, const RGBColor& c) {
    GWorldPtr saved = getGWorld();
    setGWorld(w);
    setCPixel(h, v, c);
    setGWorld(saved);
}

// Gives each test a small current port that is neither source nor destination, so colour changes
// made by a copy can be told apart from changes to the copied worlds. TearDown clears the current
// port before disposing it.
class ImagesTest : public testing::Test {
  protected:
    void SetUp() override {
        port = newGWorld(Rect{0, 0, 4, 4});
        setGWorld(port);
    }
    void TearDown() override {
        setGWorld(nullptr);
        disposeGWorld(port);
    }
    GWorldPtr port = nullptr;
};

} // namespace

TEST_F(ImagesTest, NewWorldIsWhiteAndRejectsEmptyBounds) {
    GWorldPtr w = newGWorld(Rect{10, 20, 13, 25});
    ASSERT_NE(w, nullptr);
    // The world is 25 - 20 = 5 pixels wide and 13 - 10 = 3 high. Right and bottom are exclusive,
    // so the last pixel is at h 24, v 12.
    EXPECT_EQ(gworldBounds(w), (Rect{10, 20, 13, 25}));
    EXPECT_EQ(pixelAt(w, 20, 10), kWhiteColor) << "local coordinates start at the bounds' top-left";
    EXPECT_EQ(pixelAt(w, 24, 12), kWhiteColor);
    disposeGWorld(w);
    EXPECT_EQ(newGWorld(Rect{0, 0, 0, 10}), nullptr);
    // The bottom of 4 lies above the top of 5, which counts as empty just like a height of 0.
    EXPECT_EQ(newGWorld(Rect{5, 5, 4, 10}), nullptr);
    EXPECT_EQ(newGWorld(Rect{0, 0, 30000, 30000}), nullptr) << "too large to make";
}

TEST_F(ImagesTest, TransparentCopyLeavesOutExactlyTheKeyColour) {
    struct Case {
        const char* what;
        RGBColor key;
        i16 (*copy)(GWorldPtr, GWorldPtr, const Rect&, const Rect&);
        RGBColor pixel;
        bool copied;
    };
    // The colours one step off differ from the key by 1 in a single 8-bit channel. They must be
    // copied, which rules out a match with any tolerance.
    const Case cases[] = {
        {"light grey key", kKeyGrey, copyBitsTransparent, kKeyGrey, false},
        {"red one step off", kKeyGrey, copyBitsTransparent, rgb8(254, 253, 253), true},
        {"green one step off", kKeyGrey, copyBitsTransparent, rgb8(253, 252, 253), true},
        {"blue one step off", kKeyGrey, copyBitsTransparent, rgb8(253, 253, 254), true},
        {"white", kKeyGrey, copyBitsTransparent, kWhiteColor, true},
        {"mid grey under the light key", kKeyGrey, copyBitsTransparent, kMidGrey, true},
        {"mid grey key", kMidGrey, copyBitsTransparentGrey, kMidGrey, false},
        {"light grey under the mid key", kMidGrey, copyBitsTransparentGrey, kKeyGrey, true},
        {"mid grey one step off", kMidGrey, copyBitsTransparentGrey, rgb8(160, 160, 161), true},
    };
    for (const Case& c : cases) {
        const Rect r{0, 0, 2, 2};
        GWorldPtr src = filled(r, c.key);
        // The rest of the source is the key colour, so pixel 0, 0 shows what is left out and pixel
        // 1, 1 shows what happens to the tested colour.
        put(src, 1, 1, c.pixel);
        GWorldPtr dst = filled(r, rgb8(0, 0, 200));
        setGWorld(port);
        c.copy(src, dst, r, r);
        EXPECT_EQ(pixelAt(dst, 0, 0), rgb8(0, 0, 200)) << c.what << ": the key shows the destination";
        // The expected colour is read back from the source rather than taken from c.pixel, because
        // a world may store a 16-bit value such as 65000 in coarser steps.
        EXPECT_EQ(pixelAt(dst, 1, 1), c.copied ? pixelAt(src, 1, 1) : rgb8(0, 0, 200)) << c.what;
        disposeGWorld(src);
        disposeGWorld(dst);
    }
}

TEST_F(ImagesTest, MaskCopiesOnlyWhereTheMaskIsBlack) {
    const Rect r{0, 0, 1, 5};
    GWorldPtr src = filled(r, rgb8(200, 10, 10));
    GWorldPtr dst = filled(r, rgb8(10, 200, 10));
    GWorldPtr mask = filled(r, kWhiteColor);
    // The second and third pixels are one 8-bit step away from black in one channel. They must not
    // count as black, so there is no threshold in the mask.
    const RGBColor maskPixels[5] = {kBlackColor, rgb8(1, 0, 0), rgb8(0, 0, 1), kMidGrey, kWhiteColor};
    for (i16 h = 0; h < 5; ++h)
        put(mask, h, 0, maskPixels[h]);
    setGWorld(port);
    // Unusual colours are set first so that the reset to black on white can be seen below.
    rgbForeColor(rgb8(1, 2, 3));
    rgbBackColor(rgb8(4, 5, 6));
    copyMaskBlit(src, mask, dst, r, r, r);
    EXPECT_EQ(pixelAt(dst, 0, 0), rgb8(200, 10, 10));
    for (i16 h = 1; h < 5; ++h)
        EXPECT_EQ(pixelAt(dst, h, 0), rgb8(10, 200, 10)) << "mask pixel " << h;
    RGBColor fore, back;
    getForeColor(fore);
    getBackColor(back);
    EXPECT_EQ(fore, kBlackColor) << "the copy leaves the port in black on white";
    EXPECT_EQ(back, kWhiteColor);
    disposeGWorld(src);
    disposeGWorld(dst);
    disposeGWorld(mask);
}

TEST_F(ImagesTest, CopyModesSetThePortColours) {
    struct Case {
        const char* what;
        i16 (*copy)(GWorldPtr, GWorldPtr, const Rect&, const Rect&);
        RGBColor backAfter;
        RGBColor whiteBecomes;
    };
    // The transparent copies leave their key as the port's back colour, so code that erases
    // afterwards must set the back colour itself. White is not a key here and comes through
    // unchanged in both.
    const Case cases[] = {
        {"plain", copyBitsPlain, kWhiteColor, kWhiteColor},
        {"grey", copyBitsGrey, kWhiteColor, rgb8(0xA2, 0xA2, 0xA2)}, // 41535 >> 8
        {"transparent", copyBitsTransparent, kKeyGrey, kWhiteColor},
        {"transparent grey", copyBitsTransparentGrey, kMidGrey, kWhiteColor},
    };
    const Rect r{0, 0, 1, 3};
    for (const Case& c : cases) {
        GWorldPtr src = filled(r, kWhiteColor);
        put(src, 1, 0, kBlackColor);
        put(src, 2, 0, rgb8(200, 100, 50));
        GWorldPtr dst = filled(r, rgb8(9, 9, 9));
        // filled made dst the current port. Switching back makes the colour checks below apply to
        // the fixture's port.
        setGWorld(port);
        rgbForeColor(rgb8(255, 0, 0));
        rgbBackColor(rgb8(0, 255, 0));
        EXPECT_EQ(c.copy(src, dst, r, r), 0);
        RGBColor fore, back;
        getForeColor(fore);
        getBackColor(back);
        EXPECT_EQ(fore, kBlackColor) << c.what;
        EXPECT_EQ(back, c.backAfter) << c.what;
        EXPECT_EQ(pixelAt(dst, 0, 0), c.whiteBecomes) << c.what;
        EXPECT_EQ(pixelAt(dst, 1, 0), kBlackColor) << c.what << ": black stays black";
        EXPECT_EQ(getGWorld(), port) << c.what << ": the current port stays";
        disposeGWorld(src);
        disposeGWorld(dst);
    }
    // The grey copy dims colours too; plain keeps them exactly.
    GWorldPtr src = filled(r, rgb8(200, 100, 50));
    GWorldPtr dst = newGWorld(r);
    copyBitsPlain(src, dst, r, r);
    EXPECT_EQ(pixelAt(dst, 0, 0), rgb8(200, 100, 50));
    // Overwrites the plain copy completely, so the pixel read next comes from the grey copy alone.
    copyBitsGrey(src, dst, r, r);
    RGBColor dimmed = pixelAt(dst, 0, 0);
    EXPECT_LT(dimmed.red, rgb8(200, 0, 0).red);
    EXPECT_LE(dimmed.green, rgb8(0, 100, 0).green);
    disposeGWorld(src);
    disposeGWorld(dst);
}

TEST_F(ImagesTest, CopyScalesClipsAndKeepsOffsetBounds) {
    // Source with non-zero bounds, a 2x2 chequer.
    const Rect srcBounds{10, 10, 12, 12};
    GWorldPtr src = filled(srcBounds, kWhiteColor);
    put(src, 10, 10, kBlackColor);
    put(src, 11, 11, kBlackColor);
    GWorldPtr dst = filled(Rect{0, 0, 4, 4}, rgb8(50, 50, 50));
    // Clip the destination to its left half.
    setGWorld(dst);
    // The clip belongs to the world that is current when it is set. It covers columns 0 and 1 of
    // dst and still holds when the copy is made from another port.
    clipRect(Rect{0, 0, 4, 2});
    setGWorld(port);
    copyBitsPlain(src, dst, srcBounds, Rect{0, 0, 4, 4});
    EXPECT_EQ(pixelAt(dst, 0, 0), kBlackColor);
    EXPECT_EQ(pixelAt(dst, 1, 1), kBlackColor) << "each source pixel becomes 2x2";
    EXPECT_EQ(pixelAt(dst, 0, 2), kWhiteColor);
    EXPECT_EQ(pixelAt(dst, 1, 3), kWhiteColor);
    EXPECT_EQ(pixelAt(dst, 2, 0), rgb8(50, 50, 50)) << "outside the clip nothing changes";
    EXPECT_EQ(pixelAt(dst, 3, 3), rgb8(50, 50, 50));

    // A source rect reaching past the source's bounds copies only what exists.
    setGWorld(dst);
    // Without this the old clip would hide columns 2 and 3, which the next copy writes to.
    clipToWholePort();
    setGWorld(port);
    // Both rects are 2x2, so nothing is scaled. Only source pixel 11, 11 exists and it lands on 2,
    // 0; pixel 3, 1 would come from 12, 12, outside the source, and keeps its grey.
    copyBitsPlain(src, dst, Rect{11, 11, 13, 13}, Rect{0, 2, 2, 4});
    EXPECT_EQ(pixelAt(dst, 2, 0), kBlackColor);
    EXPECT_EQ(pixelAt(dst, 3, 1), rgb8(50, 50, 50));
    // Missing worlds and empty rects do nothing.
    copyBitsPlain(nullptr, dst, srcBounds, Rect{0, 0, 4, 4});
    copyBitsPlain(src, nullptr, srcBounds, Rect{0, 0, 4, 4});
    copyBitsPlain(src, dst, Rect{}, Rect{0, 0, 4, 4});
    EXPECT_EQ(pixelAt(dst, 3, 3), rgb8(50, 50, 50));
    disposeGWorld(src);
    disposeGWorld(dst);
}

TEST_F(ImagesTest, OneBitWorldsAndRegions) {
    const Rect r{0, 0, 3, 3};
    // The second argument is the depth. With one bit a pixel, each painted colour has to become
    // black or white.
    GWorldPtr bits = newGWorld(r, 1);
    setGWorld(bits);
    rgbForeColor(rgb8(100, 100, 100));
    paintRect(Rect{0, 0, 3, 1});
    rgbForeColor(rgb8(200, 200, 200));
    paintRect(Rect{0, 1, 3, 2});
    EXPECT_EQ(pixelAt(bits, 0, 0), kBlackColor) << "dark grey becomes black";
    EXPECT_EQ(pixelAt(bits, 1, 0), kWhiteColor) << "light grey becomes white";

    RgnHandle rgn = newRgn();
    // Black pixels become the region. Column 0 was painted dark and column 1 light, so the region
    // is one column wide and three rows high.
    bitMapToRegion(rgn, bits);
    EXPECT_EQ(getRegionBounds(rgn), (Rect{0, 0, 3, 1}));
    // Point takes the vertical position first: this is row 2, column 0, and the next one is row 0,
    // column 1.
    EXPECT_TRUE(ptInRgn(Point{2, 0}, rgn));
    EXPECT_FALSE(ptInRgn(Point{0, 1}, rgn));

    RgnHandle other = newRgn();
    rectRgn(other, Rect{1, 0, 2, 3});
    RgnHandle both = newRgn();
    // Takes row 1 out of the column, leaving rows 0 and 2.
    diffRgn(rgn, other, both);
    EXPECT_FALSE(ptInRgn(Point{1, 0}, both));
    EXPECT_TRUE(ptInRgn(Point{0, 0}, both));
    // Moves 10 to the right and 20 down, so the old point 0, 0 is found at v 20, h 10.
    offsetRgn(both, 10, 20);
    EXPECT_TRUE(ptInRgn(Point{20, 10}, both));

    // Drawing honours a region clip.
    GWorldPtr w = filled(r, kWhiteColor);
    // w is current since filled made it, so the clip applies to w. The fore colour is black again,
    // and just column 0 gets painted.
    setClip(rgn);
    paintRect(r);
    EXPECT_EQ(pixelAt(w, 0, 2), kBlackColor);
    EXPECT_EQ(pixelAt(w, 2, 0), kWhiteColor);
    disposeRgn(rgn);
    disposeRgn(other);
    disposeRgn(both);
    disposeGWorld(bits);
    disposeGWorld(w);
    setGWorld(port);
}

TEST_F(ImagesTest, TextIsMeasuredInPixelsWithTheMappedFonts) {
    textFont(kGenevaFont);
    textSize(12);
    // Serves as the reference for the other font names and for the larger size below.
    i16 geneva = stringWidth("Roll the dice");
    EXPECT_GT(geneva, 40);
    for (const char* name : {"Helvetica", "Lucida Grande", "Geneva"}) {
        textFont(fontNumberForName(name));
        EXPECT_EQ(stringWidth("Roll the dice"), geneva) << name << " is drawn with the same face";
    }
    textSize(24);
    // Twice the size must give more than one and a half times the width; exact doubling is not
    // asked for, because widths are whole pixels.
    EXPECT_GT(stringWidth("Roll the dice"), geneva * 3 / 2);
    FontInfo info;
    getFontInfo(info);
    EXPECT_GE(info.ascent + info.descent, 24);
    EXPECT_LE(info.ascent + info.descent, 32);
    textFace(kBold);
    EXPECT_GT(stringWidth("Roll the dice"), 0);

    GWorldPtr w = newGWorld(Rect{0, 0, 30, 100});
    setGWorld(w);
    // Set after switching ports, so that the letter and the width measured below use the same port
    // and size.
    textSize(20);
    moveTo(2, 22);
    drawString("W");
    EXPECT_EQ(getPen().h, 2 + stringWidth("W")) << "the pen moves on by the width";
    // The exact shape depends on the font, so the test asks only for some pixel that is not white.
    bool inked = false;
    for (i16 v = 0; v < 30; ++v)
        for (i16 h = 0; h < 30; ++h)
            inked = inked || pixelAt(w, h, v) != kWhiteColor;
    EXPECT_TRUE(inked);
    disposeGWorld(w);
    setGWorld(port);
}

TEST_F(ImagesTest, DrawingWithoutAPortDoesNothing) {
    setGWorld(nullptr);
    paintRect(Rect{0, 0, 10, 10});
    drawString("nothing");
    drawPicture(nullptr, Rect{0, 0, 1, 1});
    EXPECT_EQ(getGWorld(), nullptr);
    GWorldPtr w = newGWorld(Rect{0, 0, 2, 2});
    // The world is made current on purpose, so that disposing it has to clear the current port;
    // the erase below would otherwise draw into a released world.
    setGWorld(w);
    disposeGWorld(w);
    EXPECT_EQ(getGWorld(), nullptr) << "disposing the current port leaves no port";
    eraseRect(Rect{0, 0, 2, 2});
}

TEST_F(ImagesTest, PicturesDrawScaledAndMaskedCopySavesAsPng) {
    // A piece: a red disc on white, its mask a black disc.
    const Rect piece{0, 0, 20, 20};
    GWorldPtr art = filled(piece, kWhiteColor);
    rgbForeColor(rgb8(180, 20, 20));
    // Goes into art, which filled left current. The second paintOval goes into mask in black, so
    // both discs cover the same pixels.
    paintOval(piece);
    GWorldPtr mask = filled(piece, kWhiteColor);
    paintOval(piece);
    GWorldPtr board = filled(Rect{0, 0, 40, 60}, rgb8(30, 110, 50));
    setGWorld(port);
    // The target rect starts at h 20, v 10, which puts the middle of the 20 pixel piece at h 30, v
    // 20.
    copyMaskBlit(art, mask, board, piece, piece, Rect{10, 20, 30, 40});
    EXPECT_EQ(pixelAt(board, 30, 20), rgb8(180, 20, 20)) << "the middle of the piece";
    EXPECT_EQ(pixelAt(board, 20, 10), rgb8(30, 110, 50)) << "the corner shows the board";

    std::string path = joinPath(std::getenv("HOME"), "masked.png");
    ASSERT_TRUE(saveGWorldImage(board, path));
    PicHandle pic = loadPictureFile(path);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(getPictureBounds(pic), (Rect{0, 0, 40, 60}));
    GWorldPtr half = newGWorld(Rect{0, 0, 20, 30});
    setGWorld(half);
    // The 60 x 40 picture is drawn at half size, so the middle of the piece moves from 30, 20 to
    // 15, 10.
    drawPicture(pic, Rect{0, 0, 20, 30});
    EXPECT_EQ(pixelAt(half, 15, 10), rgb8(180, 20, 20));
    EXPECT_EQ(pixelAt(half, 0, 0), rgb8(30, 110, 50));
    killPicture(pic);
    // Keeps a copy of the board image for looking at when the variable names a file.
    if (const char* keep = std::getenv("QUORVANE_KEEP_PNG")) saveGWorldImage(board, keep);
    EXPECT_EQ(loadPictureFile(joinPath(std::getenv("HOME"), "none.png")), nullptr);
    EXPECT_EQ(pictureFromData("not an image"), nullptr);
    disposeGWorld(art);
    disposeGWorld(mask);
    disposeGWorld(board);
    disposeGWorld(half);
    setGWorld(port);
}

// A picture file or a board file's picture beyond 4096 pixels a side is refused before decoding.
TEST_F(ImagesTest, PicturesLargerThan4096PixelsASideAreRefused) {
    struct Case {
        i16 width;
        i16 height;
        bool loads;
    } cases[] = {{4096, 2, true}, {2, 4096, true}, {4097, 2, false}, {2, 4097, false}};
    // The same file is overwritten for each size.
    const std::string path = joinPath(std::getenv("HOME"), "wide.png");
    for (const Case& c : cases) {
        // Making and saving a world of 4097 pixels works; the limit applies to loading. It counts
        // each side by itself, since 4097 x 2 is refused although it has few pixels.
        GWorldPtr w = newGWorld(Rect{0, 0, c.height, c.width});
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(saveGWorldImage(w, path));
        disposeGWorld(w);
        std::string bytes;
        ASSERT_EQ(readWholeFile(path, bytes), FileResult::Ok);
        // The same bytes are tried through both ways in, by path and from memory, and both must
        // decide alike.
        PicHandle fromFile = loadPictureFile(path);
        PicHandle fromData = pictureFromData(bytes);
        EXPECT_EQ(fromFile != nullptr, c.loads) << c.width << " x " << c.height;
        EXPECT_EQ(fromData != nullptr, c.loads) << c.width << " x " << c.height;
        if (fromData) {
            EXPECT_EQ(getPictureBounds(fromData), (Rect{0, 0, c.height, c.width}));
        }
        killPicture(fromFile);
        killPicture(fromData);
    }
    setGWorld(port);
}
