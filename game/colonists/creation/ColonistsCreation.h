/*
 * Splits colonist creation into interfaces and final implementations that are joined by the
 * colonist's id. The factory returns an int64_t, the view service takes that id and links a view
 * to it asynchronously, and the provider holds both together with the agent and controller
 * factories. The bed check stands apart: it has only the ECS context and the random service in
 * common with the provider, and runs from its timer or at once through ForceTick. Both the
 * provider and the bed check are disposables, so their owner can end them before they are
 * destroyed.
 */
#pragma once
// Colonists as they come into the settlement: the factory of their entities, the loading of their
// views, the provider that makes a whole colonist (entities, view, navigation agent, behaviour
// controller with its context store) and the check that asks for a new colonist while there are
// more visible beds than colonists.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/creation/ColonistSettings.h"
#include "game/colonists/navigation/Agent.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/ai/IBehaviourContext.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/random/IRandomService.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game {

// Hands back the new colonist as a plain int64_t, the type LinkViewWithColonist takes, so callers
// pass ids on and need not hold entity pointers.
class IColonistsFactory {
public:
    virtual ~IColonistsFactory() = default;
    virtual int64_t CreateColonistAtSpawnPosition(const ColonistConfigure& configure) = 0;
    // Differs from the call above only in who picks the place: here the caller does.
    virtual int64_t CreateColonist(const ColonistConfigure& configure, eng::Vector3 position) = 0;
};

class ColonistsFactory final : public IColonistsFactory {
public:
    using Inject = eng::di::Deps<IEcsContext, const ColonistConfigsProvider>;
    ColonistsFactory(std::shared_ptr<IEcsContext> ecs,
                     std::shared_ptr<const ColonistConfigsProvider> settings);

    int64_t CreateColonistAtSpawnPosition(const ColonistConfigure& configure) override;
    int64_t CreateColonist(const ColonistConfigure& configure, eng::Vector3 position) override;

private:
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<const ColonistConfigsProvider> _settings;
};

class IColonistsViewCreateService {
public:
    virtual ~IColonistsViewCreateService() = default;
    // True when a view was loaded and linked.
    [[nodiscard]] virtual eng::async::Task<bool>
    LinkViewWithColonist(int64_t colonistId, eng::async::CancellationToken token) = 0;
};

class ColonistsViewCreateService final : public IColonistsViewCreateService {
public:
    using Inject = eng::di::Deps<IEcsContext, eng::assets::AssetDatabase>;
    ColonistsViewCreateService(std::shared_ptr<IEcsContext> ecs,
                               std::shared_ptr<eng::assets::AssetDatabase> assets);

    [[nodiscard]] eng::async::Task<bool> LinkViewWithColonist(int64_t colonistId,
                                                              eng::async::CancellationToken token) override;

private:
    // Static, with its shared pointers taken by value: a coroutine keeps its parameters in its
    // frame, so the ECS context and the asset database live until the load is over, even if the
    // service has gone by then. A non-static member would hold a bare this across its waits.
    static eng::async::Task<bool> Link(std::shared_ptr<IEcsContext> ecs,
                                       std::shared_ptr<eng::assets::AssetDatabase> assets, int64_t colonistId,
                                       eng::async::CancellationToken token);

    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
};

class ColonistsProvider final : public IColonistsProvider, public eng::rx::IDisposable {
public:
    static constexpr const char* KeySuffix = "[colonist]";
    // With 12 filled in for {0} the name reads Agent-For-Entity-12, which tells the agents apart
    // in the scene.
    static constexpr const char* AgentName = "Agent-For-Entity-{0}";

