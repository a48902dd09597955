#pragma once
// A behaviour state that runs to a one-shot result: the controller resets it with a token, awaits
// GetResult() and stops it (IAIInterruptibleState). Log has a default that no caller reaches; the
// states that log derive from BaseBehaviour.
#include <string>

#include "engine/async/Task.h"
#include "game/colonists/ai/AiDebug.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

template <class T> class IAIState : public virtual IAIInterruptibleState {
public:
    // Starts the state's run; its result.
    [[nodiscard]] virtual eng::async::Task<T> GetResult() = 0;
    virtual void Log(std::string) { AiDebug::Log("Start AiEatController"); }
};

} // namespace game
