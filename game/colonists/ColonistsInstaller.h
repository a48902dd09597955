#pragma once
// The location's services of colonists and the bear: the agent factory (its agents go under the
// scene's "==AgentsRoot===" object, scene data), the random draws of the agents, the bed and work
// place request services.
#include "engine/di/MonoInstaller.h"

namespace eng {
class Transform;
}

namespace game {

class ColonistsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;

    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* agentsRoot = nullptr;
};

} // namespace game
