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
    std::shared_ptr<IAgent> Value;
};

// Receives the agent's velocity for animation.
struct AgentStateControllerComponent {
    std::shared_ptr<IAgentStateController> Value;
};

// Distance at which a destination counts as reached.
struct CloseDistanceComponent {
    float Value = 0;
};

// Colonists only: the base speed before movement factors.
struct DefaultMaxSpeedComponent {
    float Value = 0;
};

// Set while the AI moves the agent towards a destination.
struct FollowNavMeshComponent {};

// Speed applied to the navigation agent.
struct MaxSpeedComponent {
    float Value = 0;
};

// The point the agent is sent to; removed when it stops.
struct NavMeshDestinationComponent {
    eng::Vector3 Destination;
};

// The agent's radius.
struct RadiusComponent {
    float Value = 0;
};

// Set on every agent that a colonist or bear factory creates.
struct SimpleAgentComponent {};

// ---- bear --------------------------------------------------------------------------------------

// The bear's scene object, added when its view is linked.
struct BearComponent {
    std::shared_ptr<IBear> Value;
};

// Drives the bear's walking and rewarding states.
struct BearStateControllerComponent {
    std::shared_ptr<IBearStateController> Value;
};

} // namespace game
