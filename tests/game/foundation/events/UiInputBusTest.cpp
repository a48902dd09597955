/*
 * Checks that UI commands sent through the static UiInputBus travel as messages on an ordinary
 * named bus. Initialize hands it the provider before the first subscription or send.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"

using namespace game;

TEST(UiInputBusTest, CommandsTravelOnTheInputBusWithTheirArgument) {
    EventBusesProvider buses;
    UiInputBus::Initialize(buses);
    std::vector<std::string> opened;
    int settings = 0;
    auto a = UiInputBus::OnMain<std::string>("open-building").Subscribe([&](const std::string& k) {
        opened.push_back(k);
    });
    auto b = UiInputBus::On("open-settings").Subscribe([&](const eng::rx::Unit&) { ++settings; });
    int raw = 0;
    auto c =
        buses.Get(UiInputBus::Name).OnTriggeredKey("open-building").Subscribe([&](const auto&) { ++raw; });

    UiInputBus::Send<std::string>("open-building", "sawmill");
    UiInputBus::Send<std::string>("Open-building", "kitchen");
    // On without a type hears the command with or without an argument, so this send and the next
    // make two. The capitalized key above matches nothing.
    UiInputBus::Send<std::string>("open-settings", "ignored");
    UiInputBus::Send("open-settings");
    EXPECT_EQ(opened, std::vector<std::string>{"sawmill"});
    EXPECT_EQ(settings, 2);
    EXPECT_EQ(raw, 1);
}
