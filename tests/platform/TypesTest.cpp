/*
 * Checks the rectangle helpers by exact coordinates and the fixed-size text by what survives a
 * cut. One rectangle is carried through the first test, so each expected value depends on the
 * steps before it.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/Types.h"

TEST(RectTest, EdgesAreExclusiveAndHelpersKeepOldSemantics) {
    Rect r;
    // The arguments run left, top, right, bottom, but Rect's braces run top, left, bottom, right
    // and Point takes the vertical value first.
    setRect(r, 10, 20, 30, 40);
    EXPECT_TRUE(ptInRect(Point{20, 10}, r));
    EXPECT_TRUE(ptInRect(Point{39, 29}, r));
    EXPECT_FALSE(ptInRect(Point{40, 29}, r));
    EXPECT_FALSE(ptInRect(Point{39, 30}, r));
    EXPECT_EQ(r.width(), 20);

    offsetRect(r, 5, -5);
    EXPECT_EQ(r, (Rect{15, 15, 35, 35}));

    Rect inset = r;
    insetRect(inset, 3, 4);
    EXPECT_EQ(inset, (Rect{19, 18, 31, 32}));
    // The rectangle is now 14 wide and 12 high, so taking 10 from each side would cross its edges.
    insetRect(inset, 10, 10);
    EXPECT_EQ(inset, Rect{}) << "an inset past the middle gives the empty rect";

    Rect u;
    unionRect(Rect{0, 0, 10, 10}, Rect{5, 5, 20, 30}, u);
    EXPECT_EQ(u, (Rect{0, 0, 20, 30}));
    unionRect(Rect{}, Rect{5, 5, 20, 30}, u);
    EXPECT_EQ(u, (Rect{5, 5, 20, 30})) << "an empty rect adds nothing";

    Rect s;
    EXPECT_TRUE(sectRect(Rect{0, 0, 10, 10}, Rect{5, 5, 20, 30}, s));
    EXPECT_EQ(s, (Rect{5, 5, 10, 10}));
    EXPECT_FALSE(sectRect(Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}, s)) << "touching edges do not overlap";
}

TEST(FixedTextTest, CutsSilentlyAndNeverInsideACharacter) {
    FixedText<6> t("abcdefgh");
    EXPECT_EQ(t.view(), "abcde");

    // "é" is two bytes: a cut that would split it drops it whole.
    FixedText<6> accent("abcdé");
    EXPECT_EQ(accent.view(), "abcd");

    // Seven bytes fit: "ab" and "c€d" take 2 + 5 and fill it exactly.
    FixedText<8> joined("ab");
    joined += "c€d";  // € is three bytes
    EXPECT_EQ(joined.view(), "abc€d");
    joined += "€";
    EXPECT_EQ(joined.view(), "abc€d") << "no room for a whole euro sign";

    Str255 longText(std::string(300, 'x'));
    EXPECT_EQ(longText.size(), 255u);
}
