/*
 * Creates the bear in stages: CreateBear draws its settings, has the factory make the bear and
 * agent entities, starts loading the view without waiting for it, then adds the navigation agent
 * and the behaviour controller. The view arrives later in Link, which finds the bear again by id
 * and connects the loaded object to the entity's components. Dispose cancels a load still under
 * way and releases the controllers. The template registered here supplies the parts that Link
 * looks for.
 */
#include "game/colonists/bear/BearCreation.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "game/colonists/ai/ControllerParts.h"
#include "game/colonists/creation/ColonistSettings.h"
#include "game/colonists/view/StateControllers.h"
#include "game/colonists/view/ViewComponents.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/ai/IBehaviourContext.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/assets/RAddressables.h"

namespace game {

// ---- entities ---------------------------------------------------------------------------------------

BearFactory::BearFactory(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<const WaypointsProvider> waypoints)
    : _ecs(std::move(ecs)), _waypoints(std::move(waypoints)) {}

// One state controller is shared by the bear and its agent, and Link later connects the animation
// to it through both entities. Without waypoints the bear starts at the origin. The id is
// returned, not the entity, so callers look the bear up when they need it.
int64_t BearFactory::CreateBearAtSpawnPosition(const BearConfigure& configure) {
    const eng::Vector3 position = _waypoints ? _waypoints->SpawnPoint : eng::Vector3{};
    Contexts& contexts = _ecs->Contexts();
    auto state = std::make_shared<BearStateController>();
    BearEntity& bear = *contexts.bear.CreateEntity();
    bear.Add<PositionComponent>(position);
    bear.Add<RotationComponent>(eng::Quaternion::Identity());
    bear.Add<BearStateControllerComponent>(state);
    // The bear has no speed affectors, so no default speed.
    AgentEntity& agent = *contexts.agent.CreateEntity();
    agent.Set<SimpleAgentComponent>(true);
    agent.Add<PositionComponent>(position);
    agent.Add<RotationComponent>(eng::Quaternion::Identity());
    agent.Add<MaxSpeedComponent>(configure.Speed());
    agent.Add<RadiusComponent>(configure.Radius());
    agent.Add<CloseDistanceComponent>(configure.CloseDistance());
    agent.Add<AgentStateControllerComponent>(state);
    bear.Add<LinkedAgent>(&agent);
    return bear.Get<IdComponent>().Value;
}

// ---- view -------------------------------------------------------------------------------------------

BearViewCreateService::BearViewCreateService(std::shared_ptr<IEcsContext> ecs,
                                             std::shared_ptr<eng::assets::AssetDatabase> assets,
                                             std::shared_ptr<IInteractWithBearService> bearService)
    : _ecs(std::move(ecs)), _assets(std::move(assets)), _bearService(std::move(bearService)) {}

// Hands copies of the shared pointers to a static coroutine, so a load under way does not depend
// on this service, which the provider lets go of in Dispose.
eng::async::Task<> BearViewCreateService::LinkViewWithBear(int64_t bearId,
                                                           eng::async::CancellationToken token) {
    return Link(_ecs, _assets, _bearService, bearId, std::move(token));
}

eng::async::Task<> BearViewCreateService::Link(std::shared_ptr<IEcsContext> ecs,
                                               std::shared_ptr<eng::assets::AssetDatabase> assets,
                                               std::shared_ptr<IInteractWithBearService> bearService,
                                               int64_t bearId, eng::async::CancellationToken token) {
    BearEntity* bear = GetEntityWithId(ecs->Contexts().bear, bearId);
    // The view's address must already be on the entity, which is why CreateBear sets it before
    // asking for the link.
    if (!bear || !bear->Has<ViewIdComponent>() || !assets) co_return;
    auto handle = RAddressables(assets).InstantiateAsync(bear->Get<ViewIdComponent>().Value, nullptr, token);
    // Given to the bear before the wait, so that the handle is already tied to it if the bear goes
    // while the view loads.
    IDisposeHandlersEntityExtensions::PutDisposable(bear, handle);
    eng::async::Task<eng::GameObject*> arrival = handle->ToTask();
    eng::GameObject* instance = co_await arrival;
    // The pointer from before the wait may be stale, so the bear is looked up again.
    bear = GetEntityWithId(ecs->Contexts().bear, bearId);
    if (!instance || !bear) co_return;
    auto* refs = instance->GetComponent<BearRefsProvider>();
    if (!refs) {
        // A view without its references cannot be connected, so it is given back at once.
        handle->Dispose();
        co_return;
    }
    // The position is read after the load, so the view appears where the bear is now, not at its
    // spawn point.
    if (bear->Has<PositionComponent>())
        instance->transform().SetPosition(bear->Get<PositionComponent>().Value);
    instance->transform().SetRotation(eng::Quaternion::Identity());
    if (auto* behaviour = instance->GetComponent<BearBehaviour>()) behaviour->_bearService = bearService;
    // The aliasing constructor with an empty owner makes a pointer that does not own the marker:
    // the component belongs to the view object, and the entity must not use it after that object
    // is gone.
    if (BearController* marker = refs->Bear())
        bear->Replace<BearComponent>(std::shared_ptr<IBear>(std::shared_ptr<IBear>(), marker));
    if (auto provider = refs->TransformProvider()) bear->Replace<TransformProviderComponent>(provider);
    if (BearAnimationController* animation = refs->AnimationController();
        animation && bear->Has<BearStateControllerComponent>() && bear->Has<LinkedAgent>()) {
        const AgentEntity* agent = bear->Get<LinkedAgent>().Value;
        auto* bearState = bear->Get<BearStateControllerComponent>().Value.get();
        auto* agentState = agent && agent->Has<AgentStateControllerComponent>()
                               ? agent->Get<AgentStateControllerComponent>().Value.get()
                               : nullptr;
        if (bearState && agentState) animation->Link(*bearState, *agentState);
    }
}

// The references provider is what Link asks for the marker and the animation, so both are wired
// into it here. The click behaviour gets its service later, from Link.
void BearViewTemplate::Register() {
    eng::TemplateRegistry::Register(Address, [](eng::GameObject& root) {
        auto& marker = root.AddComponent<BearController>();
        auto& animation = root.AddComponent<BearAnimationController>();
        animation.animator = &root.AddComponent<eng::Animator>();
        animation.animator->SetController(MotionLibrary::Controller("Bear"));
        root.AddComponent<BearBehaviour>();
        auto& refs = root.AddComponent<BearRefsProvider>();
        refs.reference = &marker;
        refs.animationController = &animation;
    });
}

// Until Link has set the service, taps on the bear do nothing.
void BearBehaviour::OnPointerClick(eng::PointerEventData& data) {
    // A drag that ends over the bear is no tap.
    if (data.dragging || !_bearService) return;
    _bearService->Interact({});
}

// ---- provider ---------------------------------------------------------------------------------------

BearProvider::BearProvider(std::shared_ptr<IBearFactory> factory,
                           std::shared_ptr<IBearViewCreateService> views,
                           std::shared_ptr<const BearConfigsProvider> settings,
                           std::shared_ptr<IAgentFactory> agents,
                           std::shared_ptr<INotifiedElementsQueue> queue, std::shared_ptr<IEcsContext> ecs,
                           std::shared_ptr<IRandomService> random,
                           std::shared_ptr<IAIControllerFactory> controllers)
    : _factory(std::move(factory)), _views(std::move(views)), _settings(std::move(settings)),
      _agents(std::move(agents)), _queue(std::move(queue)), _ecs(std::move(ecs)), _random(std::move(random)),
      _controllers(std::move(controllers)) {}

void BearProvider::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Cancelled first, so that a view still loading is told to stop before the bear's parts are
    // released.
    _cancellationTokenSource.Cancel();
    // The location is closing: the bear lets go of its controller and store (which hold the world).
    if (_ecs) {
        // Copied into a vector because ReleaseControllers removes the very component this group
        // matches on, which would change the group during the loop.
        const auto& group = _ecs->Contexts().bear.GetGroup(BearMatcher::AiController()).GetEntities();
        ReleaseControllers(std::vector<BearEntity*>(group.begin(), group.end()));
    }
    _factory.reset();
    _views.reset();
    _agents.reset();
    _queue.reset();
    _controllers.reset();
    _random.reset();
    _ecs.reset();
}

