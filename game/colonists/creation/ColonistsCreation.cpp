/*
 * Brings colonists into the location and asks for new ones while beds outnumber them.
 * ColonistsProvider runs the whole creation: the factory makes the linked colonist and agent
 * entities, the view service loads the visible object in the background, and the provider then
 * adds the navigation agent, the stats entities and the AI controller. The view may therefore
 * arrive after the colonist is already in use, or not at all. RequestNewColonistAfterBedsAdd does
 * not call the provider; it only puts a request entity into the world. Once the provider is
 * disposed it creates nothing more.
 */
#include "game/colonists/creation/ColonistsCreation.h"

#include <map>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Format.h"
#include "engine/core/Guid.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/ai/ControllerParts.h"
#include "game/colonists/navigation/Agent.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/colonists/view/StateControllers.h"
#include "game/colonists/view/ViewComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/ai/IBehaviourContext.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/random/IRandomService.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game {

// ---- entities ---------------------------------------------------------------------------------------

ColonistsFactory::ColonistsFactory(std::shared_ptr<IEcsContext> ecs,
                                   std::shared_ptr<const ColonistConfigsProvider> settings)
    : _ecs(std::move(ecs)), _settings(std::move(settings)) {}

int64_t ColonistsFactory::CreateColonistAtSpawnPosition(const ColonistConfigure& configure) {
    // Without settings the colonist appears at the origin.
    return CreateColonist(configure, _settings ? _settings->spawnPoint.ToVector() : eng::Vector3{});
}

// Makes two entities, the colonist and the agent that moves for it, which start at the same
// position and rotation.
int64_t ColonistsFactory::CreateColonist(const ColonistConfigure& configure, eng::Vector3 position) {
    Contexts& contexts = _ecs->Contexts();
    // One state controller is shared by both entities, so a state set through either of them is
    // seen through the other.
    auto state = std::make_shared<ColonistStateController>();
    ColonistsEntity& colonist = *contexts.colonists.CreateEntity();
    colonist.Add<PositionComponent>(position);
    colonist.Add<RotationComponent>(eng::Quaternion::Identity());
    colonist.Add<ColonistStateControllerComponent>(state);
    AgentEntity& agent = *contexts.agent.CreateEntity();
    agent.Set<SimpleAgentComponent>(true);
    agent.Add<PositionComponent>(position);
    agent.Add<RotationComponent>(eng::Quaternion::Identity());
    // Default and current maximum speed start equal. They are separate components, so the current
    // one can change while the configured value is kept.
    agent.Add<DefaultMaxSpeedComponent>(configure.Speed());
    agent.Add<MaxSpeedComponent>(configure.Speed());
    agent.Add<RadiusComponent>(configure.Radius());
    agent.Add<CloseDistanceComponent>(configure.CloseDistance());
    agent.Add<AgentStateControllerComponent>(state);
    // The link is a plain pointer to the agent entity and does not own it. CreateColonist of the
    // provider and the view linking both rely on it.
    colonist.Add<LinkedAgent>(&agent);
    return colonist.Get<IdComponent>().Value;
}

// ---- view -------------------------------------------------------------------------------------------

