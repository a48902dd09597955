// The orders of the first location, end to end on the real scenes and content, headless: once the
// sawmill stands its first orders are active, merges on its board make the wanted elements, the
// orders show done, two are collected through the task facade (free power for the sawmill, wood on
// the rewards bus), and after a restart of the whole game on the same data folder the completions
// and the power read back. On the sawmill's merge table a merge turns an order's card done and a
// tap on the card, as a finger gives it, collects the order and brings its wood.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/debug/DebugConsole.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/meta/flight/ICompleteOrderService.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/planes/orders/BoardOrdersUIWidget.h"
#include "game/ui/planes/orders/OrderCompleteAnimator.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string SawmillBuilding = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
constexpr int LoadFrames = 150;

class OrdersRoadTest : public ::testing::Test {
protected:
    OrdersRoadTest()
        : _dir(std::filesystem::temp_directory_path() / ("thaw-orders-road-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
    }
    ~OrdersRoadTest() override { std::filesystem::remove_all(_dir); }

    // A new run of the game on the test's data folder, loaded, with the sawmill standing (its
    // building systems would show it once built; here it is shown by hand).
    std::unique_ptr<test::GameFixture> Launch(std::shared_ptr<eng::KeyValueStorage> device = nullptr) {
        if (!device) device = std::make_shared<eng::SqliteStorage>(_dir);
        auto f = std::make_unique<test::GameFixture>(eng::assets::AssetDatabase::DefaultContentRoot(),
                                                     std::move(device));
        f->storage->SetInt(TB::PrivacyKey, 1);
        f->game->Start();
        f->Frames(LoadFrames);
        eng::di::Container* location = f->LocationContainer();
        if (!location) return f;
        auto& buildings = location->Resolve<IEcsContext>()->Contexts().building;
        if (BuildingEntity* sawmill = GetEntityWithKey(buildings, SawmillBuilding))
            sawmill->Set<Visible>(true);
        f->Frames(3);
        return f;
    }

    // Drops the element of one cell on another, as the board's input does, and lets it play.
    static void Drop(test::GameFixture& f, eng::di::Container& location, int source, int target) {
        const auto drop =
            location.Resolve<IInstructionsProcessor>()->CreateMoveInstructions(SawmillBoard, source, target);
        ASSERT_TRUE(drop);
        eng::async::Forget(location.Resolve<IBoardController>()->ApplyInstructions(*drop));
        f.Frames(60);
    }

    static int SawmillPower(eng::di::Container& location) {
        auto& buildings = location.Resolve<IEcsContext>()->Contexts().building;
        const BuildingEntity* sawmill = GetEntityWithKey(buildings, SawmillBuilding);
        return sawmill && sawmill->Has<FreePowerCountComponent>()
                   ? sawmill->Get<FreePowerCountComponent>().Value
                   : 0;
    }

    static std::string ElementIn(eng::di::Container& location, int cell) {
        const auto board = location.Resolve<IBoardService>()->LoadBoard(SawmillBoard)->Value();
        const auto element = GetElement(*board, cell);
        return element ? element->ElementId() : "";
    }

    static WidgetOrderUIView* CardOf(const BoardOrdersUIWidget& strip, const std::string& taskId) {
        for (WidgetOrderUIView* card : strip.Cards())
            if (card->Id() == taskId) return card;
        return nullptr;
    }

    static double Wood(eng::di::Container& location) {
        double held = 0;
        const auto& buffers = location.Resolve<IEcsContext>()->Contexts().resourcesBuffer;
        for (ResourcesBufferEntity* buffer : GetEntitiesWithResourceKey(buffers, "gr_wood").ToVector())
            held += buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
        return held;
    }

    static bool Done(eng::di::Container& location, const std::string& taskId) {
        const auto order = location.Resolve<IOrderService>()->GetReadOnlyUIModelForTask(taskId);
        return order && order->IsDone().Value();
    }

    eng::test::ScopedScreen screen{1080, 1920};
    eng::test::LogCapture log;

private:
    std::filesystem::path _dir;
};

TEST_F(OrdersRoadTest, MergesFillTheSawmillsOrdersAndACompletionSurvivesARestart) {
    {
        auto f = Launch();
        eng::di::Container* location = f->LocationContainer();
        ASSERT_NE(location, nullptr);
        auto orders = location->Resolve<IOrderService>();
        EXPECT_EQ(orders->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
                  (std::vector<std::string>{"order_saws_1", "order_saws_2"}));
        EXPECT_FALSE(Done(*location, "order_saws_1"));

        // The board opens and fills its element views one after the other.
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + SawmillBuilding));
        f->Frames(120);
        // Two logs make a plank, and the plank on the plank already there a beam, which the first
        // order asks for; two twigs make the kindling of the second.
        Drop(*f, *location, 17, 24);
        ASSERT_EQ(ElementIn(*location, 24), "KVL_sawmill_lumbert_2");
        EXPECT_FALSE(Done(*location, "order_saws_1"));
        Drop(*f, *location, 24, 25);
        ASSERT_EQ(ElementIn(*location, 25), "KVL_sawmill_lumbert_3");
        EXPECT_TRUE(Done(*location, "order_saws_1"));
        Drop(*f, *location, 19, 23);
        EXPECT_TRUE(Done(*location, "order_saws_2"));

