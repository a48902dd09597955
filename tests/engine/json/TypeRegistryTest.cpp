#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/TypeRegistry.h"
#include "tests/support/LogCapture.h"

namespace {

struct IComponent {
    virtual ~IComponent() = default;
};
struct Draggable final : IComponent {};
struct ReadyForOrder final : IComponent {
    std::vector<std::string> Orders;
};
struct Blocker final : IComponent {
    std::optional<std::string> Guid;
};
struct Stray final : IComponent {}; // never registered

struct Element {
    std::string Id;
    std::vector<std::shared_ptr<IComponent>> Components;
};

struct INotified {
    virtual ~INotified() = default;
    int Board = 0;
};
struct NotifiedElement final : INotified {
    std::string Element;
};
struct NotifiedReward final : INotified {
    int Count = 0;
};

} // namespace

template <> struct eng::json::Codec<Draggable> { static constexpr auto Fields = std::make_tuple(); };
template <> struct eng::json::Codec<ReadyForOrder> {
    static constexpr auto Fields = std::make_tuple(Field("Orders", &ReadyForOrder::Orders));
};
template <> struct eng::json::Codec<Blocker> {
    static constexpr auto Fields = std::make_tuple(Field("guid", &Blocker::Guid));
};
template <> struct eng::json::Codec<Stray> { static constexpr auto Fields = std::make_tuple(); };
template <> struct eng::json::Codec<Element> {
    static constexpr auto Fields =
        std::make_tuple(Field("Id", &Element::Id), Field("Components", &Element::Components));
};
template <> struct eng::json::Codec<NotifiedElement> {
    static constexpr auto Fields =
        std::make_tuple(Field("Board", &NotifiedElement::Board), Field("Element", &NotifiedElement::Element));
};
template <> struct eng::json::Codec<NotifiedReward> {
    static constexpr auto Fields =
        std::make_tuple(Field("Board", &NotifiedReward::Board), Field("Count", &NotifiedReward::Count));
};

namespace {

using eng::json::Deserialize;
using eng::json::Json;
using eng::json::Serialize;
using eng::json::Serializer;
using eng::json::SerializerSettings;
using Components = eng::json::TypeRegistry<IComponent>;
using Status = Components::ReadStatus;

class TypeRegistryTest : public ::testing::Test {
protected:
    TypeRegistryTest() {
        _components.Register<Draggable>("draggable");
        _components.Register<ReadyForOrder>("order-ready");
        _components.Register<Blocker>("blocker-element");
        _settings.Converters.push_back(_components.MakeConverter());
    }

    Components _components{"_l_"};
    SerializerSettings _settings;
};

TEST_F(TypeRegistryTest, ComponentsRoundTripWithTheirKeyFirst) {
    auto ready = std::make_shared<ReadyForOrder>();
    ready->Orders = {"o1", "o2"};
    auto blocker = std::make_shared<Blocker>();
    blocker->Guid = "9c1e";
    const Element element{"wood_3",
                          {std::make_shared<Draggable>(), ready, blocker, std::make_shared<Blocker>()}};

    const auto text = Serialize(element, _settings);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(),
              R"({"Id":"wood_3","Components":[{"_l_":"draggable"},)"
              R"({"_l_":"order-ready","Orders":["o1","o2"]},{"_l_":"blocker-element","guid":"9c1e"},)"
              R"({"_l_":"blocker-element","guid":null}]})");

    const auto read = Deserialize<Element>(text.Value(), _settings);
    ASSERT_TRUE(read) << read.Error();
    const auto& components = read.Value().Components;
    ASSERT_EQ(components.size(), 4u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Draggable>(components[0]));
    const auto readyBack = std::dynamic_pointer_cast<ReadyForOrder>(components[1]);
    ASSERT_TRUE(readyBack);
    EXPECT_EQ(readyBack->Orders, (std::vector<std::string>{"o1", "o2"}));
    const auto blockerBack = std::dynamic_pointer_cast<Blocker>(components[2]);
    ASSERT_TRUE(blockerBack);
    EXPECT_EQ(blockerBack->Guid, std::optional<std::string>("9c1e"));
    EXPECT_FALSE(std::dynamic_pointer_cast<Blocker>(components[3])->Guid);
    EXPECT_EQ(*_components.KeyOf(*components[1]), "order-ready");
    EXPECT_EQ(_components.KeyOf(Stray{}), nullptr);
}

TEST_F(TypeRegistryTest, QueueItemsCarryTypeFirstAndReadBackTheirClass) {
    eng::json::TypeRegistry<INotified> items("$type");
    items.Register<NotifiedElement>("NotifiedElement, Thawline");
    items.Register<NotifiedReward>("NotifiedReward, Thawline");
    const SerializerSettings settings({items.MakeConverter()});

    auto element = std::make_shared<NotifiedElement>();
    element->Board = 2;
    element->Element = "chest_1";
    auto reward = std::make_shared<NotifiedReward>();
    reward->Count = 40;
    const std::vector<std::shared_ptr<INotified>> queue{element, reward, nullptr};

    const auto text = Serialize(queue, settings);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(), R"([{"$type":"NotifiedElement, Thawline","Board":2,"Element":"chest_1"},)"
                            R"({"$type":"NotifiedReward, Thawline","Board":0,"Count":40},null])");
    const auto read = Deserialize<std::vector<std::shared_ptr<INotified>>>(text.Value(), settings);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read.Value().size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<NotifiedElement>(read.Value()[0])->Element, "chest_1");
    EXPECT_EQ(std::dynamic_pointer_cast<NotifiedReward>(read.Value()[1])->Count, 40);
    EXPECT_EQ(read.Value()[2], nullptr);
}

