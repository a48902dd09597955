#pragma once
// The colonists' behaviours for the layered state machine: configuration objects that make, for one
// colonist, the pair of an entry trigger and a behaviour state. The colonist and bear settings hold
// such a configuration (BehavioursAiConfigSO); no machine is built from it in the game.
//
// | behaviour              | enters when                                     | state |
// |------------------------|-------------------------------------------------|-----------------------------------|
// | FindMoveTargetBehaviour| a new target: the shelter (-5.5, 0, 16.5) in the | nothing | | | Sleep phase,
// the workstation in the Work phase   |                                   | | MoveToTargetBehaviour  | a
// target is set and the agent is farther from it | walks the agent there (the target | | | than its radius
// (else the target is dropped)     | followed); stops on exit          | | WaitBehaviour          | always |
// nothing                           | | WorkBehaviour          | the Work phase and the agent within its
// radius  | the work place's Work flag on;    | |                        | of the target | off on exit |
//
// The behaviours share the target through the machine's context values "has_target_position" and
// "target_position" (StateConstants).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/foundation/ai/BehaviourFactoryContracts.h"
#include "game/foundation/ai/BehaviourStates.h"
#include "game/foundation/ai/IBehaviourContext.h"

namespace game {

struct StateConstants {
    static constexpr const char* HasTargetPosition = "has_target_position";
    static constexpr const char* TargetPosition = "target_position";
    static constexpr const char* TargetRotationDirection = AIContextConstants::TargetRotationDirection;
    static constexpr const char* ClosestDistance = AIContextConstants::ClosestDistance;
};

namespace behaviours {

// A configured behaviour: makes its trigger and state for one colonist.
class BaseBehaviour : public IBehaviourCreateFactoryObject {};

class FindMoveTargetBehaviourSO final : public BaseBehaviour {
public:
    [[nodiscard]] TriggeredState Create(int64_t selfBattlerId,
                                        std::shared_ptr<IBehaviourContext> context) override;
};

class MoveToTargetBehaviourSO final : public BaseBehaviour {
public:
    [[nodiscard]] TriggeredState Create(int64_t selfBattlerId,
                                        std::shared_ptr<IBehaviourContext> context) override;
};

class WaitBehaviourSO final : public BaseBehaviour {
public:
    [[nodiscard]] TriggeredState Create(int64_t selfBattlerId,
                                        std::shared_ptr<IBehaviourContext> context) override;
};

class WorkBehaviourSO final : public BaseBehaviour {
public:
    [[nodiscard]] TriggeredState Create(int64_t selfBattlerId,
                                        std::shared_ptr<IBehaviourContext> context) override;
};

} // namespace behaviours

class Layer final : public ILayer {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<IBehaviourCreateFactoryObject>>&
    Behaviours() const override {
        return behaviours;
    }
    std::vector<std::shared_ptr<IBehaviourCreateFactoryObject>> behaviours;
};

class BehavioursAiConfigSO final : public IBehaviourAiConfig {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<ILayer>>& Layers() const override { return layers; }
    std::vector<std::shared_ptr<ILayer>> layers;
};

} // namespace game
