#pragma once
// The roster of the colonists away on the location's expedition, and how many a start would send.
//
// - Census, every second from initialisation (first after one second): the always-go set holds the
//   keyed colonists working at the visible manufacturers of workersFromManufacture; the random set
//   every other keyed colonist not working at a manufacturer of denyManufactures (colonists without
//   a workplace are candidates). MaxAvailableColonists = min(random, randomWorkersCount) + always.
// - Assign fills the roster with the always-go set and randomWorkersCount keys of the shuffled
//   random set; UnAssign empties it.
// - The roster is read at construction from "_location_expeditors_" + location id (a JSON array of
//   keys; nothing stored, or a text that is not such an array, gives an empty roster after an error
//   line) and written, flushed at once, at every change of its size.
// - A debug object "ColonistExpeditionsHandler" in the active scene offers AddColonist and
//   PutRandomColonist from initialisation to disposal; no game code calls them.
#include <memory>
#include <set>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/random/IRandomService.h"
#include "game/location/expeditions/ExpeditionConfigs.h"

namespace game {

class AssignColonistsOnExpeditionHandler final : public IAssignColonistsOnExpeditionService,
                                                 public IExpeditionInfoProvider,
                                                 public eng::di::IInitializable,
                                                 public eng::rx::IDisposable {
public:
    static constexpr const char* KeyPrefix = "_location_expeditors_";
    static constexpr const char* DebugObjectName = "ColonistExpeditionsHandler";

    // The debug component: puts colonists on the roster by hand.
    class ExpeditionHandler final : public eng::Component {
    public:
        // Adds the key when a colonist has it and it is not on the roster yet.
        void AddColonist(const std::string& id);
        // Adds the first keyed colonist that works at a manufacturer (the argument is not used).
        void PutRandomColonist(const std::string& id);

        std::shared_ptr<IEcsContext> ecsContext;
        AssignColonistsOnExpeditionHandler* handler = nullptr;
    };

    using Inject = eng::di::Deps<const LocationConfig, IEcsContext, const ExpeditionSceneConfig, IDataManager,
                                 IRandomService>;
    // random: the draw of the workers taken from other work places.
    AssignColonistsOnExpeditionHandler(std::shared_ptr<const LocationConfig> locationConfig,
                                       std::shared_ptr<IEcsContext> ecsContext,
                                       std::shared_ptr<const ExpeditionSceneConfig> expeditionSceneConfig,
                                       std::shared_ptr<IDataManager> dataManager,
                                       std::shared_ptr<IRandomService> random);
    ~AssignColonistsOnExpeditionHandler() override;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& MaxAvailableColonists() const override {
        return _maxAvailableColonists;
    }
    void Assign() override;
    void UnAssign() override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& ColonistsInExpedition() const override {
        return _colonistKeysOnExpedition;
    }

    // One census now (the timer runs it every second).
    void Census();

private:
    [[nodiscard]] std::string StorageKey() const;
    void Load();
    void Save();

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const ExpeditionSceneConfig> _expeditionSceneConfig;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IRandomService> _random;
    eng::ObjectRef<eng::GameObject> _expeditionHandler;
    eng::rx::ReactiveCollection<std::string> _colonistKeysOnExpedition;
    eng::rx::CompositeDisposable _disposable;
    eng::rx::ReactiveProperty<int> _maxAvailableColonists;
    std::set<std::string> _colonistsFromManufactures;
    std::set<std::string> _colonistsFromAnotherManufactures;
};

} // namespace game
