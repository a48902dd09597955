/*
 * Installs the board's bindings into a container that has been prepared the way a location
 * prepares it, then checks what can be resolved and which interfaces share one object. The first
 * test follows the location id all the way into a storage key, through real content and the
 * in-memory store. The second shows that installing without the location's configuration throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/generators/IGeneratorService.h"
#include "game/board/generators/TimerService.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/BoardService.h"
#include "game/board/wiring/BoardInstaller.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/random/RandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// What the location's other installers give the board.
void BindLocation(eng::di::Container& container, std::shared_ptr<const LocationConfig> location) {
    container.BindInstance(std::make_shared<eng::assets::AssetDatabase>());
    // Bound under the storage interface, so the same instance can be fetched again at the end of
    // the test to look for the saved board.
    container.BindInstance(std::make_shared<eng::MemoryStorage>()).As<eng::KeyValueStorage>();
    container.BindInstance(std::move(location));
    container.Bind<DataManager>().As<IDataManager>().AsSingle();
    container.Bind<DeltaTimeProvider>().As<IDeltaTimeProvider>().AsSingle();
    container.BindInstance(std::make_shared<RandomService>(1)).As<IRandomService>();
    // The instance is passed as a pointer to const eng::Clock on purpose: the binding takes its
    // type from the argument, and services ask for the clock, not for ManualClock.
    container.BindInstance(std::shared_ptr<const eng::Clock>(std::make_shared<eng::ManualClock>()));
    container.Bind<EventBusesProvider>().As<IEventBusesProvider>().AsSingle();
    container.Bind<ActiveBuildingsGUIDProvider>().As<IActiveBuildingsGUIDProvider>().AsSingle();
    // One object behind both interfaces. With two, energy spent through one would not show in the
    // other.
    container.Bind<EnergyProvider>().As<IEnergyProvider, IEnergyDecrementService>().AsSingle();
}

TEST(BoardInstallerTest, BindsTheBoardsServicesForTheLocation) {
    eng::test::TestApp app;
    auto location = std::make_shared<LocationConfig>();
    location->locationId = "location-7";
    auto generators = std::make_shared<const GeneratorsList>();
    BoardInstaller installer;
    installer.boardViewTemplate = TemplateReference(BoardTemplates::BoardView);
    installer._generatorsList = generators;

    eng::di::Container container;
    // The location's bindings go in first, because InstallBindings needs the configuration while
    // it runs. The installer's own fields are likewise set before the call.
    BindLocation(container, location);
    installer.InstallBindings(container);
    container.CreateEagerServices();

    const auto factory = container.Resolve<IBoardViewFactory>();
    ASSERT_NE(dynamic_cast<BoardDispatcher*>(factory.get()), nullptr);
    // Casting the factory to the other interface and comparing addresses proves that both names
    // lead to one dispatcher. Separate instances would each keep their own state of the board.
    EXPECT_EQ(dynamic_cast<IBoardController*>(factory.get()), container.Resolve<IBoardController>().get());
    EXPECT_EQ(dynamic_cast<IBoardEffectsController*>(factory.get()),
              container.Resolve<IBoardEffectsController>().get());
    // The processor is the exception: the one in the container is a different object from the one
    // the dispatcher holds, so the two must not be treated as interchangeable.
    const auto processor = container.Resolve<IInstructionsProcessor>();
    EXPECT_NE(dynamic_cast<BoardProcessor*>(processor.get()), nullptr);
    EXPECT_NE(processor, dynamic_cast<BoardDispatcher&>(*factory).Processor())
        << "the dispatcher has its own";

    EXPECT_EQ(container.Resolve<const GeneratorsList>(), generators);
    EXPECT_NE(container.Resolve<IGeneratorService>(), nullptr);
    const auto timers = container.Resolve<ITimerService>();
    const auto tickables = container.ResolveAll<eng::di::ITickable>();
    // Exactly one object is ticked, and it is the timer service that ITimerService resolves to. A
    // second instance would leave the resolved timers standing still.
    ASSERT_EQ(tickables.size(), 1u);
    EXPECT_EQ(dynamic_cast<ITimerService*>(tickables.front().get()), timers.get());
    EXPECT_EQ(container.ResolveId<const TemplateReference>(BoardInstaller::BoardViewTemplateId)->AssetGUID(),
              BoardTemplates::BoardView);

    // The location id reaches the storage keys: a board of an active building is written under it.
    const auto assets = container.Resolve<eng::assets::AssetDatabase>();
    // The board's content lies under location-1 while the container was set up for location-7. The
    // key found below can therefore come only from the configuration, not from the asset path.
    const auto sawmill = ConfigLoader::Load<BoardConfigScriptable>(*assets, "location-1/boards/SawmillBoard");
    ASSERT_NE(sawmill, nullptr);
    // Making the building active writes its board during the call; the store is checked straight
    // afterwards, with no frame in between.
    container.Resolve<IActiveBuildingsGUIDProvider>()->AddKey(sawmill->BoardId);
    EXPECT_TRUE(container.Resolve<eng::KeyValueStorage>()->HasKey(
        BoardService::StorageKey("location-7", sawmill->BoardId)));
    // Ends the services while the app they were created under is still alive.
    container.Dispose();
}

TEST(BoardInstallerTest, NeedsTheLocationConfiguration) {
    eng::test::TestApp app;
    eng::di::Container container;
    BoardInstaller installer;
    // The container is empty here, so the configuration is missing. The test asks just for some
    // std::exception and leaves its kind open.
    EXPECT_THROW(installer.InstallBindings(container), std::exception);
}

} // namespace
