/*
 * Checks the wrapping of styled runs into lines, using a measuring function of ten pixels a
 * character so that the break points can be counted by hand. Texts flattens the lines for
 * comparison, and the last test looks at the runs themselves for their colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextWrap.h"

using eng::TextRun;
using eng::TextWrap;

namespace {

// Ten pixels a character: a monospace font.
float Mono(const TextRun& run) { return static_cast<float>(run.text.size()) * 10; }

std::vector<std::string> Texts(const std::vector<std::vector<TextRun>>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text;
        for (const TextRun& run : line)
            text += run.text;
        out.push_back(text);
    }
    return out;
}

std::vector<TextRun> Plain(std::string text) { return {TextRun{std::move(text), eng::Color::White(), 10}}; }

} // namespace

TEST(TextWrapTest, BreaksAtSpacesAndNeverPassesTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // "the quick" takes 90 of 100 pixels and " brown" would make it 150, so the line breaks there.
    // Width 0 means no limit, a word too long for a line is cut, spaces at a break are dropped,
    // and empty text still gives one line.
    const Case cases[] = {
        {"the quick brown fox", 100, {"the quick", "brown fox"}},
        {"the quick brown fox", 0, {"the quick brown fox"}},
        {"one\ntwo three", 200, {"one", "two three"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"go   far", 30, {"go", "far"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const auto lines = TextWrap::Wrap(Plain(c.text), c.width, Mono);
        EXPECT_EQ(Texts(lines), c.lines) << c.text << " in " << c.width;
        for (const auto& line : lines) {
            float w = 0;
            for (const TextRun& run : line)
                w += Mono(run);
            if (c.width > 0) {
                EXPECT_LE(w, c.width) << c.text;
            }
        }
    }
}

TEST(TextWrapTest, ColouredRunsKeepTheirColourAcrossLines) {
    const eng::Color base = eng::Color::Black();
    const auto runs = eng::RichText::Parse("<color=#892201>warm fire</color> glows", base, 10);
    const auto lines = TextWrap::Wrap(runs, 60, Mono);
    // Stops the test on a mismatch, since the lines are indexed below. "warm fire" needs 90 pixels
    // of 60, so the break falls inside the coloured run.
    ASSERT_EQ(Texts(lines), (std::vector<std::string>{"warm", "fire", "glows"}));
    eng::Color warm;
    ASSERT_TRUE(eng::RichText::ParseColor("#892201", warm));
    EXPECT_EQ(lines[0][0].color, warm);
    EXPECT_EQ(lines[1][0].color, warm);
    EXPECT_EQ(lines[2][0].color, base);
}
