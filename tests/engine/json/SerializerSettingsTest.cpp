#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"

namespace {

struct Wood {
    int Amount = 0;
};
struct Stock {
    std::vector<Wood> Piles;
};

} // namespace

template <> struct eng::json::Codec<Wood> {
    static constexpr auto Fields = std::make_tuple(Field("Amount", &Wood::Amount));
};
template <> struct eng::json::Codec<Stock> {
    static constexpr auto Fields = std::make_tuple(Field("Piles", &Stock::Piles));
};

namespace {

using eng::json::Deserialize;
using eng::json::FunctionConverter;
using eng::json::Json;
using eng::json::Serialize;
using eng::json::Serializer;
using eng::json::SerializerSettings;

// Wood as a bare number instead of an object.
std::shared_ptr<eng::json::IConverter> WoodAsNumber() {
    return std::make_shared<FunctionConverter<Wood>>(
        [](const Wood& w, Json& out, const Serializer&) { out = w.Amount; },
        [](const Json& in, Wood& w, const Serializer& s) { w.Amount = s.Read<int>(in); });
}

// Every test leaves the shared settings as it found them.
class SerializerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { _saved = SerializerSettings::Default().Converters; }
    void TearDown() override { SerializerSettings::Default().Converters = _saved; }

private:
    std::vector<std::shared_ptr<eng::json::IConverter>> _saved;
};

TEST_F(SerializerSettingsTest, ConverterAddedToSharedSettingsLaterIsUsedOnlyByCallsWithoutOwnSettings) {
    const Serializer early; // made before the converter exists, like a service built at start
    const SerializerSettings own;
    const Stock stock{{{5}, {7}}};
    EXPECT_EQ(Serialize(stock).Value(), R"({"Piles":[{"Amount":5},{"Amount":7}]})");

    SerializerSettings::Default().Converters.push_back(WoodAsNumber());

    EXPECT_EQ(Serialize(stock).Value(), R"({"Piles":[5,7]})");
    EXPECT_EQ(early.Write(stock).dump(), R"({"Piles":[5,7]})");
    EXPECT_EQ(Deserialize<Stock>(R"({"Piles":[3]})").Value().Piles.at(0).Amount, 3);
    EXPECT_EQ(Serialize(stock, own).Value(), R"({"Piles":[{"Amount":5},{"Amount":7}]})");
    const auto withOwn = Deserialize<Stock>(R"({"Piles":[3]})", own);
    ASSERT_FALSE(withOwn);
    EXPECT_EQ(withOwn.Error(), "at 'Piles[0]': expected an object, found number");
}

TEST_F(SerializerSettingsTest, OwnSettingsReplaceTheSharedOnes) {
    SerializerSettings::Default().Converters.push_back(WoodAsNumber());
    const auto doubled = std::make_shared<FunctionConverter<Wood>>(
        [](const Wood& w, Json& out, const Serializer&) { out = w.Amount * 2; }, nullptr);
    const SerializerSettings own({doubled});
    // The shared number converter is not merged in: reading falls back to the object form.
    EXPECT_EQ(Serialize(Stock{{{4}}}, own).Value(), R"({"Piles":[8]})");
    EXPECT_EQ(Deserialize<Stock>(R"({"Piles":[{"Amount":1}]})", own).Value().Piles.at(0).Amount, 1);
}

TEST_F(SerializerSettingsTest, ConverterThatOnlyReadsLeavesWritingToTheCodec) {
    const SerializerSettings own(
        {std::make_shared<FunctionConverter<Wood>>(nullptr, [](const Json& in, Wood& w, const Serializer&) {
            w.Amount = in.at("n").get<int>() + 100;
        })});
    EXPECT_EQ(Serialize(Wood{1}, own).Value(), R"({"Amount":1})");
    EXPECT_EQ(Deserialize<Wood>(R"({"n":1})", own).Value().Amount, 101);
}

TEST_F(SerializerSettingsTest, ConverterFailuresComeBackAsErrorsWithTheirPath) {
    const SerializerSettings own({std::make_shared<FunctionConverter<Wood>>(
        [](const Wood&, Json&, const Serializer&) { throw std::logic_error("not written here"); },
        [](const Json&, Wood&, const Serializer&) { Serializer::Fail("no wood here"); })});
    const auto written = Serialize(Stock{{{1}}}, own);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error(), "at 'Piles[0]': not written here");
    const auto read = Deserialize<Stock>(R"({"Piles":[1,2]})", own);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error(), "at 'Piles[0]': no wood here");
    // A library error inside a converter (a missing member read with at()) is caught the same way.
    const SerializerSettings strict({std::make_shared<FunctionConverter<Wood>>(
        nullptr, [](const Json& in, Wood& w, const Serializer&) { w.Amount = in.at("n").get<int>(); })});
    const auto missing = Deserialize<Stock>(R"({"Piles":[{}]})", strict);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("at 'Piles[0]': "), std::string::npos) << missing.Error();
}

} // namespace
