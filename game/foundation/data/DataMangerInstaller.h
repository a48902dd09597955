#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/data/DataManager.h"

namespace game {

// Binds the progress data manager over the device storage bound above it (eng::KeyValueStorage).
class DataMangerInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<DataManager>().As<IDataManager>().AsSingle();
    }
};

} // namespace game
