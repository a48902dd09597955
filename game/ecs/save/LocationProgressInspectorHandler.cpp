/*
 * Loads a location's saved settlement once it is asked for and writes it back while the location
 * runs. The load applies five stored parts in one go, waits some frames, releases the input lock
 * and sets WasLoaded. Writing has three triggers: losing the focus, a storage flush started
 * elsewhere, and a building's level change. The _saving flag keeps the flushes that this code
 * starts from triggering another write of the settlement. StopSaving cuts all triggers and ends a
 * load under way.
 */
#include "game/ecs/save/LocationProgressInspectorHandler.h"

#include <exception>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "engine/ecs/Group.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FrameCommit.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/data/StoredText.h"
#include "game/gui/input/TouchLocker.h"

namespace game {

// The order matters: the subscription to ShouldLoad can start the load at once, so the storage,
// the key and the services must be set before it.
void LocationProgressInspectorHandler::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                                 std::shared_ptr<const LocationConfig> locationConfig,
                                                 std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                                 std::shared_ptr<eng::KeyValueStorage> storage,
                                                 std::shared_ptr<IColonistsProvider> colonistsProvider) {
    _locationSaveHandler = std::move(locationSaveHandler);
    _storage = std::move(storage);
    // The location's id is part of the key, so each location keeps its own settlement in the same
    // storage.
    _saveHandlerKey = std::string(LocationKeyPrefix) + locationConfig->LocationId();

    // From this signal on no trigger may serialize the entities, or a half-dismantled world could
    // replace the saved one.
    _takingDown = ecsContext->TakingDown().Connect([this] { StopSaving(); });
    // Every building has its level from start-up on: a build or an upgrade replaces it.
    auto& levels =
        BuildingContextOf(ecsContext->Contexts()).GetGroup(BuildingMatcher::Of<UpgradeLevelComponent>());
    _levelChanged = levels.OnEntityUpdated.Connect(
        [this](eng::ecs::Group&, eng::ecs::Entity&, int, void* previous, void* now) {
            // The casts hold because the group is matched on UpgradeLevelComponent alone.
            const auto* before = static_cast<const UpgradeLevelComponent*>(previous);
            const auto* after = static_cast<const UpgradeLevelComponent*>(now);
            // Replacing level 2 by level 2 writes nothing, 2 by 3 does. Applying a save also
            // replaces levels, but MayWrite refuses those changes because WasLoaded is still
            // false.
            if (before && after && before->Index != after->Index) CommitLevelChange();
        });
    _bufferSaveService = std::make_unique<BufferProgressSaveService>(ecsContext, locationConfig);
    _colonistsSerializeService =
        std::make_unique<ColonistsSaveService>(ecsContext, locationConfig, std::move(colonistsProvider));
    _buildingsSaveService = std::make_unique<BuildingsProgressService>(ecsContext, locationConfig);
    _manufactureSaveService = std::make_unique<ManufactureProcessSaveService>(ecsContext, locationConfig);
    // The last service takes over both pointers, so anything that needs them has to be made before
    // it.
    _locationSaveService =
        std::make_unique<LocationSaveService>(std::move(ecsContext), std::move(locationConfig));

    // Input stays locked until the load has settled or the component is destroyed.
    _touchDisposable = TouchLocker::Lock(this);
    // Ends the load flow with the component, whether its object or only the component goes.
    _loadCancellation.AddTo(_disposable);

    // A property hands its current value to a new subscriber: a load already asked for starts here.
    _locationSaveHandler->ShouldLoad()
        .Where([](const bool& shouldLoad) { return shouldLoad; })
        .Subscribe([this](const bool&) { ProcessLoad(); })
        .AddTo(_disposable);
    eng::rx::OnApplicationFocus()
        .Subscribe([this](const bool& focused) { OnApplicationFocus(focused); })
        .AddTo(_disposable);
    _withEachFlush = _storage->BeforeSave([this] { WriteWithTheFlush(); });
}

