// The location notifications over a location entity world: the listeners and their triggers, the
// resource exhaustion warnings, and the column of cards on the main screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/common/PointedElements.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/notifications/LocalNotificationUIController.h"
#include "game/ui/indicators/notifications/LocationsNotificationInstaller.h"
#include "game/ui/indicators/notifications/NotificationCards.h"
#include "game/ui/indicators/notifications/NotificationListeners.h"
#include "game/ui/indicators/notifications/NotificationTemplates.h"
#include "tests/game/ui/indicators/hud/HudFakes.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"
#include "tests/support/LocationWorld.h"

namespace game {
namespace {

using test::LocationWorld;

// Gives the buffer key and the resource key different values, such as "wood" and "r-wood", so a
// test notices if one is used in place of the other.
ExhaustingModel Entry(const char* key, float ceilSeconds) {
    ExhaustingModel entry;
    entry.key = key;
    entry.resourceKey = std::string("r-") + key;
    entry.ceilSeconds = ceilSeconds;
    entry.text = std::string("low ") + key;
    return entry;
}

// Wraps the entries in the nesting that the service reads them from: a location config that refers
// to a buffer container. An empty list gives a valid config that watches nothing.
std::shared_ptr<const LocationConfig> ExhaustingConfig(std::vector<ExhaustingModel> entries) {
    auto buffers = std::make_shared<ResourcesBufferContainer>();
    buffers->exhausting = std::move(entries);
    auto config = std::make_shared<LocationConfig>();
    config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(buffers);
    return config;
}

// Every notification sent, in order.
struct Received {
    // The handler captures this, so a Received must stay at one address. The listener fixture
    // therefore holds it through a unique_ptr.
    explicit Received(ILocationNotificationService& service) {
        service.OnTriggered()
            .Subscribe([this](const LocationNotificationPtr& n) { all.push_back(n); })
            .AddTo(listening);
    }
    // Counts by dynamic type, so a notification derived from T would count as well.
    template <typename T> [[nodiscard]] int Count() const {
        int count = 0;
        for (const auto& n : all)
            count += dynamic_cast<const T*>(n.get()) ? 1 : 0;
        return count;
    }
    std::vector<LocationNotificationPtr> all;
    // Declared after the list, so it is destroyed before the vector that its subscription writes
    // to.
    eng::rx::CompositeDisposable listening;
};

// Runs the listeners as the installer binds them, over a real location world. Tests drive them
// from outside, through the notifications bus, the save flag and the expedition fake, and read the
// outcome from the received list.
class ListenersTest : public ::testing::Test {
protected:
    // The order matters: the services the listeners depend on are bound first, then the installer
    // adds its own, and then the world is initialised and the location created. The recorder comes
    // last because it resolves the notification service from the finished container.
    ListenersTest() {
        world.container.BindInstance(save).As<ILocationSaveHandler>();
        world.container.BindInstance(expedition).As<IExpeditionService>();
        // Nothing is watched for shortage here, so no exhaustion warning can mix into the counts.
        world.container.BindInstance(ExhaustingConfig({}));
        world.scene.Root("Installer")
            .AddComponent<LocationsNotificationInstaller>()
            .InstallBindings(world.container);
        world.Initialize();
        world.CreateLocation();
        received = std::make_unique<Received>(*world.container.Resolve<ILocationNotificationService>());
    }
    IBusWritable& Bus() { return world.eventBuses->GetWritable(NotificationsBusName); }
    // 0.1 s comes to 6 frames, and the expedition's quiet time of 0.3 s to 18.
    void Seconds(float s) { world.Frames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }

