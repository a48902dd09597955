// The orders strip of a building's panel on hand-made orders and buildings: the cards' widths and
// done marks, the layouter's places, the taps, the order of the strip, the debounce of new orders,
// what a completion raises, and the cards' animations.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformsUtils.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/ui/planes/PanelModels.h"
#include "game/ui/planes/orders/BoardOrdersUIWidget.h"
#include "game/ui/planes/orders/OrderCompleteAnimator.h"
#include "game/ui/planes/orders/OrderWidgetLayouter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Names under which the fixture registers its templates. The cards and the strip create objects by
// these names, so they work only while the matching ScopedTemplate member is alive.
constexpr const char* CardTemplate = "test/OrderCard";
constexpr const char* DailyTemplate = "test/DailyCard";
constexpr const char* ItemTemplate = "test/OrderItem";
constexpr const char* AnimatedTemplate = "test/AnimatedCard";

class EcsStub final : public IEcsContext {
public:
    ::game::Contexts& Contexts() override { return contexts; }
    ::game::Contexts contexts;
};

// An in-memory order service. Its flags, models and completion stream are public, so a test can
// flip a done mark or raise a completion itself and read back what the cards asked for.
class Tasks final : public ITaskService {
public:
    // An order (or daily task) of the building with one item per element; its items' done flags kept.
    OrderReadOnlyPtr Make(const std::string& id, const std::string& building, int items) {
        std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> list;
        for (int i = 0; i < items; ++i) {
            auto itemDone = std::make_shared<BoolProperty>(false);
            // The flags are appended per id, so itemsDone["marks"][1] is the second item of that
            // order. Making the same id again appends further flags behind the old ones, so index
            // access fits ids that are made once.
            itemsDone[id].push_back(itemDone);
            list.push_back(std::make_shared<OrderItemReadOnlyUI>("e" + std::to_string(i), itemDone, ""));
        }
        // Making an id again replaces the flag in the map, and from then on the map reaches the
        // newest model alone. An older model keeps its own flag through its shared pointer.
        done[id] = std::make_shared<BoolProperty>(false);
        return std::make_shared<OrderModelReadOnlyUI>(id, building, "", "", done[id], std::move(list));
    }
    void AddOrder(const std::string& id, const std::string& building, int items = 1) {
        // The model is stored before the id is added, because adding to the collection notifies
        // its listeners, and one that looks the order up on the spot would otherwise get null.
        models[id] = Make(id, building, items);
        _all.Add(id);
    }
    // Only the id leaves the collection; the model can still be looked up afterwards. Removing an
    // id that is not there is allowed, and a test does so.
    void RemoveOrder(const std::string& id) { _all.Remove(id); }
    // A daily task is not entered in the model map, so looking up its id as an order gives null.
    // The daily collection carries the models themselves.
    void AddDaily(const std::string& id, const std::string& building) { _daily.Add(Make(id, building, 1)); }

    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override {
        return completed.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override {
        return completed.AsObservable();
    }
    [[nodiscard]] int DailyTasksCount() const override { return _daily.Count(); }
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override {}
    void ResetActiveOrdersCountForBuilding() override {}
    void SetActiveDailyTasksCount(int) override {}
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string&) override {
        // The building is ignored and every order is returned. Dropping orders of hidden or
        // unknown buildings is therefore the strip's own work, and the tests of its order can
        // prove it.
        return _all;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override { return _all; }
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string& id) const override {
        const auto found = models.find(id);
        return found == models.end() ? nullptr : found->second;
    }
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override {
        return GetOrderModel(id);
    }
    // The id is taken by value, so the coroutine holds its own copy even if the caller's string is
    // gone by the time it is read.
    eng::async::Task<> CompleteTask(std::string id) override {
        completedTasks.push_back(id);
        co_return;
    }
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string&) const override { return {}; }
    void ProcessClickDailyTask(const std::string& id) override { clickedDaily.push_back(id); }
    [[nodiscard]] bool FirstSynced() const override { return true; }

    std::map<std::string, OrderReadOnlyPtr> models;
    std::map<std::string, std::shared_ptr<BoolProperty>> done;
    std::map<std::string, std::vector<std::shared_ptr<BoolProperty>>> itemsDone;
    std::vector<std::string> completedTasks;
    std::vector<std::string> clickedDaily;
    eng::rx::Subject<OrderReadOnlyPtr> completed;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override {
        return _daily;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override {
        return _daily;
    }

private:
    eng::rx::ReactiveCollection<std::string> _all;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> _daily;
};

