/*
 * Checks that two kinds of records arrive unchanged: rewards sent as a shared payload over a named
 * event bus, and queue items written to JSON and read back. The registry is filled by
 * RegisterSharedQueueItems first; it then writes an item through a base reference with its type
 * name, and uses that name to rebuild the derived type on reading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/TypeRegistry.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/foundation/events/EventBusesProvider.h"

using namespace game;

TEST(RewardBusDataTest, TravelsOnTheRewardsBusWithACopyOfTheRewards) {
    std::vector<RewardElementDTO> rewards{{"gr_wood", "", "3000"},
                                          {"gr_energy.global", R"({"whole":true})", "@{resource_rate}*2"}};
    auto data = std::make_shared<RewardBusData>(rewards, "quest");
    // Emptying the caller's vector after construction shows that the payload holds its own copy:
    // two rewards must still arrive below.
    rewards.clear();
    const RewardBusData single(RewardElementDTO{"gr_food", "", "5"});
    EXPECT_EQ(single.Value().size(), 1u);
    EXPECT_EQ(single.Source(), "");

    EventBusesProvider buses;
    std::shared_ptr<RewardBusData> received;
    const auto sub = buses.Get(RewardBusData::BusKey)
                         .OnTriggeredKey<RewardBusData>(RewardBusData::GiveKey)
                         .Subscribe([&](const std::shared_ptr<RewardBusData>& d) { received = d; });
    buses.GetWritable(RewardBusData::BusKey).Send(RewardBusData::GiveKey, data);

    // This compares pointers: the subscriber gets the very object that was sent.
    ASSERT_EQ(received, data);
    ASSERT_EQ(received->Value().size(), 2u);
    // The expression travels as plain text; nothing on the way evaluates it.
    EXPECT_EQ(received->Value()[1].count, "@{resource_rate}*2");
    EXPECT_EQ(received->Source(), "quest");
}

TEST(QueueItemsTest, AreSavedWithTheirTypeNamesAndFieldNames) {
    eng::json::TypeRegistry<NotifiedElementQueueItem> registry(QueueItemTypeMember);
    RegisterSharedQueueItems(registry);

    ShowStarAddQueueItem star;
    star.source = "quest";
    star.starIngfo.count = 2;
    const auto json = registry.Write(star);
    ASSERT_TRUE(json.Ok()) << json.Error();
    // The exact text pins the saved form: the type name comes first, and delay is written even
    // though the test never sets it. Field names are part of that form, so renaming one in the
    // output breaks this check.
    EXPECT_EQ(json.Value().dump(),
              R"({"$type":"ShowStarAddQueueItem","source":"quest","delay":0.0,"starIngfo":{"count":2}})");

    NotifiedRewardElementQueueItem reward;
    reward.source = "bear";
    reward.rewards = {{"gr_energy.global", "1", ""}};
    GoNextLocationQueueItem next;
    next.nextLocation = "location-2";
    for (const NotifiedElementQueueItem* item :
         std::vector<const NotifiedElementQueueItem*>{&reward, &next}) {
        const auto written = registry.Write(*item);
        ASSERT_TRUE(written.Ok()) << written.Error();
        const auto read = registry.Read(written.Value());
        ASSERT_TRUE(read.Ok()) << read.error;
        // typeid on a dereferenced polymorphic pointer gives the dynamic type, so this fails if
        // only the base part was rebuilt.
        EXPECT_EQ(typeid(*read.value), typeid(*item));
        EXPECT_EQ(registry.Write(*read.value).Value(), written.Value()) << written.Value().dump();
    }
    const auto back = registry.Read(registry.Write(reward).Value());
    // The reference points into the object that back owns, so back has to stay alive for the
    // checks below.
    const auto& rewards = dynamic_cast<const NotifiedRewardElementQueueItem&>(*back.value).rewards;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].element, "gr_energy.global");
    EXPECT_EQ(rewards[0].count, "1");
}