    // The controller factory (the location's "colonistAI") comes after the injected services.
    using Inject =
        eng::di::Deps<IColonistsFactory, IColonistsViewCreateService, const ColonistConfigsProvider,
                      IAgentFactory, IManufactureWorkstationTransformProvider, IExpeditionInfoProvider,
                      IMainScheduleService, ILocationTimeService, IFindManufactureToColonistService,
                      IFindBedToColonistService, INotifiedElementsQueue, IEcsContext, IRandomService>;
    // The first thirteen parameters stand in the same order as the types in Inject; controllers,
    // the fourteenth, is the extra one. A service added to one list needs the same place in the
    // other.
    ColonistsProvider(
        std::shared_ptr<IColonistsFactory> factory, std::shared_ptr<IColonistsViewCreateService> views,
        std::shared_ptr<const ColonistConfigsProvider> settings, std::shared_ptr<IAgentFactory> agents,
        std::shared_ptr<IManufactureWorkstationTransformProvider> workstations,
        std::shared_ptr<IExpeditionInfoProvider> expedition, std::shared_ptr<IMainScheduleService> schedule,
        std::shared_ptr<ILocationTimeService> time,
        std::shared_ptr<IFindManufactureToColonistService> findManufacture,
        std::shared_ptr<IFindBedToColonistService> findBed, std::shared_ptr<INotifiedElementsQueue> queue,
        std::shared_ptr<IEcsContext> ecs, std::shared_ptr<IRandomService> random,
        std::shared_ptr<IAIControllerFactory> controllers);
    ~ColonistsProvider() override;

    int64_t CreateColonist() override;
    int64_t CreateColonist(const std::string& key) override;
    void Dispose() override;

private:
    // Declared first and so destroyed last, after the services below have been released.
    eng::async::CancellationTokenSource _cancellationTokenSource;
    std::shared_ptr<IColonistsFactory> _factory;
    std::shared_ptr<IColonistsViewCreateService> _views;
    std::shared_ptr<const ColonistConfigsProvider> _settings;
    std::shared_ptr<IAgentFactory> _agents;
    // Stands here although it is the constructor's last parameter: members are initialized in the
    // order of declaration, not of the parameters.
    std::shared_ptr<IAIControllerFactory> _controllers;
    std::shared_ptr<IManufactureWorkstationTransformProvider> _workstations;
    std::shared_ptr<IExpeditionInfoProvider> _expedition;
    std::shared_ptr<IMainScheduleService> _schedule;
    std::shared_ptr<ILocationTimeService> _time;
    std::shared_ptr<IFindManufactureToColonistService> _findManufacture;
    std::shared_ptr<IFindBedToColonistService> _findBed;
    std::shared_ptr<INotifiedElementsQueue> _queue;
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<IRandomService> _random;
    // Not a constructor parameter, and one per provider, not per colonist. The kitchen's line
    // relies on such a common context: AIWaitInQueueState keeps the line in the context found
    // under SharedBehaviourContext, and colonists with separate ones would each stand at the head
    // of a line of their own.
    std::shared_ptr<IBehaviourContext> _sharedContext;
    bool _disposed = false;
};

class IRequestNewColonistAfterBedsAdd {
public:
    virtual ~IRequestNewColonistAfterBedsAdd() = default;
    // (Re)starts the timer of the checks.
    virtual void Start() = 0;
    // One check at once.
    virtual void ForceTick() = 0;
};

class RequestNewColonistAfterBedsAdd final : public IRequestNewColonistAfterBedsAdd,
                                             public eng::rx::IDisposable {
public:
    static constexpr float MinTick = 2.0f;
    static constexpr float MaxTick = 5.0f;

    using Inject = eng::di::Deps<IEcsContext, ILocationSaveHandler, IRandomService>;
    // save is not kept in a member, unlike ecs and random, so a later Tick cannot reach it through
    // the object.
    RequestNewColonistAfterBedsAdd(std::shared_ptr<IEcsContext> ecs,
                                   std::shared_ptr<ILocationSaveHandler> save,
                                   std::shared_ptr<IRandomService> random);
    // Ends what _disposable holds while the ECS context and the random service still exist, so no
    // timer can call into a half-destroyed object.
    ~RequestNewColonistAfterBedsAdd() override { Dispose(); }

    void Start() override;
    // Goes straight to Tick, with no timer between, so the check has run by the time this returns.
    void ForceTick() override { Tick(); }
    void Dispose() override { _disposable.Dispose(); }

private:
    void Tick();

    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<IRandomService> _random;
    eng::rx::CompositeDisposable _disposable;
    float currentTick = 0;
    float neededTick = 0;
};

// The view of a colonist: a marker, its animation controller and the refs provider that the view
// creation reads.
struct ColonistViewTemplate {
    // Both members are static: the struct is a named place for the address and the registration,
    // not an object to create.
    static constexpr const char* Address = "colonists/ColonistView";
    static void Register();
};

} // namespace game