// The flight that lands when the test says so.
class Flight final : public ICompleteOrderService {
public:
    eng::async::Task<> CompleteOrder(eng::RectTransform* spawnArea, WidgetOrderUIView& widget,
                                     float delay) override {
        // Each call is recorded and then handed the task of the one shared landing. The caller
        // waits until the test completes that source, which makes the time between tap and landing
        // visible.
        calls.push_back({spawnArea, &widget, delay});
        return landing.GetTask();
    }
    struct Call {
        eng::RectTransform* area;
        WidgetOrderUIView* card;
        float delay;
    };
    std::vector<Call> calls;
    eng::async::TaskCompletionSource<> landing;
};

class Fly final : public IFlyService {
public:
    // One entry per flight, holding its delay, so the tests read the number of flights from the
    // size.
    void FlyElementToUpgradeProgressBar(float delay) override { flights.push_back(delay); }
    std::vector<float> flights;
    // The rest of the switchboard is not the strip's.
    [[nodiscard]] eng::rx::Observable<float> OnFlyProgressBarMain() const override {
        return _none.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<NotificationFlight> OnFlyProgressBarNotification() const override {
        return _notification.AsObservable();
    }
    void FlyElementToNotificationBar(eng::Transform*, float) override {}

private:
    eng::rx::Subject<float> _none;
    eng::rx::Subject<NotificationFlight> _notification;
};

class OrdersStripTest : public ::testing::Test {
protected:
    OrdersStripTest() {
        // UiInputBus is used through static calls, so each test points it at its own set of buses
        // before any card or strip is made.
        UiInputBus::Initialize(*buses);
        auto buildings = std::make_shared<BuildingsConfig>();
        // The buildings are listed in the reverse of their ordersUiOrder: saw 2, kitchen 1, fire
        // 0. A strip that kept the order of the list would not pass for one that sorts by the
        // configured number.
        for (const auto& [id, order] :
             std::vector<std::pair<std::string, int>>{{"saw", 2}, {"kitchen", 1}, {"fire", 0}}) {
            BuildingsStateConfig entry;
            entry._id = id;
            entry.ordersUiOrder = order;
            buildings->_buildings.push_back(entry);
        }
        auto config = std::make_shared<LocationConfig>();
        config->locationState = AssetRef<BuildingsConfig>(buildings);
        locationConfig = config;
        container.BindInstance(locationConfig);
        // The cards receive these services by injection, while the strip gets the same tasks
        // object directly in Construct. Both therefore see the same orders and flags.
        container.BindInstance(tasks).As<ITaskService>();
        container.BindInstance(flight).As<ICompleteOrderService>();
        areaObject = &f.Root("Board");
        area = &areaObject->AddComponent<eng::RectTransform>();
    }

    BuildingEntity& Building(const std::string& key, const std::string& board = "", bool visible = true) {
        BuildingEntity& building = *ecs->contexts.building.CreateEntity();
        building.Add<KeyComponent>(key);
        // Without a board name the component is left off entirely, so a building that stands on no
        // board can be tested as well as one that shares a board.
        if (!board.empty()) building.Add<BoardKeyComponent>(board);
        building.Set<Visible>(visible);
        return building;
    }

    // A card made as the strip makes one, left 10, right 20, spacing 5, items 30 wide.
    WidgetOrderUIView& Card(const OrderReadOnlyPtr& model, bool daily = false,
                            const char* order = CardTemplate) {
        eng::GameObject* object = eng::Instantiate(daily ? DailyTemplate : order, &f.Root("Cards"));
        // The services are injected before Initialize hands over the model, so the card is
        // complete when it starts to follow its order and can answer a tap straight away.
        container.InjectGameObject(*object);
        auto& card = *object->GetComponent<WidgetOrderUIView>();
        card.IsDaily = daily;
        card.Initialize(model, area);
        return card;
    }

    // Returns a strip that is wired but not yet shown. The test adds its buildings and orders and
    // then calls Initialize, or adds orders afterwards to exercise the later additions.
    BoardOrdersUIWidget& Strip(const char* orderTemplate = CardTemplate) {
        eng::GameObject& root = f.Root("Orders");
        eng::GameObject& cards = root.CreateChild("Cards");
        auto& layouter = cards.AddComponent<OrderWidgetLayouter>();
        layouter.root = &cards.AddComponent<eng::RectTransform>();
        layouter.spacing = 5;
        auto& strip = root.AddComponent<BoardOrdersUIWidget>();
        strip.Construct(tasks, buses, ecs, locationConfig, fly, container);
        strip.prefab = orderTemplate;
        strip.prefabDaily = DailyTemplate;
        strip.elementsRoot = &cards;
        strip.orderWidgetLayouter = &layouter;
        strip.spawnAreaBoardToWidgetAnim = area;
        return strip;
    }

