/*
 * Checks the parsers with tables of texts, each with the expected error position (0 for success)
 * and value. Integers are tried at both widths, decimals with fraction and exponent.
 */
#include "common/number_text.hpp"

#include <gtest/gtest.h>

namespace yal {
namespace {

struct IntegerCase {
    const char* text;
    int errorPosition;
    int value;
};

// The positions count signs and blanks too: "-32769" fails at 6, its last digit, and "   " at 4,
// one past the end.
TEST(NumberText, SixteenBitResultsAndErrorPositions) {
    const IntegerCase cases[] = {
        {"12", 0, 12},       {" 12", 0, 12},     {"   -5", 0, -5},    {"+7", 0, 7},
        {"$7F", 0, 127},     {"$7f", 0, 127},    {"-$10", 0, -16},   {"$FFFF", 0, -1},
        {"32767", 0, 32767}, {"-32768", 0, -32768},
        {"$", 2, 0},         {"", 1, 0},         {"   ", 4, 0},      {"-", 2, 0},
        {"12 ", 3, 0},       {"1x", 2, 0},       {"x1", 1, 0},       {"1.5", 2, 0},
        {"32768", 5, 0},     {"-32769", 6, 0},   {"100000", 6, 0},   {"$10000", 6, 0},
        {"$G", 2, 0},        {"1 2", 2, 0},
    };
    for (const IntegerCase& c : cases) {
        // Starts at a value that no case expects, so a failure that left it untouched would show.
        std::int16_t value = 99;
        EXPECT_EQ(ParseNumber16(c.text, value), c.errorPosition) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ThirtyTwoBitWidth) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseNumber32("40000", value), 0);
    EXPECT_EQ(value, 40000);
    EXPECT_EQ(ParseNumber32("-2147483648", value), 0);
    EXPECT_EQ(value, INT32_MIN);
    // The first nine digits fit; the tenth passes 2147483647.
    EXPECT_EQ(ParseNumber32("2147483648", value), 10);
    EXPECT_EQ(ParseNumber32("$FFFFFFFF", value), 0);
    EXPECT_EQ(value, -1);
}

TEST(NumberText, DecimalWithFraction) {
    struct Case {
        const char* text;
        int errorPosition;
        double value;
    };
    // "55,5" stops at the comma, "1.2.3" at the second point, and "1E" one past the end, where an
    // exponent digit is missing.
    const Case cases[] = {
        {"55.5", 0, 55.5}, {" -0.25", 0, -0.25}, {"10", 0, 10}, {"3.", 0, 3}, {".5", 0, 0.5}, {"1E3", 0, 1000},
        {"", 1, 0},        {"55,5", 3, 0},        {"1.2.3", 4, 0}, {".", 2, 0}, {"1E", 3, 0}, {"$10", 1, 0},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(ParseDecimal(c.text, value), c.errorPosition) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace yal
