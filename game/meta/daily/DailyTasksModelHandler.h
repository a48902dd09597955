#pragma once
// The completions of the current daily-task period, kept under "daily_tasks" (written on every
// added id, for the completion's own flush with its rewards, and written and flushed on every removed
// id). A period ends once a whole local day has passed since it began:
// the check runs on every late frame, and a renewal starts a new, empty period that reaches the
// storage with its first completion.
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/foundation/data/IDataManager.h"
#include "game/meta/daily/DailyTasksSaveModel.h"

namespace game {

class DailyTasksModelHandler final : public eng::rx::IDisposable {
public:
    static constexpr const char* ModelKey = "daily_tasks";

    DailyTasksModelHandler(std::shared_ptr<IDataManager> dataManager,
                           std::shared_ptr<const eng::Clock> clock);
    ~DailyTasksModelHandler() override;

    // Raised after each renewal of the period.
    [[nodiscard]] eng::rx::Observable<eng::rx::Unit> OnModelRenew() const {
        return _onModelRenew.AsObservable();
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& CompletedOrders() const {
        return _completedOrders;
    }
    [[nodiscard]] int OrdersCount() const { return _completedOrders.Count(); }
    [[nodiscard]] const DailyTasksSaveModel& Model() const { return _saveModel; }

    void AddOrder(const std::string& id);
    void Save(bool immediate);
    void RenewSaveModel();
    // Runs the renewal when a whole day has passed since the period began (the late-frame check).
    void CheckRenewal();
    void Dispose() override;

private:
    [[nodiscard]] DailyTasksSaveModel Load() const;

    eng::rx::Subject<eng::rx::Unit> _onModelRenew;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<const eng::Clock> _clock;
    DailyTasksSaveModel _saveModel;
    eng::rx::ReactiveCollection<std::string> _completedOrders;
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
