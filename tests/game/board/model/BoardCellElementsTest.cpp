/*
 * Checks the stack of elements in one cell in its three forms: designer, saved and read-only.
 * Elements go into the saved form through Add, which sorts them by the layer their components
 * give, and the conversions must then keep that order. The last step writes the saved form as JSON
 * to fix the shape of the stored data.
 */
#include "game/board/model/BoardCellElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/MergeElementSerializationHandler.h"

using namespace game;

namespace {

// An element whose only component gives it the layer of kind ("default", "blocker", "hider"; any
// other word: no layer).
std::shared_ptr<BoardElementSerializable> Element(const std::string& id, const std::string& kind) {
    auto element = std::make_shared<BoardElementSerializable>();
    element->ElementId = id;
    if (kind == "default") element->Components.push_back(std::make_shared<DefaultElementComponent>());
    if (kind == "blocker") element->Components.push_back(std::make_shared<BlockerElementComponent>());
    if (kind == "hider") element->Components.push_back(std::make_shared<HiderElementComponent>());
    if (kind == "click") element->Components.push_back(std::make_shared<IsClickableComponent>());
    return element;
}

// Works for the saved and the designer-side stacks alike, as long as the elements are pointers
// with a public ElementId member or whatever the stack's pointer offers under that name.
template <typename Stack> std::vector<std::string> Ids(const Stack& elements) {
    std::vector<std::string> ids;
    for (const auto& element : elements)
        ids.push_back(element->ElementId);
    return ids;
}

} // namespace

TEST(BoardCellElementsTest, TheSavedStackKeepsItsLayersInOrderWithTheNewestFirstInItsLayer) {
    BoardCellElementsSerializable stack;
    stack.Add(Element("hider", "hider"));
    stack.Add(Element("plain-1", "default"));
    stack.Add(Element("blocker", "blocker"));
    stack.Add(Element("plain-2", "default"));
    stack.Add(Element("no-layer", "click"));
    stack.Add(nullptr);
    // The order is no layer, default, blocker, hider, whatever the order of adding. plain-2 came
    // after plain-1 and so stands before it, and the null is left out.
    EXPECT_EQ(Ids(stack.Elements()),
              (std::vector<std::string>{"no-layer", "plain-2", "plain-1", "blocker", "hider"}));

    const auto blocker = stack.FirstOrDefault(
        [](const BoardElementSerializable& e) { return HasComponent<BlockerElementComponent>(e); });
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->ElementId, "blocker");
    EXPECT_EQ(stack.FirstOrDefault([](const BoardElementSerializable&) { return false; }), nullptr);
    stack.Remove(blocker.get());
    // Remove goes by the record's address, not by its id, so this look-alike removes nothing.
    stack.Remove(Element("hider", "hider").get()); // another record with the same id stays
    EXPECT_EQ(Ids(stack.Elements()), (std::vector<std::string>{"no-layer", "plain-2", "plain-1", "hider"}));
}

TEST(BoardCellElementsTest, TheFormsConvertElementByElementAndTheSavedFormIsWrittenAsElements) {
    auto plain = std::make_shared<BoardElementScriptable>();
    plain->ElementId = "log_1";
    plain->Components.push_back(std::make_shared<DefaultElementComponent>());
    auto hider = std::make_shared<BoardElementScriptable>();
    hider->ElementId = "fog";
    hider->Components.push_back(std::make_shared<HiderElementComponent>());
    BoardCellElementsScriptable designer;
    // The hider comes first and the middle reference is empty, so the conversion has to both sort
    // and skip.
    designer.Elements = {AssetRef<BoardElementScriptable>(hider), AssetRef<BoardElementScriptable>(),
                         AssetRef<BoardElementScriptable>(plain)};

    const BoardCellElementsSerializable saved = designer.ToSerializable();
    // fog was listed first but belongs to the hider layer, so log_1 moves ahead of it; the empty
    // reference leaves no gap. The ids gain the prefix KVL_ on the way.
    EXPECT_EQ(Ids(saved.Elements()), (std::vector<std::string>{"KVL_log_1", "KVL_fog"}));
    // A pointer comparison: changing a component in place through one form would change the other
    // as well.
    EXPECT_EQ(saved.Elements()[1]->Components[0], hider->Components[0]) << "components are shared";

    const BoardCellElementsDto read = saved.ToDto();
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read[1]->ElementId(), "KVL_fog");
    EXPECT_EQ(read.FirstOrDefault()->ElementId(), "KVL_log_1");
    EXPECT_EQ(read.FindIndex([](const BoardElementDto& e) { return HasComponent<HiderElementComponent>(e); }),
              1);
    // No match gives -1, while the search above finds the hider at index 1.
    EXPECT_EQ(read.FindIndex([](const BoardElementDto&) { return false; }), -1);
    // Going to the read-only form and back must not reverse or re-sort the stack.
    EXPECT_EQ(Ids(read.ToSerializable().Elements()), Ids(saved.Elements()));

    // The handler's settings are passed because the components are held through a base type and
    // the plain fields alone would not tell them apart.
    const auto written = eng::json::ToJson(saved, MergeElementSerializationHandler::Settings());
    ASSERT_TRUE(written) << written.Error();
    const eng::json::Json& json = written.Value();
    ASSERT_TRUE(json.contains("_elements"));
    EXPECT_EQ(json["_elements"].size(), 2u);
    EXPECT_EQ(json["_elements"][0]["ElementId"], "KVL_log_1");
}
