#pragma once
// The location's bear: its settings (content/<location>/BearConfigs.json) and path
// (content/<location>/BearWaypoints.json), the factory of its entities, the loading of its view, the
// provider that makes the whole bear once when the location's context starts (entities, view,
// navigation agent on the bear's area, behaviour controller "bearAI"), and BearBehaviour, the
// component that turns a tap on the bear into the bear service's event.
//
//   { "$asset": "BearConfigsProvider",
//     "common": [ { "configure": { "speed": 1.5, "radius": 0.5, "closeDistance": 1.0 },
//                   "template": "bear/BearView" } ] }
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/json/Codec.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/bear/BearService.h"
#include "game/colonists/creation/ColonistSettings.h"
#include "game/colonists/navigation/Agent.h"
#include "game/colonists/navigation/WaypointsProvider.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

// The bear walks with the colonists' settings shape: speed, radius, close distance, view address.
using BearConfigure = ColonistConfigure;
using BearSettings = ColonistSettings;

struct BearConfigsProvider {
    static constexpr const char* AddressSuffix = "/BearConfigs";
    static constexpr const char* WaypointsAddressSuffix = "/BearWaypoints";

    std::vector<BearSettings> common;

    [[nodiscard]] const std::vector<BearSettings>& Configs() const { return common; }
};

class IBearFactory {
public:
    virtual ~IBearFactory() = default;
    virtual int64_t CreateBearAtSpawnPosition(const BearConfigure& configure) = 0;
};

class BearFactory final : public IBearFactory {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    BearFactory(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<const WaypointsProvider> waypoints);

    int64_t CreateBearAtSpawnPosition(const BearConfigure& configure) override;

private:
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<const WaypointsProvider> _waypoints;
};

class IBearViewCreateService {
public:
    virtual ~IBearViewCreateService() = default;
    virtual eng::async::Task<> LinkViewWithBear(int64_t bearId, eng::async::CancellationToken token) = 0;
};

class BearViewCreateService final : public IBearViewCreateService {
public:
    using Inject = eng::di::Deps<IEcsContext, eng::assets::AssetDatabase, IInteractWithBearService>;
    BearViewCreateService(std::shared_ptr<IEcsContext> ecs,
                          std::shared_ptr<eng::assets::AssetDatabase> assets,
                          std::shared_ptr<IInteractWithBearService> bearService);

    eng::async::Task<> LinkViewWithBear(int64_t bearId, eng::async::CancellationToken token) override;

private:
    static eng::async::Task<> Link(std::shared_ptr<IEcsContext> ecs,
                                   std::shared_ptr<eng::assets::AssetDatabase> assets,
                                   std::shared_ptr<IInteractWithBearService> bearService, int64_t bearId,
                                   eng::async::CancellationToken token);

    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::shared_ptr<IInteractWithBearService> _bearService;
};

class IBearProvider {
public:
    virtual ~IBearProvider() = default;
    virtual void CreateBear() = 0;
};

class BearProvider final : public IBearProvider, public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    static constexpr const char* AgentName = "Agent-For-Entity-{0}";

    // The controller factory (the location's "bearAI") comes after the injected services.
    using Inject = eng::di::Deps<IBearFactory, IBearViewCreateService, const BearConfigsProvider,
                                 IAgentFactory, INotifiedElementsQueue, IEcsContext, IRandomService>;
    BearProvider(std::shared_ptr<IBearFactory> factory, std::shared_ptr<IBearViewCreateService> views,
                 std::shared_ptr<const BearConfigsProvider> settings, std::shared_ptr<IAgentFactory> agents,
                 std::shared_ptr<INotifiedElementsQueue> queue, std::shared_ptr<IEcsContext> ecs,
                 std::shared_ptr<IRandomService> random, std::shared_ptr<IAIControllerFactory> controllers);
    ~BearProvider() override { Dispose(); }

    void Initialize() override { CreateBear(); }
    void CreateBear() override;
    void Dispose() override;

private:
    eng::async::CancellationTokenSource _cancellationTokenSource;
    std::shared_ptr<IBearFactory> _factory;
    std::shared_ptr<IBearViewCreateService> _views;
    std::shared_ptr<const BearConfigsProvider> _settings;
    std::shared_ptr<IAgentFactory> _agents;
    std::shared_ptr<INotifiedElementsQueue> _queue;
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<IRandomService> _random;
    std::shared_ptr<IAIControllerFactory> _controllers;
    bool _disposed = false;
};

// On the bear's view (and on its picture): a tap that is no drag goes to the bear service.
class BearBehaviour final : public eng::Component, public eng::IPointerClickHandler {
public:
    using InjectMethod = eng::di::Deps<IInteractWithBearService>;
    void Construct(std::shared_ptr<IInteractWithBearService> bearService) {
        _bearService = std::move(bearService);
    }

    void OnPointerClick(eng::PointerEventData& data) override;

    std::shared_ptr<IInteractWithBearService> _bearService;
};

// The view of the bear: its marker, its animation controller, the tap component and the refs
// provider that the view creation reads.
struct BearViewTemplate {
    static constexpr const char* Address = "bear/BearView";
    static void Register();
};

} // namespace game

template <> struct eng::json::Codec<game::BearConfigsProvider> {
    static constexpr auto Fields = std::make_tuple(Field("common", &game::BearConfigsProvider::common));
};
