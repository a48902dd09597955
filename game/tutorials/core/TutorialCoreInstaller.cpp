/*
 * Binds three eagerly made singletons, each behind its interface.
 */
#include "game/tutorials/core/TutorialCoreInstaller.h"

#include "engine/di/Container.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/core/TutorialService.h"

namespace game {

void TutorialCoreInstaller::InstallBindings(eng::di::Container& container) {
    container.Bind<TutorialProgress>().As<ITutorialProgress>().AsSingle().NonLazy();
    container.Bind<TutorialPassService>().As<ITutorialPassService>().AsSingle().NonLazy();
    // The Inject list names only the event buses provider, so the other two constructor parameters
    // are given here; this container becomes the fallback for starts that pass none.
    container.Bind<TutorialService>()
        .As<ITutorialService, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy()
        .WithArguments(tutorialsProvider, &container);
}

} // namespace game