ColonistsViewCreateService::ColonistsViewCreateService(std::shared_ptr<IEcsContext> ecs,
                                                       std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _ecs(std::move(ecs)), _assets(std::move(assets)) {}

eng::async::Task<bool> ColonistsViewCreateService::LinkViewWithColonist(int64_t colonistId,
                                                                        eng::async::CancellationToken token) {
    // Link works on its own copies of the shared pointers, not on the members. The coroutine can
    // thus outlast this service, which the provider releases when it is disposed.
    return Link(_ecs, _assets, colonistId, std::move(token));
}

eng::async::Task<bool> ColonistsViewCreateService::Link(std::shared_ptr<IEcsContext> ecs,
                                                        std::shared_ptr<eng::assets::AssetDatabase> assets,
                                                        int64_t colonistId,
                                                        eng::async::CancellationToken token) {
    ColonistsEntity* colonist = GetEntityWithId(ecs->Contexts().colonists, colonistId);
    // The view id must be on the colonist before this call, or nothing is loaded and the result is
    // false.
    if (!colonist || !colonist->Has<ViewIdComponent>() || !assets) co_return false;
    auto handle =
        RAddressables(assets).InstantiateAsync(colonist->Get<ViewIdComponent>().Value, nullptr, token);
    // The handle is given to the colonist before the wait, so it is already registered there while
    // the load is still running.
    IDisposeHandlersEntityExtensions::PutDisposable(colonist, handle);
    eng::async::Task<eng::GameObject*> arrival = handle->ToTask();
    eng::GameObject* instance = co_await arrival;
    // The colonist may have gone while its view loaded.
    colonist = GetEntityWithId(ecs->Contexts().colonists, colonistId);
    // From here on only the freshly looked up pointer counts; the one taken before the wait may be
    // dangling.
    if (!instance || !colonist) co_return false;
    // The position is read after the load, so the view appears where the colonist is now and not
    // where it was when loading began.
    if (colonist->Has<PositionComponent>())
        instance->transform().SetPosition(colonist->Get<PositionComponent>().Value);
    instance->transform().SetRotation(eng::Quaternion::Identity());
    auto* refs = instance->GetComponent<ColonistRefsProvider>();
    // A view without the refs component cannot be connected to the colonist, so its handle is
    // released at once.
    if (!refs) {
        handle->Dispose();
        co_return false;
    }
    // The shared pointer is built with an empty owner: it points at the marker but keeps nothing
    // alive. The marker belongs to the view's game object, so the component must not be used after
    // that object is gone.
    if (ColonistController* marker = refs->Colonist())
        colonist->Replace<ColonistComponent>(
            std::shared_ptr<IColonist>(std::shared_ptr<IColonist>(), marker));
    if (auto provider = refs->TransformProvider()) colonist->Replace<TransformProviderComponent>(provider);
    // The animation needs both state controllers and is left unlinked if either is missing. For a
    // colonist made by ColonistsFactory the two are the same object.
    if (ColonistAnimationController* animation = refs->AnimationController();
        animation && colonist->Has<ColonistStateControllerComponent>() && colonist->Has<LinkedAgent>()) {
        const AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
        auto* colonistState = colonist->Get<ColonistStateControllerComponent>().Value.get();
        auto* agentState = agent && agent->Has<AgentStateControllerComponent>()
                               ? agent->Get<AgentStateControllerComponent>().Value.get()
                               : nullptr;
        if (colonistState && agentState) animation->Link(*colonistState, *agentState);
    }
    co_return true;
}

void ColonistViewTemplate::Register() {
    // Builds the view in code: each instance gets a marker, an animator with its controller, and
    // the refs component that joins them.
    eng::TemplateRegistry::Register(Address, [](eng::GameObject& root) {
        auto& marker = root.AddComponent<ColonistController>();
        marker._statusIndicatorsTransform = &root.CreateChild("StatusIndicators").transform();
        // The indicators hang 2.2 units above the root in its local space, so they move along with
        // the colonist.
        marker._statusIndicatorsTransform->SetLocalPosition({0, 2.2f, 0});
        auto& animation = root.AddComponent<ColonistAnimationController>();
        animation.animator = &root.AddComponent<eng::Animator>();
        animation.animator->SetController(MotionLibrary::Controller("Colonist"));
        // Link searches the instance for this component and gives up without it, so it must stay
        // on the root with both references filled.
        auto& refs = root.AddComponent<ColonistRefsProvider>();
        refs.reference = &marker;
        refs.animationController = &animation;
    });
}

// ---- provider ---------------------------------------------------------------------------------------

ColonistsProvider::ColonistsProvider(
    std::shared_ptr<IColonistsFactory> factory, std::shared_ptr<IColonistsViewCreateService> views,
    std::shared_ptr<const ColonistConfigsProvider> settings, std::shared_ptr<IAgentFactory> agents,
    std::shared_ptr<IManufactureWorkstationTransformProvider> workstations,
    std::shared_ptr<IExpeditionInfoProvider> expedition, std::shared_ptr<IMainScheduleService> schedule,
    std::shared_ptr<ILocationTimeService> time,
    std::shared_ptr<IFindManufactureToColonistService> findManufacture,
    std::shared_ptr<IFindBedToColonistService> findBed, std::shared_ptr<INotifiedElementsQueue> queue,
    std::shared_ptr<IEcsContext> ecs, std::shared_ptr<IRandomService> random,
    std::shared_ptr<IAIControllerFactory> controllers)
    : _factory(std::move(factory)), _views(std::move(views)), _settings(std::move(settings)),
      _agents(std::move(agents)), _controllers(std::move(controllers)),
      _workstations(std::move(workstations)), _expedition(std::move(expedition)),
      _schedule(std::move(schedule)), _time(std::move(time)), _findManufacture(std::move(findManufacture)),
      _findBed(std::move(findBed)), _queue(std::move(queue)), _ecs(std::move(ecs)),
      _random(std::move(random)) {
    // Made once and put into the store of each colonist, which is how the controllers share data.
    // It uses the members, because the parameters have already been moved from.
    _sharedContext = _controllers->CreateContext(_ecs, _queue);
}

// An earlier explicit Dispose makes this call do nothing.
ColonistsProvider::~ColonistsProvider() { Dispose(); }

void ColonistsProvider::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Signals the token that was handed to the view loads, so those still running can stop.
    _cancellationTokenSource.Cancel();
    // The location is closing: the controllers end, and the colonists let go of them and of their
    // stores (which hold the entity world that holds the colonists).
    const auto& group = _ecs->Contexts().colonists.GetGroup(ColonistsMatcher::AiController()).GetEntities();
    // The group is copied into a list first, because releasing controllers can change which
    // colonists belong to it. This must come before the resets below, as it still needs the entity
    // world.
    ReleaseControllers(std::vector<ColonistsEntity*>(group.begin(), group.end()));
    // The simulation's systems keep this provider: it lets go of everything that holds the world.
    _sharedContext.reset();
    _factory.reset();
    _views.reset();
    _agents.reset();
    _controllers.reset();
    _workstations.reset();
    _expedition.reset();
    _schedule.reset();
    _time.reset();
    _findManufacture.reset();
    _findBed.reset();
    _queue.reset();
    _random.reset();
    _ecs.reset();
}

