#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/board/model/GemService.h"

namespace game {

// One gem balance for the context it is installed in.
class GemInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<GemService>().As<IGemService>().AsSingle();
    }
};

} // namespace game
