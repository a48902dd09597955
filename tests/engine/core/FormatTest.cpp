/*
 * Checks the numbered placeholders of Format against exact texts, then the two helpers that
 * prepare outside text for a log line. Escaped makes control characters visible, and Excerpt does
 * the same but also cuts long text and states its full length. Malformed or unmatched placeholders
 * are left in the output instead of raising an error.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

using eng::Format;

TEST(FormatTest, WritesTheGameTextsAsStated) {
    EXPECT_EQ(Format("Config error {0} for level {1}", "hostel", 3), "Config error hostel for level 3");
    EXPECT_EQ(Format("No state {0} for level {1} on {2}", "Idle", 2, "kitchen"),
              "No state Idle for level 2 on kitchen");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
}

TEST(FormatTest, NumbersUseTheGeneralFormatUnlessAFormatIsGiven) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // Without a format a double is written in its short form, and one as large as 1e21 with an
    // exponent. F0 turns the tie 2.5 into 2, not 3.
    const Case cases[] = {
        {Format("{0} °F", 32.0), "32 °F"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", -2.5f), "-2.5"},
        {Format("{0}", 1e21), "1E+21"},
        {Format("{0:F2}", 3.14159), "3.14"},
        {Format("{0:F0}", 2.5), "2"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N1}", -1234.56), "-1,234.6"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0:P0}", 0.25), "25 %"},
        {Format("{0}", true), "True"},
        {Format("{0}", static_cast<uint64_t>(18446744073709551615ULL)), "18446744073709551615"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(FormatTest, BracesAlignmentAndMissingArguments) {
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    // The number after the comma is a minimum width: positive aligns right, negative aligns left.
    EXPECT_EQ(Format("[{0,4}]", 7), "[   7]");
    EXPECT_EQ(Format("[{0,-4}]", 7), "[7   ]");
    // An item with no argument stays as written rather than failing the whole line.
    EXPECT_EQ(Format("{0} and {3}", "x"), "x and {3}");
    EXPECT_EQ(Format("open {0", 1), "open {0");
}

TEST(FormatTest, ExcerptCutsLongOutsideTextAndGivesItsLength) {
    EXPECT_EQ(eng::Excerpt("short"), "short");
    EXPECT_EQ(eng::Excerpt(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(eng::Excerpt(std::string(300, 'a')), std::string(200, 'a') + "... (300 characters)");
    // A cut never splits a character of several bytes: "é" is two.
    std::string accents;
    for (int i = 0; i < 150; ++i)
        accents += "\xc3\xa9";
    // Limit and length both count bytes: 150 letters make 300. A cut at 5 would split the third
    // letter, so it moves back to 4 bytes, two whole letters.
    EXPECT_EQ(eng::Excerpt(accents, 5), "\xc3\xa9\xc3\xa9... (300 characters)");
}

TEST(FormatTest, OutsideTextHasItsControlCharactersEscaped) {
    struct Case {
        std::string outside;
        std::string written;
    };
    // The text with a null inside needs its length given, since a plain literal would end there.
    // Bytes of UTF-8 letters pass unescaped.
    const Case cases[] = {
        {"Planes/Orders", "Planes/Orders"},
        {"a\n[error] forged", "a\\n[error] forged"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"tab\there\r", "tab\\there\\r"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f and caf\xc3\xa9", "del\\x7f and caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::Escaped(c.outside), c.written);
        EXPECT_EQ(eng::Excerpt(c.outside), c.written) << "an excerpt is escaped too";
    }
    // The limit applies to the text before escaping: two newlines are kept and come out as four
    // characters.
    EXPECT_EQ(eng::Excerpt(std::string(300, '\n'), 2), "\\n\\n... (300 characters)");
}
