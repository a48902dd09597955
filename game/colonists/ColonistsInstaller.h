#pragma once
// The location's services of colonists and the bear. Today: the agent factory, whose agents go
// under the scene's "==AgentsRoot===" object (scene data).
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
