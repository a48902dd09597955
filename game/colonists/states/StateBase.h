#pragma once
// What every colonist state keeps: its one-shot result, the token of its run, whether it may be
// interrupted and whether it is stopped, and the location's entity contexts with the colonist's id.
#include <cstdint>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/ai/IAIState.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/ai/IBehaviourContext.h"

namespace game {

class StateBase : public IAIState<bool> {
public:
    [[nodiscard]] bool IsInterruptible() const override { return _isInterruptible; }
    [[nodiscard]] bool IsStopped() const override { return _isStopped; }

protected:
    StateBase(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId, bool isInterruptible)
        : _colonistId(colonistId), _isInterruptible(isInterruptible) {
        if (context)
            if (auto ecs = context->Get<IEcsContext>(AIContextConstants::EcsContext)) _ecs = std::move(ecs);
    }

    // The colonist entity, looked up each time (null once it is gone or without the world).
    [[nodiscard]] ColonistsEntity* Colonist() const {
        return _ecs ? GetEntityWithId(_ecs->Contexts().colonists, _colonistId) : nullptr;
    }
    [[nodiscard]] AgentEntity* ColonistAgent() const {
        const ColonistsEntity* colonist = Colonist();
        return colonist && colonist->Has<LinkedAgent>() ? colonist->Get<LinkedAgent>().Value : nullptr;
    }
    [[nodiscard]] IColonistStateController* StateController() const {
        const ColonistsEntity* colonist = Colonist();
        return colonist && colonist->Has<ColonistStateControllerComponent>()
                   ? colonist->Get<ColonistStateControllerComponent>().Value.get()
                   : nullptr;
    }
    // A fresh result for a new run.
    void Renew(eng::async::CancellationToken token) {
        _isStopped = false;
        _taskCompletionSource = eng::async::TaskCompletionSource<bool>();
        _token = std::move(token);
    }
    void Complete(bool result) { _taskCompletionSource.TrySetResult(result); }
    [[nodiscard]] eng::async::Task<bool> Result() const { return _taskCompletionSource.GetTask(); }

    int64_t _colonistId = 0;
    std::shared_ptr<IEcsContext> _ecs;
    eng::async::TaskCompletionSource<bool> _taskCompletionSource;
    eng::async::CancellationToken _token;
    bool _isInterruptible = false;
    bool _isStopped = false;
};

} // namespace game
