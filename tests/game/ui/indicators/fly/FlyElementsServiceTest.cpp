/*
 * Checks that the fly service hands an emission to whoever is subscribed at that moment, keeps the
 * progress-bar stream apart from the notification stream, and replays nothing to latecomers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/indicators/fly/FlyElementsService.h"

using namespace game;

TEST(FlyElementsServiceTest, EmissionsReachTheSubscribersOfTheMomentOnly) {
    FlyElementsService service;
    service.FlyElementToUpgradeProgressBar(0.5f); // nobody listens: lost
    std::vector<float> first, second;
    std::vector<IFlyService::NotificationFlight> flights;
    auto a = service.OnFlyProgressBarMain().Subscribe([&](const float& d) { first.push_back(d); });
    auto b = service.OnFlyProgressBarMain().Subscribe([&](const float& d) { second.push_back(d); });
    auto c = service.OnFlyProgressBarNotification().Subscribe(
        [&](const IFlyService::NotificationFlight& f) { flights.push_back(f); });
    // The lists are read right after these calls with no frame in between, so delivery has to be
    // synchronous.
    service.FlyElementToUpgradeProgressBar(0);
    service.FlyElementToUpgradeProgressBar(1);
    service.FlyElementToNotificationBar(nullptr, 0.25f);
    // The absent 0.5 proves that subscribing brings back no earlier emission.
    EXPECT_EQ(first, (std::vector<float>{0, 1}));
    EXPECT_EQ(second, first);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].second, 0.25f);
}
