/*
 * Binds the bus registry as a single instance behind its interface, so code that injects
 * IEventBusesProvider shares the same buses.
 */
#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/events/EventBusesProvider.h"

namespace game {

class EventBusInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<EventBusesProvider>().As<IEventBusesProvider>().AsSingle();
    }
};

} // namespace game
