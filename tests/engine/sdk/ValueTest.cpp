/*
 * Pins the two text forms of SDK values, plain text and JSON, and the ordering of the map that
 * holds them. Both forms depend on the stored type, so the cases use explicit widths such as
 * int32_t, int64_t and float.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/Value.h"

using eng::sdk::Value;
using eng::sdk::ValueMap;

TEST(ValueTest, TextFormIsTheValuesOwnShortestText) {
    struct Case {
        Value value;
        const char* text;
    };
    // A float is printed at its own precision: 0.1f gives "0.1", whereas widened to double it
    // would give 0.10000000149011612. Bools are capitalised here, unlike in JSON, and an empty
    // value gives empty text.
    const Case cases[] = {
        {std::monostate{}, ""}, {int32_t{3}, "3"}, {int64_t{-9000000000}, "-9000000000"},
        {0.1f, "0.1"},          {0.5f, "0.5"},     {2.25, "2.25"},
        {true, "True"},         {false, "False"},  {std::string("GP"), "GP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::sdk::TextForm(c.value), c.text) << c.text;
}

TEST(ValueTest, MapKeepsInsertionOrderAndReplacesInPlace) {
    ValueMap map;
    map.Set("b", 1);
    map.Set("a", 2);
    // Setting "b" again changes 1 to 3 but leaves it in first place, so the size stays 2.
    map.Set("b", 3);
    ASSERT_EQ(map.Size(), 2u);
    EXPECT_EQ(map.begin()->first, "b");
    EXPECT_EQ(std::get<int32_t>(*map.Find("b")), 3);
    EXPECT_EQ(map.Find("missing"), nullptr);
}

TEST(ValueTest, JsonTextKeepsTypesAndOrder) {
    // 1 << 40 is 1099511627776, too large for 32 bits, so it shows that the wide integer is not
    // narrowed. An empty value becomes null instead of being left out.
    const ValueMap map{{"session", 1},  {"time", std::string("1m")},
                       {"ratio", 0.1f}, {"big", int64_t{1} << 40},
                       {"on", true},    {"none", std::monostate{}}};
    EXPECT_EQ(eng::sdk::ToJsonText(map),
              R"({"session":1,"time":"1m","ratio":0.1,"big":1099511627776,"on":true,"none":null})");
    EXPECT_EQ(eng::sdk::ToJsonText(ValueMap{}), "{}");
}

TEST(ValueTest, JsonTextThrowsOnTextThatIsNotUtf8) {
    // Unlike the JSON lines sink, which replaces such bytes, this conversion passes the error to
    // its caller.
    const ValueMap map{{"bad", std::string("\xff")}};
    EXPECT_THROW((void)eng::sdk::ToJsonText(map), nlohmann::json::exception);
}
