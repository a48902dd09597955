#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"

namespace game {

// The location's configuration asset; the installers after it read the location id from it.
class LocationConfigInstaller final : public eng::di::MonoInstaller {
public:
    std::shared_ptr<const LocationConfig> locationConfig;
    void InstallBindings(eng::di::Container& container) override { container.BindInstance(locationConfig); }
};

// The colonist statuses asset.
class StatusInstaller final : public eng::di::MonoInstaller {
public:
    std::shared_ptr<const StatusesContainer> _statusesContainer;
    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(_statusesContainer);
    }
};

} // namespace game