        // Collected through the task facade: the rewardless order powers the sawmill, the other
        // sends its wood to the rewards bus.
        auto tasks = location->Resolve<ITaskService>();
        EXPECT_NE(location->TryResolve<ICompleteOrderService>(), nullptr) << "the cards' flight is composed";
        std::vector<std::shared_ptr<RewardBusData>> given;
        const auto gives =
            location->Resolve<IEventBusesProvider>()
                ->Get(RewardBusData::BusKey)
                .OnTriggeredKey<RewardBusData>(RewardBusData::GiveKey)
                .Subscribe([&given](const std::shared_ptr<RewardBusData>& d) { given.push_back(d); });
        auto completing = tasks->CompleteTask("order_saws_1");
        f->Frames(5);
        ASSERT_TRUE(completing.IsCompletedSuccessfully());
        EXPECT_EQ(ElementIn(*location, 25), "");
        EXPECT_EQ(orders->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
                  (std::vector<std::string>{"order_saws_2", "order_saws_3"}));
        EXPECT_EQ(SawmillPower(*location), 1);
        EXPECT_TRUE(given.empty());
        auto collecting = tasks->CompleteTask("order_saws_2");
        f->Frames(5);
        ASSERT_TRUE(collecting.IsCompletedSuccessfully());
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0]->Source(), "task");
        EXPECT_EQ(given[0]->Value(), (std::vector<RewardElementDTO>{{"gr_wood", "", "20"}}));
        EXPECT_EQ(orders->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
                  (std::vector<std::string>{"order_saws_3", "order_saws_4"}));
        EXPECT_EQ(tasks->GetDailyTasks<OrderModelReadOnlyUI>().Count(), 5) << "the day's tasks are there too";
        // Each completion is reported by the location's analytics, the title "Sawmill" in lower case.
        std::vector<eng::sdk::ValueMap> reported;
        for (const auto& call : f->sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics))
            if (call.name == "task_complete") reported.push_back(call.params);
        ASSERT_EQ(reported.size(), 2u);
        EXPECT_EQ(reported[1], (eng::sdk::ValueMap{{"location", std::string("location-1")},
                                                   {"building", std::string("sawmill")},
                                                   {"task_id", std::string("order_saws_2")}}));
        f->t.app().RaiseFocus(false);
        f->Frames(2);
    }

    auto f = Launch();
    eng::di::Container* location = f->LocationContainer();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Resolve<IOrderService>()->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
              (std::vector<std::string>{"order_saws_3", "order_saws_4"}));
    EXPECT_EQ(f->storage->GetString("Location_Orders_location-1", ""),
              R"({"CompletedOrders":["order_saws_1","order_saws_2"]})");
    EXPECT_EQ(SawmillPower(*location), 1) << "the free power was saved with the settlement";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(OrdersRoadTest, TheSawmillsStripShowsItsOrderDoneAndATapCollectsItsReward) {
    auto f = Launch();
    eng::di::Container* location = f->LocationContainer();
    ASSERT_NE(location, nullptr);
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + SawmillBuilding));
    f->Frames(120);
    eng::GameObject* orders = eng::InputReplay::FindByPath("Planes/MergeTablePanel/Orders");
    ASSERT_NE(orders, nullptr);
    auto* strip = orders->GetComponent<BoardOrdersUIWidget>();
    ASSERT_NE(strip, nullptr) << "the merge table carries the strip";
    const auto card = [strip](const std::string& id) { return CardOf(*strip, id); };
    ASSERT_NE(card("order_saws_2"), nullptr);
    const size_t daily = static_cast<size_t>(std::count_if(strip->Cards().begin(), strip->Cards().end(),
                                                           [](WidgetOrderUIView* c) { return c->IsDaily; }));
    for (WidgetOrderUIView* c : strip->Cards())
        EXPECT_EQ(c->IsDaily, static_cast<size_t>(c->Order().Value()) < daily)
            << "daily cards first: " << c->Id();

    std::vector<std::shared_ptr<RewardBusData>> given;
    const auto gives =
        location->Resolve<IEventBusesProvider>()
            ->Get(RewardBusData::BusKey)
            .OnTriggeredKey<RewardBusData>(RewardBusData::GiveKey)
            .Subscribe([&given](const std::shared_ptr<RewardBusData>& d) { given.push_back(d); });
    eng::PointerEventData tap;
    card("order_saws_2")->OnPointerClick(tap);
    f->Frames(60);
    EXPECT_TRUE(given.empty()) << "a card not done collects nothing";

    // Two twigs make the kindling the order asks for: its card is done, and a tap collects it.
    Drop(*f, *location, 19, 23);
    ASSERT_TRUE(card("order_saws_2")->Model()->IsDone().Value());
    card("order_saws_2")->OnPointerClick(tap);
    f->Frames(120);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->Value(), (std::vector<RewardElementDTO>{{"gr_wood", "", "20"}}));
    EXPECT_EQ(card("order_saws_2"), nullptr) << "the collected order's card is gone";
    EXPECT_EQ(location->Resolve<IOrderService>()->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
              (std::vector<std::string>{"order_saws_1", "order_saws_3"}));
    EXPECT_NE(card("order_saws_3"), nullptr) << "the next order got its card after the quiet second";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(OrdersRoadTest, AMergeTurnsItsCardDoneAndATapOnTheCardBringsTheWoodThroughTheRewardPipeline) {
    auto f = Launch();
    eng::di::Container* location = f->LocationContainer();
    ASSERT_NE(location, nullptr);
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + SawmillBuilding));
    f->Frames(120);
    auto* strip =
        eng::InputReplay::FindByPath("Planes/MergeTablePanel/Orders")->GetComponent<BoardOrdersUIWidget>();
    ASSERT_NE(strip, nullptr);
    const auto card = [strip](const std::string& id) { return CardOf(*strip, id); };
    WidgetOrderUIView* kindling = card("order_saws_2");
    ASSERT_NE(kindling, nullptr);
    ASSERT_NE(kindling->gameObject().GetComponent<OrderCompleteAnimator>(), nullptr)
        << "the card carries its animator";
    EXPECT_FLOAT_EQ(kindling->Width().Value(), kindling->CalculatedWidth())
        << "shown whole when the table opens";
    ASSERT_EQ(kindling->SpawnedElements.size(), 1u);
    WidgetOrderItemUIView& item = *kindling->SpawnedElements[0];
    EXPECT_FALSE(item.completeRoot[0]->ActiveSelf());
    int overlays = 0;
    const auto shown = location->Resolve<IEventBusesProvider>()->Get("popups").OnTriggered().Subscribe(
        [&overlays](const EventBusData& e) {
            overlays += e.Key == GuiEventBusConstants::Popups::Showing ? 1 : 0;
        });
    const double wood = Wood(*location);

    // Two twigs make the kindling: the card turns done and jolts.
    const auto drop =
        location->Resolve<IInstructionsProcessor>()->CreateMoveInstructions(SawmillBoard, 19, 23);
    ASSERT_TRUE(drop);
    eng::async::Forget(location->Resolve<IBoardController>()->ApplyInstructions(*drop));
    float jolt = 0;
    for (int i = 0; i < 30; ++i) {
        f->Frames(1);
        jolt = std::max(jolt, std::abs(kindling->transform().LocalScale().x - 1));
    }
    ASSERT_TRUE(kindling->Model()->IsDone().Value());
    EXPECT_TRUE(item.completeRoot[0]->ActiveSelf());
    EXPECT_GT(jolt, 0.01f) << "the done animation played";
    f->Frames(30);

    // A finger on the card: the kindling flies in, the order completes and its card goes.
    const std::optional<eng::Vector2> point = eng::InputReplay::ScreenPointOf(kindling->gameObject());
    ASSERT_TRUE(point);
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->PointerDown(0, *point);
    f->Frames(1);
    events->PointerUp(0, *point);
    f->Frames(90);
    EXPECT_EQ(card("order_saws_2"), nullptr) << "the collected order's card is gone";
    EXPECT_EQ(location->Resolve<IOrderService>()->LoadActiveOrdersForBuilding(SawmillBuilding).Items(),
              (std::vector<std::string>{"order_saws_1", "order_saws_3"}));

    // The wood is shown on the reward overlay and given when it closes.
    f->Frames(300);
    EXPECT_EQ(overlays, 1);
    EXPECT_DOUBLE_EQ(Wood(*location), wood + 20);
    EXPECT_NE(card("order_saws_3"), nullptr) << "the next order came in";
    EXPECT_EQ(log.Errors(), 0u);
}