    // Ids in the order of the strip's own card list, which need not be the order on screen; Shown
    // gives that one.
    static std::vector<std::string> Ids(const BoardOrdersUIWidget& strip) {
        std::vector<std::string> ids;
        for (WidgetOrderUIView* card : strip.Cards())
            ids.push_back(card->Id());
        return ids;
    }
    // The cards' ids by their Order.
    static std::vector<std::string> Shown(const BoardOrdersUIWidget& strip) {
        // Each id is written at the place its Order names. A place outside the list makes at()
        // throw, and two cards with one place leave an empty string behind, so a matching result
        // also proves that the places run from 0 without gaps or repeats.
        std::vector<std::string> ids(strip.Cards().size());
        for (WidgetOrderUIView* card : strip.Cards())
            ids.at(static_cast<size_t>(card->Order().Value())) = card->Id();
        return ids;
    }

    static void BuildCard(eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
        auto& card = root.AddComponent<WidgetOrderUIView>();
        // These measures fix the widths expected in the tests: 10 on the left, 20 on the right, 30
        // for an item and 5 between two items. One item gives 60 and two give 95.
        card.prefab = ItemTemplate;
        card.elementsRoot = &root.CreateChild("Items");
        card.rectTransform = root.GetComponent<eng::RectTransform>();
        card.leftOffset = 10;
        card.rightOffset = 20;
        card.spacing = 5;
        card.elementWidth = 30;
    }

