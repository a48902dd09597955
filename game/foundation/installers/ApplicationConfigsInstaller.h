/*
 * Binds a single temperature service under three interfaces, so the object initialised at start is
 * the one that users of the convert and config interfaces receive.
 */
#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/ui/TemperatureConvertService.h"

namespace game {

// The temperature units, initialised when the context starts.
class ApplicationConfigsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<TemperatureConvertService>()
            .As<ITemperatureConvertService, ITemperatureConfigService, eng::di::IInitializable>()
            .AsSingle();
    }
};

} // namespace game
