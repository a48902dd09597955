#pragma once
// Components that the living beings share (colonists, the bear and their navigation agents), and
// the link from a colonist's companion entities to the colonist.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

class AgentEntity;

// Position in the world. Saved as "position".
struct PositionComponent {
    static constexpr std::string_view SerializeKey = "position";
    static constexpr bool Serializable = true;
    eng::Vector3 Value;
};

// Orientation in the world. Saved as "rotation".
struct RotationComponent {
    static constexpr std::string_view SerializeKey = "rotation";
    static constexpr bool Serializable = true;
    eng::Quaternion Value;
};

// Id of the view (appearance) that shows the being. Saved as "linked_view_id".
struct ViewIdComponent {
    static constexpr std::string_view SerializeKey = "linked_view_id";
    static constexpr bool Serializable = true;
    std::string Value;
};

// The view's transform, to which position and rotation are applied.
struct TransformProviderComponent {
    std::shared_ptr<ITransformProviderWritable> Value;
};

// What is disposed, in this order, when the entity is destroyed (see PutDisposable).
struct DisposeHandlersComponent {
    std::vector<std::shared_ptr<eng::rx::IDisposable>> Disposables;
};

// The behaviour context of the being's AI.
struct AiContextComponent {
    std::shared_ptr<IBehaviourContext> Value;
};

// The being's AI controller.
struct AiControllerComponent {
    std::shared_ptr<IAIController> Value;
};

// The being's navigation agent entity (a handle into the agent context). Primary index
// "LinkedAgent", keyed by the agent entity itself.
struct LinkedAgent {
    AgentEntity* Value = nullptr;
};

// Id of the colonist entity that a stats, status or affector entity belongs to. Primary index
// "LinkedColonistId".
struct LinkedColonistIdComponent {
    int64_t Value = 0;
};

} // namespace game

template <> struct eng::json::Codec<game::PositionComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::PositionComponent::Value));
};
template <> struct eng::json::Codec<game::RotationComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::RotationComponent::Value));
};
template <> struct eng::json::Codec<game::ViewIdComponent> {
    static constexpr auto Fields = std::make_tuple(eng::json::Field("value", &game::ViewIdComponent::Value));
};