    eng::test::SceneFixture f;
    eng::test::LogCapture log;
    eng::test::ScopedTemplate cardTemplate{CardTemplate, BuildCard};
    eng::test::ScopedTemplate dailyTemplate{DailyTemplate, BuildCard};
    // The order card with its animator; the configurations are the fixture's when the card is made.
    eng::test::ScopedTemplate animatedTemplate{
        AnimatedTemplate, [this](eng::GameObject& root) {
            // The plain card is built first because the animator below takes its view and its rect
            // from components that BuildCard adds to the same object.
            BuildCard(root);
            auto& slot = root.CreateChild("Slot").AddComponent<eng::RectTransform>();
            auto& animator = root.AddComponent<OrderCompleteAnimator>();
            animator.config = disappear;
            animator.doneVisualConfig = done;
            animator.newOrderVisualConfig = appear;
            animator.canvasGroup = &root.AddComponent<eng::CanvasGroup>();
            animator.widgetOrderItemUIView = root.GetComponent<WidgetOrderUIView>();
            animator.rectTransform = root.GetComponent<eng::RectTransform>();
            animator.widthRoot = &slot;
            animator.spacing = 5;
        }};
    eng::test::ScopedTemplate itemTemplate{ItemTemplate, [](eng::GameObject& root) {
                                               auto& item = root.AddComponent<WidgetOrderItemUIView>();
                                               // The two roots are opposites: an item shows Done
                                               // when its flag is set and NotDone when it is not,
                                               // and the tests check both sides each time.
                                               item.completeRoot = {&root.CreateChild("Done")};
                                               item.nonCompleteRoot = {&root.CreateChild("NotDone")};
                                           }};
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    std::shared_ptr<EcsStub> ecs = std::make_shared<EcsStub>();
    std::shared_ptr<Tasks> tasks = std::make_shared<Tasks>();
    std::shared_ptr<Flight> flight = std::make_shared<Flight>();
    std::shared_ptr<Fly> fly = std::make_shared<Fly>();
    std::shared_ptr<const LocationConfig> locationConfig;
    std::shared_ptr<NewOrderVisualConfig> appear = std::make_shared<NewOrderVisualConfig>();
    std::shared_ptr<CompleteOrderVisualConfig> disappear = std::make_shared<CompleteOrderVisualConfig>();
    std::shared_ptr<DoneOrderVisualConfig> done = std::make_shared<DoneOrderVisualConfig>();
    eng::di::Container container;
    eng::GameObject* areaObject = nullptr;
    eng::RectTransform* area = nullptr;
};

TEST_F(OrdersStripTest, ACardIsAsWideAsItsItemsAndItsItemsShowTheirDoneMarks) {
    // Width is the margins, the items and the gaps between them: three items give 10 + 3 * 30 + 2
    // * 5 + 20 = 130. With no items there is no gap either, so the card is 30 wide and not 25.
    for (const auto& [items, width] : std::vector<std::pair<int, float>>{{0, 30}, {1, 60}, {3, 130}}) {
        WidgetOrderUIView& card = Card(tasks->Make("o" + std::to_string(items), "saw", items));
        EXPECT_FLOAT_EQ(card.CalculatedWidth(), width) << items << " items";
        EXPECT_FLOAT_EQ(card.MaxWidth(), width);
        EXPECT_FLOAT_EQ(card.Width().Value(), width);
        EXPECT_EQ(card.SpawnedElements.size(), static_cast<size_t>(items));
    }
    WidgetOrderUIView& card = Card(tasks->Make("marks", "saw", 2));
    WidgetOrderItemUIView& item = *card.SpawnedElements[1];
    EXPECT_FALSE(item.completeRoot[0]->ActiveSelf());
    EXPECT_TRUE(item.nonCompleteRoot[0]->ActiveSelf());
    // No frame runs between the change and the checks, so the item must react within SetValue.
    tasks->itemsDone["marks"][1]->SetValue(true);
    EXPECT_TRUE(item.completeRoot[0]->ActiveSelf());
    EXPECT_FALSE(item.nonCompleteRoot[0]->ActiveSelf());
    EXPECT_FALSE(card.SpawnedElements[0]->completeRoot[0]->ActiveSelf()) << "each item follows its own flag";
    tasks->itemsDone["marks"][1]->SetValue(false);
    EXPECT_FALSE(item.completeRoot[0]->ActiveSelf());
    EXPECT_TRUE(item.nonCompleteRoot[0]->ActiveSelf());

    // Disposed, the card goes with its items, and no item complains.
    card.Dispose();
    // The log is read after a frame, so a complaint raised while the card and its items are being
    // destroyed is caught as well.
    f.Frame();
    EXPECT_FALSE(log.Has(eng::LogLevel::Warning, "AHTUNG!!!"));
}

TEST_F(OrdersStripTest, TheLayouterPlacesCardsByOrderOncePerFrame) {
    struct Case {
        int firstOrder, secondOrder;
        float firstTarget, secondTarget;
    };
    // Targets are card centres. With the first card in front it spans 10 to 110, centre 60, and
    // the second starts at 115 and has its centre at 140. Swapped, the second has its centre at 35
    // and the first starts at 65 with its centre at 115. Either way the total is 10 + 100 + 5 + 50
    // + 20 = 185.
    for (const Case& c : {Case{0, 1, 60, 140}, Case{1, 0, 115, 35}}) {
        eng::GameObject& strip = f.Root("Strip");
        auto& layouter = strip.AddComponent<OrderWidgetLayouter>();
        layouter.root = &strip.AddComponent<eng::RectTransform>();
        layouter.left = 10;
        layouter.right = 20;
        layouter.spacing = 5;
        layouter.changeElementsDuration = 0.1f;
        WidgetOrderUIView& first = Card(tasks->Make("a", "saw", 0));
        WidgetOrderUIView& second = Card(tasks->Make("b", "saw", 0));
        // The cards have no items and would be 30 wide. The widths are set by hand to differ from
        // each other, so that a mix-up of the two cards shows in the targets.
        first.Width().SetValue(100);
        second.Width().SetValue(50);
        first.Order().SetValue(c.firstOrder);
        second.Order().SetValue(c.secondOrder);
        layouter.Add(&first);
        layouter.Add(&second);
        layouter.Add(&first);
        EXPECT_EQ(layouter.Count(), 2u) << "a card added twice is laid out once";
        EXPECT_FLOAT_EQ(layouter.TargetOf(&first), 0) << "the pass waits for the frame";
        f.Frame();
        EXPECT_FLOAT_EQ(layouter.TargetOf(&first), c.firstTarget);
        EXPECT_FLOAT_EQ(layouter.TargetOf(&second), c.secondTarget);
        EXPECT_FLOAT_EQ(layouter.root->Size().x, 185);
        // The slide lasts 0.1 seconds, about six frames, so ten are enough for the cards to
        // arrive.
        f.Frames(10);
        EXPECT_FLOAT_EQ(first.Root()->AnchoredPosition().x, c.firstTarget) << "the card slid to its place";
        EXPECT_FLOAT_EQ(second.Root()->AnchoredPosition().x, c.secondTarget);

        // A change is laid out at the next frame; a removed card leaves its room.
        layouter.Remove(&first);
        EXPECT_FLOAT_EQ(layouter.root->Size().x, 185);
        f.Frame();
        EXPECT_FLOAT_EQ(layouter.TargetOf(&second), 35);
        EXPECT_FLOAT_EQ(layouter.root->Size().x, 80);
        first.Dispose();
        second.Dispose();
        eng::Destroy(&strip);
        f.Frame();
    }
}

TEST_F(OrdersStripTest, ATapCompletesADoneOrderOnceAndADoneDailyTaskOpensTheQuests) {
    std::vector<std::string> opened;
    auto sub = UiInputBus::On("open-tasks-popup").Subscribe([&](const eng::rx::Unit&) {
        opened.push_back("tasks");
    });
    eng::PointerEventData tap;

    WidgetOrderUIView& order = Card(tasks->Make("o1", "saw", 1));
    order.OnPointerClick(tap);
    EXPECT_TRUE(flight->calls.empty()) << "an order not done is not collected";
    tasks->done["o1"]->SetValue(true);
    // The first of these taps starts the flight, and the card counts as clicked until the flight
    // and the completion are over. That state, and not the order's done flag, turns the second tap
    // away.
    order.OnPointerClick(tap);
    order.OnPointerClick(tap);
    ASSERT_EQ(flight->calls.size(), 1u) << "a second tap while the flight runs is nothing";
    EXPECT_EQ(flight->calls[0].area, area);
    EXPECT_EQ(flight->calls[0].card, &order);
    EXPECT_FLOAT_EQ(flight->calls[0].delay, 0.1f);
    EXPECT_TRUE(tasks->completedTasks.empty()) << "the order completes once its elements have landed";
    // Completing the source releases the card from its wait, and the frame lets the rest of the
    // tap run. The order is then completed once and the card is no longer clicked, so it could
    // take a tap again.
    flight->landing.TrySetResult();
    f.Frame();
    EXPECT_EQ(tasks->completedTasks, std::vector<std::string>{"o1"});
    EXPECT_FALSE(order.Clicked());

    WidgetOrderUIView& daily = Card(tasks->Make("d1", "saw", 1), true);
    daily.OnPointerClick(tap);
    EXPECT_TRUE(opened.empty()) << "a daily task not done is nothing";
    tasks->done["d1"]->SetValue(true);
    // A daily card has no such lock. Each tap opens the quests and reports the click, because
    // nothing is in flight that a second tap could double.
    daily.OnPointerClick(tap);
    daily.OnPointerClick(tap);
    EXPECT_EQ(opened.size(), 2u) << "once per tap";
    EXPECT_EQ(tasks->clickedDaily, (std::vector<std::string>{"d1", "d1"}));
    EXPECT_EQ(flight->calls.size(), 1u) << "a daily card completes nothing";
    EXPECT_EQ(tasks->completedTasks.size(), 1u);
}

TEST_F(OrdersStripTest, DailyCardsComeFirstThenOrdersOfVisibleBuildingsByTheirOrder) {
    // Saw and mill share a board, kitchen has its own, fire has none, and the last building is not
    // visible. Daily tasks are chosen by board, orders by visibility, so the setup tells the two
    // rules apart.
    Building("saw", "shared");
    Building("mill", "shared");
    Building("kitchen", "own");
    Building("fire");
    Building("hidden", "", false);
    tasks->AddDaily("d-saw", "saw");
    tasks->AddDaily("d-kitchen", "kitchen");
    tasks->AddDaily("d-mill", "mill");
    tasks->AddOrder("o-saw", "saw");
    // Three orders must get no card: this one, whose building is not visible, o-unknown, whose
    // building has no entity, and o-none, whose building name is empty.
    tasks->AddOrder("o-hidden", "hidden");
    tasks->AddOrder("o-kitchen", "kitchen");
    tasks->AddOrder("o-unknown", "nobody");
    tasks->AddOrder("o-fire", "fire");
    tasks->AddOrder("o-none", "");
    BoardOrdersUIWidget& strip = Strip();
    const BuildingViewModel saw("saw", "shared");
    strip.Initialize(&saw);
    // The daily tasks of both buildings of the board, then the orders by ordersUiOrder (fire 0,
    // kitchen 1, saw 2).
    EXPECT_EQ(Shown(strip), (std::vector<std::string>{"d-saw", "d-mill", "o-fire", "o-kitchen", "o-saw"}));
    const size_t children = strip.orderWidgetLayouter->gameObject().ChildCount();
    // The cards take the last sibling places. With n children and five cards, the card with Order
    // 0 has index n - 5 and the one with Order 4 has n - 1, so any other children stay in front of
    // them.
    for (WidgetOrderUIView* card : strip.Cards())
        EXPECT_EQ(card->gameObject().SiblingIndex(), children - strip.Cards().size() + card->Order().Value())
            << card->Id() << " sits in the order of its place";
    EXPECT_TRUE(strip.Cards()[0]->IsDaily);

    // Shown again for the kitchen: only its own daily task; nothing of the first build is left.
    strip.Dispose();
    f.Frame();
    EXPECT_TRUE(strip.Cards().empty());
    const BuildingViewModel kitchen("kitchen", "own");
    strip.Initialize(&kitchen);
    EXPECT_EQ(Shown(strip), (std::vector<std::string>{"d-kitchen", "o-fire", "o-kitchen", "o-saw"}));
    f.Frame();
    // The frame before this lets destroyed cards leave the hierarchy, so exactly four children
    // means that none from the first build is left and none was made twice.
    EXPECT_EQ(strip.orderWidgetLayouter->gameObject().ChildCount(), 4u);

    // A model without a building: the orders, no daily tasks.
    strip.Dispose();
    // A plain panel model is not a building's model, so there is no board to match daily tasks
    // against. The strip is also shown again straight after Dispose, without a frame between, and
    // the places must still start from 0.
    const IPanelModel none;
    strip.Initialize(&none);
    EXPECT_EQ(Shown(strip), (std::vector<std::string>{"o-fire", "o-kitchen", "o-saw"}));
}

TEST_F(OrdersStripTest, ANewOrderGetsItsCardOnlyAfterASecondWithoutAnother) {
    Building("saw");
    BoardOrdersUIWidget& strip = Strip();
    const BuildingViewModel saw("saw", "board");
    strip.Initialize(&saw);
    // The strip is already shown, so these additions go through the wait of one second, about 60
    // frames. The second order comes after 30 frames and starts the wait anew: 50 frames later
    // there is still no card, though 80 have passed since the first. At 65 the card appears, and
    // it is for the latest order only.
    tasks->AddOrder("first", "saw");
    f.Frames(30);
    tasks->AddOrder("second", "saw");
    f.Frames(50);
    EXPECT_TRUE(strip.Cards().empty()) << "within a second of the last addition";
    f.Frames(15);
    EXPECT_EQ(Ids(strip), std::vector<std::string>{"second"});

    tasks->AddOrder("gone", "saw");
    f.Frames(20);
    // The order is withdrawn 20 frames into its wait. The 70 frames that follow take the total
    // well past a second, so a card made from a wait that was not called off would be there by
    // now.
    tasks->RemoveOrder("gone");
    f.Frames(70);
    EXPECT_EQ(Ids(strip), std::vector<std::string>{"second"}) << "withdrawn before its second was up";

    // A withdrawn order's card goes; a second removal finds nothing.
    tasks->RemoveOrder("second");
    EXPECT_TRUE(strip.Cards().empty());
    tasks->RemoveOrder("second");
    f.Frame();
    EXPECT_EQ(strip.orderWidgetLayouter->gameObject().ChildCount(), 0u);
}

TEST_F(OrdersStripTest, ACompletionFliesToThisBuildingOrTellsOfTheOther) {
    Building("saw");
    Building("kitchen");
    tasks->AddOrder("o-saw", "saw");
    tasks->AddOrder("o-kitchen", "kitchen");
    std::vector<std::string> told;
    // Collects the building names the strip sends out when a completion concerns a building other
    // than its own.
    auto sub = buses->Get(BoardOrdersUIWidget::NotificationsBus)
                   .OnTriggeredKeyString("orders")
                   .Subscribe([&](const std::string& building) { told.push_back(building); });
    BoardOrdersUIWidget& strip = Strip();
    const BuildingViewModel saw("saw", "board");
    strip.Initialize(&saw);

    // The kitchen's order has a card in this strip, since the strip lists orders of all visible
    // buildings. The building decides, not the card: a completion elsewhere sends a notification
    // and starts no flight.
    tasks->completed.OnNext(tasks->models["o-kitchen"]);
    EXPECT_EQ(told, std::vector<std::string>{"kitchen"});
    EXPECT_TRUE(fly->flights.empty());
    tasks->completed.OnNext(tasks->models["o-saw"]);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(fly->flights, std::vector<float>{0});
    // This order is of the right building but was never added to the service's list, so it has no
    // card. It starts no flight.
    tasks->completed.OnNext(tasks->Make("o-saw-unshown", "saw", 1));
    EXPECT_EQ(fly->flights.size(), 1u) << "an order without a card flies nothing";

    // A null order is logged as an error and goes no further: neither the notifications nor the
    // flights grow.
    tasks->completed.OnNext(nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "DTO IS NULL"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(fly->flights.size(), 1u);

    // Hidden, the strip hears nothing more.
    strip.Dispose();
    tasks->completed.OnNext(tasks->models["o-kitchen"]);
    EXPECT_EQ(told.size(), 1u);
}

// A config's curves: the scale factor from `from` at the start to `to` at the end.
std::vector<eng::Keyframe> Line(float from, float to) { return {{0, from, 0, 0}, {1, to, 0, 0}}; }

TEST_F(OrdersStripTest, TheAnimatorPlaysAppearAndDisappearAtOnceOrOverTime) {
    for (OrderVisualConfig* c : std::vector<OrderVisualConfig*>{appear.get(), disappear.get()}) {
        // All four parts last one second, so each animation takes about 60 frames and the frame
        // counts below can be read as shares of it.
        c->alphaDuration = c->offsetDuration = c->scaleDuration = c->changeSizeDuration = 1;
        c->yOffsetCurve = Line(0, 1);
    }
    appear->yOffset = -50;
    appear->xScaleCurve = Line(0.5f, 1.2f);
    appear->yScaleCurve = Line(0.5f, 0.9f);
    disappear->yOffset = 40;
    disappear->xScaleCurve = Line(1, 0.2f);
    disappear->yScaleCurve = Line(1, 0.4f);
    WidgetOrderUIView& card = Card(tasks->Make("o", "saw", 2), false, AnimatedTemplate);
    auto& animator = *card.gameObject().GetComponent<OrderCompleteAnimator>();
    auto& alpha = *card.gameObject().GetComponent<eng::CanvasGroup>();
    eng::RectTransform& rect = *card.Root();
    auto scale = [&] { return card.transform().LocalScale(); };
    const float full = 2 * 30 + 10 + 20 + 5;

    // At once: the end state, no tween.
    ASSERT_TRUE(animator.PlayDisappear(true, nullptr).IsCompleted());
    EXPECT_FLOAT_EQ(alpha.Alpha(), 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40);
    EXPECT_EQ(scale(), (eng::Vector3{0.2f, 0.4f, 1}));
    // A layout adds its spacing next to each card, 5 here. A width of -5 cancels that gap too, so
    // a vanished card takes no room at all and its neighbours do not jump when it is finally
    // removed.
    EXPECT_FLOAT_EQ(card.Width().Value(), -5) << "minus the animator's spacing";
    ASSERT_TRUE(animator.PlayAppear(true, nullptr).IsCompleted());
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_EQ(scale(), (eng::Vector3{1.2f, 0.9f, 1})) << "the curves' end";
    EXPECT_FLOAT_EQ(card.Width().Value(), full);
    EXPECT_FLOAT_EQ(eng::RectTransformsUtils::Width(*animator.widthRoot), full);
    EXPECT_FALSE(eng::tween::TweenManager::Current().IsTweening(&rect));

    // Over time: the disappear starts from the full card and ends where the immediate one is.
    eng::rx::CompositeDisposable group;
    const eng::async::Task<> gone = animator.PlayDisappear(false, &group);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1) << "prepared: opaque and full";
    // Half of the animation, so the width must lie strictly between the full 95 and -5. The 32
    // frames after that bring the total to 62, a little over the full second.
    f.Frames(30);
    EXPECT_FALSE(gone.IsCompleted());
    EXPECT_GT(card.Width().Value(), -5);
    EXPECT_LT(card.Width().Value(), full);
    f.Frames(32);
    ASSERT_TRUE(gone.IsCompleted());
    EXPECT_FLOAT_EQ(card.Width().Value(), -5);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40);

