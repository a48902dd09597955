#include <gtest/gtest.h>
#include <string>

#include "engine/core/TimeSpan.h"
#include "engine/json/Serializer.h"

namespace {

struct Expedition {
    eng::DateTime Start;
    eng::Vector3 Position;
    eng::Quaternion Rotation;
};

} // namespace

template <> struct eng::json::Codec<Expedition> {
    static constexpr auto Fields =
        std::make_tuple(Field("Start", &Expedition::Start), Field("position", &Expedition::Position),
                        Field("rotation", &Expedition::Rotation));
};

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::json::Deserialize;
using eng::json::Serialize;

TEST(DateTimeCodecTest, EachKindRoundTripsThroughItsIsoText) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const DateTime nine(2023, 1, 1, 9, 0, 0);
    const Case cases[] = {
        {nine, R"("2023-01-01T09:00:00")"},
        {nine.WithKind(DateTimeKind::Utc) + eng::TimeSpan::FromMilliseconds(250),
         R"("2023-01-01T09:00:00.25Z")"},
        {DateTime(nine.Ticks() + 1, DateTimeKind::Local, 180), R"("2023-01-01T09:00:00.0000001+03:00")"},
        {DateTime(nine.Ticks(), DateTimeKind::Local, -330), R"("2023-01-01T09:00:00-05:30")"},
        {DateTime::MinValue(), R"("0001-01-01T00:00:00")"},
    };
    for (const Case& c : cases) {
        const auto text = Serialize(c.value);
        ASSERT_TRUE(text) << text.Error();
        EXPECT_EQ(text.Value(), c.text);
        const auto read = Deserialize<DateTime>(text.Value());
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value().Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(read.Value().Kind(), c.value.Kind()) << c.text;
        EXPECT_EQ(read.Value().LocalOffset(), c.value.LocalOffset()) << c.text;
    }
}

TEST(DateTimeCodecTest, TextThatIsNotADateIsAnError) {
    const auto word = Deserialize<Expedition>(R"({"Start":"yesterday"})");
    ASSERT_FALSE(word);
    EXPECT_EQ(word.Error(), "at 'Start': not a date: 'yesterday'");
    const auto number = Deserialize<Expedition>(R"({"Start":638000000000000000})");
    ASSERT_FALSE(number);
    EXPECT_EQ(number.Error(), "at 'Start': expected a date string, found number");
    EXPECT_EQ(Deserialize<Expedition>(R"({"Start":null})").Value().Start, DateTime::MinValue());
}

TEST(MathCodecsTest, VectorsAndQuaternionsUseLowerCaseComponents) {
    const Expedition e{
        DateTime(2023, 1, 1, 9, 0, 0, 0, DateTimeKind::Utc), {1.5f, 0, -2}, {0, 0.70710677f, 0, 0.70710677f}};
    const auto text = Serialize(e);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(), R"({"Start":"2023-01-01T09:00:00Z","position":{"x":1.5,"y":0.0,"z":-2.0},)"
                            R"("rotation":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677}})");
    const auto read = Deserialize<Expedition>(text.Value());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().Position, e.Position);
    EXPECT_EQ(read.Value().Rotation, e.Rotation);
    EXPECT_EQ(Deserialize<eng::Vector3>(R"({"y":4})").Value(), (eng::Vector3{0, 4, 0}));
}

} // namespace
