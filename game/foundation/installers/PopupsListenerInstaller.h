#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/ui/PopupsListener.h"

namespace game {

// Follows the popups bus from the start.
class PopupsListenerInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<PopupsListener>().As<IShowedPopupsProvider>().AsSingle().NonLazy();
    }
};

} // namespace game
