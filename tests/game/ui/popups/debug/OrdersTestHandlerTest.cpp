/*
 * Runs the order check over small task lists and compares the error log it leaves. The fixture
 * builds a list of tasks and a catalogue with a single element, hands both to the handler, and the
 * tests then call its validation and read the captured lines in order. The start and finish lines
 * are logged at the error level too, so they count among the lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/popups/debug/OrdersTestHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// The catalogue knows only "plank", so any other element a task asks for is reported. The object's
// name matters, as the start and finish lines quote it.
struct OrdersCheck {
    explicit OrdersCheck(std::vector<TaskModelScriptable> tasks) {
        auto list = std::make_shared<TaskScriptable>();
        list->Replace(std::move(tasks));
        auto elements = std::make_shared<MergeElementsList>();
        auto plank = std::make_shared<BoardElementScriptable>();
        plank->ElementId = "plank";
        elements->elements.emplace_back(std::shared_ptr<const BoardElementScriptable>(plank));
        handler = &f.Root("Sawmill orders").AddComponent<OrdersTestHandler>();
        handler->source = list;
        handler->mergeElementsList = elements;
    }
    eng::test::SceneFixture f;
    OrdersTestHandler* handler = nullptr;
};

TaskModelScriptable Task(std::string id, std::string model) {
    TaskModelScriptable task;
    task.Id = std::move(id);
    task.TaskModel = std::move(model);
    return task;
}

} // namespace

TEST(OrdersTestHandlerTest, EveryBrokenEntryIsReportedBetweenTheStartAndFinishLines) {
    // The text stops inside the Items array, so decoding it fails; the other two tasks decode, one
    // of them to null.
    const std::string broken = R"({"BuildingId": "saw", "Items": [)";
    OrdersCheck check(
        {Task("1", broken), Task("2", "null"),
         Task("3", R"({"BuildingId":"saw","Items":[{"ElementId":"KVL_plank"},{"ElementId":"KVL_nail"}]})")});
    // Capturing starts after the world is built, so only lines from the validation are counted.
    eng::test::LogCapture log;
    check.handler->ValidateElements();
    const auto lines = log.sink().Texts(eng::LogLevel::Error);
    // Start, two lines for the broken text, one for the null model, one for KVL_nail and finish
    // make 6. KVL_plank adds none: it matches the catalogue's "plank" despite its prefix.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Start check test `Sawmill orders`");
    EXPECT_FALSE(lines[1].empty()) << "the decoding error's message";
    EXPECT_EQ(lines[2], broken);
    EXPECT_EQ(lines[3], "Empty model for task #2");
    EXPECT_EQ(lines[4], "Empty element model for task #3 and element KVL_nail");
    EXPECT_EQ(lines[5], "Finish check test `Sawmill orders`");
}

TEST(OrdersTestHandlerTest, AnEmptyListLogsOnlyTheStartAndFinishLines) {
    OrdersCheck check({});
    eng::test::LogCapture log;
    check.handler->ValidateElements();
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Start check test `Sawmill orders`",
                                        "Finish check test `Sawmill orders`"}));
}