void LocationProgressInspectorHandler::ProcessLoad() { eng::async::Forget(Load(_loadCancellation.Token())); }

eng::async::Task<> LocationProgressInspectorHandler::Load(eng::async::CancellationToken token) {
    ApplySaved();
    auto settle = eng::async::Frames(FramesToSettle, token);
    co_await settle;
    // Only after the wait does input return and WasLoaded turn true, which is what lets MayWrite
    // pass for flushes and level changes.
    ReleaseInputLock();
    _locationSaveHandler->WasLoaded().SetValue(true);
}

// ApplyStored catches the errors of its own part, so one unreadable part does not keep the others
// from being applied.
void LocationProgressInspectorHandler::ApplySaved() {
    // All five within this call, so no system sees a half-applied settlement.
    ApplyStored(*_locationSaveService, LocationDataKey);
    ApplyStored(*_bufferSaveService, BufferDataKey);
    ApplyStored(*_buildingsSaveService, BuildingDataKey);
    ApplyStored(*_manufactureSaveService, ManufactureDataKey);
    ApplyStored(*_colonistsSerializeService, ColonistsDataKey);
}

void LocationProgressInspectorHandler::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (!_locationSaveHandler->ShouldHandleSave().Value()) return;
    Save();
}

void LocationProgressInspectorHandler::Save() {
    eng::Log::Info(SaveLogLine);
    // Each part written below flushes the storage, and each flush calls WriteWithTheFlush. Without
    // the flag the five flushes would each serialize all five parts again, 25 needless passes.
    _saving = true;
    WriteAll(true);
    _saving = false;
}

bool LocationProgressInspectorHandler::MayWrite() const {
    // Not before the saved settlement is applied: an empty one would take its place.
    return !_saving && _locationSaveHandler->WasLoaded().Value() &&
           _locationSaveHandler->ShouldHandleSave().Value();
}

void LocationProgressInspectorHandler::WriteWithTheFlush() {
    // Not with a commit of counters (the play time, the last activity): the settlement goes with the
    // progress that must survive a crash.
    if (eng::CommittingCountersOnly() || !MayWrite()) return;
    // Sets the texts only: the flush that called this is about to store them, and starting another
    // from here would call back into this method.
    WriteAll(false);
}

void LocationProgressInspectorHandler::CommitLevelChange() {
    if (!MayWrite()) return;
    _saving = true; // the flush below takes no second copy
    // All parts are set first and then stored by a single flush, so the new level reaches the
    // storage together with the buffers and the rest.
    WriteAll(false);
    _storage->Save();
    _saving = false;
}

// Runs on the context's signal and again from OnDestroy, so every step here has to bear being
// repeated. Disposing _disposable also cancels the load and drops the focus and ShouldLoad
// subscriptions.
void LocationProgressInspectorHandler::StopSaving() {
    _withEachFlush.Disconnect();
    _takingDown.Disconnect();
    _levelChanged.Disconnect();
    _disposable.Dispose();
}

void LocationProgressInspectorHandler::WriteAll(bool flush) {
    SaveText(*_bufferSaveService, BufferDataKey, flush);
    SaveText(*_buildingsSaveService, BuildingDataKey, flush);
    SaveText(*_manufactureSaveService, ManufactureDataKey, flush);
    SaveText(*_locationSaveService, LocationDataKey, flush);
    SaveText(*_colonistsSerializeService, ColonistsDataKey, flush);
}

void LocationProgressInspectorHandler::ReleaseInputLock() {
    // The pointer is reset on release, so the call from OnDestroy does nothing after a finished
    // load.
    if (!_touchDisposable) return;
    _touchDisposable->Dispose();
    _touchDisposable.reset();
}

void LocationProgressInspectorHandler::OnDestroy() {
    StopSaving();
    // A component destroyed before its load settled still holds the lock, and input would stay
    // blocked without this.
    ReleaseInputLock();
}