    LocationWorld world;
    // The real handler, not a fake. Its loaded flag starts unset, and a test sets it to let the
    // listeners come to life.
    std::shared_ptr<LocationSaveHandler> save = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<test::HandExpedition> expedition = std::make_shared<test::HandExpedition>();
    std::unique_ptr<Received> received;
};

// One message is sent before the load and seven after it, of which five become notifications: two
// orders, a building, a colonist and a warming. The order with an empty building id and the
// building message without a key are dropped.
TEST_F(ListenersTest, ListenersExistOnlyOnceTheSaveIsAppliedAndTurnBusMessagesIntoNotifications) {
    Bus().Send("orders", "kitchen");
    EXPECT_TRUE(received->all.empty()) << "before the load nothing listens";
    save->WasLoaded().SetValue(true);

    Bus().Send("orders", "kitchen");
    // The same message again must give a second notification, as repeats are not merged.
    Bus().Send("orders", "kitchen");
    Bus().Send("orders", "");
    Bus().Send("new-building", "sawmill");
    Bus().Send("new-building"); // a bus-data message reaches no listener
    Bus().Send("new-colonist");
    Bus().Send("become-warmer", std::make_shared<BusData>());
    EXPECT_EQ(received->Count<LocationOrderListener::OrderCompleteNotification>(), 2);
    EXPECT_EQ(received->Count<ConstructBuildingUpgradeListener::NewBuildingNotification>(), 1);
    EXPECT_EQ(received->Count<NewColonistListener::ColonistNotification>(), 1);
    EXPECT_EQ(received->Count<WarmerCheckHandler::WarmNotification>(), 1);
    // The list keeps the order of sending, so index 0 is the first order. Index 2, used below, is
    // the building, which holds only because the empty order left no entry.
    const auto* order =
        dynamic_cast<const LocationOrderListener::OrderCompleteNotification*>(received->all[0].get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->BuildingId, "kitchen");
    const auto* built = dynamic_cast<const ConstructBuildingUpgradeListener::NewBuildingNotification*>(
        received->all[2].get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Key(), "sawmill");

    // Torn down with the location's services: nothing more.
    world.container.Dispose();
    // Emptied after the disposal, so whatever is found below can come only from the message sent
    // next.
    received->all.clear();
    Bus().Send("orders", "kitchen");
    EXPECT_TRUE(received->all.empty());
}

// The clock is set by hand and Check is called directly, so no frames are needed. The save is
// never marked as loaded here, so the installed listeners do not exist and cannot add to the
// counts.
TEST_F(ListenersTest, NewDayIsTheClockPassingSixBetweenTwoChecks) {
    NewDayListener listener(world.container.Resolve<ILocationNotificationSender>(),
                            world.container.Resolve<IEcsContext>());
    LocationEntity& location = *world.c.location.GetLocationEntity();
    const eng::DateTime day(2026, 1, 2);
    struct Case {
        double fromHours;
        double toHours;
        int days;
    };
    // From 5:59 to 6:00 counts, so six o'clock itself belongs to the new day. From 23:00 to 7:00
    // the next day does not, although six lies in between. Standing still at 10:00 and moving from
    // 4:00 to 5:30 give nothing either.
    for (const Case c : {Case{5 + 59.0 / 60, 6, 1}, Case{23, 24 + 7, 0}, Case{10, 10, 0}, Case{4, 5.5, 0}}) {
        received->all.clear();
        location.Replace<CurrentTimeComponent>(day.AddHours(c.fromHours));
        // This check also sees the jump from the previous case's last time, and a notification
        // from it would be counted. None of the jumps, 6:00 to 23:00, 7:00 back to 10:00 and 10:00
        // back to 4:00, goes from before six to after it. Keep this in mind when adding or
        // reordering cases.
        listener.Check();
        location.Replace<CurrentTimeComponent>(day.AddHours(c.toHours));
        listener.Check();
        EXPECT_EQ(received->Count<NewDayListener::NewDayNotification>(), c.days)
            << c.fromHours << " -> " << c.toHours;
    }
    // Made by the test and not by the container, so the test has to dispose of it.
    listener.Dispose();
}

// The flag must stay set through the quiet time before anything is sent, and a flag that merely
// remains set sends nothing more.
TEST_F(ListenersTest, ExpeditionIsAnnouncedOnceItHasWaitedForAQuietTime) {
    save->WasLoaded().SetValue(true);
    // Finished and claimed within 0.3 s: nothing.
    expedition->finished.SetValue(true);
    // 6 frames, well short of the quiet time, so clearing the flag now must cancel the pending
    // announcement.
    Seconds(0.1f);
    expedition->finished.SetValue(false);
    Seconds(0.5f);
    EXPECT_EQ(received->Count<ExpeditionListener::ExpeditionNotification>(), 0);
    // Finished and waiting: once, 0.3 s later.
    expedition->finished.SetValue(true);
    // After 0.2 s nothing may have been sent; after 0.4 s in total there must be exactly one.
    // Together the checks enclose the limit of 0.3 s without depending on a single frame.
    Seconds(0.2f);
    EXPECT_EQ(received->Count<ExpeditionListener::ExpeditionNotification>(), 0);
    Seconds(0.2f);
    EXPECT_EQ(received->Count<ExpeditionListener::ExpeditionNotification>(), 1);
    // The flag is still set, and waiting several quiet times longer must not repeat the
    // announcement.
    Seconds(1);
    EXPECT_EQ(received->Count<ExpeditionListener::ExpeditionNotification>(), 1);
}

// Both the end of a card and a feature switched off can dispose of a notification, so a second
// call has to be harmless to its subscribers.
TEST(LocationNotificationTest, DisposalIsReportedOnce) {
    WarmerCheckHandler::WarmNotification notification;
    int reports = 0;
    auto subscription =
        notification.OnDisposed().Subscribe([&reports](ILocationNotification*) { ++reports; });
    notification.Dispose();
    notification.Dispose();
    EXPECT_EQ(reports, 1);
}

// Builds the exhaustion service directly with a config of its own and ticks it by hand, so the
// countdown values are exact and do not depend on frame time.
class ExhaustionTest : public ::testing::Test {
protected:
    // Has to run before Buffer, because it creates the world that buffers are added to. It leaves
    // the service unstarted, so a test can place its buffers first.
    void Make(std::vector<ExhaustingModel> entries) {
        world.Initialize();
        world.CreateLocation();
        service = std::make_unique<ExhaustingResourcesNotificationService>(
            world.container.Resolve<IEcsContext>(), world.eventBuses, ExhaustingConfig(std::move(entries)));
        // Subscribed before the service can start, so the first warning cannot be missed.
        world.eventBuses->Get(NotificationsBusName)
            .OnTriggeredKey<ExhaustingResourceModel>("resource-exhausting")
            .Subscribe([this](const std::shared_ptr<ExhaustingResourceModel>& m) { warnings.push_back(m); })
            .AddTo(listening);
    }
    // A missing rate leaves the component off the entity, which the service treats differently
    // from a rate of 0. A negative rate means that the buffer shrinks by that much per second.
    ResourcesBufferEntity& Buffer(const std::string& key, double count, std::optional<float> rate) {
        ResourcesBufferEntity& buffer = *world.c.resourcesBuffer.CreateEntity();
        buffer.Replace<ResourcesBufferKey>(key);
        buffer.Replace<ResourcesCountComponent>(count);
        if (rate) buffer.Replace<ResourceProductionPerSecondComponent>(*rate);
        return buffer;
    }

