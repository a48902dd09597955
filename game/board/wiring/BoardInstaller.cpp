/*
 * Registers the board's model, view and processing services for one location. The location's
 * configuration is resolved first, because its id is passed on to the board service and the
 * generator installer. The view template goes both to the dispatcher as an argument and into the
 * container under an id.
 */
#include "game/board/wiring/BoardInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/model/AlreadyViewedElements.h"
#include "game/board/model/BoardConfigProvider.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/wiring/GeneratorInstaller.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

void BoardInstaller::InstallBindings(eng::di::Container& container) {
    const auto location = container.Resolve<const LocationConfig>();
    if (!location) {
        eng::Log::Error(
            "BoardInstaller: the location's configuration did not load; the board is not installed");
        // Leaves before the first binding, so the container gets either the whole board or none of
        // it.
        return;
    }
    const std::string locationId = location->LocationId();
    // Only logged: the other services are still bound, with an empty list standing in below.
    if (!_generatorsList)
        eng::Log::Error("BoardInstaller: no generators list; the generators find no generator");

    container.Bind<AlreadyViewedElements>()
        .As<IAlreadyViewedElements, IAlreadyViewedElementsWritable>()
        .AsSingle();
    container.Bind<BoardConfigProvider>().As<IBoardConfigProvider>().AsSingle();
    container.Bind<BoardService>().As<IBoardService, eng::rx::IDisposable>().AsSingle().WithArguments(
        LocationIdWrapper(locationId));
    container.Bind<ElementsChainProvider>().As<IElementsChainProvider>().AsSingle();
    container.Bind<ElementsConfigLoader>().As<IElementsConfigProvider, eng::rx::IDisposable>().AsSingle();
    // One dispatcher answers for three interfaces, so the view factory, controller and effects
    // share its state.
    container.Bind<BoardDispatcher>()
        .As<IBoardViewFactory, IBoardController, IBoardEffectsController>()
        .AsSingle()
        .WithArguments(boardViewTemplate);
    container.Bind<BoardProcessor>().As<IInstructionsProcessor>().AsSingle();
    // The installer gets a non-null list even when none was set.
    GeneratorInstaller(_generatorsList ? _generatorsList : std::make_shared<const GeneratorsList>(),
                       locationId)
        .InstallBindings(container);
    container.BindInstance(std::make_shared<const TemplateReference>(boardViewTemplate))
        .WithId(BoardViewTemplateId);
}

} // namespace game
