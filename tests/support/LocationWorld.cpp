/*
 * Builds a location's container and entity world, then drives them through the frames of the scene
 * fixture. ComposeLocation runs while the members are being constructed, so the bindings and the
 * EcsContext exist before a test can add anything. Initialize is the dividing point: services are
 * bound before it, entities are made after it. Start, CreateLocation and Frame all pass through
 * it, and the lookups read the contexts directly.
 */
#include "tests/support/LocationWorld.h"

#include "game/ecs/contexts/Contexts.h"
#include "game/location/startup/LocationContextStartHandler.h"

namespace game::test {

// The services are made here rather than where they are declared, so that a test file including the
// world does not compile their construction.
LocationWorld::LocationWorld(std::shared_ptr<eng::MemoryStorage> sharedStorage)
    : storage(std::move(sharedStorage)), eventBuses(std::make_shared<EventBusesProvider>()),
      analytics(std::make_shared<RecordingAnalyticsAdapter>()),
      boards(std::make_shared<RecordingBoardService>()), energy(std::make_shared<EnergyProvider>()),
      activeBuildings(std::make_shared<ActiveBuildingsGUIDProvider>()),
      statuses(std::make_shared<StatusesContainer>()), time(std::make_shared<LocationTimeService>()),
      completions(std::make_shared<CompleteManufactureEventHandler>()),
      readyManufactures(std::make_shared<ReadyToProcessManufactures>()) {}

// Disposes the container while the scene and the services are still alive; the members are
// destroyed only after this body.
LocationWorld::~LocationWorld() { container.Dispose(); }

void LocationWorld::Initialize() {
    if (_initialized) return;
    // Set before the container calls, so a nested call returns at once instead of starting over.
    _initialized = true;
    container.CreateEagerServices();
    container.Initialize();
}

LocationContextStartHandler& LocationWorld::Start(std::shared_ptr<const LocationConfig> location) {
    config = std::move(location);
    // The configuration has to be bound before Initialize, when the systems take their services.
    container.BindInstance(config);
    Initialize();
    auto& handler = scene.Root("LocationContextStartHandler").AddComponent<LocationContextStartHandler>();
    // Injected before the frame, so the handler has its services when the start-up runs.
    container.Inject(handler);
    Frame(0);
    return handler;
}

void LocationWorld::Frame(float dt) {
    Initialize();
    scene.t.Frame(dt);
}

void LocationWorld::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        Frame(dt);
}

LocationEntity& LocationWorld::CreateLocation(std::string key) {
    Initialize();
    c.location.SetLocation(true);
    LocationEntity& location = *c.location.GetLocationEntity();
    location.Replace<KeyComponent>(std::move(key));
    return location;
}

TaskRequestEntity& LocationWorld::RequestUpgrade(const std::string& buildingKey, bool immediately,
                                                 int deltaLevel) {
    // The request is only written here; a later Frame acts on it. This method does not initialise
    // the world, so call it after Start or CreateLocation.
    TaskRequestEntity& request = *c.taskRequest.CreateEntity();
    request.Add<RequestBuildingUpgradeComponent>(
        buildingKey, RequestBuildingUpgradeComponent::Data{immediately, deltaLevel});
    return request;
}

LocationEntity* LocationWorld::Location() const { return c.location.GetLocationEntity(); }

BuildingEntity* LocationWorld::Building(const std::string& key) const {
    return GetEntityWithKey(c.building, key);
}

ResourceManufacturerEntity* LocationWorld::Manufacturer(const std::string& key) const {
    return GetEntityWithKey(c.resourceManufacturer, key);
}

ResourcesBufferEntity* LocationWorld::Buffer(const std::string& key) const {
    return GetEntityWithResourcesBufferKey(c.resourcesBuffer, key);
}

double LocationWorld::Count(const std::string& bufferKey) const {
    // The buffer must exist and carry its count: the lookup's result is used without a check.
    return Buffer(bufferKey)->Get<ResourcesCountComponent>().Value;
}

// Called from the initialiser of ecs, so it may use only members declared above ecs; c and
// _initialized are not set yet.
std::shared_ptr<EcsContext> LocationWorld::ComposeLocation() {
    container.BindInstance(storage).As<eng::KeyValueStorage>();
    container.BindInstance(eventBuses).As<IEventBusesProvider>();
    container.BindInstance(analytics).As<IAnalyticsAdapter>();
    container.BindInstance(boards).As<IBoardService>();
    container.BindInstance(energy).As<IEnergyProvider, IEnergyDecrementService>();
    container.BindInstance(activeBuildings).As<IActiveBuildingsGUIDProvider>();
    container.BindInstance(statuses);
    container.BindInstance(time).As<ILocationTimeService, ISimpleProvider<eng::DateTime>>();
    container.BindInstance(completions).As<ICompleteManufactureEventHandler>();
    // What the ECS installer binds, in its order.
    container.Bind<DeltaTimeProvider>().As<IDeltaTimeProvider, IDeterminatedDeltaTimeProvider>().AsSingle();
    container.Bind<FurnaceModeProvider>().As<IFurnaceModeProvider>().AsSingle();
    container.BindInstance(readyManufactures).As<IReadyToProcessManufactures>();
    container.Bind<EcsContext>()
        .As<IEcsContext, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(&container);
    // Resolving makes the EcsContext, so the bindings above must come first. The cast holds
    // because IEcsContext is bound to EcsContext.
    return std::static_pointer_cast<EcsContext>(container.Resolve<IEcsContext>());
}

} // namespace game::test