    // The appear begins in its gap, below and clear, and grows to the full card.
    const eng::async::Task<> shown = animator.PlayAppear(false, &group);
    // These are the values before any frame has run, so the starting state must be set within the
    // call. Otherwise the card, whose last state is the vanished one, would begin from there.
    EXPECT_FLOAT_EQ(card.Width().Value(), 5);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -50);
    f.Frames(62);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FLOAT_EQ(card.Width().Value(), full);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);

    // Clearing the group stops an animation where it stands and ends its wait.
    const eng::async::Task<> cut = animator.PlayDisappear(false, &group);
    // A third of the way through. The alpha must still be above 0, which the last check confirms,
    // or an animation that had simply finished would look like one that was cut.
    f.Frames(20);
    const float width = card.Width().Value();
    const float faded = alpha.Alpha();
    group.Clear();
    // The waiting code must be released by the clearing itself. The 60 frames after it would have
    // finished the animation, so an unchanged width and alpha show that nothing runs on.
    EXPECT_TRUE(cut.IsCompleted());
    f.Frames(60);
    EXPECT_FLOAT_EQ(card.Width().Value(), width);
    EXPECT_FLOAT_EQ(alpha.Alpha(), faded);
    EXPECT_GT(faded, 0);
    card.Dispose();
    f.Frame();
}