int64_t ColonistsProvider::CreateColonist() {
    // A fresh GUID gives each colonist created this way its own key.
    return CreateColonist(eng::Guid::NewGuid().ToString() + KeySuffix);
}

int64_t ColonistsProvider::CreateColonist(const std::string& key) {
    // After disposal the factory and the services are null, so the check has to come before they
    // are touched. The caller gets 0 instead of an id.
    if (_disposed) return 0;
    const std::vector<ColonistSettings>& configs = _settings->Configs();
    // With an empty list the index is 0 and at() throws std::out_of_range. This happens before any
    // entity exists, so no half-made colonist is left behind.
    const ColonistSettings& settings = configs.at(DrawSettingsIndex(configs.size(), _random.get()));

    const int64_t colonistId = _factory->CreateColonistAtSpawnPosition(settings.Configure());
    Contexts& contexts = _ecs->Contexts();
    ColonistsEntity& colonist = *GetEntityWithId(contexts.colonists, colonistId);
    colonist.Set<FollowByAgentComponent>(true);
    // Has to be set before the view is linked below, since the loader reads the address from this
    // component.
    colonist.Replace<ViewIdComponent>(settings.TemplateAddress());
    colonist.Replace<KeyComponent>(key);

    // The result is not awaited: creation goes on at once, and a failed load leaves a colonist
    // without a view.
    eng::async::Forget(_views->LinkViewWithColonist(colonistId, _cancellationTokenSource.Token()));

    // The factory has always set this link, so it is read without a test.
    AgentEntity* agentEntity = colonist.Get<LinkedAgent>().Value;
    const int64_t agentId = agentEntity->Get<IdComponent>().Value;
    // If no agent comes back, the colonist is still completed, but its agent entity carries no
    // reference to a navigation agent.
    if (std::shared_ptr<IAgent> agent = _agents->CreateSimple(eng::Format(AgentName, agentId))) {
        agent->Initialize(agentId);
        const int area = eng::nav::NavAreas::GetAreaFromName("Walkable");
        // The area number becomes one bit of the mask, folded into 0 to 31 first because % keeps
        // the sign in C++ and a negative shift is undefined. Area 3 gives bit 3, a mask of 8; area
        // -1 gives -1 + 32 = 31, the top bit.
        agent->SetAgentLayerMask(1 << ((area % 32 + 32) % 32));
        agentEntity->Replace<AgentRefComponent>(agent);
    }

    ColonistsStatsEntity& stats = *contexts.colonistsStats.CreateEntity();
    stats.Add<LinkedColonistIdComponent>(colonistId);
    // Stats are linked both ways: they hold the colonist's id and the colonist holds theirs. The
    // affectors and status entities below only point back to the colonist.
    colonist.Replace<LinkedColonistStatsId>(stats.Get<IdComponent>().Value);
    stats.Add<SatietyComponent>(1.0f);
    stats.Add<TemperatureComponent>(36.0f);
    ColonistsAffectorsEntity& affectors = *contexts.colonistsAffectors.CreateEntity();
    affectors.Add<LinkedColonistIdComponent>(colonistId);
    // Empty maps mean that nothing affects movement or manufacture yet.
    affectors.Add<ColonistMovementSpeedAffectorComponent>(std::map<std::string, float>{});
    affectors.Add<ColonistManufactureAffectorComponent>(std::map<std::string, float>{});
    ColonistsStatusEntity& status = *contexts.colonistsStatus.CreateEntity();
    status.Add<LinkedColonistIdComponent>(colonistId);

    // Each colonist has its own store, and all services go in before the controller is made, so
    // that anything read from it during construction is already there.
    std::shared_ptr<IBehaviourContext> store = _controllers->CreateContext(_ecs, _queue);
    store->Put(AIContextConstants::WorkstationTransformProvider, _workstations);
    store->Put(AIContextConstants::FindManufactureService, _findManufacture);
    store->Put(AIContextConstants::FindBedService, _findBed);
    store->Put(AIContextConstants::MainScheduleService, _schedule);
    store->Put(AIContextConstants::ExpeditionService, _expedition);
    store->Put(AIContextConstants::SharedBehaviourContext, _sharedContext);
    store->Put(AIContextConstants::LocationTimeService, _time);
    store->Put(AIContextConstants::RandomService, _random);
    std::shared_ptr<IAIController> controller = _controllers->CreateAIController(store, colonistId);
    // The colonist is looked up again instead of reusing the reference above, as making the
    // controller may have removed it. In that case store and controller are not attached, but the
    // id is still returned.
    if (ColonistsEntity* still = GetEntityWithId(contexts.colonists, colonistId)) {
        still->Replace<AiContextComponent>(store);
        // Dispose finds the colonists to release by this component, so a controller has to be
        // attached here to be ended with the location.
        still->Replace<AiControllerComponent>(controller);
    }
    return colonistId;
}