    LocationWorld world;
    std::unique_ptr<ExhaustingResourcesNotificationService> service;
    std::vector<std::shared_ptr<ExhaustingResourceModel>> warnings;
    eng::rx::CompositeDisposable listening;
};

// 50 units falling by 1 per second last 50 s, below the entry's limit of 60 s, so the first tick
// after Start warns.
TEST_F(ExhaustionTest, AShortageWarnsAtOnceCountsDownAndEndsWhenTheBufferRecovers) {
    Make({Entry("wood", 60)});
    ResourcesBufferEntity& wood = Buffer("wood", 50, -1.0f);
    service->Tick();
    EXPECT_TRUE(warnings.empty()) << "not started";
    service->Start();
    service->Tick();
    ASSERT_EQ(warnings.size(), 1u);
    const std::shared_ptr<ExhaustingResourceModel> model = warnings[0];
    EXPECT_EQ(model->Description(), "low wood");
    EXPECT_EQ(model->ResourceKey(), "r-wood");
    // The warning goes out with a countdown of 0, and the next tick fills in the real value. A
    // reader must not take the first 0 for an empty buffer.
    EXPECT_EQ(model->RemainingTime().Value(), 0);
    service->Tick();
    // 50 units divided by 1 per second. Nothing in this test consumes the buffer, so the value
    // follows from the count alone.
    EXPECT_EQ(model->RemainingTime().Value(), 50);
    EXPECT_EQ(ResourceExhaustingUIElement::TimerText(model->RemainingTime().Value()), "0m 50s");
    EXPECT_EQ(warnings.size(), 1u) << "one warning per shortage";

    // Starts as true, so only a false delivered by the model can satisfy the check below.
    bool shown = true;
    auto watch = model->ShouldShow().Subscribe([&shown](const bool& v) { shown = v; });
    wood.Replace<ResourceProductionPerSecondComponent>(0.5f);
    // A growing buffer ends the shortage: the model tells its card to go, and the service forgets
    // the entry, which allows a later drop to warn again.
    service->Tick();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(service->NotificationsInProcess().empty());
    // A new drop warns again, with a new model.
    wood.Replace<ResourceProductionPerSecondComponent>(-2.0f);
    // 50 units at 2 per second last 25 s, under the limit again. The new shortage gets a model of
    // its own, since the old one has already told its card to leave.
    service->Tick();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1], model);
}

