#pragma once
// ITimerService for one location scene, ticked every frame by its container.
//
// All timers of the location are one storage entry, "Location_Timer_" + location id (TimerModel.h
// gives the JSON), written through the progress data manager and flushed at once whenever it
// changes in a way the clock cannot tell: a timer loaded or restored, a capacity used or refilled,
// a level that changes the maximums. The countdown between those moves only the timers in memory:
// a saved model holds its wait and the moment it was written, and loading it catches up with the
// time passed since, so a crash loses at most the refill progress since the last write.
//
// A stored entry that cannot be read (not JSON, not the shape above, a number in place of the text)
// is one error line naming the key; it is copied aside under the key + ".corrupt" and every timer
// starts from a new, full model. An empty or null entry is no timers yet, with no line.
//
// A board gets its saved model the first time its timer is loaded (full capacity, a whole wait);
// saved models are never removed. A live timer catches up with the time passed since its model's
// timestamp when it is loaded and again on every resume of the application. When its board's read
// model changes (a level change among them), the maximums follow the new level model.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/board/generators/ITimerService.h"
#include "game/board/generators/TimerHelper.h"
#include "game/board/generators/TimerModel.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/LocationIdWrapper.h"
#include "game/foundation/contracts/IDeltaTimeProvider.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {

class TimerService final : public ITimerService, public eng::di::ITickable, public eng::rx::IDisposable {
public:
    using Inject =
        eng::di::Deps<IBoardService, IDataManager, IEventBusesProvider, IDeltaTimeProvider, const eng::Clock>;
    TimerService(std::shared_ptr<IBoardService> boardService, std::shared_ptr<IDataManager> dataManager,
                 std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                 std::shared_ptr<IDeltaTimeProvider> deltaTimeProvider,
                 std::shared_ptr<const eng::Clock> clock, LocationIdWrapper locationId);
    ~TimerService() override;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    [[nodiscard]] std::shared_ptr<TimerDTO> LoadTimer(const std::string& boardId) override;
    void IncreaseCapacity(const std::string& boardId, int capacity) override;
    // Counts the timers that are not full down by the frame's (scaled) delta time; saves when a
    // unit came back.
    void Tick() override;
    // Ends the watch of the pause signal and of the boards, and disposes the live timers.
    void Dispose() override;

    [[nodiscard]] static std::string StorageKey(const std::string& locationId) {
        return LocationPrefix + locationId;
    }

    static constexpr const char* LocationPrefix = "Location_Timer_";
    // Sent on the default bus, with the board id, when a board's capacity is used up.
    static constexpr const char* BoardCantBeGenerated = "BoardCantBeGenerated";

private:
    // The board's current level model; null (after an error line) when there is none.
    [[nodiscard]] const GeneratorModel* LevelModel(const std::string& boardId,
                                                   std::shared_ptr<const BoardConfigDto>& board) const;
    // Reads the saved models (above) and indexes them by board.
    void Load();
    [[nodiscard]] TimerModel* FindTimerModel(const std::string& boardId);
    // The board's saved model, made (full) and saved when there is none yet.
    TimerModel& GetTimerModel(const std::string& boardId, const GeneratorModel& levelModel);
    void OnBoardChanged(const std::string& boardId, const std::shared_ptr<const BoardConfigDto>& board);
    void RestoreLoadedTimers();
    void Save();

    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IDeltaTimeProvider> _deltaTimeProvider;
    std::string _locationId;
    std::unordered_map<TimerKey, std::shared_ptr<Timer>> _timers;
    TimerSaveModel _saveModel;
    // Board id -> its model in _saveModel.Timers: a frame looks up each counting timer's model, and
    // the stored entry may hold any number of models.
    std::unordered_map<std::string, size_t> _modelIndex;
    TimerHelper _timerHelper;
    eng::rx::CompositeDisposable _disposables;
    bool _disposed = false;
};

} // namespace game
