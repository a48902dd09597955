#pragma once
// The contracts of a configured agent behaviour: factories that make one (trigger, state) pair per
// agent, layers of them, and the service that fills a machine from such a configuration. The
// colonist behaviours implement the factories; the game has no fill service.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/foundation/ai/BehaviourStates.h"
#include "game/foundation/ai/IAiStateMachine.h"
#include "game/foundation/ai/IBehaviourContext.h"

namespace game {

class IBehaviourCreateFactoryObject {
public:
    virtual ~IBehaviourCreateFactoryObject() = default;
    [[nodiscard]] virtual TriggeredState Create(int64_t selfBattlerId,
                                                std::shared_ptr<IBehaviourContext> behaviourContext) = 0;
};

class ILayer {
public:
    virtual ~ILayer() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<IBehaviourCreateFactoryObject>>&
    Behaviours() const = 0;
};

class IBehaviourAiConfig {
public:
    virtual ~IBehaviourAiConfig() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ILayer>>& Layers() const = 0;
};

class IBehaviourFillService {
public:
    virtual ~IBehaviourFillService() = default;
    virtual void Fill(IAiStateMachine& stateMachine, const IBehaviourAiConfig& config, int64_t selfBattlerId,
                      std::shared_ptr<IBehaviourContext> behaviourContext) = 0;
};

} // namespace game