// Three entries that must not warn come before the one that must: "a" is growing, "b" has no rate,
// "missing" has no buffer. "c" runs out in 5 s, under its limit of 10 s. A loop that stopped at an
// earlier entry, instead of passing over it, would never reach it.
TEST_F(ExhaustionTest, ABufferWithoutRateOrWithoutBufferDoesNotSilenceTheEntriesAfterIt) {
    Make({Entry("a", 10), Entry("b", 10), Entry("missing", 10), Entry("c", 10)});
    Buffer("a", 100, 1.0f);
    Buffer("b", 0, std::nullopt);
    Buffer("c", 5, -1.0f);
    service->Start();
    service->Tick();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->ResourceKey(), "r-c");
}

// With a count and a rate of 0 there is no time to work out by division, yet an empty buffer that
// does not refill is still a shortage.
TEST_F(ExhaustionTest, NoRateAndNothingLeftWarnsWithAZeroCountdown) {
    Make({Entry("food", 60)});
    ResourcesBufferEntity& food = Buffer("food", 0, 0.0f);
    service->Start();
    service->Tick();
    // The second tick is the one that writes the countdown, so this checks a computed 0 and not
    // just the starting value. It must not warn a second time either.
    service->Tick();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->RemainingTime().Value(), 0);
    // A shortage whose buffer loses its rate stays as it was.
    food.Remove<ResourceProductionPerSecondComponent>();
    // Without a rate the service can tell neither recovery nor shortage, so the running entry is
    // kept and not closed.
    service->Tick();
    EXPECT_EQ(service->NotificationsInProcess().size(), 1u);
}

// Seconds are cut, not rounded: 125.9 is two full minutes with 5.9 left, shown as 5. Minutes do
// not roll over into hours, so 3600 reads "60m 0s".
TEST(ExhaustionCardTest, TimerShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Not-a-number and infinity need a case of their own, because converting them to an integer is
    // undefined in C++. Both show as zero.
    for (const Case c : {Case{0, "0m 0s"}, Case{50, "0m 50s"}, Case{125.9f, "2m 5s"}, Case{3600, "60m 0s"},
                         Case{std::nanf(""), "0m 0s"}, Case{std::numeric_limits<float>::infinity(), "0m 0s"}})
        EXPECT_EQ(ResourceExhaustingUIElement::TimerText(c.seconds), c.text) << c.seconds;
}

// The column on a main screen with the real card templates.
class CardsTest : public ::testing::Test {
protected:
    // Builds the main screen's column and injects the controller last, after the bus, the
    // notification service, the templates and its own fields are in place.
    CardsTest() {
        UiInputBus::Initialize(*w.world.eventBuses);
        // One single object stands behind both interfaces, so what a test sends through the sender
        // reaches the controller that listens to the service.
        w.world.container.Bind<LocationNotificationService>()
            .As<ILocationNotificationSender, ILocationNotificationService>()
            .AsSingle();
        NotificationTemplates::Register(*w.assets);
        eng::GameObject& screen = w.world.scene.Root("Notifications");
        controller = &screen.AddComponent<LocalNotificationUIController>();
        eng::GameObject& column = screen.CreateChild("Column");
        column.AddComponent<eng::RectTransform>();
        column.AddComponent<PreferredHeightColumn>();
        controller->root = &column;
        controller->colonistNotification = NotificationTemplates::ColonistCard;
        controller->warmNotification = NotificationTemplates::WarmCard;
        controller->newDayNotification = NotificationTemplates::NewDayCard;
        controller->expeditionNotification = NotificationTemplates::ExpeditionCard;
        controller->buildingNotification = NotificationTemplates::BuildingCard;
        controller->orderCompleteNotification = NotificationTemplates::OrderCard;
        controller->fireplaceExhaustionNotification = NotificationTemplates::ExhaustionCard;
        w.world.container.Inject(*controller);
        sender = w.world.container.Resolve<ILocationNotificationSender>();
    }
    // The templates are registered through static calls and would outlast the fixture, so each
    // test takes them back out.
    ~CardsTest() override { NotificationTemplates::Unregister(); }

