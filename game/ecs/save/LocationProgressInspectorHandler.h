#pragma once
// The location scene's driver of the settlement save, in both directions.
//
// Load: once the switchboard's ShouldLoad turns true (at once if it already is when injected), the
// five saved texts are applied in one go, in the order location entity, buffers, buildings,
// manufacture, colonists; five frames later the input lock taken at injection is released and
// WasLoaded is raised. A saved text that cannot be applied logs one error line naming its key and
// the reason, is left stored as it is (the next save overwrites it), and the load goes on with the
// next part.
//
// Save: each time the application loses focus while ShouldHandleSave is true, the line "save" is
// logged and the texts are written in the order buffers, buildings, manufacture, location entity,
// colonists, each flushed to disk at once. Besides, every flush of the device storage that has
// changes of its own, once the settlement is loaded and saving is on, takes along those of the
// five texts that differ from the stored ones (written just before it, in the same order): a game
// killed without warning comes back with the settlement as it was at the last flush of anything
// else, so the buildings, the resources and the quests' rewards agree. A flush with nothing to
// write writes no settlement either, nor does a commit of counters (the storage's half-minute
// rhythm with the play time, the minute record of the last activity).
//
// A building's level change (a build or an upgrade) is progress of its own: once the settlement is
// loaded and saving is on, the changed texts are stored and committed at once, in the call that
// changes the level, before anything reports the new level. A game killed right after an upgrade
// comes back with it, and with the price it paid.
//
// Leaving the location: once the entity world starts being taken down (its TakingDown), nothing
// writes the settlement any more, neither a flush nor a focus loss: a world that is half gone must
// never replace the last whole one. The load stops too.
//
// The texts live in the device storage under a prefix followed by "l:" and the location id.
// Destroying the component stops the load and the saving and releases the lock if it still holds
// it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/di/DepsWithOptional.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/BufferProgressSaveService.h"
#include "game/ecs/save/BuildingsProgressService.h"
#include "game/ecs/save/ColonistsSaveService.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/ecs/save/LocationSaveService.h"
#include "game/ecs/save/ManufactureProcessSaveService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class LocationProgressInspectorHandler final : public eng::Component {
public:
    static constexpr std::string_view LocationDataKey = "__location__common__";
    static constexpr std::string_view BufferDataKey = "__location__buffer__";
    static constexpr std::string_view BuildingDataKey = "__location__building__";
    static constexpr std::string_view ManufactureDataKey = "__location__manufacture__";
    static constexpr std::string_view ColonistsDataKey = "__location__colonists__";
    // Reserved: colonist stats travel inside the colonists text, so nothing writes this key.
    static constexpr std::string_view ColonistsStatsDataKey = "__location__colonists__stats__";
    static constexpr std::string_view LocationKeyPrefix = "l:";
    static constexpr const char* SaveLogLine = "save";
    static constexpr const char* NotAppliedError = "Location progress \"{0}\" was not applied: {1}";
    static constexpr const char* CorruptError =
        "Location progress \"{0}\" was not applied: {1}; copied to {0}{2}, that part starts anew";
    static constexpr const char* NotSavedError = "Location progress \"{0}\" was not saved: {1}";
    // Update frames between applying the texts and raising WasLoaded.
    static constexpr int FramesToSettle = 5;

    // The colonists provider may be missing from the container (then no saved colonist is created).
    using InjectMethod = eng::di::DepsWithOptional<
        eng::di::Deps<IEcsContext, const LocationConfig, ILocationSaveHandler, eng::KeyValueStorage>,
        IColonistsProvider>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                   std::shared_ptr<eng::KeyValueStorage> storage,
                   std::shared_ptr<IColonistsProvider> colonistsProvider);

    // Starts the load flow (see above); it runs on the frame loop and nobody awaits it.
    void ProcessLoad();

    // "l:" + location id; empty until Construct.
    [[nodiscard]] const std::string& SaveHandlerKey() const { return _saveHandlerKey; }

    // The stored texts: the empty string when absent. Setting stores and flushes at once.
    [[nodiscard]] std::string LocationData() const { return Read(LocationDataKey); }
    void SetLocationData(const std::string& value) { Write(LocationDataKey, value); }
    [[nodiscard]] std::string BufferData() const { return Read(BufferDataKey); }
    void SetBufferData(const std::string& value) { Write(BufferDataKey, value); }
    [[nodiscard]] std::string BuildingData() const { return Read(BuildingDataKey); }
    void SetBuildingData(const std::string& value) { Write(BuildingDataKey, value); }
    [[nodiscard]] std::string ManufactureData() const { return Read(ManufactureDataKey); }
    void SetManufactureData(const std::string& value) { Write(ManufactureDataKey, value); }
    [[nodiscard]] std::string ColonistsData() const { return Read(ColonistsDataKey); }
    void SetColonistsData(const std::string& value) { Write(ColonistsDataKey, value); }
    [[nodiscard]] std::string ColonistsStatsData() const { return Read(ColonistsStatsDataKey); }

    // Developer operations: a service's text into its scratch field, and a scratch field applied.
    void SerializeBuffer();
    void SerializeBuildings();
    void SerializeManufacture();
    void SerializeColonists();
    void ApplyBuffer();
    void ApplyBuildings();
    void ApplyManufacture();
    void ApplyColonist();

    // Scratch JSON for the developer operations.
    std::string bufferConfig;
    std::string buildingsConfig;
    std::string manufactureConfig;
    std::string colonistsConfig;

