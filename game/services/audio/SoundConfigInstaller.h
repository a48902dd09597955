#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/services/audio/SoundsEnableService.h"

namespace game {

// Binds the sound switches, made when the context starts.
class SoundConfigInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<SoundsEnableService>().As<ISoundsEnableService, eng::di::IInitializable>().AsSingle();
    }
};

} // namespace game
