/*
 * Checks how rich text markup is parsed into runs that each carry a colour, a size and a bold
 * flag, starting from a base colour and size, and how the tags are stripped to leave plain text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using eng::Color;
using eng::RichText;
using eng::TextRun;

const Color White = Color::White();
const Color Red{1, 0, 0, 1};

TEST(RichTextTest, SplitsTextIntoStyledRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Closing tags need not nest: in the red and size 8 case the colour closes first, so "y"
    // returns to white but keeps size 8 until its own tag closes.
    const Case cases[] = {
        {"plain", {{"plain", White, 20}}},
        {"a<color=#ff0000>b</color>c", {{"a", White, 20}, {"b", Red, 20}, {"c", White, 20}}},
        {"<size=30>big</size> <b>bold</b>",
         {{"big", White, 30}, {" ", White, 20}, {"bold", White, 20, true}}},
        {"<color=red><size=8>x</color>y</size>", {{"x", Red, 8}, {"y", White, 8}}},
        {"<color=#00ff0080>g</color>", {{"g", Color{0, 1, 0, 128.0f / 255}, 20}}},
        // What it does not understand stays as written.
        {"<blink>x</blink> a<b c</i>", {{"<blink>x</blink> a<b c</i>", White, 20}}},
        {"<color=#zzz>x", {{"<color=#zzz>x", White, 20}}},
        {"<size=0>x", {{"<size=0>x", White, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, White, 20), c.runs) << c.text;
}

TEST(RichTextTest, StripLeavesThePlainText) {
    EXPECT_EQ(RichText::Strip("<color=#ffcc00>+25</color> <size=24>coins</size>"), "+25 coins");
}

} // namespace
