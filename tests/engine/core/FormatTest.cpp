#include <gtest/gtest.h>
#include "engine/core/Format.h"
TEST(FormatTest, Placeholder) { EXPECT_EQ(eng::Format("Config error {0} for level {1}", "hostel", 3), "Config error hostel for level 3"); }
