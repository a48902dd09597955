/*
 * Keeps the expedition's roster and works out who could join it. A timer runs Census, which sorts
 * colonists into an always-go set and a random pool and publishes how many could leave; Assign
 * later builds the roster from those two sets without looking at the entities again. Changes to
 * the roster's size are saved through one subscription, so the methods that edit the roster do not
 * call Save themselves.
 */
#include "game/location/expeditions/AssignColonistsOnExpeditionHandler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/data/StoredText.h"
#include "game/foundation/random/RandomListExtensions.h"

namespace game {

namespace {

constexpr double CensusPeriodSeconds = 1.0;

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

void AssignColonistsOnExpeditionHandler::ExpeditionHandler::AddColonist(const std::string& id) {
    // The handler pointer is null once the service has been disposed, so a call arriving after
    // that does nothing.
    if (!ecsContext || !handler) return;
    if (!GetEntityWithKey(ColonistsContextOf(ecsContext->Contexts()), id)) return;
    if (handler->_colonistKeysOnExpedition.Contains(id)) return;
    handler->_colonistKeysOnExpedition.Add(id);
}

void AssignColonistsOnExpeditionHandler::ExpeditionHandler::PutRandomColonist(const std::string& /*id*/) {
    if (!ecsContext) return;
    for (ColonistsEntity* colonist : ColonistsContextOf(ecsContext->Contexts()).GetEntities()) {
        if (!colonist->Has<KeyComponent>() || !colonist->Has<LinkedResourceManufacturerKey>()) continue;
        AddColonist(colonist->Get<KeyComponent>().Value);
        return;
    }
}

AssignColonistsOnExpeditionHandler::AssignColonistsOnExpeditionHandler(
    std::shared_ptr<const LocationConfig> locationConfig, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<const ExpeditionSceneConfig> expeditionSceneConfig,
    std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IRandomService> random)
    : _locationConfig(std::move(locationConfig)), _ecsContext(std::move(ecsContext)),
      _expeditionSceneConfig(std::move(expeditionSceneConfig)), _dataManager(std::move(dataManager)),
      _random(std::move(random)) {
    // The stored keys are loaded before the subscription exists; otherwise each restored key would
    // write the roster back while it is still being read.
    Load();
    _colonistKeysOnExpedition.ObserveCountChanged()
        .Subscribe([this](const int&) { Save(); })
        .AddTo(_disposable);
}

AssignColonistsOnExpeditionHandler::~AssignColonistsOnExpeditionHandler() { Dispose(); }

std::string AssignColonistsOnExpeditionHandler::StorageKey() const {
    // For a location id of "town" the key is "_location_expeditors_town"; without a location
    // config it is the prefix alone.
    return std::string(KeyPrefix) + (_locationConfig ? _locationConfig->LocationId() : std::string());
}

void AssignColonistsOnExpeditionHandler::Load() {
    const auto keys = StoredText::ReadObject<std::vector<std::string>>(*_dataManager, StorageKey(), "roster");
    if (!keys) return;
    for (const std::string& key : *keys)
        _colonistKeysOnExpedition.Add(key);
}

void AssignColonistsOnExpeditionHandler::Save() {
    _dataManager->SetObject(StorageKey(), _colonistKeysOnExpedition.Items(), true);
}

// Without a current scene only the debug object is left out; the census timer starts all the same.
void AssignColonistsOnExpeditionHandler::Initialize() {
    if (eng::SceneManager::HasCurrent()) {
        eng::GameObject& object = eng::SceneManager::Current().ActiveScene().CreateRoot(DebugObjectName);
        auto& debug = object.AddComponent<ExpeditionHandler>();
        debug.ecsContext = _ecsContext;
        debug.handler = this;
        _expeditionHandler = &object;
    }
    eng::rx::Interval(CensusPeriodSeconds).Subscribe([this](const int64_t&) { Census(); }).AddTo(_disposable);
}

void AssignColonistsOnExpeditionHandler::Dispose() {
    if (eng::GameObject* object = _expeditionHandler.Get()) {
        // The debug component holds a raw pointer to this service, so it is cleared before the
        // object is destroyed. The reference is then reset, and a second Dispose, such as the one
        // from the destructor, skips this block.
        if (auto* debug = object->GetComponent<ExpeditionHandler>()) debug->handler = nullptr;
        eng::Destroy(object);
    }
    _expeditionHandler = nullptr;
    _maxAvailableColonists.Dispose();
    _disposable.Dispose();
}

// Both sets are rebuilt from nothing, so colonists who moved or vanished since the last run drop
// out. If the context or config is absent, the sets stay empty and the published maximum keeps its
// last value.
void AssignColonistsOnExpeditionHandler::Census() {
    _colonistsFromManufactures.clear();
    _colonistsFromAnotherManufactures.clear();
    if (!_ecsContext || !_expeditionSceneConfig) return;
    Contexts& contexts = _ecsContext->Contexts();
    for (const std::string& manufacturerKey : _expeditionSceneConfig->WorkersFromManufacture()) {
        const ResourceManufacturerEntity* manufacturer =
            GetEntityWithKey(ResourceManufacturerContextOf(contexts), manufacturerKey);
        // Colonists of a listed manufacturer that is not visible are passed over here, but the
        // loop below can still put them in the random pool unless that manufacturer is denied.
        if (!manufacturer || !manufacturer->Is<Visible>()) continue;
        for (ColonistsEntity* colonist :
             GetEntitiesWithLinkedResourceManufacturerKey(ColonistsContextOf(contexts), manufacturerKey))
            if (colonist->Has<KeyComponent>())
                _colonistsFromManufactures.insert(colonist->Get<KeyComponent>().Value);
    }
    const std::vector<std::string>& deny = _expeditionSceneConfig->DenyManufactures();
    for (ColonistsEntity* colonist : ColonistsContextOf(contexts).GetEntities()) {
        if (!colonist->Has<KeyComponent>()) continue;
        const std::string& key = colonist->Get<KeyComponent>().Value;
        // Keeps the two sets disjoint, so nobody is counted or assigned twice. It also comes
        // before the deny check, so a manufacturer that is both listed and denied still sends its
        // workers while visible.
        if (_colonistsFromManufactures.contains(key)) continue;
        if (colonist->Has<LinkedResourceManufacturerKey>() &&
            Contains(deny, colonist->Get<LinkedResourceManufacturerKey>().Value))
            continue;
        _colonistsFromAnotherManufactures.insert(key);
    }
    // With 4 candidates, a random count of 3 and 2 who always go, this gives 3 and the maximum
    // becomes 5. With only 1 candidate it would be 1 and 3; a negative count is treated as 0.
    const int random = std::min(static_cast<int>(_colonistsFromAnotherManufactures.size()),
                                std::max(_expeditionSceneConfig->RandomWorkersCount(), 0));
    _maxAvailableColonists.SetValue(random + static_cast<int>(_colonistsFromManufactures.size()));
}

// Works from the sets of the latest census, so before the first one it leaves the roster empty.
// Each key added changes the size and therefore triggers a save.
void AssignColonistsOnExpeditionHandler::Assign() {
    _colonistKeysOnExpedition.Clear();
    for (const std::string& key : _colonistsFromManufactures)
        _colonistKeysOnExpedition.Add(key);
    // Copied to a vector because a set cannot be reordered; the census sets stay as they were for
    // a later Assign.
    std::vector<std::string> candidates(_colonistsFromAnotherManufactures.begin(),
                                        _colonistsFromAnotherManufactures.end());
    Shuffle(candidates, *_random);
    // Raised to at least 0 before the cast to size_t, where a negative count would become a huge
    // number and take every candidate.
    const int take = _expeditionSceneConfig ? std::max(_expeditionSceneConfig->RandomWorkersCount(), 0) : 0;
    const size_t count = std::min(candidates.size(), static_cast<size_t>(take));
    for (size_t i = 0; i < count; ++i)
        _colonistKeysOnExpedition.Add(candidates[i]);
}

// Emptying a filled roster changes its size, so the stored copy is emptied too.
void AssignColonistsOnExpeditionHandler::UnAssign() { _colonistKeysOnExpedition.Clear(); }

} // namespace game
