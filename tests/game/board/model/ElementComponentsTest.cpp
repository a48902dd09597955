/*
 * Covers the components of a board element: how they are read from and written to JSON by the key
 * "_l_", and how the queries and removals treat the resulting list. Reading keeps one list entry
 * per JSON entry, with null standing for what could not be read, so the helpers have to cope with
 * nulls. Both directions use the settings of the serialization handler, and the last test checks
 * that a data manager holds that handler once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/foundation/data/DataManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

const eng::json::SerializerSettings& Settings() { return MergeElementSerializationHandler::Settings(); }

// Wraps a JSON array of components in a complete element. A failed read is reported with EXPECT,
// since ASSERT cannot be used in a function that returns a value; the caller then gets an empty
// element and its own size check stops the test.
BoardElementSerializable ReadElement(const std::string& components) {
    const auto read = eng::json::Deserialize<BoardElementSerializable>(
        R"({"ElementId":"KVL_wood_1","Components":)" + components + "}", Settings());
    EXPECT_TRUE(read) << read.Error();
    return read ? read.Value() : BoardElementSerializable{};
}

std::shared_ptr<BoardElementDto> Dto(MergeElementComponents components) {
    return std::make_shared<BoardElementDto>("KVL_wood_1", std::move(components));
}

} // namespace

TEST(ElementComponentsTest, SavedComponentsReadBackAsTheirClassesInOrder) {
    eng::test::LogCapture log;
    // Nine entries, one per component class. Two cases are slipped in: "order-ready" has its key
    // after its data, and the hider has a null guid.
    const auto element =
        ReadElement(R"([{"_l_":"draggable"},{"_l_":"clickable"},{"Orders":["o1","o2"],"_l_":"order-ready"},)"
                    R"({"_l_":"blocker-element","guid":"9c1e"},{"_l_":"hide-element","guid":null},)"
                    R"({"_l_":"remove-orders","Orders":["o3"]},{"_l_":"default-element"},)"
                    R"({"_l_":"remove-hider-element"},{"_l_":"remove-blocker-element"}])");
    const auto& c = element.Components;
    ASSERT_EQ(c.size(), 9u);
    EXPECT_TRUE(std::dynamic_pointer_cast<IsDraggableComponent>(c[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<IsClickableComponent>(c[1]));
    const auto ready = std::dynamic_pointer_cast<ReadyForOrderComponent>(c[2]);
    ASSERT_TRUE(ready) << "the order of properties does not matter";
    EXPECT_EQ(ready->Orders, (std::vector<std::string>{"o1", "o2"}));
    EXPECT_TRUE(IsAssignedToOrder(*ready, "o1"));
    EXPECT_TRUE(IsAssignedToOrder(*ready, "o2"));
    // "o" is a prefix of both saved orders, so this shows that whole ids are compared.
    EXPECT_FALSE(IsAssignedToOrder(*ready, "o"));
    const auto blocker = std::dynamic_pointer_cast<BlockerElementComponent>(c[3]);
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->BlockerViewGUID, "9c1e");
    EXPECT_EQ(blocker->Order(), 10);
    // The vectors are compared in order, so clickable has to come before draggable.
    EXPECT_EQ(blocker->ExcludeComponents(),
              (std::vector<MergeComponentClass>{MergeComponentClass::Of<IsClickableComponent>(),
                                                MergeComponentClass::Of<IsDraggableComponent>()}));
    const auto hider = std::dynamic_pointer_cast<HiderElementComponent>(c[4]);
    ASSERT_TRUE(hider);
    // A null guid reads as no value rather than as an empty string.
    EXPECT_FALSE(hider->HiderViewGUID.has_value());
    EXPECT_EQ(hider->Order(), 20);
    EXPECT_EQ(hider->ExcludeComponents().size(), 2u);
    // The cast result is used without a check, so a wrong class at index 5 would crash the test
    // instead of failing it.
    EXPECT_EQ(std::dynamic_pointer_cast<RemoveOrdersComponent>(c[5])->Orders,
              (std::vector<std::string>{"o3"}));
    const auto plain = std::dynamic_pointer_cast<DefaultElementComponent>(c[6]);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Order(), 0);
    EXPECT_TRUE(plain->ExcludeComponents().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<RemoveHiderElementComponent>(c[7]));
    EXPECT_TRUE(std::dynamic_pointer_cast<RemoveBlockerElementComponent>(c[8]));
    EXPECT_EQ(blocker->_l_(), "blocker-element");
    // A null guid and a late key are ordinary input and must not log even a warning.
    EXPECT_EQ(log.sink().Lines().size(), 0u);
}

// One bad entry must not cost the element its other components, so it is placed between two good
// ones and the neighbours are checked as well.
TEST(ElementComponentsTest, UnreadableComponentsStayAsEmptyEntries) {
    struct Case {
        const char* entry;
        size_t warnings;
    };
    // An unknown key is expected data and stays silent. A missing key, a null entry, a field of
    // the wrong type and a key that is not a string give one warning each.
    const Case cases[] = {
        {R"({"_l_":"sparkle","Orders":[]})", 0}, // another build's component: quietly
        {R"({"Orders":["o1"]})", 1},             // no key
        {R"(null)", 1},                          // not an object
        {R"({"_l_":"order-ready","Orders":"o1"})", 1},
        {R"({"_l_":7})", 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case makes the counts start at zero.
        eng::test::LogCapture log;
        const auto element =
            ReadElement(std::string(R"([{"_l_":"draggable"},)") + c.entry + R"(,{"_l_":"clickable"}])");
        // The size is asserted first because the lines below index up to 2.
        ASSERT_EQ(element.Components.size(), 3u) << c.entry;
        EXPECT_EQ(element.Components[1], nullptr) << c.entry;
        EXPECT_TRUE(std::dynamic_pointer_cast<IsClickableComponent>(element.Components[2])) << c.entry;
        EXPECT_EQ(log.Warnings(), c.warnings) << c.entry;
        EXPECT_EQ(log.Errors(), 0u) << c.entry;
        // Empty entries count for nothing, and are kept by removals.
        auto copy = element;
        EXPECT_TRUE(HasComponent<IsClickableComponent>(copy));
        EXPECT_FALSE(HasComponent<BlockerElementComponent>(copy));
        // Of draggable, null and clickable, the last two remain, which gives the size of 2.
        RemoveComponent<IsDraggableComponent>(copy);
        EXPECT_EQ(copy.Components.size(), 2u);
        // The draggable component is gone by now, yet the element is movable: its absence does not
        // hold an element in place.
        EXPECT_TRUE(IsMovable(*copy.ToDto()));
    }
}

// Compares the exact text, so the order of fields is part of the check: the key comes first, then
// the saved fields. Order and excluded components belong to the class and are not written.
TEST(ElementComponentsTest, ComponentsAreWrittenWithTheirKeyAndSavedFieldsOnly) {
    auto hider = std::make_shared<HiderElementComponent>();
    hider->HiderViewGUID = "board/modificators/hider";
    auto ready = std::make_shared<ReadyForOrderComponent>();
    ready->Orders = {"o1"};
    // The trailing null entry is written as null, so the list keeps its length when it is saved
    // and read again.
    BoardElementSerializable element{"KVL_wood_1",
                                     {hider, std::make_shared<IsDraggableComponent>(), ready, nullptr}};
    const auto text = eng::json::Serialize(element, Settings());
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(
        text.Value(),
        R"({"ElementId":"KVL_wood_1","Components":[{"_l_":"hide-element","guid":"board/modificators/hider"},)"
        R"({"_l_":"draggable"},{"_l_":"order-ready","Orders":["o1"]},null]})");
}

TEST(ElementComponentsTest, BlockersAndHidersDecideMovingAndOrders) {
    struct Case {
        MergeElementComponents components;
        bool movable;
    };
    // A blocker or a hider is what makes the answer false, even beside a draggable component. The
    // components that remove hiders or blockers do not hold an element themselves, as the last
    // case shows for the hider.
    const Case cases[] = {
        {{std::make_shared<IsDraggableComponent>()}, true},
        {{}, true},
        {{std::make_shared<BlockerElementComponent>()}, false},
        {{std::make_shared<IsDraggableComponent>(), std::make_shared<HiderElementComponent>()}, false},
        {{std::make_shared<DefaultElementComponent>(), std::make_shared<RemoveHiderElementComponent>()},
         true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto element = Dto(cases[i].components);
        EXPECT_EQ(IsMovable(*element), cases[i].movable) << i;
        // Both questions have the same answer in these cases, so one expected value serves for
        // both.
        EXPECT_EQ(CanBeAssignedToOrder(*element), cases[i].movable) << i;
    }
}

TEST(ElementComponentsTest, RemovingAClassRemovesItsSubclassesToo) {
    auto drag = std::make_shared<IsDraggableComponent>();
    auto ready = std::make_shared<ReadyForOrderComponent>();
    // Default, blocker and hider derive from OrderElementComponent. ReadyForOrderComponent does
    // not, in spite of its name, and the null lies between the entries to be removed.
    BoardElementSerializable element{"KVL_wood_1",
                                     {std::make_shared<DefaultElementComponent>(), drag,
                                      std::make_shared<BlockerElementComponent>(), nullptr,
                                      std::make_shared<HiderElementComponent>(), ready}};
    EXPECT_TRUE(HasComponent<OrderElementComponent>(element));
    // The hider's 20 and the blocker's 10 do not win over the default's 0: the lookup takes the
    // first match and does not compare Order values.
    EXPECT_EQ(GetComponent<OrderElementComponent>(element)->Order(), 0) << "the first in list order";
    RemoveComponent<OrderElementComponent>(element);
    // Six entries lose three, and the rest keep their sequence. Pointers are compared, so the
    // survivors must be the same objects, not copies.
    EXPECT_EQ(element.Components, (MergeElementComponents{drag, nullptr, ready}));
    EXPECT_EQ(GetComponent<ReadyForOrderComponent>(element), ready);
    EXPECT_EQ(GetComponent<BlockerElementComponent>(element), nullptr);
}

TEST(ElementComponentsTest, TheConverterIsInstalledOnce) {
    DataManager data(std::make_shared<eng::MemoryStorage>());
    const size_t before = data.Converters().size();
    MergeElementSerializationHandler::Install(data);
    MergeElementSerializationHandler::Install(data);
    // The manager may already hold the converter when it is built, so the total may stay as it was
    // or grow by one.
    EXPECT_LE(data.Converters().size(), before + 1);
    size_t handlers = 0;
    for (const auto& converter : data.Converters())
        if (dynamic_cast<const MergeElementSerializationHandler*>(converter.get())) ++handlers;
    // The exact check counts by class: two installs still leave one handler.
    EXPECT_EQ(handlers, 1u);
}