void BearProvider::CreateBear() {
    // This check also guards the members that Dispose has reset, since they are used below without
    // a test of their own.
    if (_disposed || !_settings || _settings->Configs().empty()) return;
    const std::vector<BearSettings>& configs = _settings->Configs();
    const BearSettings& settings = configs.at(DrawSettingsIndex(configs.size(), _random.get()));

    const int64_t bearId = _factory->CreateBearAtSpawnPosition(settings.Configure());
    BearEntity& bear = *GetEntityWithId(_ecs->Contexts().bear, bearId);
    bear.Replace<ViewIdComponent>(settings.TemplateAddress());
    eng::async::Forget(_views->LinkViewWithBear(bearId, _cancellationTokenSource.Token()));

    AgentEntity* agentEntity = bear.Get<LinkedAgent>().Value;
    const int64_t agentId = agentEntity->Get<IdComponent>().Value;
    // Without an agent the bear is still created, but its agent entity gets no AgentRefComponent.
    if (std::shared_ptr<IAgent> agent =
            _agents ? _agents->CreateSimple(eng::Format(AgentName, agentId)) : nullptr) {
        agent->Initialize(agentId);
        const int area = eng::nav::NavAreas::GetAreaFromName("Bear");
        // Turns the area number into a one-bit mask, with the shift kept within 0 to 31. Area 3
        // gives (3 + 32) % 32 = 3 and the mask 8; a negative such as -1 gives (-1 + 32) % 32 = 31,
        // where a plain shift by -1 would be undefined.
        agent->SetAgentLayerMask(1 << ((area % 32 + 32) % 32));
        agentEntity->Replace<AgentRefComponent>(agent);
    }

    std::shared_ptr<IBehaviourContext> store = _controllers->CreateContext(_ecs, _queue);
    std::shared_ptr<IAIController> controller = _controllers->CreateAIController(store, bearId);
    // Looked up again in case making the controller led to the bear's removal. Keeping the store
    // and the controller on the entity is what lets Dispose find and end them later.
    if (BearEntity* still = GetEntityWithId(_ecs->Contexts().bear, bearId)) {
        still->Replace<AiContextComponent>(store);
        still->Replace<AiControllerComponent>(controller);
    }
}

} // namespace game
