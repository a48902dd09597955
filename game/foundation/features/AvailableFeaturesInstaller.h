/*
 * Binds one service instance under three interfaces, so code that watches a switch, sets it or
 * disposes the service reaches the same object.
 */
#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/features/AvailableFeaturesService.h"

namespace game {

class AvailableFeaturesInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<AvailableFeaturesService>()
            .As<IAvailableFeature, IAvailableFeaturesService, eng::rx::IDisposable>()
            .AsSingle();
    }
};

} // namespace game
