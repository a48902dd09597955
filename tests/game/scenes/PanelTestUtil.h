#pragma once
// For the panel tests on the real scenes: a tap on a named object as a finger gives it, and the
// building whose context is open.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/location/interface/InterfaceStates.h"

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

} // namespace game::test
