/*
 * Checks that Log cuts an oversized line and still writes the next one whole.
 */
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
    // The length is that of the whole formatted line: 29 characters before the placeholder plus
    // 10,000,000.
    EXPECT_NE(lines[0].text.find("(10000029 characters)"), std::string::npos) << lines[0].text.substr(1990);
    EXPECT_EQ(lines[1].text, "a short line");
}
