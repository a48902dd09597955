#pragma once
// Components of the navigation agents and of the bear. Agents also hold Destroy, Id, Position and
// Rotation; the bear the being components of BeingComponents.h, Destroy and Id.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

// ---- agent -------------------------------------------------------------------------------------

// The navigation agent in the scene.
struct AgentRefComponent {
    static constexpr std::string_view Name = "AgentRefComponent";
    std::shared_ptr<IAgent> Value;
};

// Receives the agent's velocity for animation.
struct AgentStateControllerComponent {
    static constexpr std::string_view Name = "AgentStateControllerComponent";
    std::shared_ptr<IAgentStateController> Value;
};

// Distance at which a destination counts as reached.
struct CloseDistanceComponent {
    static constexpr std::string_view Name = "CloseDistanceComponent";
    float Value = 0;
};

// Colonists only: the base speed before movement factors.
struct DefaultMaxSpeedComponent {
    static constexpr std::string_view Name = "DefaultMaxSpeedComponent";
    float Value = 0;
};

// Set while the AI moves the agent towards a destination.
struct FollowNavMeshComponent {
    static constexpr std::string_view Name = "FollowNavMeshComponent";
};

// Speed applied to the navigation agent.
struct MaxSpeedComponent {
    static constexpr std::string_view Name = "MaxSpeedComponent";
    float Value = 0;
};

// The point the agent is sent to; removed when it stops.
struct NavMeshDestinationComponent {
    static constexpr std::string_view Name = "NavMeshDestinationComponent";
    eng::Vector3 Destination;
};

// The agent's radius.
struct RadiusComponent {
    static constexpr std::string_view Name = "RadiusComponent";
    float Value = 0;
};

// Set on every agent that a colonist or bear factory creates.
struct SimpleAgentComponent {
    static constexpr std::string_view Name = "SimpleAgentComponent";
};

// ---- bear --------------------------------------------------------------------------------------

// The bear's scene object, added when its view is linked.
struct BearComponent {
    static constexpr std::string_view Name = "BearComponent";
    std::shared_ptr<IBear> Value;
};

// Drives the bear's walking and rewarding states.
struct BearStateControllerComponent {
    static constexpr std::string_view Name = "BearStateControllerComponent";
    std::shared_ptr<IBearStateController> Value;
};

} // namespace game