TEST_F(OrdersStripTest, CardsComeInGoAndShowTheirDoneOrderWithTheirAnimator) {
    // The appear curves stay at 1 throughout, so coming in does not touch the scale, and any scale
    // change measured below belongs to the done animation or the hint.
    appear->xScaleCurve = appear->yScaleCurve = Line(1, 1);
    appear->changeSizeDuration = appear->alphaDuration = 1;
    disappear->changeSizeDuration = disappear->alphaDuration = 1;
    done->scaleDuration = 1;
    // The scale rises to 2 at half time and returns to 1. The peak strays by 1 from the normal
    // size, which is how the tests tell the done animation from the smaller limit they set for the
    // hint.
    done->xScaleCurve = done->yScaleCurve = {{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}};
    Building("saw");
    tasks->AddOrder("ready", "saw");
    // The flag is set before the strip is shown. An order that is found done is treated
    // differently from one that becomes done on screen, and the two cards of this test cover both.
    tasks->done["ready"]->SetValue(true);
    tasks->AddOrder("later", "saw");
    BoardOrdersUIWidget& strip = Strip(AnimatedTemplate);
    const BuildingViewModel saw("saw", "board");
    strip.Initialize(&saw);
    ASSERT_EQ(Ids(strip), (std::vector<std::string>{"ready", "later"}));
    WidgetOrderUIView& ready = *strip.Cards()[0];
    WidgetOrderUIView& later = *strip.Cards()[1];
    // Cards present when the strip opens skip their animation: 10 + 30 + 20 = 60 is there before
    // any frame, though the appear is configured to last a second.
    EXPECT_FLOAT_EQ(ready.Width().Value(), 60) << "shown at once";
    EXPECT_FLOAT_EQ(ready.gameObject().GetComponent<eng::CanvasGroup>()->Alpha(), 1);
    // How far a card's scale strays from 1 over the next frames.
    auto stray = [&](WidgetOrderUIView& card, int frames) {
        // Takes the greatest distance from scale 1 over the frames and not the last one, since
        // both animations return to 1 and a single sample could fall on a quiet moment. It
        // advances the whole scene, so consecutive calls continue the same timeline.
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            f.Frame();
            most = std::max(most, std::abs(card.transform().LocalScale().x - 1));
        }
        return most;
    };

    // Already done when shown: only the hint, a punch after a pause, again and again.
    EXPECT_FLOAT_EQ(stray(ready, 50), 0) << "no done animation, the hint pauses";
    // The first 50 frames were still; a punch falls somewhere in the next 75. The following pair
    // repeats the pattern, which shows that the hint loops and does not play just once.
    EXPECT_GT(stray(ready, 75), 0.01f);
    EXPECT_FLOAT_EQ(stray(ready, 50), 0) << "the next pause";
    EXPECT_GT(stray(ready, 80), 0.01f);

    // Done while shown: the done animation at once, then the hint.
    tasks->done["later"]->SetValue(true);
    // Thirty frames are half of the done animation, where the curve peaks, so the scale comes well
    // past the limit of 0.5.
    EXPECT_GT(stray(later, 30), 0.5f) << "the done animation";
    EXPECT_GT(stray(later, 60), 0.01f) << "the hint's first punch";

    // A removed order's card shrinks out, then goes; a later done flag plays nothing on it.
    tasks->RemoveOrder("later");
    // Halfway through its exit the card is narrower but still listed, because its place in the
    // layout has to close gradually. It leaves both the strip's list and the layouter only once
    // the animation is over, within the 40 frames that follow.
    f.Frames(30);
    EXPECT_EQ(Ids(strip), (std::vector<std::string>{"ready", "later"})) << "still going";
    EXPECT_LT(later.Width().Value(), 60);
    f.Frames(40);
    EXPECT_EQ(Ids(strip), std::vector<std::string>{"ready"});
    EXPECT_EQ(strip.orderWidgetLayouter->Count(), 1u);

    // A new order's card comes in from its gap after the debounce.
    tasks->AddOrder("new", "saw");
    // The debounce takes 60 frames, so at 61 the card has just been made and is at the start of
    // its appear: narrower than 60 and not yet opaque. The next 62 frames cover the one second it
    // takes to come in.
    f.Frames(61);
    ASSERT_EQ(Ids(strip), (std::vector<std::string>{"ready", "new"}));
    WidgetOrderUIView& added = *strip.Cards()[1];
    EXPECT_LT(added.Width().Value(), 60);
    EXPECT_LT(added.gameObject().GetComponent<eng::CanvasGroup>()->Alpha(), 1);
    f.Frames(62);
    EXPECT_FLOAT_EQ(added.Width().Value(), 60);
    EXPECT_FLOAT_EQ(added.gameObject().GetComponent<eng::CanvasGroup>()->Alpha(), 1);

    // Hidden while a card goes: every card is destroyed once and nothing waits on.
    tasks->RemoveOrder("ready");
    f.Frames(20);
    // The card is 20 frames into its exit when the strip is closed, so both the closing and the
    // end of the animation could destroy it. The list is empty at once, and the 120 frames
    // afterwards give a leftover wait the time to show itself.
    strip.Dispose();
    EXPECT_TRUE(strip.Cards().empty());
    f.Frames(120);
    EXPECT_EQ(strip.orderWidgetLayouter->gameObject().ChildCount(), 0u);
    // The hint repeats without end, so a card destroyed without stopping it would leave a tween
    // active for good, and the count would not return to 0.
    EXPECT_EQ(eng::tween::TweenManager::Current().ActiveCount(), 0u) << "the hints went with their cards";
}

} // namespace
