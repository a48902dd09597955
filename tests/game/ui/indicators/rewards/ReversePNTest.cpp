/*
 * Checks the evaluator for arithmetic text through both of its entries: TryCalculate, which
 * returns success and writes the result, and Calculate, which returns the value or throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/ui/indicators/rewards/ReversePN.h"
#include "tests/support/LogCapture.h"

using namespace game;

TEST(ReversePNTest, WorksOutArithmeticWithTheUsualPriorities) {
    struct Case {
        const char* text;
        float value;
    };
    // Equal priorities group from the left: 8-2-1 is 5, not 7. Spaces vanish, so "3 0" reads as
    // 30.
    for (const Case& c :
         {Case{"2+3*4", 14}, Case{"10/4", 2.5f}, Case{"(1+2)*3", 9}, Case{"8-2-1", 5}, Case{"2*3+4*5", 26},
          Case{"1-2*3-4", -9}, Case{"16/4/2", 2}, Case{"3 0", 30}, Case{" 30 * 2 ", 60}, Case{"2(3)", 3},
          Case{"1*2(3", 0}, Case{"1.5*2", 3}, Case{"((2))", 2}}) {
        float result = -1;
        EXPECT_TRUE(ReversePN::TryCalculate(c.text, result)) << c.text;
        EXPECT_FLOAT_EQ(result, c.value) << c.text;
    }
    // Division by zero is no failure here: it gives infinity.
    EXPECT_EQ(ReversePN::Calculate("4/0"), std::numeric_limits<float>::infinity());
}

TEST(ReversePNTest, FailuresGiveZeroAndOneWarningLine) {
    for (const char* text : {"-5", "abc", "", "(2+3", "2+3)", "1.2.3", ".", "*"}) {
        eng::test::LogCapture log;
        // Starts at 7, so the zero checked below must have been written by the failing call.
        float result = 7;
        EXPECT_FALSE(ReversePN::TryCalculate(text, result)) << text;
        EXPECT_EQ(result, 0) << text;
        EXPECT_EQ(log.Warnings(), 1u) << text;
        EXPECT_TRUE(log.Has(eng::LogLevel::Warning, std::string("pharse error rpn for ") + text)) << text;
        EXPECT_THROW((void)ReversePN::Calculate(text), ReversePN::Error) << text;
    }
}