protected:
    void OnDestroy() override;

private:
    eng::async::Task<> Load(eng::async::CancellationToken token);
    void ApplySaved();
    void OnApplicationFocus(bool focused);
    void Save();
    void ReleaseInputLock();

    [[nodiscard]] std::string StorageKey(std::string_view prefix) const;
    [[nodiscard]] std::string Read(std::string_view prefix) const;
    void Write(std::string_view prefix, const std::string& value);
    // Applies the text with the service; a failure is one error line naming the key.
    template <class Service>
    void ApplyText(Service& service, std::string_view prefix, const std::string& text);
    // Applies the stored text with the service; a text it cannot take, or a value that is not a
    // text, is one error line naming the key and is copied aside under key + ".corrupt".
    template <class Service> void ApplyStored(Service& service, std::string_view prefix);
    // Stores the service's text; a failure is one error line naming the key. flush: the text is
    // stored and committed at once; otherwise it is stored only when it differs from the stored one.
    template <class Service> void SaveText(Service& service, std::string_view prefix, bool flush);
    // The five texts into the flush that is starting, once the settlement is loaded.
    void WriteWithTheFlush();
    // The five texts in the save's order; flush: each committed at once.
    void WriteAll(bool flush);
    // No more writes of the settlement nor loads: the location is being left.
    void StopSaving();
    // Whether the settlement may be written now: loaded, saving on, and not inside a save of its own.
    [[nodiscard]] bool MayWrite() const;
    // A building's level moved: the changed texts committed at once.
    void CommitLevelChange();

    std::unique_ptr<BufferProgressSaveService> _bufferSaveService;
    std::unique_ptr<BuildingsProgressService> _buildingsSaveService;
    std::unique_ptr<LocationSaveService> _locationSaveService;
    std::unique_ptr<ManufactureProcessSaveService> _manufactureSaveService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::rx::CompositeDisposable _disposable;
    eng::Connection _withEachFlush;
    eng::Connection _takingDown;
    eng::Connection _levelChanged;
    // True while the focus-loss save runs: its own flushes take no second copy of the texts.
    bool _saving = false;
    eng::async::CancellationTokenSource _loadCancellation;
    std::unique_ptr<ColonistsSaveService> _colonistsSerializeService;
    std::string _saveHandlerKey;
    std::shared_ptr<eng::rx::IDisposable> _touchDisposable;
    std::shared_ptr<eng::KeyValueStorage> _storage;
};

} // namespace game
