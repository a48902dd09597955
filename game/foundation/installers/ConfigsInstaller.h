#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/foundation/ui/RewardIconsProvider.h"

namespace game {

// The reward icons asset, handed out as itself.
class ConfigsInstaller final : public eng::di::Installer {
public:
    std::shared_ptr<const RewardIconsProvider> rewardIconsProvider;

    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(rewardIconsProvider);
    }
};

} // namespace game