// Two orders collected (the first powers the sawmill, the second brings wood through the reward
// overlay), with the game killed at every commit on the way: each next start finds each order
// completed with its elements gone and its reward given (the wood once the queue has shown it
// again), or not completed with its elements there and nothing given.
TEST_F(OrdersRoadTest, AKillAtAnyCommitOfACompletionKeepsTheOrderItsElementsAndItsRewardTogether) {
    const auto device = std::make_shared<eng::MemoryStorage>();
    std::vector<std::shared_ptr<eng::MemoryStorage>> kills;
    {
        auto f = Launch(device);
        eng::di::Container* location = f->LocationContainer();
        ASSERT_NE(location, nullptr);
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + SawmillBuilding));
        f->Frames(120);
        Drop(*f, *location, 17, 24);
        Drop(*f, *location, 24, 25);
        Drop(*f, *location, 19, 23);
        ASSERT_TRUE(Done(*location, "order_saws_1") && Done(*location, "order_saws_2"));
        // The settlement as it stands before the completions (a focus loss writes it).
        f->t.app().RaiseFocus(false);
        f->t.app().RaiseFocus(true);
        f->Frames(1);
        size_t flushes = device->FlushCount();
        kills.push_back(device->KilledCopy());
        const auto keepKills = [&] {
            if (device->FlushCount() == flushes) return;
            flushes = device->FlushCount();
            kills.push_back(device->KilledCopy());
        };
        auto tasks = location->Resolve<ITaskService>();
        auto power = tasks->CompleteTask("order_saws_1");
        keepKills();
        for (int i = 0; i < 10; ++i) {
            f->Frames(1);
            keepKills();
        }
        auto wood = tasks->CompleteTask("order_saws_2");
        keepKills();
        for (int i = 0; i < 400; ++i) {
            f->Frames(1);
            keepKills();
        }
        ASSERT_TRUE(power.IsCompletedSuccessfully() && wood.IsCompletedSuccessfully());
    }
    ASSERT_GE(kills.size(), 3u);

    std::optional<double> woodBefore;
    std::vector<bool> seen(4, false);
    for (size_t k = 0; k < kills.size(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        auto f = Launch(kills[k]);
        eng::di::Container* location = f->LocationContainer();
        ASSERT_NE(location, nullptr);
        f->Frames(400); // a reward cut short is shown and given again
        const std::string saved = f->storage->GetString("Location_Orders_location-1", "");
        const bool first = saved.find("order_saws_1") != std::string::npos;
        const bool second = saved.find("order_saws_2") != std::string::npos;
        seen[(first ? 1 : 0) + (second ? 2 : 0)] = true;
        EXPECT_EQ(ElementIn(*location, 25), first ? "" : "KVL_sawmill_lumbert_3");
        EXPECT_EQ(SawmillPower(*location), first ? 1 : 0);
        EXPECT_EQ(ElementIn(*location, 23) == "", second);
        if (!woodBefore) woodBefore = Wood(*location);
        EXPECT_DOUBLE_EQ(Wood(*location), *woodBefore + (second ? 20 : 0));
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[3]) << "kills before, between and after the two completions";
    EXPECT_EQ(log.Errors(), 0u);
}

} // namespace
