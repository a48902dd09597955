/*
 * Checks which subscribers hear a message on an event bus, in what order, and what happens when
 * one of them throws. The provider hands out one bus in two views, Get for subscribing and
 * GetWritable for sending. A keyed subscriber is matched by key and by payload type, and hears the
 * message before Send returns. Nothing is kept for late subscribers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/events/BoardSelectionBus.h"
#include "game/foundation/events/EventBusesProvider.h"

using namespace game;

namespace {

// A second payload type, sent so that the stream typed for BoardSelectionEventData has something
// to pass over.
class OtherData final : public BusData {};

} // namespace

TEST(EventBusTest, StreamsAreSeparatePerPayloadKind) {
    EventBusesProvider buses;
    auto& bus = buses.Get("b");
    std::vector<std::string> seen;
    eng::rx::CompositeDisposable subs;
    // This stream and the untyped key stream below carry BusData payloads only, so none of the
    // plain values sent later adds an "any:" or "object" entry.
    bus.OnTriggered().Subscribe([&](const EventBusData& m) { seen.push_back("any:" + m.Key); }).AddTo(subs);
    bus.OnTriggeredKey("k").Subscribe([&](const auto&) { seen.push_back("object"); }).AddTo(subs);
    bus.OnTriggeredKeyLong("k")
        .Subscribe([&](int64_t v) { seen.push_back("long:" + std::to_string(v)); })
        .AddTo(subs);
    bus.OnTriggeredKeyInt("k")
        .Subscribe([&](int v) { seen.push_back("int:" + std::to_string(v)); })
        .AddTo(subs);
    bus.OnTriggeredKeyString("k")
        .Subscribe([&](const std::string& v) { seen.push_back("string:" + v); })
        .AddTo(subs);
    bus.OnTriggeredKeyBool("k")
        .Subscribe([&](bool v) { seen.push_back(v ? "bool:true" : "bool:false"); })
        .AddTo(subs);

    auto& writer = buses.GetWritable("b");
    writer.Send("k", 5);
    // int and int64_t are separate streams with no conversion between them: 6 reaches the long
    // subscriber and not the int one.
    writer.Send("k", int64_t{6});
    // In overload resolution a const char* converts to bool ahead of std::string, so this line
    // guards against a literal landing in the bool stream.
    writer.Send("k", "text");
    writer.Send("k", true);
    // Keys are matched with their case: "K" has no subscriber, and 7 must not appear below.
    writer.Send("K", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"int:5", "long:6", "string:text", "bool:true"}));
}

TEST(EventBusTest, TypedKeysSkipNullAndOtherPayloads) {
    EventBusesProvider buses;
    auto& bus = buses.Get(BoardSelectionBus::Context::BoardSelection);
    std::vector<int> typed;
    int untyped = 0;
    int nulls = 0;
    // The typed stream skips null and other payload types, which is why this lambda may use d
    // without a check. Of the three sends below it hears just the first, while the untyped
    // subscriber hears each of them.
    auto a = bus.OnTriggeredKey<BoardSelectionEventData>(BoardSelectionBus::Events::SelectionChanged)
                 .Subscribe(
                     [&](const std::shared_ptr<BoardSelectionEventData>& d) { typed.push_back(d->CellId); });
    auto b = bus.OnTriggeredKey(BoardSelectionBus::Events::SelectionChanged)
                 .Subscribe([&](const std::shared_ptr<BusData>& d) {
                     ++untyped;
                     if (!d) ++nulls;
                 });
    auto& writer = buses.GetWritable(BoardSelectionBus::Context::BoardSelection);
    writer.Send(BoardSelectionBus::Events::SelectionChanged,
                std::make_shared<BoardSelectionEventData>(3, "KVL_wood_1"));
    // A send with a key alone arrives as a null payload.
    writer.Send(BoardSelectionBus::Events::SelectionChanged);
    writer.Send(BoardSelectionBus::Events::SelectionChanged, std::make_shared<OtherData>());
    EXPECT_EQ(typed, std::vector<int>{3});
    EXPECT_EQ(untyped, 3);
    EXPECT_EQ(nulls, 1);
}

TEST(EventBusTest, BusesByNameAndTheGlobalBus) {
    EventBusesProvider buses;
    EXPECT_EQ(&buses.Get("popups"), &buses.Get("popups"));
    // The two calls return different interfaces, and the base parts of one object can have
    // different addresses. Casting both to EventBus first makes the comparison one of whole
    // objects.
    EXPECT_EQ(static_cast<void*>(&dynamic_cast<EventBus&>(buses.Get("popups"))),
              static_cast<void*>(&dynamic_cast<EventBus&>(buses.GetWritable("popups"))));
    EXPECT_EQ(&buses.Default(), &buses.Default());

    // The global bus and the bus fetched by the name "default" are two objects, though the global
    // one also reports that name. Each send below must raise only the counter of its own bus.
    int global = 0;
    int named = 0;
    auto a = buses.Default().OnTriggeredKeyString("BoardCantBeGenerated").Subscribe([&](const std::string&) {
        ++global;
    });
    auto b =
        buses.Get("default").OnTriggeredKeyString("BoardCantBeGenerated").Subscribe([&](const std::string&) {
            ++named;
        });
    buses.DefaultWritable().Send("BoardCantBeGenerated", "board-1");
    EXPECT_EQ(global, 1);
    EXPECT_EQ(named, 0);
    buses.GetWritable("default").Send("BoardCantBeGenerated", "board-1");
    EXPECT_EQ(global, 1);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(dynamic_cast<EventBus&>(buses.Default()).Name(), "default");
}

TEST(EventBusTest, DeliveryIsInSubscriptionOrderOnlyToCurrentSubscribers) {
    EventBusesProvider buses;
    auto& bus = buses.Get("b");
    auto& writer = buses.GetWritable("b");
    std::vector<std::string> seen;
    // Sent before anyone subscribes: 1 must not show up in seen, so a bus does not replay.
    writer.Send("k", 1);
    auto first =
        bus.OnTriggeredKeyInt("k").Subscribe([&](int v) { seen.push_back("first" + std::to_string(v)); });
    auto second =
        bus.OnTriggeredKeyInt("k").Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    writer.Send("k", 2);
    // Disposing ends delivery from the next send on, so 3 reaches only the second subscriber.
    first.Dispose();
    writer.Send("k", 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"first2", "second2", "second3"}));
}

TEST(EventBusTest, AThrowingSubscriberStopsTheDeliveryAndReachesTheSender) {
    EventBusesProvider buses;
    int after = 0;
    // This one subscribes first, so its exception leaves Send before the turn of the counter
    // below.
    auto a = buses.Get("b").OnTriggeredKeyInt("k").Subscribe([](int) { throw std::runtime_error("boom"); });
    auto b = buses.Get("b").OnTriggeredKeyInt("k").Subscribe([&](int) { ++after; });
    EXPECT_THROW(buses.GetWritable("b").Send("k", 1), std::runtime_error);
    EXPECT_EQ(after, 0);
}