std::string LocationProgressInspectorHandler::StorageKey(std::string_view prefix) const {
    return std::string(prefix) + _saveHandlerKey;
}

std::string LocationProgressInspectorHandler::Read(std::string_view prefix) const {
    return _storage->GetString(StorageKey(prefix), "");
}

void LocationProgressInspectorHandler::Write(std::string_view prefix, const std::string& value) {
    _storage->SetString(StorageKey(prefix), value);
    _storage->Save();
}

// For texts that do not come from the storage: a failure is logged, and the stored value is
// neither changed nor copied aside.
template <class Service>
void LocationProgressInspectorHandler::ApplyText(Service& service, std::string_view prefix,
                                                 const std::string& text) {
    try {
        service.Apply(text);
    } catch (const std::exception& e) {
        eng::Log::Error(NotAppliedError, StorageKey(prefix), e.what());
    }
}

template <class Service>
void LocationProgressInspectorHandler::ApplyStored(Service& service, std::string_view prefix) {
    const std::string key = StorageKey(prefix);
    DataManager data(_storage);
    const StoredText stored = StoredText::Read(data, key);
    // Nothing stored yet, as in a new game, is no error: the part keeps its start-up state.
    if (stored.kind == StoredText::Kind::Missing) return;
    // This reason stands when the stored value is not a text; a text that fails to apply replaces
    // it with the exception's message.
    std::string reason = StoredText::WrongKindReason;
    if (stored.kind == StoredText::Kind::Text) {
        try {
            service.Apply(stored.text);
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    eng::Log::Error(CorruptError, key, reason, StoredText::CorruptSuffix);
    // The next save writes over this key, so the unreadable value is copied aside first.
    StoredText::CopyAside(data, key, stored.text);
}

template <class Service>
void LocationProgressInspectorHandler::SaveText(Service& service, std::string_view prefix, bool flush) {
    std::string text;
    try {
        text = service.Serialize();
    } catch (const std::exception& e) {
        eng::Log::Error(NotSavedError, StorageKey(prefix), e.what());
        // The text stored earlier stays in place, and the other parts are still written.
        return;
    }
    if (flush) {
        Write(prefix, text);
        return;
    }
    const std::string key = StorageKey(prefix);
    // An unchanged text is not set again. HasKey comes first so that a missing key is not judged
    // by what GetString gives for it.
    if (!_storage->HasKey(key) || _storage->GetString(key) != text) _storage->SetString(key, text);
}

// The methods from here on work on the text fields only: serializing fills a field without
// touching the storage, and an error goes to the caller instead of the log.
void LocationProgressInspectorHandler::SerializeBuffer() { bufferConfig = _bufferSaveService->Serialize(); }
void LocationProgressInspectorHandler::SerializeBuildings() {
    buildingsConfig = _buildingsSaveService->Serialize();
}
void LocationProgressInspectorHandler::SerializeManufacture() {
    manufactureConfig = _manufactureSaveService->Serialize();
}
void LocationProgressInspectorHandler::SerializeColonists() {
    colonistsConfig = _colonistsSerializeService->Serialize();
}
// Puts the field's current text on the live entities at once, with none of the waiting or input
// locking of a load.
void LocationProgressInspectorHandler::ApplyBuffer() {
    ApplyText(*_bufferSaveService, BufferDataKey, bufferConfig);
}
void LocationProgressInspectorHandler::ApplyBuildings() {
    ApplyText(*_buildingsSaveService, BuildingDataKey, buildingsConfig);
}
void LocationProgressInspectorHandler::ApplyManufacture() {
    ApplyText(*_manufactureSaveService, ManufactureDataKey, manufactureConfig);
}
void LocationProgressInspectorHandler::ApplyColonist() {
    ApplyText(*_colonistsSerializeService, ColonistsDataKey, colonistsConfig);
}

} // namespace game
