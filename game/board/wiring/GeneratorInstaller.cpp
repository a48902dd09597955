/*
 * Binds the generators list as a ready instance, then the generator and timer services as singles,
 * both given the same location id so that they serve one location.
 */
#include "game/board/wiring/GeneratorInstaller.h"

#include "engine/di/Container.h"
#include "game/board/generators/GeneratorService.h"
#include "game/board/generators/TimerService.h"

namespace game {

void GeneratorInstaller::InstallBindings(eng::di::Container& container) {
    container.BindInstance(_generatorsList);
    container.Bind<GeneratorService>().As<IGeneratorService>().AsSingle().WithArguments(
        LocationIdWrapper(_locationId));
    container.Bind<TimerService>()
        .As<ITimerService, eng::di::ITickable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(LocationIdWrapper(_locationId));
}

} // namespace game
