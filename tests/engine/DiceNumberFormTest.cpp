// The number form that the dice files and the dice analysis write.
#include <gtest/gtest.h>

#include "engine/NumberForm.h"

namespace {

TEST(DiceNumberForm, WholeNumbersCarryABlankOrAMinus) {
    EXPECT_EQ(numberForm(0).str(), " 0");
    EXPECT_EQ(numberForm(12).str(), " 12");
    EXPECT_EQ(numberForm(-3).str(), "-3");
    EXPECT_EQ(numberForm(int64_t{4294967296}).str(), " 4294967296");
}

TEST(DiceNumberForm, RealNumbersFollowTheMagnitudeRule) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, " 0"},
        {8.0, " 8"},
        {-999.0, "-999"},
        {100.5, " 100.5"},
        {80.0 / 8.1666666666, " 9.7959183674"}, // ten decimals below 32
        {49.0 / 6.0, " 8.1666666667"},          // rounded in the last digit
        {static_cast<double>(12.3f), " 12.3000001907"},
        {100.0 / 3.0, " 33.333333333"},  // nine decimals from 32
        {1000.0 / 3.0, " 333.33333333"}, // eight decimals from 256
        {2.0 / 3.0, " 0.6666666667"},
        {0.1, " 0.1"},
        {-2.5, "-2.5"},
        {9.99999999999, " 10"},     // rounding carries into the whole part
        {0.001, " 1.00000000e-03"}, // below 2^-7: exponent form
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberForm(c.value).str(), c.text) << c.value;
}

TEST(DiceNumberForm, FieldsAlignToTheRight) {
    EXPECT_EQ(numberField(3, 7).str(), "      3");
    EXPECT_EQ(numberField(10, 11).str(), "         10");
    EXPECT_EQ(numberField(123456789012, 11).str(), "123456789012"); // never cut
}

} // namespace
