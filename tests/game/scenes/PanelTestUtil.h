#pragma once
// For the panel tests on the real scenes: a tap on a named object as a finger gives it, the
// building whose context is open, and what a player reads on the furnace's panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/location/interface/InterfaceStates.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game::test {

inline void TapOnObject(const std::string& path) {
    eng::GameObject* object = eng::InputReplay::FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(*object);
    ASSERT_TRUE(at.has_value()) << path;
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->PointerDown(0, *at);
    events->PointerUp(0, *at);
}

// The key of the building whose context is on top; empty on the map.
[[nodiscard]] inline std::string OpenBuilding(const ILocationInterfaceContextHandler& interface) {
    const auto* top = dynamic_cast<const BuildingInterfaceContext*>(interface.LastState());
    return top ? top->ContextKey : "";
}

// The furnace panel's burn mode buttons and its burned and given rates.
[[nodiscard]] inline std::vector<const eng::GameObject*> ModesAndRates(const FurnacePanelView& panel) {
    std::vector<const eng::GameObject*> shown;
    for (const auto& selector : panel.ModeSelectorElements())
        if (const ModeSelectorElement* element = selector.Get()) shown.push_back(&element->gameObject());
    shown.push_back(panel.IncomeRoot());
    shown.push_back(panel.OutComeRoot());
    return shown;
}

} // namespace game::test
