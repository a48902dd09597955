#include <gtest/gtest.h>

#include <string>

#include "game/ui/indicators/format/Formatter.h"

using namespace game;

TEST(FormatterTest, ShortensNumbersWithTheHashSpecifier) {
    struct Case {
        const char* specifier;
        double value;
        const char* text;
    };
    // Shortening starts at 2000, so 1999 stays whole. Unshortened, #0 cuts (1999.7 gives 1999)
    // while #1 rounds (0.05 gives 0.1); shortened, even #0 keeps one decimal (2500 gives 2.5K).
    // Zero decimals are dropped, as in 2K. The suffix is picked before rounding, so 999999 becomes
    // 1000K and not 1M.
    const Case cases[] = {
        {"#0", 1999.7, "1999"},  {"#1", 1999, "1999"},    {"#0", 2000, "2K"},       {"#0", 2500, "2.5K"},
        {"#0", 12345, "12.3K"},  {"#1", 12345, "12.3K"},  {"#1", 12399, "12.4K"},   {"#1", 2049, "2K"},
        {"#1", 999999, "1000K"}, {"#1", 1000000, "1M"},   {"#1", 1234567, "1.2M"},  {"#1", 1.5e15, "1500T"},
        {"#1", -2500, "-2.5K"},  {"#2", 3.14159, "3.14"}, {"#2", 2.996, "3"},       {"#0", 2.5, "2"},
        {"#0", 0.5, "0"},        {"#1", 0.05, "0.1"},     {"#0", -1999.9, "-1999"}, {"#3", 2e9, "2B"},
    };
    for (const Case& c : cases) {
        const std::string pattern = std::string("{0:") + c.specifier + "}";
        EXPECT_EQ(Formatter::Format(pattern, c.value), c.text) << c.specifier << " " << c.value;
    }
    // Integers, floats and numeric texts are numbers alike.
    EXPECT_EQ(Formatter::Format("{0:#1}", 12399), "12.4K");
    EXPECT_EQ(Formatter::Format("{0:#1}", 12399.0f), "12.4K");
    EXPECT_EQ(Formatter::Format("{0:#1}", std::string("12399")), "12.4K");
}

TEST(FormatterTest, OtherPlaceholdersKeepTheStandardRules) {
    EXPECT_EQ(Formatter::Format("{0:#0}/{1:#0}", 37.9, 2500), "37/2.5K");
    EXPECT_EQ(Formatter::Format("+{0:#1} /m", 12.25), "+12.3 /m");
    EXPECT_EQ(Formatter::Format("{0:00}:{1:00}", 7, 5), "07:05");
    EXPECT_EQ(Formatter::Format("{0:0.##} {1}", 2.345, 2.5), "2.35 2.5");
    EXPECT_EQ(Formatter::Format("{0} {0:F1} {1}", 3, "text"), "3 3.0 text");
    // Width 5 pads the four characters of 2.5K with one space on the left, and doubled braces come
    // out as single ones.
    EXPECT_EQ(Formatter::Format("{0,5:#0}|{{{1}}}", 2500, 1), " 2.5K|{1}");
    // "#" alone or with other characters is no shortening specifier; a missing argument stays.
    EXPECT_EQ(Formatter::Format("{0:#}", 12399), "12399");
    EXPECT_EQ(Formatter::Format("{0:#1x} {1:#1}", 5, 6), "5 6");
    EXPECT_EQ(Formatter::Format("{2:#1}", 5), "{2:#1}");
}