// ---- arrival ----------------------------------------------------------------------------------------

RequestNewColonistAfterBedsAdd::RequestNewColonistAfterBedsAdd(std::shared_ptr<IEcsContext> ecs,
                                                               std::shared_ptr<ILocationSaveHandler> save,
                                                               std::shared_ptr<IRandomService> random)
    : _ecs(std::move(ecs)), _random(std::move(random)) {
    // Without a save handler the timer is not started from here.
    if (!save) return;
    save->WasLoaded()
        .Subscribe([this](bool loaded) {
            // Beds and colonists are compared only after the load has finished; a false value is
            // ignored and the wait goes on.
            if (loaded) Start();
        })
        .AddTo(_disposable);
}

void RequestNewColonistAfterBedsAdd::Start() {
    // Ends the wait for the load (when it is the caller, after its delivery) and any earlier timer.
    _disposable.Clear();
    // The wait is drawn between the two limits, or is the longest one when there is no random
    // service.
    neededTick = _random ? _random->Random(MinTick, MaxTick) : MaxTick;
    currentTick = 0;
    // The subscription goes into the container that was just cleared, so calling Start again
    // replaces the timer instead of adding a second one.
    eng::rx::Interval(1.0)
        .Subscribe([this](int64_t) {
            currentTick += 1;
            // The test lets the count pass the drawn number: with 3, seconds 1 to 3 return and the
            // check runs on second 4.
            if (currentTick <= neededTick) return;
            currentTick = 0;
            // Drawn anew for each round, so the gaps between checks vary.
            neededTick = _random ? _random->Random(MinTick, MaxTick) : MaxTick;
            Tick();
        })
        .AddTo(_disposable);
}

// Adds at most one request per round, however many beds are free. With 2 colonists and 5 beds one
// request is made; with 5 and 5 none.
void RequestNewColonistAfterBedsAdd::Tick() {
    Contexts& contexts = _ecs->Contexts();
    // Colonists are counted by their key, which the provider sets during creation, so one without
    // a loaded view counts as well.
    const int colonists = contexts.colonists.GetGroup(ColonistsMatcher::Key()).Count();
    const int beds = contexts.bed.GetGroup(BedMatcher::Visible()).Count();
    if (colonists < beds) contexts.taskRequest.CreateEntity()->Set<AddNewColonistComponent>(true);
}

} // namespace game