TEST_F(TypeRegistryTest, ReadTellsUnknownMissingAndMalformedApart) {
    struct Case {
        const char* json;
        Status status;
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {R"({"_l_":"draggable","extra":[1]})", Status::Ok, "draggable", ""},
        {R"({"_l_":"sparkle","Orders":[]})", Status::UnknownKey, "sparkle", R"(unknown "_l_" 'sparkle')"},
        {R"({"Orders":["o1"]})", Status::MissingKey, "", R"(missing "_l_" member)"},
        {R"(null)", Status::Malformed, "", R"(expected an object with "_l_", found null)"},
        {R"({"_l_":5})", Status::Malformed, "", "at '_l_': expected a string, found number"},
        {R"({"_l_":"order-ready","Orders":"o1"})", Status::Malformed, "order-ready",
         "at 'Orders': expected an array, found string"},
    };
    for (const Case& c : cases) {
        const auto result = _components.Read(Json::parse(c.json));
        EXPECT_EQ(result.status, c.status) << c.json;
        EXPECT_EQ(result.key, c.key) << c.json;
        EXPECT_EQ(result.error, c.error) << c.json;
        EXPECT_EQ(result.value != nullptr, c.status == Status::Ok) << c.json;
    }
}

TEST_F(TypeRegistryTest, StrictConverterFailsTheWholeReadOnABadEntry) {
    const auto unknown =
        Deserialize<Element>(R"({"Components":[{"_l_":"draggable"},{"_l_":"sparkle"}]})", _settings);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.Error(), R"(at 'Components[1]': unknown "_l_" 'sparkle')");
    const auto nested =
        Deserialize<Element>(R"({"Components":[{"_l_":"order-ready","Orders":[1]}]})", _settings);
    ASSERT_FALSE(nested);
    EXPECT_EQ(nested.Error(), "at 'Components[0].Orders[0]': expected a string, found number");
}

// A caller-side converter that keeps bad entries as empty ones: unknown keys silently, anything
// else with a warning (what a board list of components wants).
class LenientComponents final : public eng::json::Converter<std::shared_ptr<IComponent>> {
public:
    explicit LenientComponents(const Components& registry) : _registry(registry) {}
    [[nodiscard]] bool CanWrite() const override { return false; }
    void WriteValue(const std::shared_ptr<IComponent>&, Json&, const Serializer&) const override {}
    void ReadValue(const Json& in, std::shared_ptr<IComponent>& value, const Serializer& s) const override {
        auto result = _registry.Read(in, s);
        if (result.status != Status::Ok && result.status != Status::UnknownKey)
            eng::Log::Warning("Component skipped: {0}", result.error);
        value = std::move(result.value);
    }

private:
    const Components& _registry;
};

TEST_F(TypeRegistryTest, CallerDecidesWhatAnUnknownOrMissingKeyMeans) {
    eng::test::LogCapture log;
    const SerializerSettings settings({std::make_shared<LenientComponents>(_components)});
    const auto read = Deserialize<Element>(
        R"({"Components":[{"_l_":"sparkle"},{"Orders":[]},{"_l_":"draggable"},null]})", settings);
    ASSERT_TRUE(read) << read.Error();
    const auto& components = read.Value().Components;
    ASSERT_EQ(components.size(), 4u);
    EXPECT_EQ(components[0], nullptr);
    EXPECT_EQ(components[1], nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Draggable>(components[2]));
    EXPECT_EQ(components[3], nullptr);
    EXPECT_EQ(log.Warnings(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, R"(missing "_l_" member)"));
}

TEST_F(TypeRegistryTest, WithoutAConverterAPolymorphicListIsAnError) {
    const SerializerSettings none;
    const auto read = Deserialize<Element>(R"({"Components":[{"_l_":"draggable"}]})", none);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("at 'Components[0]': no converter reads"), std::string::npos) << read.Error();
    const auto written = Serialize(Element{"e", {std::make_shared<Draggable>()}}, none);
    ASSERT_FALSE(written);
    // An empty list needs no converter.
    EXPECT_EQ(Serialize(Element{"e", {}}, none).Value(), R"({"Id":"e","Components":[]})");
}

TEST_F(TypeRegistryTest, UnregisteredClassFailsToWrite) {
    const auto written = Serialize(Element{"e", {std::make_shared<Stray>()}}, _settings);
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().find(R"(has no "_l_" key)"), std::string::npos) << written.Error();
    EXPECT_FALSE(_components.Write(Stray{}));
}

TEST_F(TypeRegistryTest, RegisteringAKeyOrClassTwiceIsAnErrorAndKeepsTheFirst) {
    eng::test::LogCapture log;
    EXPECT_FALSE(_components.Register<Stray>("draggable"));
    EXPECT_FALSE(_components.Register<Draggable>("drag"));
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Draggable>(_components.Read(Json::parse(R"({"_l_":"draggable"})")).value));
    EXPECT_EQ(_components.Read(Json::parse(R"({"_l_":"drag"})")).status, Status::UnknownKey);
}

} // namespace
