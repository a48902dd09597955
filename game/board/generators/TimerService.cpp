/*
 * Counts down and refills the generator units of one location's boards. Two records stand side by
 * side, tied by board id: the live timer in _timers, whose values the rest of the game watches,
 * and its saved model in _saveModel, which Save writes out. LoadTimer creates the live timer from
 * the model and has to come before IncreaseCapacity, which otherwise logs an error and changes
 * nothing. From then on the frame tick, used units, board changes and the return from a pause
 * reach both records through _timerHelper, so the two stay in step.
 */
#include "game/board/generators/TimerService.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/rx/Sources.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/foundation/data/StoredText.h"

namespace game {

TimerService::TimerService(std::shared_ptr<IBoardService> boardService,
                           std::shared_ptr<IDataManager> dataManager,
                           std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                           std::shared_ptr<IDeltaTimeProvider> deltaTimeProvider,
                           std::shared_ptr<const eng::Clock> clock, LocationIdWrapper locationId)
    : _boardService(std::move(boardService)), _dataManager(std::move(dataManager)),
      _eventBusesProvider(std::move(eventBusesProvider)), _deltaTimeProvider(std::move(deltaTimeProvider)),
      _locationId(locationId.Value()), _timerHelper(std::move(clock)) {
    Load();
    // Without a current application there is no pause signal to watch, so live timers then move
    // only by Tick and by direct changes.
    if (!eng::App::HasCurrent()) return;
    eng::rx::OnApplicationPause()
        .Subscribe([this](bool paused) {
            if (!paused) RestoreLoadedTimers();
        })
        .AddTo(_disposables);
}

// Dispose returns at once on a second call, so an owner may call it before the destructor does.
TimerService::~TimerService() { Dispose(); }

// The board comes back through the out parameter so that the caller holds it in a local for as
// long as it uses the returned raw pointer.
const GeneratorModel* TimerService::LevelModel(const std::string& boardId,
                                               std::shared_ptr<const BoardConfigDto>& board) const {
    const auto property = _boardService->LoadBoard(boardId);
    board = property ? property->Value() : nullptr;
    if (!board) {
        eng::Log::Error("Generator timer: board {0} is unknown", boardId);
        return nullptr;
    }
    const GeneratorModel* model = GetCurrentGeneratorModel(*board);
    if (!model)
        eng::Log::Error("Generator timer: board {0} has no generator model for level {1}", boardId,
                        board->Level());
    return model;
}

void TimerService::Load() {
    const std::string key = StorageKey(_locationId);
    const StoredText stored = StoredText::Read(*_dataManager, key);
    if (stored.kind == StoredText::Kind::Missing) return;
    // Written whole, as an object, from the first save on: a blank text or null is a damaged one.
    std::string fault = StoredText::WrongKindReason;
    if (stored.kind == StoredText::Kind::Text) {
        auto read = eng::json::Deserialize<TimerSaveModel>(stored.text, IDataManager::SerializeSettings());
        // Text that parses but is not an object is refused as well; when parsing itself failed,
        // its error below replaces this reason.
        fault = StoredText::NotAnObject(stored.text);
        if (read && fault.empty()) {
            // For stored boards A, B, A the index becomes A -> 0 and B -> 1, as try_emplace leaves
            // an existing key alone. The third model stays in the vector and is written back with
            // the others.
            _saveModel = std::move(read).Value();
            // The first model of a board is its own, as it always was; a later one is never read.
            for (size_t i = 0; i < _saveModel.Timers.size(); ++i)
                _modelIndex.try_emplace(_saveModel.Timers[i].BoardId, i);
            return;
        }
        if (!read) fault = read.Error();
    }
    // Kept aside before the first save writes the fresh timers over the key.
    eng::Log::Error(
        "Saved generator timers {0} cannot be read ({1}); copied to {0}{2}, every timer starts full", key,
        fault, StoredText::CorruptSuffix);
    StoredText::CopyAside(*_dataManager, key, stored.text);
}

// The pointer leads into the vector and holds until the next model is appended. The index stores
// positions instead, which stay right as the vector grows because models are not removed.
TimerModel* TimerService::FindTimerModel(const std::string& boardId) {
    const auto found = _modelIndex.find(boardId);
    return found == _modelIndex.end() ? nullptr : &_saveModel.Timers[found->second];
}

TimerModel& TimerService::GetTimerModel(const std::string& boardId, const GeneratorModel& levelModel) {
    if (TimerModel* found = FindTimerModel(boardId)) return *found;
    // The size before the append is the position the new model takes, so the index entry has to be
    // made first.
    _modelIndex.emplace(boardId, _saveModel.Timers.size());
    _saveModel.Timers.push_back(_timerHelper.CreateNewTimerModel(boardId, levelModel));
    Save();
    return _saveModel.Timers.back();
}

std::shared_ptr<TimerDTO> TimerService::LoadTimer(const std::string& boardId) {
    if (const auto live = _timers.find(TimerKey{boardId}); live != _timers.end())
        return live->second->ToDto();
    std::shared_ptr<const BoardConfigDto> board;
    const GeneratorModel* levelModel = LevelModel(boardId, board);
    if (!levelModel) return nullptr;
    // RestoreTimer also rewrites the model with the new wait and timestamp; the save after it
    // keeps the same elapsed time from being credited again on the next load.
    auto timer = _timerHelper.RestoreTimer(*levelModel, GetTimerModel(boardId, *levelModel));
    Save();
    _timers.emplace(TimerKey{boardId}, timer);
    // Skip(1) lets the first value go by, as the timer was just restored from the board as it
    // stands. The early return for a live timer keeps this to one subscription per board.
    _boardService->LoadBoard(boardId)
        ->Skip(1)
        .Subscribe([this, boardId](const std::shared_ptr<const BoardConfigDto>& changed) {
            OnBoardChanged(boardId, changed);
        })
        .AddTo(_disposables);
    return timer->ToDto();
}

void TimerService::OnBoardChanged(const std::string& boardId,
                                  const std::shared_ptr<const BoardConfigDto>& board) {
    const auto live = _timers.find(TimerKey{boardId});
    TimerModel* model = FindTimerModel(boardId);
    if (live == _timers.end() || !model || !board) return;
    const GeneratorModel* levelModel = GetCurrentGeneratorModel(*board);
    if (!levelModel) {
        eng::Log::Error("Generator timer: board {0} has no generator model for level {1}", boardId,
                        board->Level());
        return;
    }
    Timer& timer = *live->second;
    // Compared before UpdateTimerModel, which moves the maximums to the new level and would make
    // both sides equal.
    const bool maximumsChange = timer.MaxCapacity.Value() != levelModel->Capacity ||
                                timer.MaxRestoreRate.Value() != levelModel->RestoreDuration;
    _timerHelper.UpdateTimerModel(timer, *model, *levelModel);
    // Every change of the board comes here; one that keeps the level only moves the timestamp,
    // which the clock tells as well on the next load.
    if (maximumsChange) Save();
}

void TimerService::IncreaseCapacity(const std::string& boardId, int capacity) {
    const auto live = _timers.find(TimerKey{boardId});
    TimerModel* model = FindTimerModel(boardId);
    if (live == _timers.end() || !model) {
        eng::Log::Error("Generator timer of board {0} changed before it was loaded", boardId);
        return;
    }
    Timer& timer = *live->second;
    // The argument is a change, not a new total: with 1 unit left, -1 gives 0 and sends the event
    // below. A further -1 stays at 0 and sends it again.
    _timerHelper.IncreaseCapacity(timer, *model, capacity);
    // To LocationAnalyticsService (location/analytics), which reports the board that ran empty.
    if (timer.CurrentCapacity.Value() <= 0)
        _eventBusesProvider->DefaultWritable().Send(BoardCantBeGenerated, boardId);
    Save();
}

void TimerService::Tick() {
    if (_disposed) return;
    const float delta = _deltaTimeProvider->DeltaTime();
    bool refilled = false;
    for (auto& [key, timer] : _timers) {
        const int capacity = timer->CurrentCapacity.Value();
        if (capacity == timer->MaxCapacity.Value()) continue;
        if (TimerModel* model = FindTimerModel(key.BoardId)) {
            _timerHelper.IncreaseRestoreRate(*timer, *model, -delta);
            // One refill is enough to set the flag, so several timers refilled in a frame share a
            // single write.
            refilled = refilled || timer->CurrentCapacity.Value() != capacity;
        }
    }
    if (refilled) Save();
}

void TimerService::RestoreLoadedTimers() {
    for (auto& [key, timer] : _timers) {
        std::shared_ptr<const BoardConfigDto> board;
        const GeneratorModel* levelModel = LevelModel(key.BoardId, board);
        TimerModel* model = FindTimerModel(key.BoardId);
        if (!levelModel || !model) continue;
        // The restored timer is only a carrier: its values are copied into the live one, so
        // whatever holds that timer keeps it. With a duration of 60, a saved wait of 41.5 and 200
        // seconds passed, e is 158.5: 3 units come back and 21.5 seconds are left.
        const auto restored = _timerHelper.RestoreTimer(*levelModel, *model);
        timer->CurrentRestoreRate.SetValue(restored->CurrentRestoreRate.Value());
        timer->CurrentCapacity.SetValue(restored->CurrentCapacity.Value());
    }
    Save();
}

void TimerService::Save() { _dataManager->SetObject(StorageKey(_locationId), _saveModel, true); }

void TimerService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions end first, so no board change or resume can reach a timer disposed below.
    // Nothing is saved here; the stored timestamp lets the next load make up the time.
    _disposables.Dispose();
    for (auto& [key, timer] : _timers)
        timer->Dispose();
}

} // namespace game