    // Hands the notification back, so the test shares ownership and can still ask IsDisposed after
    // the card and the controller have let go of it.
    template <typename T, typename... A> std::shared_ptr<T> Send(A&&... args) {
        auto notification = std::make_shared<T>(std::forward<A>(args)...);
        sender->Send(notification);
        return notification;
    }
    void Seconds(float s) { w.world.Frames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }
    void Tap(Button& button) {
        Button::SetLastClickTime(-100);
        button.ProcessClick();
    }
    // Records each listed command with its key, in order of arrival, as "command key" in sent.
    // Call it before the tap, since earlier commands are not recorded. The handler keeps the bare
    // character pointer, so pass string literals.
    std::vector<std::string> Commands(std::initializer_list<const char*> commands) {
        for (const char* command : commands)
            UiInputBus::OnMain<std::string>(command)
                .Subscribe([this, command](const std::string& key) {
                    sent.push_back(std::string(command) + " " + key);
                })
                .AddTo(listening);
        return {};
    }

    test::IndicatorWorld w;
    LocalNotificationUIController* controller = nullptr;
    std::shared_ptr<ILocationNotificationSender> sender;
    std::vector<std::string> sent;
    eng::rx::CompositeDisposable listening;
};

// The timeline is: in place by 0.7 s, still there at 3.9 s, ended at 4.1 s, gone by 4.8 s. The
// notification is disposed of when the stay ends, before the card has slid out and its object is
// released.
TEST_F(CardsTest, ASimpleCardSlidesInStaysFourSecondsSlidesOutAndIsReleased) {
    auto colonist = Send<NewColonistListener::ColonistNotification>();
    ASSERT_EQ(controller->Cards().size(), 1u);
    LocalNotificationUIElement& card = *controller->Cards()[0];
    // A reference that becomes null once the object is destroyed, so the last check does not need
    // the card, which by then no longer exists.
    const eng::ObjectRef<eng::GameObject> object(&card.gameObject());
    EXPECT_NE(dynamic_cast<SimpleLocationNotificationUIElement*>(&card), nullptr);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(object->GetComponent<eng::LayoutElement>()->PreferredHeight(), 150);
    EXPECT_FLOAT_EQ(object->GetComponent<eng::CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(object->Children()[0]->transform().LocalPosition().x, 0);
    Seconds(3.2f);
    EXPECT_FALSE(colonist->IsDisposed());
    Seconds(0.2f);
    EXPECT_TRUE(colonist->IsDisposed());
    Seconds(0.7f);
    EXPECT_EQ(object.Get(), nullptr) << "the hidden card is released";
    EXPECT_TRUE(controller->Cards().empty());
}

// Holding the cards back hides the column and leaves the controller's list as it was, so the card
// is still there when the tutorial lets go.
TEST_F(CardsTest, WhileATutorialPointsAtAnElementTheCardsAreHeldOutOfSight) {
    Send<NewColonistListener::ColonistNotification>();
    Seconds(0.7f);
    eng::GameObject& column = *controller->root.Get();
    auto shown = [&column] {
        const auto* group = column.GetComponent<eng::CanvasGroup>();
        // A column without a canvas group counts as shown, as there is nothing to hide it. With a
        // group, both the alpha and the blocking of taps must be back to normal.
        return !group || (group->Alpha() == 1 && group->BlocksRaycasts());
    };
    EXPECT_TRUE(shown());
    {
        // The element counts as pointed at for as long as this object lives, so the end of the
        // block is what releases the cards. Each change gets 0.1 s of frames to take effect.
        PointedElements::Lift pointed;
        Seconds(0.1f);
        EXPECT_FALSE(shown()) << "nothing lies over the pointed element";
        EXPECT_EQ(controller->Cards().size(), 1u) << "the card waits, it is not dropped";
    }
    Seconds(0.1f);
    EXPECT_TRUE(shown());
}

// Switching the feature off ends the present notifications at once and drops those sent meanwhile.
// Switching it on does not replay them, so the final count is 1 and not 2.
TEST_F(CardsTest, CardsFollowTheFeatureAndUnknownKindsShowNothing) {
    // Derives straight from the base model, so it matches none of the kinds that have a card.
    class Stranger final : public BaseLocalNotificationModel {};
    Send<Stranger>();
    EXPECT_TRUE(controller->Cards().empty());

    auto day = Send<NewDayListener::NewDayNotification>();
    ASSERT_EQ(controller->Cards().size(), 1u);
    w.features->Set(FeatureType::LocationNotification, false);
    EXPECT_TRUE(day->IsDisposed());
    Send<WarmerCheckHandler::WarmNotification>();
    Seconds(1);
    EXPECT_TRUE(controller->Cards().empty()) << "lost while the feature is off";
    w.features->Set(FeatureType::LocationNotification, true);
    Send<WarmerCheckHandler::WarmNotification>();
    EXPECT_EQ(controller->Cards().size(), 1u);
}

// Last goes by the newest card alone. A colonist card on top makes it null although the order card
// beneath is still in the column, and a later order card brings it back.
TEST_F(CardsTest, LastNamesOnlyAnOrderCardThatIsNewestAndStillThere) {
    w.Building("kitchen");
    EXPECT_EQ(controller->Last(), nullptr);
    auto order = Send<LocationOrderListener::OrderCompleteNotification>("kitchen");
    auto* card = dynamic_cast<OrderCompleteNotification*>(controller->Cards().back());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(controller->Last(), card->SlideRoot());
    Send<NewColonistListener::ColonistNotification>();
    EXPECT_EQ(controller->Last(), nullptr);
    auto second = Send<LocationOrderListener::OrderCompleteNotification>("kitchen");
    EXPECT_NE(controller->Last(), nullptr);
    // Long enough for an order card to end at 3.8 s and then slide out, so Last must not point at
    // a released object.
    Seconds(5);
    EXPECT_EQ(controller->Last(), nullptr) << "released";
}

// Compares three order cards: a building that needs power, an id that matches no building made
// here, and a building with free power but no need. Only the first gets a slider.
TEST_F(CardsTest, OrderCardMovesThePowerSliderAndADailyTaskCardHasNone) {
    BuildingEntity& kitchen = w.Building("kitchen");
    kitchen.Replace<FreePowerCountComponent>(3);
    kitchen.Replace<UpgradeByPowerComponent>(4);
    BuildingEntity& hostel = w.Building("hostel");
    hostel.Replace<FreePowerCountComponent>(3);
    Commands({"open-building-force"});

    auto order = Send<LocationOrderListener::OrderCompleteNotification>("kitchen");
    auto daily = Send<LocationOrderListener::OrderCompleteNotification>("daily-task-without-building");
    auto none = Send<LocationOrderListener::OrderCompleteNotification>("hostel");
    const auto cards = controller->Cards();
    ASSERT_EQ(cards.size(), 3u);
    auto* card = dynamic_cast<OrderCompleteNotification*>(cards[0]);
    auto* dailyCard = dynamic_cast<OrderCompleteNotification*>(cards[1]);
    auto* noNeed = dynamic_cast<OrderCompleteNotification*>(cards[2]);
    ASSERT_TRUE(card && dailyCard && noNeed);
    EXPECT_FALSE(card->IsDaily());
    EXPECT_TRUE(dailyCard->IsDaily());
    EXPECT_FALSE(dailyCard->_slider->gameObject().ActiveSelf());
    EXPECT_TRUE(dailyCard->noSliderText->ActiveSelf());
    EXPECT_FALSE(noNeed->_slider->gameObject().ActiveSelf()) << "no need, no slider";
    // The slider starts at 2 of 4 and ends at 3 of 4, so it shows the gain of one unit of power.
    // It has not moved at 1.7 s and has arrived by 2.9 s.
    EXPECT_FLOAT_EQ(card->_slider->Value(), 0.5f);
    Seconds(1.7f);
    EXPECT_FLOAT_EQ(card->_slider->Value(), 0.5f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(card->_slider->Value(), 0.75f);
    // Tapped at 2.9 s, while the card is still up. The order is found undisposed at 3.1 s, so
    // entering the building does not cut its card short.
    Tap(*card->enterBuildingButton);
    EXPECT_EQ(sent, (std::vector<std::string>{"open-building-force kitchen"}));
    // The daily card ends after 3 s, the building's after 3.8 s.
    Seconds(0.2f);
    EXPECT_TRUE(daily->IsDisposed());
    EXPECT_FALSE(order->IsDisposed());
    // Brings the time to 3.9 s, just past the end of the building's card.
    Seconds(0.8f);
    EXPECT_TRUE(order->IsDisposed());
}

// The colonist card in the middle has no part in the taps. It puts the expedition card at index 2
// and shows that cards keep the order of sending.
TEST_F(CardsTest, BuildingAndExpeditionCardsOpenWhatTheyAnnounce) {
    Commands({"open-building-force"});
    bool expeditionOpened = false;
    // The popup command carries no key, so it is watched through a flag and does not show up in
    // sent.
    UiInputBus::On("open-expedition-popup")
        .Subscribe([&](const eng::rx::Unit&) { expeditionOpened = true; })
        .AddTo(listening);
    Send<ConstructBuildingUpgradeListener::NewBuildingNotification>("sawmill");
    Send<NewColonistListener::ColonistNotification>();
    Send<ExpeditionListener::ExpeditionNotification>();
    const auto cards = controller->Cards();
    ASSERT_EQ(cards.size(), 3u);
    Tap(*dynamic_cast<ConstructBuildingNotification*>(cards[0])->enterBuildingButton);
    Tap(*dynamic_cast<ExpeditionLocationNotificationUIElement*>(cards[2])->enterBuildingButton);
    EXPECT_EQ(sent, (std::vector<std::string>{"open-building-force sawmill"}));
    EXPECT_TRUE(expeditionOpened);
}

// The check comes 0.1 s after the object is destroyed, far sooner than a timed end, so the loss of
// the card itself must have ended the notification.
TEST_F(CardsTest, ACardWhoseObjectGoesEarlyEndsItsNotificationAtOnce) {
    auto warm = Send<WarmerCheckHandler::WarmNotification>();
    eng::Destroy(&controller->Cards()[0]->gameObject());
    Seconds(0.1f);
    EXPECT_TRUE(warm->IsDisposed());
}

// The test holds the writable side of the model and plays the part of the exhaustion service,
// while the card reads the same model.
TEST_F(CardsTest, ShortageCardCountsDownAndLeavesWhenTheShortageEnds) {
    ExhaustingModel entry = Entry("wood", 60);
    auto model = std::make_shared<ExhaustingResourceModelInternal>(entry);
    auto shortage = Send<ResourceExhaustionListener::ResourceExhaustionNotification>(model);
    auto* card = dynamic_cast<ResourceExhaustingUIElement*>(controller->Cards()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->description->GetText(), "low wood");
    // The text follows the property directly, with no frame between the write and the check.
    model->RemainingTimeInternal.SetValue(125);
    EXPECT_EQ(card->timerText->GetText(), "2m 5s");
    // Far beyond the 3 to 4 s after which the other cards end, so only the model can close this
    // one.
    Seconds(10);
    EXPECT_FALSE(shortage->IsDisposed()) << "no timed end";
    // No consuming manufacturer: the button does nothing.
    Commands({"open-building-force"});
    Tap(*card->goToFurnaceButton);
    EXPECT_TRUE(sent.empty());
    // Ending the shortage in the model disposes of the notification at once, without waiting for
    // the card to slide out.
    model->ShouldShowInternal.SetValue(false);
    EXPECT_TRUE(shortage->IsDisposed());
}

} // namespace
} // namespace game
