#pragma once
// The location's services of colonists: their settings (content), the agent factory (its agents go
// under the scene's "==AgentsRoot===" object, scene data), the random draws, the colonist factory,
// view creation and provider, the behaviour controller factory ("colonistAI"), the check that asks
// for new colonists, and the bed and work place request services. The bear has its own installer.
#include <memory>

#include "engine/di/MonoInstaller.h"

namespace eng {
class Transform;
}

namespace game {

struct ColonistConfigsProvider;

class ColonistsInstaller final : public eng::di::MonoInstaller {
public:
    static constexpr const char* ControllerFactoryId = "colonistAI";

    void InstallBindings(eng::di::Container& container) override;

    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* agentsRoot = nullptr;
    std::shared_ptr<const ColonistConfigsProvider> configsProvider;
};

} // namespace game
