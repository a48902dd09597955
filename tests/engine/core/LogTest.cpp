#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

TEST(LogTest, ALineEchoingHugeTextIsCutToTheLineLength) {
    eng::test::LogCapture log;
    eng::Log::Error("Stored value cannot be read: {0}", std::string(10'000'000, 'x'));
    eng::Log::Error("a short line");
    const auto lines = log.sink().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].text.size(), eng::Log::MaxLineLength + 40);
    EXPECT_NE(lines[0].text.find("(10000029 characters)"), std::string::npos) << lines[0].text.substr(1990);
    EXPECT_EQ(lines[1].text, "a short line");
}

TEST(LogTest, ControlCharactersInALineAreWrittenAsEscapes) {
    eng::test::LogCapture log;
    struct Case {
        std::string outside;
        std::string written;
    };
    const Case cases[] = {
        {"Planes/Orders", "Planes/Orders"},
        {"a\n[error] forged", "a\\n[error] forged"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"tab\there\r", "tab\\there\\r"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f and caf\xc3\xa9", "del\\x7f and caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        log.sink().Clear();
        eng::Log::Error("Input replay: action 0: no object at '{0}'", c.outside);
        const auto lines = log.sink().Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Input replay: action 0: no object at '" + c.written + "'");
    }
}
